#pragma once
// Saved characters: the Characters, Characters_Skill_Categories and Characters_Skills tables.
// Each operation opens and closes the database at DatabasePath(); errors are db::DbError.

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::db {

// Replaces the stored part of the character with saved character id; a DbError when no row.
void LoadCharacter(model::Character& character, int32_t idCharacter);
// Writes the whole stored part in one transaction: all or nothing; on error the saved
// character stays as it was and a DbError says why. The row written is the one bearing the
// character's Name (compared case-insensitively), or a new one; so callers refuse a name
// another character has (NameTaken) before a character takes it.
void SaveCharacter(const model::Character& character);
// SaveCharacter for a character that has never been saved: refuses (DbError) a name that a
// saved character already bears instead of writing into that character's row.
void SaveNewCharacter(const model::Character& character);
void DeleteCharacter(int32_t idCharacter);
// Renames the current character's stored row and the character's Name; refuses (DbError) a
// name another saved character bears. Without a stored row under the current name nothing changes.
void RenameCharacter(model::Character& character, const std::string& newName);
// Whether a saved character other than the one named currentName already bears name
// (compared case-insensitively). Pass an empty currentName for a new character.
bool NameTaken(const std::string& name, const std::string& currentName);

}  // namespace varnholt::db
