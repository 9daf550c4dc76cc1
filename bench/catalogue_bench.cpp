// Catalogue construction (category and skill tables, spell-list skills, skill types, prompts
// answered by script) over the shipped rules, for every race and profession in turn, against the
// plain SQLite C API reading the same rules for the same race and profession: one connection, the
// same SELECTs the construction runs (the rows of that race or profession where it filters by
// one, the row counts it reads first), the same columns, every value read and dropped.
// Interleaved round by round.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "db/skill_catalogue.h"
#include "session/catalogue_build.h"
#include "support/first_choice_prompts.h"
#include "support/interleaved_rounds.h"
#include "support/shipped_rules.h"
#include "support/test_database.h"

using namespace varnholt;

namespace {

// The shipped rules in a temporary tarvos.mdb, and the characters to build for.
struct ShippedRules {
    std::string path = "/tmp/varnholt_catalogue_bench.mdb";
    std::vector<model::Character> characters;

    ShippedRules() {
        testing::BuildShippedRules(path);
        for (const model::RaceRecord& race : testing::ReadAllRaces(path))
            for (const model::ProfessionRecord& profession : testing::ReadAllProfessions(path)) {
                model::Character character;
                character.Race = race;
                character.Profession = profession;
                if (profession.Spell_User_Type == 0) character.Profession.Realm = 4;
                character.TempStats.fill(60);
                characters.push_back(character);
            }
    }
};

// What a SELECT of the construction is filtered by.
enum class Owner { None, Race, Profession };

// Every SELECT the construction runs, with the columns it reads and the filter it binds.
constexpr std::pair<const char*, Owner> kRulesReads[] = {
    {"SELECT COUNT(*) AS n FROM Skill_Categories", Owner::None},
    {"SELECT IDSkillCat, Skill_Cat_Name_A, Skill_Cat_Name_B, AppStat1, AppStat2, AppStat3, Cat_Rank_Bonus, "
     "Skill_Rank_Bonus, Classification FROM Skill_Categories ORDER BY IDSkillCat",
     Owner::None},
    {"SELECT IDSkillCat, Cost FROM Skill_Costs WHERE IDProfession = ? ORDER BY rowid", Owner::Profession},
    {"SELECT IDSkillCat, Bonus FROM Skill_Cat_Bonus_Profession WHERE IDProfession = ? ORDER BY rowid",
     Owner::Profession},
    {"SELECT IDSkillCat, Bonus FROM Skill_Cat_Bonus_Race WHERE IDRace = ? ORDER BY rowid", Owner::Race},
    {"SELECT COUNT(*) AS n FROM Skills", Owner::None},
    {"SELECT IDSkill, Skill_Category, Skill_Name, Multiple, Restricted FROM Skills ORDER BY IDSkill", Owner::None},
    {"SELECT IDSkill, Bonus FROM Skill_Bonus_Profession WHERE IDProfession = ? ORDER BY rowid", Owner::Profession},
    {"SELECT IDSkill, Bonus FROM Skill_Bonus_Race WHERE IDRace = ? ORDER BY rowid", Owner::Race},
    {"SELECT IDSpell, Name, Realm, Type FROM Spell_Lists ORDER BY IDSpell", Owner::None},
    {"SELECT IDRace, IDSkill, Type, Modifier FROM Skill_Type_Race WHERE IDRace = ? ORDER BY rowid", Owner::Race},
    {"SELECT IDProfession, IDSkill, Type, Modifier FROM Skill_Type_Profession WHERE IDProfession = ? ORDER BY rowid",
     Owner::Profession},
};

size_t ReadRulesRows(const std::string& path, const model::Character& character) {
    size_t bytes = 0;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const auto& [sql, owner] : kRulesReads) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &rows, nullptr);
        if (owner == Owner::Race) sqlite3_bind_int64(rows, 1, character.Race.IDRace);
        if (owner == Owner::Profession) sqlite3_bind_int64(rows, 1, character.Profession.IDProfession);
        const int columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW)
            for (int i = 0; i < columns; ++i) {
                if (sqlite3_column_type(rows, i) == SQLITE_TEXT) {
                    sqlite3_column_text(rows, i);
                    bytes += static_cast<size_t>(sqlite3_column_bytes(rows, i));
                } else {
                    bytes += static_cast<size_t>(sqlite3_column_int64(rows, i));
                }
            }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return bytes;
}

void BM_CatalogueConstruction(benchmark::State& state) {
    static ShippedRules rules;
    testing::FirstChoicePrompts quiet("Bench");
    size_t next = 0, nextBaseline = 0;  // both walk the pairs in the same order
    size_t bytes = 0;
    bench::RunInterleaved(
        state,
        [&] {
            model::Character& character = rules.characters[next++ % rules.characters.size()];
            const auto campaign = testing::OpenCampaign();
            session::BuildCategoryTable(*campaign, character, quiet.prompts());
            session::BuildSkillTable(*campaign, character, quiet.prompts());
            benchmark::DoNotOptimize(character.Skills.data());
        },
        [&] { bytes += ReadRulesRows(rules.path, rules.characters[nextBaseline++ % rules.characters.size()]); });
    benchmark::DoNotOptimize(bytes);
    state.counters["pairs"] = static_cast<double>(rules.characters.size());
}
BENCHMARK(BM_CatalogueConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1120);

}  // namespace

BENCHMARK_MAIN();
