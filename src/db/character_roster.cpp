#include "db/character_roster.h"

#include "db/database.h"
#include "db/database_path.h"

namespace varnholt::db {

std::vector<RosterEntry> ReadRoster() {
    // NOCASE folds ASCII letters, the only letters a name may hold; ties
    // keep the order of saving.
    std::vector<RosterEntry> entries;
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement rows(database, kRosterQuery, "Characters");
    while (rows.next()) entries.push_back({rows.getInt32("IDCharacter"), rows.getText("Name")});
    return entries;
}

}  // namespace varnholt::db
