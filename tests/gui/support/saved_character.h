#pragma once
// Test helper: a temporary copy of the shipped rules, and characters generated over it
// (GenerateCharacter) saved with the character store.

#include <QString>
#include <cstdint>
#include <string>

#include "model/character.h"
#include "support/generated_character.h"  // GenerateCharacter

namespace varnholt::testing {

// Builds the shipped rules into dir/tarvos.mdb and points the program's database path at it.
void UseShippedRules(const QString& dir);

// Saves a new character and returns its IDCharacter.
int32_t SaveNew(model::Character character);
// Deletes the saved character, whatever revision it has now.
void DeleteSaved(int32_t idCharacter);
// IDCharacter of the saved character with this name, or 0.
int32_t StoredCharacterId(const std::string& name);
// The saved character as LoadCharacter gives it.
model::Character LoadSaved(int32_t idCharacter);

}  // namespace varnholt::testing
