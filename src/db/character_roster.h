#pragma once
// The roster's view of the saved characters: key, name and revision of every Characters row, in
// the order the roster shows them. Read over the connection given.

#include <cstdint>
#include <optional>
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

// The entries of ReadRoster from position first on, at most count of them; the rows before are
// counted through the index of names, not read.
std::vector<RosterEntry> ReadRosterFrom(Database& database, int32_t first, int32_t count);

// How many characters are saved.
int32_t CountRoster(Database& database);

// Where a name would stand in ReadRoster: the number of entries whose name sorts before it (letter
// case aside), counted through the index; and the first entry there, if any.
struct RosterPlace {
    int32_t position = 0;
    std::optional<RosterEntry> entry;
};
RosterPlace FindRosterPlace(Database& database, const std::string& name);

// The position of saved character id in ReadRoster; nullopt when there is no such character.
std::optional<int32_t> RosterPositionOf(Database& database, int32_t idCharacter);

// The entries of ReadRoster(Database& database) that follow after (at most count of them): the next block of a
// list read in order, found through the index instead of counting the rows before it.
std::vector<RosterEntry> ReadRosterAfter(Database& database, const RosterEntry& after, int32_t count);

}  // namespace varnholt::db
