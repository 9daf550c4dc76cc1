#pragma once
// The rules tables of tarvos.mdb, each with the columns that name one of its rows, and each
// table's columns with their declared types as the open database gives them.

#include <map>
#include <string>
#include <vector>

#include "db/database.h"

namespace varnholt::rules {

struct RulesTable {
    std::string name;
    std::vector<std::string> keyColumns;
};

// Every rules table, in the order the validator reads them.
const std::vector<RulesTable>& RulesTables();
// The table of that name, or nullptr.
const RulesTable* FindRulesTable(const std::string& name);

// A column and its declared type: INTEGER, REAL, BOOLEAN or TEXT.
struct RulesColumn {
    std::string name;
    std::string type;
};
// Each rules table's columns in table order.
using RulesSchema = std::map<std::string, std::vector<RulesColumn>>;

// The schema of the rules tables of the database; a table it lacks has no entry.
RulesSchema ReadRulesSchema(db::Database& database);

}  // namespace varnholt::rules
