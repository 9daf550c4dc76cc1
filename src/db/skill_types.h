#pragma once
// Grants the skill types of the character's race and then of its profession, creating the
// specific skills they name and asking the player where they leave a name or a choice open.

#include "db/database.h"
#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::db {

// Reads the rules database over db, the construction's connection. Bad rows (an unreadable choice-group or
// specific-skill text, a type outside 0..3) throw DbError naming table and row.
void ApplySkillTypes(Database& db, model::Character& character, model::SpecificSkillPrompt& specificSkill,
                     model::SkillSelectionPrompt& skillSelection);

}  // namespace varnholt::db
