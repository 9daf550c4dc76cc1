#pragma once
// Test support: a character generated over the current rules database with the real catalogue
// and scripted answers, as the wizard leaves it before naming (plain C++, no windows).

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::testing {

// A character as the wizard leaves it, over the current rules database: race and profession
// rows, realm (for professions whose player picks it), stats, the category and skill tables
// with adolescence ranks (every choice takes its first lines, variants are named "Shipped").
model::Character GenerateCharacter(const std::string& name, int32_t idRace, int32_t idProfession, int16_t realm,
                                   const model::StatArray& temp, const model::StatArray& pot);

}  // namespace varnholt::testing
