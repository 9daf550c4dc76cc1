/*
 * Brings the character tables of a file up to the form the program writes and reads back the
 * version a file records. UpgradeCharacterTables runs the steps in a fixed order: tables, then
 * columns, then the index and key values, and the version row last. It opens no transaction
 * itself; PrepareCharacterTables wraps it in one, and other callers must hold theirs. After
 * CompleteStoredTables, each step first checks what is there, so a second run adds nothing.
 */
#include "db/character_tables_upgrade.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

#include "db/stored_rows.h"
#include "model/name_rules.h"

namespace varnholt::db {

namespace {

// Runs a statement rather than asking Database::hasColumn, which answers from the schema the
// connection already holds. NOCASE follows SQLite's own rule for column names: ALTER TABLE would
// fail on a column that differs only in letter case.
bool HasColumn(Database& database, const char* column) {
    Statement find(database, "SELECT 1 FROM pragma_table_info('Characters') WHERE name = ? COLLATE NOCASE",
                   "Characters");
    find.bind(1, column);
    return find.next();
}

void FillMissingNameKeys(Database& database) {
    // Rows are collected first and the SELECT is finalised at the end of the block, so the updates
    // do not change NameKey under a query still walking it.
    std::vector<std::pair<int64_t, std::string>> rows;
    {
        Statement missing(database, "SELECT IDCharacter, Name FROM Characters WHERE NameKey IS NULL", "Characters");
        while (missing.next()) rows.emplace_back(missing.getInt64("IDCharacter"), missing.getText("Name"));
    }
    if (rows.empty()) return;
    Statement fill(database, "UPDATE Characters SET NameKey = ? WHERE IDCharacter = ?", "Characters");
    for (const auto& [key, name] : rows) {
        fill.bind(1, model::NameKey(name)).bind(2, key);
        fill.run();
    }
}

bool IsReadOnly(const DbError& error) {
    // The connection reports extended codes, whose low byte is the primary one:
    // SQLITE_READONLY_DBMOVED is 1032, and 1032 & 0xff gives 8, SQLITE_READONLY.
    const int primary = error.code() & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

// Records the version the tables were just brought to; a higher one is never lowered.
void RecordCharacterTablesVersion(Database& database) {
    database.execScript(
        "CREATE TABLE IF NOT EXISTS Characters_Version (Version INTEGER NOT NULL, Program TEXT NOT NULL)",
        "create the table Characters_Version");
    const std::optional<CharacterTablesVersion> recorded = RecordedCharacterTablesVersion(database);
    // An equal version returns too, so Program keeps naming the program that first recorded it.
    if (recorded && recorded->version >= kCharacterTablesVersion) return;
    // The table has no key that would replace a row, so the old one is removed before the insert.
    database.execScript("DELETE FROM Characters_Version", "record the version of the character tables");
    Statement record(database, "INSERT INTO Characters_Version (Version, Program) VALUES (?, ?)", "Characters_Version");
    record.bind(1, kCharacterTablesVersion).bind(2, std::string(VARNHOLT_VERSION));
    record.run();
}

}  // namespace

std::optional<CharacterTablesVersion> RecordedCharacterTablesVersion(Database& database) {
    if (!database.tableExists("Characters_Version")) return std::nullopt;
    // Should there be several rows, the highest version counts. An empty table answers like a
    // missing one.
    Statement read(database, "SELECT Version, Program FROM Characters_Version ORDER BY Version DESC LIMIT 1",
                   "Characters_Version");
    if (!read.next()) return std::nullopt;
    return CharacterTablesVersion{read.getInt64("Version"), read.getText("Program")};
}

bool WrittenByNewerVersion(Database& database) {
    const std::optional<CharacterTablesVersion> recorded = RecordedCharacterTablesVersion(database);
    return recorded && recorded->version > kCharacterTablesVersion;
}

bool HasCharacterRevisions(Database& database) {
    // From the schema the connection holds, without a statement: the roster asks at every read.
    // Columns are only ever added, so a schema read before another copy added them at worst
    // lists revision 0, which a delete then finds changed.
    return database.hasColumn("Characters", "Revision") && database.hasColumn("Characters", "NameKey");
}

void UpgradeCharacterTables(Database& database) {
    CompleteStoredTables(database);
    // SQLite adds a NOT NULL column only with a default that is not null.
    if (!HasColumn(database, "Revision"))
        database.execScript("ALTER TABLE Characters ADD COLUMN Revision INTEGER NOT NULL DEFAULT 0",
                            "add the column Revision to Characters");
    if (!HasColumn(database, "NameKey"))
        database.execScript("ALTER TABLE Characters ADD COLUMN NameKey TEXT", "add the column NameKey to Characters");
    database.execScript("CREATE INDEX IF NOT EXISTS Characters_NameKey ON Characters (NameKey)",
                        "index the column NameKey of Characters");
    FillMissingNameKeys(database);
    RecordCharacterTablesVersion(database);
}

void PrepareCharacterTables(const std::string& path) {
    Database database(path);
    try {
        // The journal mode cannot change inside a transaction, so this runs before one begins.
        Statement mode(database, "PRAGMA journal_mode = DELETE");
        while (mode.next()) {
        }
        Transaction transaction(database);
        UpgradeCharacterTables(database);
        transaction.commit();
    } catch (const DbError& error) {
        // The transaction has rolled back by now. The file was opened outside the try, so a
        // failure to open it still reaches the caller.
        if (!IsReadOnly(error)) throw;
    }
}

}  // namespace varnholt::db
