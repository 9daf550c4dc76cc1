#include "db/database_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "db/character_tables_upgrade.h"
#include "db/database.h"
#include "db/database_file_kind.h"
#include "db/db_error_text.h"

namespace varnholt::db {

namespace fs = std::filesystem;

namespace {

constexpr size_t kCharacterTableCount = 3;

// What the engine found wrong with the first rules table that is not whole; empty when all are.
// "PRAGMA quick_check(table)" reads only that table and its indexes, so the cost stays that of
// the rules however many characters are saved.
std::string RulesTableDamage(Database& database) {
    for (const std::string& table : RulesTables()) {
        // Pragma arguments cannot be bound; the names are this program's own constants.
        Statement check(database, "PRAGMA quick_check(\"" + table + "\")", table);
        if (check.next()) {
            const std::string verdict = check.getText("quick_check");
            if (verdict != "ok") return "its table " + table + " does not read back whole: " + verdict;
        }
    }
    return {};
}

// A file cut short (a copy that stopped, a full disk) is shorter than its header says; the pages
// lost may hold only characters, which the check does not read, so this is seen here.
std::string Truncation(Database& database, const std::string& path) {
    Statement pages(database, "PRAGMA page_count");
    Statement size(database, "PRAGMA page_size");
    if (!pages.next() || !size.next()) return {};
    const uintmax_t expected =
        static_cast<uintmax_t>(pages.getInt64("page_count")) * static_cast<uintmax_t>(size.getInt64("page_size"));
    std::error_code error;
    const uintmax_t actual = fs::file_size(path, error);
    if (error || actual >= expected) return {};
    return "it was cut short: it holds " + std::to_string(actual) + " bytes where its header counts " +
           std::to_string(expected);
}

}  // namespace

const std::vector<std::string>& RequiredTables() {
    static const std::vector<std::string> tables = {"Races",
                                                    "Professions",
                                                    "Spell_Lists",
                                                    "Skill_Categories",
                                                    "Skill_Costs",
                                                    "Skill_Cat_Bonus_Race",
                                                    "Skill_Cat_Bonus_Profession",
                                                    "Skills",
                                                    "Skill_Bonus_Profession",
                                                    "Skill_Bonus_Race",
                                                    "Skill_Type_Race",
                                                    "Skill_Type_Profession",
                                                    "Skill_Hobby_Race",
                                                    "Language_Race",
                                                    "Adolescence_Ranks",
                                                    "Training_Packages",
                                                    "Training_Packages_Costs",
                                                    "Training_Packages_Bonus_Ranks",
                                                    "Training_Packages_Special",
                                                    "Talents",
                                                    "Flaws",
                                                    "Characters",
                                                    "Characters_Skill_Categories",
                                                    "Characters_Skills"};
    return tables;
}

std::vector<std::string> RulesTables() {
    const std::vector<std::string>& all = RequiredTables();
    return {all.begin(), all.end() - kCharacterTableCount};
}

namespace {

std::string Named(const std::string& path) { return "The database file \"" + path + "\""; }

// How to get a usable file instead of one that is missing or is no database at all.
std::string Remedy(const std::string& path, DatabaseOrigin origin) {
    if (origin == DatabaseOrigin::Named) return " Choose a Varnholt database file (a tarvos.mdb) instead.";
    if (fs::exists(path))
        return " Varnholt keeps its rules and saved characters in a file of this name: move what is there "
               "elsewhere, then put back a saved copy of tarvos.mdb or build or install the program again.";
    return " Varnholt keeps its rules and saved characters in this file; build or install the program again to "
           "create it.";
}

std::string NotAVarnholtDatabase(const std::string& path, DatabaseOrigin origin, const std::string& why) {
    return "The file \"" + path + "\" is not a Varnholt database file" + why + "." + Remedy(path, origin);
}

// Every SQLite file starts with these 16 bytes, whatever else in it is damaged.
bool HasSqliteHeader(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero
    char start[sizeof kHeader] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(start, sizeof start) && std::equal(start, start + sizeof start, kHeader);
}

// The file records character tables of a version this program does not know.
std::string WrittenByNewerVersion(const std::string& path, const CharacterTablesVersion& recorded) {
    const std::string named = Named(path) + " was written by a newer version of Varnholt";
    const std::string cannot = " keeps its characters in a form this version (" VARNHOLT_VERSION ") cannot read.";
    if (recorded.program.empty()) return named + ": it" + cannot + " Open it with that version of Varnholt.";
    return named + " (" + recorded.program + "): it" + cannot + " Open it with Varnholt " + recorded.program +
           " or later.";
}

}  // namespace

std::string DatabaseFileProblem(const std::string& path, DatabaseOrigin origin) {
    const std::string named = Named(path);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return named + " was not found." + Remedy(path, origin);
    if (fs::is_directory(status)) {
        const fs::path inside = fs::path(path) / "tarvos.mdb";
        if (origin == DatabaseOrigin::Named && fs::is_regular_file(inside, error))
            return named + " is a folder, not a file. Choose the database file in it: \"" + inside.string() + "\".";
        return named + " is a folder, not a file." + Remedy(path, origin);
    }
    if (const std::string kind = SpecialFileKind(path); !kind.empty())
        return named + " is " + kind + ", not a file." + Remedy(path, origin);
    if (!std::ifstream(path, std::ios::binary)) return named + " cannot be read: permission was refused.";
    if (fs::file_size(path, error) == 0 && !error) {
        if (origin == DatabaseOrigin::Named) return NotAVarnholtDatabase(path, origin, ": it is empty");
        return named + " is empty. " + RestoreCopyAdvice(path);
    }
    if (!HasSqliteHeader(path)) return NotAVarnholtDatabase(path, origin, "");
    return {};
}

std::string CheckRulesDatabase(const std::string& path, DatabaseOrigin origin) {
    return CheckRulesDatabase(path, path, origin);
}

std::string CheckRulesDatabase(const std::string& path, const std::string& openName, DatabaseOrigin origin) {
    if (std::string problem = DatabaseFileProblem(path, origin); !problem.empty()) return problem;
    const std::string named = Named(path);
    const std::string restore = " " + RestoreCopyAdvice(path);

    std::vector<std::string> missing;
    std::string damage;
    std::optional<CharacterTablesVersion> recorded;
    try {
        // A reading connection still undoes the journal of a save that was cut off (a crash,
        // a power cut), so such a file is accepted with its last complete save.
        Database database(openName, OpenMode::ReadOnly);
        recorded = RecordedCharacterTablesVersion(database);
        for (const std::string& table : RequiredTables())
            if (!database.tableExists(table)) missing.push_back(table);
        damage = Truncation(database, path);
        // A partly overwritten rules table would otherwise be met in the middle of generation.
        if (damage.empty() && missing.empty()) damage = RulesTableDamage(database);
    } catch (const DbError& failure) {
        const std::string engine = " (the database engine reports: " + failure.engineMessage() + ")";
        switch (failure.code() & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return named + " is in use by another program: Varnholt waited 3 seconds for it" + engine +
                       ". Close the other program and start Varnholt again.";
            case SQLITE_IOERR:
                return named + " could not be read because the disk reported an error" + engine +
                       ". Check the disk (or, for a shared folder, the network) and start Varnholt again; if the "
                       "error stays, the disk is failing: put a saved copy of the file on another disk." +
                       restore;
            case SQLITE_NOTADB:  // an SQLite header whose fields no longer make sense
            case SQLITE_CORRUPT:
                return named + " is damaged" + engine + "." + restore;
            case SQLITE_READONLY:
                return named +
                       " holds the journal of a save that was cut off, and Varnholt may not write the "
                       "file to undo it" +
                       engine +
                       ". Make the file and its folder writable and start "
                       "Varnholt again.";
            default:
                return named + " cannot be opened" + engine + "." + restore;
        }
    }
    // Before the tables are judged: a newer version may keep its characters differently.
    if (recorded && recorded->version > kCharacterTablesVersion) return WrittenByNewerVersion(path, *recorded);
    if (missing.size() == RequiredTables().size())
        return NotAVarnholtDatabase(path, origin, ": it is an SQLite database that holds none of Varnholt's tables");
    if (!damage.empty()) return named + " is damaged: " + damage + "." + restore;
    if (missing.empty()) return {};
    std::string list;
    for (const std::string& table : missing) list += (list.empty() ? "" : ", ") + table;
    return named + " is incomplete: it lacks the table" + (missing.size() == 1 ? " " : "s ") + list + "." + restore;
}

}  // namespace varnholt::db
