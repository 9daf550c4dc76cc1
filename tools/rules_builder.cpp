/*
 * Rebuilds the rules tables of a database from two schema scripts and one bar-separated text file
 * per table. The rules schema decides which tables exist: the names found in it drive the check
 * for stray files, the drops and the loading order. Each text file is read line by line, its
 * header choosing the columns and each later row being bound by declared column type. Loading,
 * version stamp, validation and the carrying over of saved characters and house rules share one
 * transaction, committed as the last step, so a fault in the sources ends in RulesSourceError
 * before the commit.
 */
#include "rules_builder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "db/database.h"
#include "db/rules_release.h"
#include "db/saved_category_moves.h"
#include "rules/house_rules.h"
#include "rules/rules_validator.h"

namespace varnholt::tools {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they stand on disk, line endings included. rulesVersion hashes
// this text, so even an edited comment feeds into the version.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RulesSourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A carriage return counts as blank, so sources with Windows line endings parse like the others;
// text made of blanks alone gives an empty string.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Cuts at every bar and trims each piece, so "3 | Sword |" gives three fields, the last one empty.
// A bar has no escape, so a value cannot contain one.
std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        fields.push_back(
            trim(std::string_view(line).substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

std::vector<TableColumn> columnsOf(db::Database& database, const std::string& table) {
    std::vector<TableColumn> columns;
    db::Statement info(database, "SELECT name, type FROM pragma_table_info(?)", table);
    info.bind(1, table);
    while (info.next()) {
        std::string type = info.getText("type");
        std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
        columns.push_back({info.getText("name"), type});
    }
    return columns;
}

// The size test must come first: this form of std::equal reads as many characters of b as a has.
// The unsigned char parameters keep bytes above 127 from reaching tolower as negative values.
bool iequals(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Binds one source value by its column's declared type; false when it does not parse.
bool bindValue(db::Statement& insert, int position, const TableColumn& column, const std::string& value,
               std::string& problem) {
    // An empty field becomes NULL whatever the column type, text included, so a source file has no
    // way to write an empty string.
    if (value.empty()) {
        insert.bindNull(position);
        return true;
    }
    if (column.type == "INTEGER") {
        int64_t number = 0;
        // from_chars does not accept a leading plus, so it is stepped over. The end pointer must
        // reach the end of the value: "12a" stops after 12 and is refused, as is a number too
        // large for 64 bits, which sets ec.
        const char* begin = value.data() + (value[0] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, value.data() + value.size(), number);
        if (ec != std::errc() || end != value.data() + value.size()) {
            problem = "\"" + value + "\" is not a whole number";
            return false;
        }
        insert.bind(position, number);
    } else if (column.type == "REAL") {
        double number = 0;
        const char* begin = value.data() + (value[0] == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(begin, value.data() + value.size(), number);
        if (ec != std::errc() || end != value.data() + value.size()) {
            problem = "\"" + value + "\" is not a number";
            return false;
        }
        insert.bind(position, number);
    } else if (column.type == "BOOLEAN") {
        if (iequals(value, "Yes")) {
            insert.bind(position, int64_t{1});
        } else if (iequals(value, "No")) {
            insert.bind(position, int64_t{0});
        } else {
            problem = "\"" + value + "\" is neither Yes nor No";
            return false;
        }
    } else {
        insert.bind(position, value);
    }
    return true;
}

// The first line that is neither blank nor a comment names the columns, and every later one is a
// row. The header may list columns in any order or leave some out, which then take their schema
// default.
void loadTable(db::Database& database, const std::string& table, const fs::path& file) {
    const std::vector<TableColumn> columns = columnsOf(database, table);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RulesSourceError(file.string() + ": cannot be read");

    // Points into columns, which therefore must stay unchanged while rows are read.
    std::vector<const TableColumn*> order;  // source field -> column
    std::unique_ptr<db::Statement> insert;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = file.string() + ":" + std::to_string(lineNumber);
        const std::string content = trim(line);
        if (content.empty() || content[0] == '#') continue;
        std::vector<std::string> fields = splitFields(content);
        // Until the statement exists, the line is the header. With columns ID and Name, the header
        // "name | id" gives ("Name", "ID") VALUES (?, ?) in the schema's spelling, and order keeps
        // the same sequence for the rows.
        if (!insert) {
            std::string names, marks;
            for (const std::string& name : fields) {
                auto found = std::find_if(columns.begin(), columns.end(),
                                          [&](const TableColumn& c) { return iequals(c.name, name); });
                if (found == columns.end())
                    throw RulesSourceError(where + ": table " + table + " has no column \"" + name + "\"");
                order.push_back(&*found);
                names += (names.empty() ? "\"" : ", \"") + found->name + "\"";
                marks += marks.empty() ? "?" : ", ?";
            }
            insert = std::make_unique<db::Statement>(
                database, "INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")", table);
            continue;
        }
        if (fields.size() != order.size())
            throw RulesSourceError(where + ": expected " + std::to_string(order.size()) +
                                   " fields separated by \"|\", found " + std::to_string(fields.size()));
        // One prepared statement serves every row, so it has to be reset before new values can be
        // bound.
        insert->reset();
        for (size_t i = 0; i < fields.size(); ++i) {
            std::string problem;
            if (!bindValue(*insert, static_cast<int>(i + 1), *order[i], fields[i], problem))
                throw RulesSourceError(where + ": column " + order[i]->name + ": " + problem);
        }
        // Caught here so that the message carries file and line; the handler in BuildRulesDatabase
        // could add only the database path.
        try {
            insert->run();
        } catch (const db::DbError& error) {
            throw RulesSourceError(where + ": " + error.engineMessage());
        }
    }
    if (!insert) throw RulesSourceError(file.string() + ": no header line naming the columns");
}

// A 31-bit FNV-1a hash of the sources: the rules version an installed copy compares against.
uint32_t rulesVersion(const std::vector<std::string>& texts) {
    // The texts are hashed as one continuous run, so their order counts: equal sources give equal
    // versions only when passed in the same order.
    uint32_t hash = 2166136261u;
    for (const std::string& text : texts)
        for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    // Clearing the top bit keeps the value within SQLite's signed 32-bit user_version, and setting
    // the lowest keeps it from being 0, the value in a new database: a hash of 0x80000000 becomes
    // 1.
    return (hash & 0x7fffffffu) | 1u;
}

}  // namespace

std::vector<std::string> TablesInSchema(const std::string& schemaSql) {
    // Group 1 holds the bare name, without the optional quotes. The pattern is compiled once, on
    // the first call.
    static const std::regex createTable(R"(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?\"?(\w+)\"?)", std::regex::icase);
    std::vector<std::string> tables;
    for (std::sregex_iterator it(schemaSql.begin(), schemaSql.end(), createTable), end; it != end; ++it)
        tables.push_back((*it)[1]);
    return tables;
}

void BuildRulesDatabase(const std::string& rulesDir, const std::string& dbPath) {
    const fs::path root(rulesDir);
    const std::string rulesSchema = readFile(root / "schema_rules.sql");
    const std::string characterSchema = readFile(root / "schema_characters.sql");
    const std::vector<std::string> tables = TablesInSchema(rulesSchema);

    // Every source file must belong to a table, and every table must have its file.
    for (const auto& entry : fs::directory_iterator(root / "tables")) {
        // This check runs before the database is opened, so a stray or misspelt file name stops
        // the build with the database untouched.
        if (entry.path().extension() != ".txt") continue;
        const std::string name = entry.path().stem().string();
        if (std::find(tables.begin(), tables.end(), name) == tables.end())
            throw RulesSourceError(entry.path().string() + ": there is no rules table named " + name);
    }

    try {
        db::Database database(dbPath, db::OpenMode::Create);
        // Has to come before the transaction opens, as SQLite does not change the journal mode
        // inside one.
        database.execScript("PRAGMA journal_mode = DELETE", "set journal mode");
        db::Transaction transaction(database);
        for (const std::string& table : tables)
            database.execScript("DROP TABLE IF EXISTS \"" + table + "\"", "drop rules table " + table);
        database.execScript(rulesSchema, "create rules tables");
        database.execScript(characterSchema, "create character tables");
        db::RecordRulesRelease(database);
        std::vector<std::string> sources{rulesSchema, characterSchema};
        for (const std::string& table : tables) {
            const fs::path file = root / "tables" / (table + ".txt");
            if (!fs::exists(file)) throw RulesSourceError(file.string() + ": missing (rows of table " + table + ")");
            loadTable(database, table, file);
            // Files join the hash in schema order, since the order of a directory listing is
            // unspecified.
            sources.push_back(readFile(file));
        }
        database.execScript("PRAGMA user_version = " + std::to_string(rulesVersion(sources)), "record rules version");
        // Runs on the uncommitted rows once every table is filled, and reports all violations in
        // one message.
        const std::vector<rules::RulesViolation> violations = rules::ValidateRules(database);
        if (!violations.empty()) {
            std::string message = "the rules content breaks " + std::to_string(violations.size()) + " rule(s):";
            for (const rules::RulesViolation& violation : violations) message += "\n  " + violation.text();
            throw RulesSourceError(message);
        }
        db::MoveSavedCategories(database);
        // A file with house rules in force keeps them: merged over the rebuilt rules again.
        try {
            rules::MergeHouseRulesOverRebuiltRules(database);
        } catch (const rules::HouseRulesError& error) {
            std::string message = "the house rules in force in this file do not fit the rebuilt rules:";
            for (const rules::HouseRulesProblem& problem : error.problems()) message += "\n  " + problem.text();
            throw RulesSourceError(dbPath + ": " + message);
        }
        // Must stay last: whatever throws above leaves before this point, so no partly rebuilt
        // rules are committed.
        transaction.commit();
    } catch (const db::DbError& error) {
        // RulesSourceError is not a DbError, so faults already reported with file and line pass
        // this handler unchanged.
        throw RulesSourceError(dbPath + ": " + error.what());
    }
}

}  // namespace varnholt::tools
