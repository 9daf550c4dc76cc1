#pragma once
// Checks the rules content in a built database: fixed identifiers, stored text formats,
// references between tables and coverage. Each violation names table, row key and column.

#include <string>
#include <vector>

#include "db/database.h"

namespace varnholt::rules {

struct RulesViolation {
    std::string table;
    std::string row;  // the row's key, e.g. "IDSkillCat=12"
    std::string column;
    std::string problem;
    std::string text() const { return table + " row " + row + ", column " + column + ": " + problem; }
};

std::vector<RulesViolation> ValidateRules(db::Database& database);

}  // namespace varnholt::rules
