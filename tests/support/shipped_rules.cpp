/*
 * Builds the shipped rules into a new database file and reads races and professions back as model
 * records. The readers open the given path read-only and fetch columns by name, so the file must
 * already hold the rules tables, as it does after BuildShippedRules. Only that function moves the
 * shared database path.
 */
#include "support/shipped_rules.h"

#include <cstdio>

#include "db/database.h"
#include "rules_builder.h"
#include "support/test_database.h"

namespace varnholt::testing {

void BuildShippedRules(const std::string& path) {
    // The builder keeps characters saved in an existing file, so the old file has to go first.
    std::remove(path.c_str());
    tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, path);
    testing::SetDatabasePath(path);
}

std::vector<model::RaceRecord> ReadAllRaces(const std::string& path) {
    // Must stay in the order of StatMods, because the loop below pairs the two by index.
    constexpr const char* kMods[model::kStatCount] = {"Mod_AG", "Mod_CO", "Mod_ME", "Mod_RE", "Mod_SD",
                                                      "Mod_EM", "Mod_IN", "Mod_PR", "Mod_QU", "Mod_ST"};
    db::Database database(path, db::OpenMode::ReadOnly);
    db::Statement rows(database, "SELECT * FROM Races ORDER BY IDRace", "Races");
    std::vector<model::RaceRecord> races;
    while (rows.next()) {
        model::RaceRecord race;
        race.IDRace = rows.getInt32("IDRace");
        race.Name = rows.getText("Name");
        race.Skill_Body_Dev = rows.getText("Skill_Body_Dev");
        race.SkillPP = {rows.getText("Skill_PP_Channeling"), rows.getText("Skill_PP_Essence"),
                        rows.getText("Skill_PP_Mentalism"), rows.getText("Skill_PP_Arcane")};
        for (size_t i = 0; i < race.StatMods.size(); ++i) race.StatMods[i] = rows.getInt16(kMods[i]);
        races.push_back(race);
    }
    return races;
}

std::vector<model::ProfessionRecord> ReadAllProfessions(const std::string& path) {
    db::Database database(path, db::OpenMode::ReadOnly);
    db::Statement rows(database, "SELECT * FROM Professions ORDER BY IDProfession", "Professions");
    std::vector<model::ProfessionRecord> professions;
    // The record is filled by position, so these values must follow the member order of
    // ProfessionRecord.
    while (rows.next())
        professions.push_back({rows.getText("Name"), rows.getInt32("IDProfession"), rows.getInt16("Prime_Stats"),
                               rows.getInt16("Realm_Power"), rows.getInt16("Spell_User_Type")});
    return professions;
}

}  // namespace varnholt::testing
