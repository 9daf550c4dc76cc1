#pragma once
// Test support: the shipped schemas run into a fixture database that a test then fills with its
// own rows, and the rows of a query as text for comparing stored states.

#include <string>

#include "db/database.h"

namespace varnholt::testing {

// The whole content of a text file; throws std::runtime_error when it cannot be read.
std::string ReadTextFile(const std::string& path);

// Runs data/rules/schema_rules.sql: the rules tables, empty.
void CreateRulesTables(db::Database& database);

// Runs data/rules/schema_characters.sql: the character tables, empty.
void CreateCharacterTables(db::Database& database);

// Every row the query returns: each field followed by '|', NULL as "<null>", a line a row;
// "error: " and the engine's message when the query cannot be prepared.
std::string DumpRows(db::Database& database, const std::string& sql);

}  // namespace varnholt::testing
