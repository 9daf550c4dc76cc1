#pragma once
// Saved characters: the Characters, Characters_Skill_Categories and Characters_Skills tables.
// Each operation works on the connection it is given; errors are db::DbError.
//
// Every Characters row carries a revision that each save and rename raises. A character in
// memory remembers the row it came from and that row's revision (IDCharacter, Revision); a
// write over a row that another copy of the program has changed or deleted since is refused
// with a CharacterConflict, so no copy silently overwrites another's work.

#include <cstdint>
#include <memory>
#include <string>

#include "db/database.h"
#include "model/character.h"

namespace varnholt::db {

// A save, rename or delete refused because the stored character is no longer the one this copy
// read: another copy of the program saved, renamed or deleted it since. Nothing was written.
class CharacterConflict : public DbError {
public:
    enum class Kind { Changed, Deleted };
    CharacterConflict(Kind kind, std::string name, int64_t readRevision, int64_t storedRevision);
    Kind kind() const { return kind_; }
    // The character's name as this copy knows it.
    const std::string& name() const { return name_; }

private:
    Kind kind_;
    std::string name_;
};

// Replaces the stored part of the character with saved character id, read as one consistent
// state however another copy writes meanwhile; a DbError when there is no such row.
void LoadCharacter(Database& database, model::Character& character, int32_t idCharacter);

// Loads saved characters one after another over the caller's connection, inside the read
// transaction the caller holds: the statements are prepared once, and each race and profession
// row is read once for all of them. A batch (export) reads many characters this way.
class CharacterReader {
public:
    explicit CharacterReader(Database& database);
    ~CharacterReader();
    CharacterReader(const CharacterReader&) = delete;
    CharacterReader& operator=(const CharacterReader&) = delete;

    // As LoadCharacter: replaces the stored part of character; a DbError when there is no row.
    void load(model::Character& character, int32_t idCharacter);

private:
    struct Reads;
    std::unique_ptr<Reads> reads_;
};

// Writes the whole stored part in one transaction: all or nothing; on error the saved
// character stays as it was and a DbError says why. A character read from or saved to a row
// (IDCharacter set) rewrites that row, and only while it still has the revision read
// (otherwise CharacterConflict); a character never saved becomes a new row. A name another
// saved character bears (see NameTaken) is refused. On success the character holds its row,
// the new revision and its name as stored (NormalizeName).
void SaveCharacter(Database& database, model::Character& character);
// Saves the character as a new row whatever row it came from: a finished generation, or "save
// as a copy" under another name. Refuses a name that a saved character already bears.
void SaveNewCharacter(Database& database, model::Character& character);
// SaveNewCharacter inside the write transaction the caller holds on database (a batch of
// imports), after the caller ran UpgradeCharacterTables in it; the character holds its new row
// at once, kept only if the caller commits.
void SaveNewCharacterIn(Database& database, model::Character& character);

// Removes the character's row and all its child rows, if the row still has the revision the
// caller read (the roster's); CharacterConflict otherwise. A row already gone is no error.
void DeleteCharacter(Database& database, int32_t idCharacter, int64_t revision);

// Renames the character's stored row (IDCharacter) and the character's Name, and raises the
// revision; refuses a name another saved character bears, and a row changed or deleted since
// it was read (CharacterConflict). A character never saved has no row: nothing changes.
void RenameCharacter(Database& database, model::Character& character, const std::string& newName);

// Whether a saved character other than the row exceptIDCharacter already bears name, names
// compared by model::NameKey (blanks around, Unicode spelling and letter case do not count).
// Pass 0 for a character never saved.
bool NameTaken(Database& database, const std::string& name, int32_t exceptIDCharacter = 0);

}  // namespace varnholt::db
