#pragma once
// Reads the talents and flaws of the four degrees from tables Talents and Flaws.

#include "db/database.h"
#include "model/talent_rules.h"

namespace varnholt::db {

// The eight lists, each in the order the table holds its rows. A row with an empty or
// out-of-range value is a DbError naming the table and the row.
model::TalentTables ReadTalentTables(Database& database);

}  // namespace varnholt::db
