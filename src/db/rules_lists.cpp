#include "db/rules_lists.h"

#include <array>

#include "db/database.h"
#include "db/database_path.h"

namespace varnholt::db {

namespace {
std::vector<NamedRow> readNamedRows(const std::string& sql, const std::string& table, const std::string& idColumn) {
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database, sql, table);
    std::vector<NamedRow> rows;
    while (select.next()) rows.push_back({select.getInt32(idColumn), select.getText("Name")});
    return rows;
}
}  // namespace

std::vector<NamedRow> ReadRaceNames() {
    return readNamedRows("SELECT IDRace, Name FROM Races ORDER BY IDRace", "Races", "IDRace");
}

std::vector<NamedRow> ReadProfessionNames() {
    return readNamedRows("SELECT IDProfession, Name FROM Professions ORDER BY IDProfession", "Professions",
                         "IDProfession");
}

std::optional<model::RaceRecord> ReadRaceChoice(int32_t idRace, const model::RaceRecord& current) {
    static const std::array<const char*, model::kStatCount> kModColumns{
        "Mod_AG", "Mod_CO", "Mod_ME", "Mod_RE", "Mod_SD", "Mod_EM", "Mod_IN", "Mod_PR", "Mod_QU", "Mod_ST"};
    static const std::array<const char*, 4> kPowerPointColumns{"Skill_PP_Channeling", "Skill_PP_Essence",
                                                               "Skill_PP_Mentalism", "Skill_PP_Arcane"};
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database, "SELECT * FROM Races WHERE IDRace = ?", "Races");
    select.bind(1, idRace);
    if (!select.next()) return std::nullopt;
    model::RaceRecord race = current;
    race.Name = select.getText("Name");
    race.IDRace = select.getInt32("IDRace");
    for (int i = 0; i < model::kStatCount; ++i) race.StatMods[i] = select.getInt16(kModColumns[i]);
    race.RR_Mod_Essence = select.getInt16("RR_Mod_Essence");
    race.RR_Mod_Channelling = select.getInt16("RR_Mod_Channelling");
    race.RR_Mod_Mentalism = select.getInt16("RR_Mod_Mentalism");
    race.RR_Mod_Poison = select.getInt16("RR_Mod_Poison");
    race.RR_Mod_Disease = select.getInt16("RR_Mod_Disease");
    race.BG_Options = select.getInt16("BG_Options");
    race.Skill_Body_Dev = select.getText("Skill_Body_Dev");
    for (size_t i = 0; i < kPowerPointColumns.size(); ++i) race.SkillPP[i] = select.getText(kPowerPointColumns[i]);
    race.Hobby_Ranks = select.getInt16("Hobby_Ranks");
    return race;
}

std::optional<model::ProfessionRecord> ReadProfession(int32_t idProfession) {
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database, "SELECT * FROM Professions WHERE IDProfession = ?", "Professions");
    select.bind(1, idProfession);
    if (!select.next()) return std::nullopt;
    model::ProfessionRecord profession;
    profession.Name = select.getText("Name");
    profession.IDProfession = select.getInt32("IDProfession");
    profession.Prime_Stats = select.getInt16("Prime_Stats");
    profession.Realm = select.getInt16("Realm_Power");
    profession.Spell_User_Type = select.getInt16("Spell_User_Type");
    return profession;
}

std::vector<NamedRow> ReadAdditionalBaseLists(int16_t realmIndex) {
    Database database(DatabasePath(), OpenMode::ReadOnly);
    Statement select(database,
                     "SELECT IDSpell, Name FROM Spell_Lists WHERE Type IN (-1, -2) AND Realm = ? ORDER BY IDSpell",
                     "Spell_Lists");
    select.bind(1, realmIndex);
    std::vector<NamedRow> rows;
    while (select.next()) rows.push_back({select.getInt32("IDSpell"), select.getText("Name")});
    return rows;
}

}  // namespace varnholt::db
