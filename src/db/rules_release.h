#pragma once
// Which Varnholt built the rules a database holds. The rules version (PRAGMA user_version) only
// tells two sets of rules apart; the release orders them, so that an older program never puts
// its rules over those of a newer one. The rules builder records it in the table Rules_Release,
// and the rules merges copy that table with the other rules tables.

#include <string>

#include "db/database.h"

namespace varnholt::db {

// The Varnholt version recorded in schema's Rules_Release ("main", or an attached database);
// empty for rules from before the record.
std::string RulesRelease(Database& database, const std::string& schema);

// Whether release a comes before b: numbers separated by dots, compared number by number (1.9
// before 1.10, 1 the same as 1.0); no release comes before every release.
bool EarlierRelease(const std::string& a, const std::string& b);

// Inside the caller's transaction: records this program's version as the release of the rules of
// the main database.
void RecordRulesRelease(Database& database);

}  // namespace varnholt::db
