#pragma once
// Where the program keeps tarvos.mdb. A tarvos.mdb beside the program wins (build tree, portable
// copy); otherwise the user's data folder holds it, seeded from the rules database installed
// under share/varnholt beside the program's bin folder and refreshed when a newer one ships.

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/stray_journals.h"

namespace varnholt::db {

struct DatabaseLocationInput {
    std::string programDirectory;   // directory of the executable
    std::string userDataDirectory;  // the user's per-program data directory
};

enum class DatabaseSource { BesideProgram, UserDataFolder, NotFound };

struct DatabaseLocation {
    std::string path;  // the database the program opens; empty when none was found
    DatabaseSource source = DatabaseSource::NotFound;
    std::vector<std::string> searched;        // every file looked for, in the order of preference
    std::vector<StrayJournal> strayJournals;  // journals beside the file that were not its own
};

// The rules database an install puts under <prefix>/share/varnholt, for a program in <prefix>/bin.
std::string ShippedDatabasePath(const std::string& programDirectory);

// Chooses the database path and prepares it: creates the user's data directory and copies or
// merges the shipped rules database there when needed. Before anything opens the file, moves
// aside the journals beside it that are not its own (SetAsideStrayJournals); one that could not
// be moved leaves the file unmerged. Throws DbError on a failed copy or merge.
DatabaseLocation PrepareDatabaseLocation(const DatabaseLocationInput& input);

// What a player is told when no database was found: the file and every place looked in.
std::string DatabaseNotFoundText(const DatabaseLocation& location);

// Replaces the rules tables of target with those of source in one transaction, when source's rules
// version differs and source's rules come from no older Varnholt than target's (EarlierRelease),
// and moves the saved characters' categories in the same transaction where the
// new rules renumbered them (MoveSavedCategories); nothing else of a character changes. Returns
// whether it merged.
// A target with house rules in force is left alone: rules::MergeShippedRulesUnderHouseRules
// merges newer rules under them. So is a target whose character tables are of a newer version.
bool MergeShippedRules(const std::string& source, const std::string& target);

// A shipped rules database attached to a connection as "shipped" while this lives.
class AttachedShippedRules {
public:
    AttachedShippedRules(Database& database, const std::string& path);
    ~AttachedShippedRules();
    AttachedShippedRules(const AttachedShippedRules&) = delete;
    AttachedShippedRules& operator=(const AttachedShippedRules&) = delete;

    // Its rules version (PRAGMA user_version).
    int64_t version();
    // Whether they come from an older Varnholt than the rules of the connection's main database
    // (RulesRelease): those are newer and must not be replaced by them.
    bool olderThanTarget();
    // Inside the caller's transaction: the rules tables of the connection's main database
    // replaced by the shipped ones, their version recorded, saved categories moved where the new
    // rules renumbered them.
    void replaceRules();

private:
    Database& database_;
};

}  // namespace varnholt::db
