#pragma once
// Builds a new character's category and skill tables from the campaign's rules: reads them
// (db), shows the progress and asks the player what the rules leave open (the weapon costs, the
// choices of the skill types) through the prompts the wizard implements.

#include "model/adolescence_rules.h"
#include "model/catalogue_prompts.h"
#include "model/character.h"
#include "session/campaign.h"

namespace varnholt::session {

// Rebuilds Categories, then asks the weapon costs (prompts.weaponCosts).
void BuildCategoryTable(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts);

// Rebuilds Skills (after BuildCategoryTable), adds the spell-list skills, applies the race's and
// the profession's skill types (asking where they leave a choice), then closes the progress.
void BuildSkillTable(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts);

// What the adolescence step starts from: both tables, the race's adolescence ranks, its
// languages (the language window shows those left to learn) and its hobby skills.
void BuildAdolescenceTables(Campaign& campaign, model::Character& character, const model::CataloguePrompts& prompts,
                            model::LanguageWindow& languageWindow);

}  // namespace varnholt::session
