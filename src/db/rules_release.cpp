/*
 * Stores and compares the program version that built a set of rules. RecordRulesRelease writes it
 * as the one row of a table, RulesRelease reads it back from a named schema, and EarlierRelease
 * orders two such texts by their numbers.
 */
#include "db/rules_release.h"

#include <cstdlib>
#include <vector>

namespace varnholt::db {

namespace {

// Splits at the dots and drops zeros at the end, so "1.10.0-rc1" gives 1, 10, 0 and then {1, 10}.
// A part without digits counts as 0.
std::vector<long> ReleaseNumbers(const std::string& release) {
    std::vector<long> numbers;
    const char* at = release.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        numbers.push_back(std::strtol(at, &end, 10));
        // Without digits strtol leaves end at the start of the part; the skip to the next dot
        // still moves on, so the loop ends.
        at = end;
        while (*at != '\0' && *at != '.') ++at;  // a suffix such as "rc1" does not order
        if (*at == '.') ++at;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::string RulesRelease(Database& database, const std::string& schema) {
    {
        // SQLite refuses to prepare a SELECT on a table that does not exist, so the schema is
        // asked first and older rules give an empty text instead of an error.
        Statement table(
            database, "SELECT 1 FROM \"" + schema + "\".sqlite_master WHERE type = 'table' AND name = 'Rules_Release'",
            schema);
        if (!table.next()) return {};
    }
    Statement release(database, "SELECT Program FROM \"" + schema + "\".Rules_Release LIMIT 1", "Rules_Release");
    return release.next() ? release.getText(0) : std::string();
}

bool EarlierRelease(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return a.empty() && !b.empty();
    // Vectors compare element by element and a prefix comes first: {1, 9} < {1, 10} and {1} < {1,
    // 1}.
    return ReleaseNumbers(a) < ReleaseNumbers(b);
}

void RecordRulesRelease(Database& database) {
    database.execScript("DROP TABLE IF EXISTS Rules_Release; CREATE TABLE Rules_Release (Program TEXT NOT NULL)",
                        "create the table Rules_Release");
    Statement record(database, "INSERT INTO Rules_Release (Program) VALUES (?)", "Rules_Release");
    record.bind(1, std::string(VARNHOLT_VERSION));
    record.run();
}

}  // namespace varnholt::db
