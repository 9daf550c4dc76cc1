/*
 * Chooses the database file the program opens and keeps the rules in the user's copy in step with
 * the installed one. PrepareDatabaseLocation picks the path, has stray journals set aside, then
 * either copies the installed file or calls MergeShippedRules. The merge attaches the installed
 * file to the target's connection, so SQL can copy tables across within one transaction. Saved
 * characters share the file with the rules, so tables are told apart by name before any is
 * dropped.
 */
#include "db/database_location.h"

#include <filesystem>
#include <iterator>
#include <vector>

#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/rules_release.h"
#include "db/saved_category_moves.h"

namespace varnholt::db {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "tarvos.mdb";

// The tables the rules layer keeps while house rules are in force: the set and the shipped
// rules kept aside (Shipped_<table>).
const std::string kShippedCopyPrefix = "Shipped_";
bool isHouseRulesTable(const std::string& name) {
    return name.rfind(kShippedCopyPrefix, 0) == 0 || name.rfind("House_Rules", 0) == 0;
}

// Tables a rules merge must leave alone. Names starting with sqlite_ belong to the engine, which
// lets no SQL create or drop them.
bool isCharacterTable(const std::string& name) {
    return name == "Characters" || name.rfind("Characters_", 0) == 0 || name.rfind("sqlite_", 0) == 0;
}

std::string quoted(const std::string& identifier) {
    std::string text = "\"";
    // A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
    for (char c : identifier) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

int64_t userVersion(Database& database, const std::string& schema) {
    Statement pragma(database, "PRAGMA " + schema + ".user_version", schema);
    return pragma.next() ? pragma.getInt64("user_version") : 0;
}

}  // namespace

AttachedShippedRules::AttachedShippedRules(Database& database, const std::string& path) : database_(database) {
    Statement attach(database, "ATTACH DATABASE ? AS shipped", "shipped rules");
    attach.bind(1, path);
    attach.run();
}

AttachedShippedRules::~AttachedShippedRules() {
    try {
        database_.execScript("DETACH DATABASE shipped");
    } catch (const DbError&) {
    }
}

int64_t AttachedShippedRules::version() { return userVersion(database_, "shipped"); }

bool AttachedShippedRules::olderThanTarget() {
    return EarlierRelease(RulesRelease(database_, "shipped"), RulesRelease(database_, "main"));
}

void AttachedShippedRules::replaceRules() {
    struct SchemaObject {
        std::string type, name, sql;
    };
    // The inner block closes the query before anything is dropped: SQLite refuses to drop a table
    // while a SELECT is still running on the connection.
    std::vector<SchemaObject> objects;
    {
        // Automatic indexes have no SQL text and come back with their table, so they are left out.
        // Descending type puts tables before indexes, and tbl_name lets an index be skipped along
        // with its table.
        Statement schema(database_,
                         "SELECT type, name, tbl_name, sql FROM shipped.sqlite_master "
                         "WHERE sql IS NOT NULL AND type IN ('table', 'index') ORDER BY type DESC, rowid",
                         "shipped rules");
        while (schema.next()) {
            const std::string table = schema.getText("tbl_name");
            if (isCharacterTable(table) || isHouseRulesTable(table)) continue;
            objects.push_back({schema.getText("type"), schema.getText("name"), schema.getText("sql")});
        }
    }
    for (const SchemaObject& object : objects) {
        if (object.type != "table") continue;
        // A source with house rules in force keeps its shipped tables aside: those are copied.
        const std::string kept = kShippedCopyPrefix + object.name;
        const bool houseRules =
            Statement(database_, "SELECT 1 FROM shipped.sqlite_master WHERE name = ?", "shipped rules")
                .bind(1, kept)
                .next();
        // Dropping a table also drops its indexes, which frees their names for the second loop. IF
        // EXISTS covers a table that is new in the shipped rules.
        database_.execScript("DROP TABLE IF EXISTS main." + quoted(object.name), "replace rules table " + object.name);
        // The stored text names no schema, so the table is created in main.
        database_.execScript(object.sql, "create rules table " + object.name);
        // SELECT * pairs columns by position, so a table kept aside needs the same column order as
        // the one created here. Copying by rowid keeps the row order, which ReadPackageList relies
        // on.
        database_.execScript("INSERT INTO main." + quoted(object.name) + " SELECT * FROM shipped." +
                                 quoted(houseRules ? kept : object.name) + " ORDER BY rowid",
                             "copy rules table " + object.name);
    }
    for (const SchemaObject& object : objects)
        if (object.type == "index") database_.execScript(object.sql, "create index " + object.name);
    database_.execScript("PRAGMA main.user_version = " + std::to_string(version()), "record rules version");
    MoveSavedCategories(database_);
}

bool MergeShippedRules(const std::string& source, const std::string& target) {
    Database database(target, OpenMode::ReadWrite);
    // A file of a newer version is refused by the check and must stay as that version left it.
    if (WrittenByNewerVersion(database)) return false;
    // House rules in force take newer rules through the rules layer, merged under them.
    if (database.tableExists("House_Rules")) return false;
    // Declared before the transaction and so destroyed after it: SQLite will not detach a database
    // that an open transaction is using.
    AttachedShippedRules shipped(database, source);
    // The version number shows only that the rules differ, not which are newer: shipped 5 against
    // target 7 still merges unless olderThanTarget() is true.
    if (shipped.version() == userVersion(database, "main") || shipped.olderThanTarget()) return false;
    Transaction transaction(database);
    shipped.replaceRules();
    transaction.commit();
    return true;
}

std::string ShippedDatabasePath(const std::string& programDirectory) {
    return (fs::path(programDirectory) / ".." / "share" / "varnholt" / kFileName).lexically_normal().string();
}

DatabaseLocation PrepareDatabaseLocation(const DatabaseLocationInput& input) {
    const fs::path besideProgram = fs::path(input.programDirectory) / kFileName;
    const fs::path userDatabase = fs::path(input.userDataDirectory) / kFileName;
    const std::string shipped = ShippedDatabasePath(input.programDirectory);
    DatabaseLocation location;
    location.searched = {besideProgram.string(), userDatabase.string(), shipped};

    std::error_code error;
    // This file is used with its own rules, without a merge. A lookup that fails counts as no file
    // here.
    if (fs::exists(besideProgram, error)) {
        location.path = besideProgram.string();
        location.source = DatabaseSource::BesideProgram;
        location.strayJournals = SetAsideStrayJournals(location.path);
        return location;
    }
    const bool shippedExists = fs::exists(shipped, error);
    // The path stays empty and the source NotFound, but searched is already filled for
    // DatabaseNotFoundText.
    if (!shippedExists && !fs::exists(userDatabase, error)) return location;

    location.path = userDatabase.string();
    location.source = DatabaseSource::UserDataFolder;
    location.strayJournals = SetAsideStrayJournals(location.path);
    // SQLite could replay a leftover journal into the file when it is opened, so neither copy nor
    // merge goes ahead while one remains.
    if (!AllSetAside(location.strayJournals)) return location;
    if (!shippedExists) return location;
    fs::create_directories(input.userDataDirectory, error);
    if (error) throw DbError("create the data folder " + input.userDataDirectory, "", error.message());
    if (!fs::exists(userDatabase)) {
        // Copy to a temporary name first so a failed copy never leaves half a database.
        const fs::path partial = userDatabase.string() + ".partial";
        fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error);
        // Both names lie in one folder, so the rename puts a complete file in place. It is skipped
        // after a failed copy, which keeps that first error for the message.
        if (!error) fs::rename(partial, userDatabase, error);
        if (error) throw DbError("copy the database file to " + userDatabase.string(), "", error.message());
        // The shipped copy is read-only for the user; the copy must take saved characters.
        fs::permissions(userDatabase, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    } else if (DatabaseFileProblem(userDatabase.string()).empty()) {
        // A file that is no database is left for the start-up check to report.
        MergeShippedRules(shipped, userDatabase.string());
    }
    return location;
}

std::string DatabaseNotFoundText(const DatabaseLocation& location) {
    static const char* const places[] = {"beside the program", "in your data folder",
                                         "for the copy installed with the program"};
    std::string text = std::string("The database file ") + kFileName + " was not found. Varnholt looked ";
    // places and searched are matched by index, so their orders must agree. Three paths are joined
    // as: first, second and third.
    for (size_t i = 0; i < location.searched.size(); ++i) {
        if (i > 0) text += i + 1 == location.searched.size() ? " and " : ", ";
        text += std::string(i < std::size(places) ? places[i] : "at") + " (\"" + location.searched[i] + "\")";
    }
    return text +
           ". Varnholt keeps its rules and saved characters in this file; build or install the program "
           "again to create it.";
}

}  // namespace varnholt::db
