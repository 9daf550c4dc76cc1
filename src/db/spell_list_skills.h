#pragma once
// Turns the spell lists that concern the character into variants of the spell-list skills.

#include "db/database.h"
#include "model/character.h"

namespace varnholt::db {

// Reads Spell_Lists in table order over the construction's open database and adds each list
// under the spell-list skills its realm and kind call for.
void AddSpellListSkills(Database& db, model::Character& character);

}  // namespace varnholt::db
