/*
 * Passes each use case to the database layer over the campaign's connection and lets its errors
 * through unchanged. The session holds no character: row and revision live in the caller's
 * Character or come as arguments.
 */
#include "session/character_session.h"

#include "model/name_rules.h"

namespace varnholt::session {

std::vector<ConflictAnswer> ConflictAnswers(const CharacterConflict& conflict) {
    if (conflict.kind() == CharacterConflict::Kind::Deleted)
        return {ConflictAnswer::SaveAsCopy, ConflictAnswer::Cancel};
    return {ConflictAnswer::Reload, ConflictAnswer::SaveAsCopy, ConflictAnswer::Cancel};
}

void CharacterSession::load(model::Character& character, int32_t idCharacter) {
    db::LoadCharacter(campaign_.database(), character, idCharacter);
}

void CharacterSession::save(model::Character& character) { db::SaveCharacter(campaign_.database(), character); }

void CharacterSession::saveNew(model::Character& character) { db::SaveNewCharacter(campaign_.database(), character); }

void CharacterSession::saveAsCopy(model::Character& character, const std::string& copyName) {
    // SaveNewCharacter sets the row and revision of the character it is given, so it gets a copy;
    // if it throws, the caller's character is untouched.
    model::Character copy = character;
    copy.Name = model::NormalizeName(copyName);
    db::SaveNewCharacter(campaign_.database(), copy);
    character.Name = copy.Name;
    // Row and revision must change together: the old Revision does not belong to the new row.
    character.IDCharacter = copy.IDCharacter;
    character.Revision = copy.Revision;
}

void CharacterSession::rename(model::Character& character, const std::string& newName) {
    db::RenameCharacter(campaign_.database(), character, newName);
}

void CharacterSession::remove(int32_t idCharacter, int64_t revision) {
    db::DeleteCharacter(campaign_.database(), idCharacter, revision);
}

bool CharacterSession::nameTaken(const std::string& name, int32_t exceptIDCharacter) {
    // Without the exception, a saved character would find its own name taken.
    return db::NameTaken(campaign_.database(), name, exceptIDCharacter);
}

}  // namespace varnholt::session
