#pragma once
// What the race grants a new character in adolescence, read from the rules tables:
// adolescence ranks, languages, and the list of hobby skills.

#include "db/database.h"
#include "model/adolescence_rules.h"
#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::db {

// Adds the race's Adolescence_Ranks to categories and skills (into RanksCurrent) and sets
// LanguageRanksLeft from the "Language" row. A skill with variants asks which variant.
void ApplyAdolescenceRanks(Database& database, model::Character& character, model::SpecificSkillPrompt& prompt);

// Gives the languages known from birth their ranks and rebuilds LanguageChoices from the
// learnable ones (Language_Race), without showing anything.
void ReadRaceLanguages(Database& database, model::Character& character);

// ReadRaceLanguages, then shows the language window and returns when it closes.
void PrepareLanguages(Database& database, model::Character& character, model::LanguageWindow& window);

// Rebuilds HobbySkills from the race's Skill_Hobby_Race rows.
void BuildHobbySkills(Database& database, model::Character& character);

// IsHobbySkill(character, s): true if skill s may take hobby ranks (it is in HobbySkills).
using model::IsHobbySkill;

}  // namespace varnholt::db
