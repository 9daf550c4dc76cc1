#pragma once
// A saved character's life in the open campaign: load, save, rename, delete, and the answers to
// a save refused because another copy of the program changed or deleted the character since.
// Errors are DataError; a refused save is a CharacterConflict (see db/character_store.h).

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "session/campaign.h"
#include "session/data_error.h"

namespace varnholt::session {

// What the player can do after a conflict: show the saved character (dropping the changes made
// here), save this one as a new character under another name, or go back to it unsaved.
enum class ConflictAnswer { Reload, SaveAsCopy, Cancel };

// The answers a conflict offers, in the order they are shown: Reload only while the saved
// character still exists.
std::vector<ConflictAnswer> ConflictAnswers(const CharacterConflict& conflict);

class CharacterSession {
public:
    explicit CharacterSession(Campaign& campaign) : campaign_(campaign) {}

    // Replaces the stored part of character with saved character idCharacter.
    void load(model::Character& character, int32_t idCharacter);
    // Reload: the saved state of the character's own row.
    void reload(model::Character& character) { load(character, character.IDCharacter); }
    // Writes the character over its row (or as a new one when never saved), all or nothing.
    void save(model::Character& character);
    // A finished generation, or an import: always a new row.
    void saveNew(model::Character& character);
    // Save as Copy: a new character under copyName (normalised); on success the character in
    // memory becomes that copy (its row, revision and name). On failure nothing changes.
    void saveAsCopy(model::Character& character, const std::string& copyName);
    void rename(model::Character& character, const std::string& newName);
    // Deletes the row if it still has the revision read (the roster's).
    void remove(int32_t idCharacter, int64_t revision);
    // Whether another saved character (not exceptIDCharacter; 0 for none) bears the name.
    bool nameTaken(const std::string& name, int32_t exceptIDCharacter = 0);

private:
    Campaign& campaign_;
};

}  // namespace varnholt::session
