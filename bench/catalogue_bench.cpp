// Catalogue construction (category and skill tables with scripted answers) over the shipped
// rules, for every race and profession in turn, beside a baseline that reads every row of
// each rules table the construction reads with one SELECT per table.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "db/database.h"
#include "db/database_path.h"
#include "db/skill_catalogue.h"
#include "support/first_choice_prompts.h"
#include "support/shipped_rules.h"

using namespace varnholt;

namespace {

// The shipped rules in a temporary tarvos.mdb, and the characters to build for.
struct ShippedRules {
    std::string path;
    std::vector<model::Character> characters;

    ShippedRules() {
        path = "/tmp/varnholt_catalogue_bench.mdb";
        testing::BuildShippedRules(path);
        const std::vector<model::RaceRecord> races = testing::ReadAllRaces(path);
        const std::vector<model::ProfessionRecord> professions = testing::ReadAllProfessions(path);
        for (const model::RaceRecord& race : races)
            for (const model::ProfessionRecord& profession : professions) {
                model::Character character;
                character.Race = race;
                character.Profession = profession;
                if (profession.Spell_User_Type == 0) character.Profession.Realm = 4;
                character.TempStats.fill(60);
                characters.push_back(character);
            }
    }
};

ShippedRules& Rules() {
    static ShippedRules rules;
    return rules;
}

void BM_CatalogueConstruction(benchmark::State& state) {
    ShippedRules& rules = Rules();
    if (rules.characters.empty()) {
        state.SkipWithError("the shipped rules hold no races or professions");
        return;
    }
    testing::FirstChoicePrompts quiet("Bench");
    size_t next = 0;
    for (auto _ : state) {
        model::Character& character = rules.characters[next++ % rules.characters.size()];
        db::BuildCategoryTable(character, quiet.prompts());
        db::BuildSkillTable(character, quiet.prompts());
        benchmark::DoNotOptimize(character.Skills.data());
    }
    state.counters["pairs"] = static_cast<double>(rules.characters.size());
}

void BM_ReadRulesTablesBaseline(benchmark::State& state) {
    ShippedRules& rules = Rules();
    struct Table {
        const char* sql;
        const char* name;
        std::vector<const char*> columns;
    };
    const std::vector<Table> tables = {
        {"SELECT IDSkillCat, Skill_Cat_Name_A, Skill_Cat_Name_B, AppStat1, AppStat2, AppStat3, Cat_Rank_Bonus, "
         "Skill_Rank_Bonus, Classification FROM Skill_Categories",
         "Skill_Categories",
         {"IDSkillCat", "Skill_Cat_Name_A", "Skill_Cat_Name_B", "AppStat1", "AppStat2", "AppStat3", "Cat_Rank_Bonus",
          "Skill_Rank_Bonus", "Classification"}},
        {"SELECT IDSkillCat, IDProfession, Cost FROM Skill_Costs",
         "Skill_Costs",
         {"IDSkillCat", "IDProfession", "Cost"}},
        {"SELECT IDSkillCat, IDRace, Bonus FROM Skill_Cat_Bonus_Race",
         "Skill_Cat_Bonus_Race",
         {"IDSkillCat", "IDRace", "Bonus"}},
        {"SELECT IDSkillCat, IDProfession, Bonus FROM Skill_Cat_Bonus_Profession",
         "Skill_Cat_Bonus_Profession",
         {"IDSkillCat", "IDProfession", "Bonus"}},
        {"SELECT IDSkill, Skill_Category, Skill_Name, Multiple, Restricted FROM Skills",
         "Skills",
         {"IDSkill", "Skill_Category", "Skill_Name", "Multiple", "Restricted"}},
        {"SELECT IDSkill, IDProfession, Bonus FROM Skill_Bonus_Profession",
         "Skill_Bonus_Profession",
         {"IDSkill", "IDProfession", "Bonus"}},
        {"SELECT IDSkill, IDRace, Bonus FROM Skill_Bonus_Race", "Skill_Bonus_Race", {"IDSkill", "IDRace", "Bonus"}},
        {"SELECT IDSpell, Name, Realm, Type FROM Spell_Lists", "Spell_Lists", {"IDSpell", "Name", "Realm", "Type"}},
        {"SELECT IDRace, IDSkill, Type, Modifier FROM Skill_Type_Race",
         "Skill_Type_Race",
         {"IDRace", "IDSkill", "Type", "Modifier"}},
        {"SELECT IDProfession, IDSkill, Type, Modifier FROM Skill_Type_Profession",
         "Skill_Type_Profession",
         {"IDProfession", "IDSkill", "Type", "Modifier"}},
    };
    size_t bytes = 0;
    for (auto _ : state) {
        db::Database db(rules.path, db::OpenMode::ReadOnly);
        for (const Table& table : tables) {
            db::Statement rows(db, table.sql, table.name);
            while (rows.next())
                for (const char* column : table.columns) bytes += rows.getText(column).size();
        }
    }
    benchmark::DoNotOptimize(bytes);
}

}  // namespace

BENCHMARK(BM_CatalogueConstruction)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadRulesTablesBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
