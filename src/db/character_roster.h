#pragma once
// The roster's view of the saved characters: key, name and revision of every Characters row, in
// the order the roster shows them. Read over the connection given.

#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"

namespace varnholt::db {

struct RosterEntry {
    int32_t idCharacter = 0;
    std::string name;
    int64_t revision = 0;  // as read: a delete from the roster is refused once it has changed
};

// The one query behind the roster.
inline constexpr const char* kRosterQuery =
    "SELECT IDCharacter, Name, Revision FROM Characters ORDER BY Name COLLATE NOCASE, IDCharacter";
// The same for a file not yet given revisions (read-only, from an older version).
inline constexpr const char* kRosterQueryWithoutRevisions =
    "SELECT IDCharacter, Name, 0 AS Revision FROM Characters ORDER BY Name COLLATE NOCASE, IDCharacter";

// Every saved character, sorted by name without regard to letter case; equal names keep
// the order in which the characters were saved. Throws DbError.
std::vector<RosterEntry> ReadRoster(Database& database);

// How many characters are saved, and the entries of ReadRoster(Database& database) from position first on (at most
// count of them), read together so the two agree.
struct RosterBlock {
    int32_t total = 0;
    std::vector<RosterEntry> entries;
};
RosterBlock ReadRosterBlock(Database& database, int32_t first, int32_t count);

// The entries of ReadRoster(Database& database) that follow after (at most count of them): the next block of a
// list read in order, found through the index instead of counting the rows before it.
std::vector<RosterEntry> ReadRosterAfter(Database& database, const RosterEntry& after, int32_t count);

}  // namespace varnholt::db
