/*
 * Reads the roster whole, by position or by continuing after a known entry, and finds the position
 * of a name or a character. The functions share one sort order, name without regard to case and
 * then IDCharacter, so a position counted by one fits the list another returns. Changing the order
 * in one query means changing it in the others and in the comparisons that count rows. Files
 * without a Revision column go through the same code, with 0 selected in its place.
 */
#include "db/character_roster.h"

#include "db/character_tables_upgrade.h"
#include "db/database.h"

namespace varnholt::db {

namespace {

// NOCASE folds ASCII letters, the only letters a name may hold; ties keep the order of saving.
void ReadEntries(Statement& rows, std::vector<RosterEntry>& entries) {
    // Column positions are looked up once, before the loop, rather than by name for each row.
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
    // The check for the Revision column and the rows themselves come from one state of the file.
    Transaction reading(database, TransactionKind::Read);
    Statement rows(database, RosterQuery(database), "Characters");
    ReadEntries(rows, entries);
    return entries;
}

std::vector<RosterEntry> ReadRosterFrom(Database& database, int32_t first, int32_t count) {
    std::vector<RosterEntry> entries;
    // LIMIT comes before OFFSET, so count is bound first: first = 50 and count = 25 give positions
    // 50 to 74.
    Statement rows(database, RosterQuery(database) + " LIMIT ? OFFSET ?", "Characters");
    rows.bind(1, count).bind(2, first);
    // count must not be negative: the cast would turn it into a huge size.
    entries.reserve(static_cast<size_t>(count));
    ReadEntries(rows, entries);
    return entries;
}

int32_t CountRoster(Database& database) {
    Statement total(database, "SELECT COUNT(*) AS n FROM Characters", "Characters");
    return total.next() ? total.getInt32("n") : 0;
}

RosterPlace FindRosterPlace(Database& database, const std::string& name) {
    RosterPlace place;
    Transaction reading(database, TransactionKind::Read);  // the count and the entry of one state
    // Name compares without regard to case (its column's collation), as the roster sorts.
    Statement before(database, "SELECT COUNT(*) AS n FROM Characters WHERE Name < ?", "Characters");
    // Positions start at 0. With Adda, Bren and Cole saved, "Bo" gives position 1 and the entry
    // Bren; "Dora" gives position 3 and no entry.
    before.bind(1, name);
    if (before.next()) place.position = before.getInt32("n");
    Statement first(database,
                    std::string("SELECT IDCharacter, Name, ") + RevisionColumn(database) +
                        " FROM Characters WHERE Name >= ? ORDER BY Name COLLATE NOCASE, IDCharacter LIMIT 1",
                    "Characters");
    first.bind(1, name);
    std::vector<RosterEntry> found;
    ReadEntries(first, found);
    if (!found.empty()) place.entry = std::move(found.front());
    reading.commit();
    return place;
}

std::optional<int32_t> RosterPositionOf(Database& database, int32_t idCharacter) {
    Transaction reading(database, TransactionKind::Read);
    Statement row(database, "SELECT Name FROM Characters WHERE IDCharacter = ?", "Characters");
    row.bind(1, idCharacter);
    if (!row.next()) return std::nullopt;
    const std::string name = row.getText("Name");
    // Equal names are told apart by id, as in the sort: with Adda (9), Bren (4) and Bren (7),
    // character 7 has two rows before it and so position 2.
    Statement before(database, "SELECT COUNT(*) AS n FROM Characters WHERE Name < ? OR (Name = ? AND IDCharacter < ?)",
                     "Characters");
    before.bind(1, name).bind(2, name).bind(3, idCharacter);
    const int32_t position = before.next() ? before.getInt32("n") : 0;
    reading.commit();
    return position;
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
    // The pair compares by name first and by id only on a tie. Just the values of after are used,
    // so the list goes on from the right place even if that row has since been deleted.
    rows.bind(1, after.name).bind(2, after.idCharacter).bind(3, count);
    entries.reserve(static_cast<size_t>(count));
    ReadEntries(rows, entries);
    return entries;
}

}  // namespace varnholt::db
