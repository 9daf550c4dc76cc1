/*
 * Reads the saved characters with a single query, sorted by name without regard to ASCII case and
 * then by key, so that characters of the same name keep a fixed order.
 */
#include "db/roster_details.h"

#include "db/database.h"

namespace varnholt::db {

std::vector<RosterDetails> ReadRosterDetails(Database& database) {
    // The left joins keep a character whose race or profession the rules no longer hold; COALESCE
    // turns the absent name into an empty text instead of NULL.
    Statement rows(database,
                   "SELECT c.IDCharacter, c.Name, c.Level, COALESCE(r.Name, '') AS RaceName, "
                   "COALESCE(p.Name, '') AS ProfessionName FROM Characters c "
                   "LEFT JOIN Races r ON r.IDRace = c.IDRace "
                   "LEFT JOIN Professions p ON p.IDProfession = c.IDProfession "
                   "ORDER BY c.Name COLLATE NOCASE, c.IDCharacter",
                   "Characters");
    std::vector<RosterDetails> details;
    while (rows.next())
        details.push_back({rows.getInt32("IDCharacter"), rows.getText("Name"), rows.getInt16("Level"),
                           rows.getText("RaceName"), rows.getText("ProfessionName")});
    return details;
}

}  // namespace varnholt::db
