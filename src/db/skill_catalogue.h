#pragma once
// Builds a new character's category and skill tables from the rules database (DatabasePath()),
// for its race, profession, realm and stats. Bad rules data throws DbError naming table and row.

#include <string>

#include "db/database.h"
#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::db {

// The rules database of one catalogue construction: one connection to DatabasePath(), opened
// by the window that builds a character's tables and used by both builds and the skill types.
class CatalogueReads {
public:
    CatalogueReads();
    Database& database() { return database_; }

private:
    Database database_;
};

// Rebuilds Categories from Skill_Categories with the profession's costs and bonuses and the
// race's bonuses, then asks the weapon costs (prompts.weaponCosts). Shows progress while reading.
void BuildCategoryTable(CatalogueReads& reads, model::Character& character, const model::CataloguePrompts& prompts);

// Rebuilds Skills from Skills (after BuildCategoryTable), adds the spell-list skills, applies
// the race's and the profession's skill types (asking the player where they leave a choice),
// then closes the progress display.
void BuildSkillTable(CatalogueReads& reads, model::Character& character, const model::CataloguePrompts& prompts);

// The same, each over a connection of its own: for a build of one table alone.
void BuildCategoryTable(model::Character& character, const model::CataloguePrompts& prompts);
void BuildSkillTable(model::Character& character, const model::CataloguePrompts& prompts);

// The error for a rules row that cannot be used: names the table, the row and the fault.
DbError BadRulesRow(const std::string& table, const std::string& row, const std::string& fault);

}  // namespace varnholt::db
