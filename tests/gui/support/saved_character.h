#pragma once
// Test helper: a temporary copy of the shipped rules and characters generated over it with the
// real catalogue and scripted answers, saved with the character store.

#include <QString>
#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::testing {

// Builds the shipped rules into dir/tarvos.mdb and points the program's database path at it.
void UseShippedRules(const QString& dir);

// A character as the wizard leaves it, over the current rules database: race and profession
// rows, realm (for professions whose player picks it), stats, the category and skill tables
// with adolescence ranks (every choice takes its first lines, variants are named "Shipped").
model::Character GenerateCharacter(const std::string& name, int32_t idRace, int32_t idProfession, int16_t realm,
                                   const model::StatArray& temp, const model::StatArray& pot);

// Saves a new character and returns its IDCharacter.
int32_t SaveNew(const model::Character& character);
// IDCharacter of the saved character with this name, or 0.
int32_t StoredCharacterId(const std::string& name);
// The saved character as LoadCharacter gives it.
model::Character LoadSaved(int32_t idCharacter);

}  // namespace varnholt::testing
