#include "db/character_roster.h"

#include "db/character_tables_upgrade.h"
#include "db/database.h"

namespace varnholt::db {

namespace {

// NOCASE folds ASCII letters, the only letters a name may hold; ties keep the order of saving.
void ReadEntries(Statement& rows, std::vector<RosterEntry>& entries) {
    const int id = rows.columnIndex("IDCharacter");
    const int name = rows.columnIndex("Name");
    const int revision = rows.columnIndex("Revision");
    while (rows.next()) entries.push_back({rows.getInt32(id), rows.getText(name), rows.getInt64(revision)});
}

// A file not yet given revisions (read-only, from an older version) lists them as revision 0.
std::string RosterQuery(Database& database) {
    return HasCharacterRevisions(database) ? kRosterQuery : kRosterQueryWithoutRevisions;
}
const char* RevisionColumn(Database& database) {
    return HasCharacterRevisions(database) ? "Revision" : "0 AS Revision";
}

}  // namespace

std::vector<RosterEntry> ReadRoster(Database& database) {
    std::vector<RosterEntry> entries;
    Transaction reading(database, TransactionKind::Read);
    Statement rows(database, RosterQuery(database), "Characters");
    ReadEntries(rows, entries);
    return entries;
}

RosterBlock ReadRosterBlock(Database& database, int32_t first, int32_t count) {
    RosterBlock block;
    Transaction reading(database, TransactionKind::Read);  // one snapshot for the count and the rows
    Statement total(database, "SELECT COUNT(*) AS n FROM Characters", "Characters");
    if (total.next()) block.total = total.getInt32("n");
    Statement rows(database, RosterQuery(database) + " LIMIT ? OFFSET ?", "Characters");
    rows.bind(1, count).bind(2, first);
    block.entries.reserve(static_cast<size_t>(count));
    ReadEntries(rows, block.entries);
    reading.commit();
    return block;
}

std::vector<RosterEntry> ReadRosterAfter(Database& database, const RosterEntry& after, int32_t count) {
    std::vector<RosterEntry> entries;
    Transaction reading(database, TransactionKind::Read);
    // Name compares without regard to case (its column's collation), as the roster sorts.
    Statement rows(database,
                   std::string("SELECT IDCharacter, Name, ") + RevisionColumn(database) +
                       " FROM Characters WHERE (Name, IDCharacter) > (?, ?) "
                       "ORDER BY Name COLLATE NOCASE, IDCharacter LIMIT ?",
                   "Characters");
    rows.bind(1, after.name).bind(2, after.idCharacter).bind(3, count);
    entries.reserve(static_cast<size_t>(count));
    ReadEntries(rows, entries);
    return entries;
}

}  // namespace varnholt::db
