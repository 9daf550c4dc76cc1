#pragma once
// Reads a new character's category and skill tables from the rules tables, for its race,
// profession, realm and stats. Bad rules data throws DbError naming table and row. The whole
// construction, with its questions, is the session layer's (session/catalogue_build.h).

#include <string>
#include <vector>

#include "db/database.h"
#include "model/catalogue_prompts.h"
#include "model/character.h"

namespace varnholt::db {

// The categories of Skill_Categories with the profession's costs and bonuses and the race's
// bonuses, in IDSkillCat order. Reports a phase and each row read to progress.
std::vector<model::SkillCategory> ReadCategoryTable(Database& db, const model::Character& character,
                                                    model::ProgressReporter& progress);

// The skills of Skills over the character's categories (read first), with the profession's
// and the race's bonuses, in IDSkill order. Reports a phase and each row read to progress.
std::vector<model::Skill> ReadSkillTable(Database& db, const model::Character& character,
                                         model::ProgressReporter& progress);

// The error for a rules row that cannot be used: names the table, the row and the fault.
DbError BadRulesRow(const std::string& table, const std::string& row, const std::string& fault);

}  // namespace varnholt::db
