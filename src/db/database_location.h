#pragma once
// Where the program keeps tarvos.mdb. A portable or build-tree copy keeps it beside the
// program; an installed copy (program directory not writable) keeps it in the user's data
// directory, seeded from the shipped rules database and refreshed when a newer one ships.

#include <string>

namespace varnholt::db {

struct DatabaseLocationInput {
    std::string programDirectory;  // directory of the executable
    std::string shippedDatabase;   // the rules database installed with the program (may not exist)
    std::string userDataDirectory;  // the user's per-program data directory
};

struct DatabaseLocation {
    std::string path;      // the database the program opens
    bool besideProgram = false;
};

// Chooses the database path and prepares it: creates the user's data directory and copies or
// merges the shipped rules database there when needed. Throws DbError on a failed copy or merge.
DatabaseLocation PrepareDatabaseLocation(const DatabaseLocationInput& input);

// Replaces the rules tables of target with those of source in one transaction, leaving the
// character tables untouched, when source's rules version differs. Returns whether it merged.
bool MergeShippedRules(const std::string& source, const std::string& target);

}  // namespace varnholt::db
