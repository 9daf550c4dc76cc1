/*
 * Runs the shipped schema scripts into test databases and turns query results into text.
 * RulesFixtureDatabase owns one temporary file: its constructor goes through reset(), each run()
 * opens a connection of its own, and the destructor deletes the file.
 */
#include "support/schema_fixture.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::testing {

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CreateRulesTables(db::Database& database) {
    database.execScript(ReadTextFile(std::string(VARNHOLT_RULES_DIR) + "/schema_rules.sql"));
}

void CreateCharacterTables(db::Database& database) {
    database.execScript(ReadTextFile(std::string(VARNHOLT_RULES_DIR) + "/schema_characters.sql"));
}

std::string DumpRows(db::Database& database, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(database.handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        return "error: " + std::string(sqlite3_errmsg(database.handle()));
    std::string dump;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // The pointer is null for an SQL NULL and good only until the next step, so the value
            // is copied at once; a row (1, NULL) becomes "1|<null>|".
            const unsigned char* text = sqlite3_column_text(stmt, i);
            dump += text ? reinterpret_cast<const char*>(text) : "<null>";
            dump += '|';
        }
        dump += '\n';
    }
    sqlite3_finalize(stmt);
    return dump;
}

RulesFixtureDatabase::RulesFixtureDatabase(const std::string& stem) : path_(TempDatabasePath(stem)) { reset(); }

void RulesFixtureDatabase::reset() {
    // Clears out rows from earlier runs; on first use there is no file, and the failed removal is
    // ignored.
    std::remove(path_.c_str());
    db::Database database(path_, db::OpenMode::Create);
    CreateRulesTables(database);
    // Comes last, so the shared path moves only to a file that has its tables.
    testing::SetDatabasePath(path_);
}

RulesFixtureDatabase::~RulesFixtureDatabase() { std::remove(path_.c_str()); }

void RulesFixtureDatabase::run(const std::string& sql) const {
    db::Database database(path_);
    database.execScript(sql);
}

}  // namespace varnholt::testing
