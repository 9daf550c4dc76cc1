/*
 * Fills the talent and flaw lists by running one prepared query per table, bound in turn to each
 * Type from 1 to 4, and turning every row it returns into a TalentEntry.
 */
#include "db/talent_reads.h"

#include <string>

#include "db/database.h"
#include "db/rules_rows.h"

namespace varnholt::db {

namespace {

void readTable(Database& database, const std::string& table, std::array<std::vector<model::TalentEntry>, 4>& lists) {
    // The table name is one of two fixed names; the Type is bound.
    Statement select(database,
                     "SELECT rowid AS RowNumber, LowerBound, UpperBound, Name, Description FROM " + table +
                         " WHERE Type = ? ORDER BY rowid",
                     table);
    for (int16_t type = 1; type <= 4; ++type) {
        // SQLite refuses a new binding on a statement that has been stepped and not reset, so this
        // must come before the bind.
        select.reset();
        select.bind(1, type);
        // Type 1 goes to lists[0] and Type 4 to lists[3].
        lists[static_cast<size_t>(type - 1)] = ReadRulesRows(
            select,
            [](const Statement& row) {
                return model::TalentEntry{row.getInt16("LowerBound"), row.getInt16("UpperBound"), row.getText("Name"),
                                          row.getText("Description")};
            },
            [](const Statement& row) { return std::to_string(row.getInt64("RowNumber")); });
    }
}

}  // namespace

model::TalentTables ReadTalentTables(Database& database) {
    model::TalentTables tables;
    readTable(database, "Talents", tables.Talents);
    readTable(database, "Flaws", tables.Flaws);
    return tables;
}

}  // namespace varnholt::db
