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

// A database file of its own in the temporary folder, holding the empty rules tables; the
// program's database path points at it. The file is removed with the fixture.
class RulesFixtureDatabase {
public:
    explicit RulesFixtureDatabase(const std::string& stem);
    ~RulesFixtureDatabase();
    RulesFixtureDatabase(const RulesFixtureDatabase&) = delete;
    RulesFixtureDatabase& operator=(const RulesFixtureDatabase&) = delete;

    const std::string& path() const { return path_; }
    // Starts the file afresh: empty rules tables, and the database path pointing at it.
    void reset();
    // Runs the statements on the file: the fixture's rows, or one test's.
    void run(const std::string& sql) const;

private:
    std::string path_;
};

}  // namespace varnholt::testing
