#include "db/character_roster.h"

#include <algorithm>
#include <cctype>

#include "db/database.h"
#include "db/database_path.h"

namespace varnholt::db {

bool RosterNameLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

std::vector<RosterEntry> ReadRoster() {
    std::vector<RosterEntry> entries;
    {
        Database database(DatabasePath());
        Statement rows(database, "SELECT IDCharacter, Name FROM Characters ORDER BY IDCharacter", "Characters");
        while (rows.next()) entries.push_back({rows.getInt32("IDCharacter"), rows.getText("Name")});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RosterEntry& a, const RosterEntry& b) { return RosterNameLess(a.name, b.name); });
    return entries;
}

}  // namespace varnholt::db
