/*
 * Answers the wizard's rules questions with one query per call and no state kept between calls.
 * The name lists step a SELECT to its end and keep id and name, while the lookups by key bind the
 * id, take at most one row and hand it to the shared row readers of race_profession_reads.h.
 */
#include "db/rules_lists.h"

#include <array>

#include "db/database.h"
#include "db/race_profession_reads.h"

namespace varnholt::db {

namespace {
// Binds nothing, so sql must be complete as passed, and it must select both idColumn and a column
// called Name, since the values are fetched by column name.
std::vector<NamedRow> readNamedRows(Database& database, const std::string& sql, const std::string& table,
                                    const std::string& idColumn) {
    Statement select(database, sql, table);
    std::vector<NamedRow> rows;
    while (select.next()) rows.push_back({select.getInt32(idColumn), select.getText("Name")});
    return rows;
}
}  // namespace

std::vector<NamedRow> ReadRaceNames(Database& database) {
    return readNamedRows(database, "SELECT IDRace, Name FROM Races ORDER BY IDRace", "Races", "IDRace");
}

std::vector<NamedRow> ReadProfessionNames(Database& database) {
    return readNamedRows(database, "SELECT IDProfession, Name FROM Professions ORDER BY IDProfession", "Professions",
                         "IDProfession");
}

std::optional<model::RaceRecord> ReadRaceChoice(Database& database, int32_t idRace, const model::RaceRecord& current) {
    Statement select(database, "SELECT * FROM Races WHERE IDRace = ?", "Races");
    select.bind(1, idRace);
    if (!select.next()) return std::nullopt;
    // Starting from a copy of current lets the columns that RaceColumns::Choice leaves unread keep
    // the caller's values.
    model::RaceRecord race = current;
    ReadRaceRow(select, race, RaceColumns::Choice);
    return race;
}

std::optional<model::ProfessionRecord> ReadProfession(Database& database, int32_t idProfession) {
    Statement select(database, "SELECT * FROM Professions WHERE IDProfession = ?", "Professions");
    select.bind(1, idProfession);
    if (!select.next()) return std::nullopt;
    model::ProfessionRecord profession;
    // Passing true takes Realm from the row's Realm_Power, as the profession starts here from an
    // empty record with no saved realm to keep.
    ReadProfessionRow(select, profession, true);
    return profession;
}

std::vector<NamedRow> ReadAdditionalBaseLists(Database& database, int16_t realmIndex) {
    Statement select(database,
                     "SELECT IDSpell, Name FROM Spell_Lists WHERE Type IN (-1, -2) AND Realm = ? ORDER BY IDSpell",
                     "Spell_Lists");
    select.bind(1, realmIndex);
    std::vector<NamedRow> rows;
    while (select.next()) rows.push_back({select.getInt32("IDSpell"), select.getText("Name")});
    return rows;
}

}  // namespace varnholt::db
