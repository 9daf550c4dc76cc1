// Saving and loading a full character against a baseline: the same number of rows inserted into
// tables of the same shape in one transaction with prepared statements, nothing else.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

#include "db/character_store.h"
#include "db/database.h"
#include "model/character.h"
#include "support/schema_fixture.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace {

using namespace varnholt;

constexpr int kCategories = 60;
constexpr int kBaseSkills = 200;
constexpr int kVariants = 50;  // 250 skill rows in all

model::Character MakeFullCharacter() {
    model::Character c;
    c.Name = "Benchmark Hero";
    c.Race.IDRace = 1;
    c.Profession.IDProfession = 1;
    c.Profession.Realm = 8;
    c.Level = 10;
    c.WeaponOrder = "1234567";
    c.TempStats = {90, 85, 70, 65, 60, 95, 100, 55, 50, 45};
    c.PotStats = {95, 90, 80, 75, 70, 98, 100, 60, 66, 77};
    for (int i = 1; i <= kCategories; ++i) {
        model::SkillCategory k;
        k.IDSkillCat = i;
        k.Group = "Group " + std::to_string(i);
        k.Category = i % 2 ? "-" : "Category " + std::to_string(i);
        k.AppStat1 = 1;
        k.AppStat2 = 4;
        k.ProgCategory = {0, 2, 1, 0.5f, 0};
        k.ProgSkill = {-15, 3, 2, 1, 0.5f};
        k.RankCost = {4, 4, 4};
        k.RanksCurrent = static_cast<int16_t>(i % 7);
        c.Categories.push_back(k);
    }
    for (int i = 1; i <= kBaseSkills; ++i) {
        model::Skill s;
        s.IDSkill = i;
        s.IDSkillCat = 1 + i % kCategories;
        s.Name = "Skill " + std::to_string(i);
        s.Qualifier = i <= kVariants ? "" : model::kNotMultiple;
        s.ProgSkill = {-15, 3, 2, 1, 0.5f};
        s.SkillType = static_cast<uint8_t>(i % 4);
        s.RankCost = {2, 5, 0};
        s.RanksCurrent = static_cast<int16_t>(i % 11);
        s.RanksNew = static_cast<int16_t>(i % 3);
        c.Skills.push_back(s);
    }
    for (int i = 1; i <= kVariants; ++i) {
        model::Skill s = c.Skills[static_cast<size_t>(i - 1)];
        s.Qualifier = "Variant " + std::to_string(i);
        c.Skills.push_back(s);
    }
    return c;
}

// A temporary database with the schema, one race, one profession and baseline tables of the
// same shape as the character tables.
class StoreFixture {
public:
    StoreFixture() {
        path_ = "/tmp/store_bench_" + std::to_string(::getpid()) + ".db";
        testing::CreateStoreDatabase(path_);
        // The same definitions (tables and indexes) under other names.
        const std::string schema = testing::ReadTextFile(std::string(VARNHOLT_RULES_DIR) + "/schema_characters.sql");
        db::Database(path_).execScript(std::regex_replace(schema, std::regex("\\bCharacters"), "BaselineCharacters"));
        testing::SetDatabasePath(path_);
    }
    ~StoreFixture() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

StoreFixture& Fixture() {
    static StoreFixture fixture;
    return fixture;
}

void BM_SaveCharacter(benchmark::State& state) {
    Fixture();
    // The first round adds the character; every later one rewrites it, as Save in the character
    // window does. Static: the library runs this function more than once.
    static model::Character character = MakeFullCharacter();
    for (auto _ : state) db::SaveCharacter(*testing::Connect(), character);
    state.counters["rows"] = 1 + kCategories + kBaseSkills + kVariants;
}
BENCHMARK(BM_SaveCharacter)->Unit(benchmark::kMillisecond);

void BM_LoadCharacter(benchmark::State& state) {
    Fixture();
    static const int32_t id = [] {
        model::Character character = MakeFullCharacter();
        character.Name += " Loaded";  // not the one the save benchmark wrote
        db::SaveNewCharacter(*testing::Connect(), character);
        return character.IDCharacter;
    }();
    model::Character loaded;
    for (auto _ : state) {
        db::LoadCharacter(*testing::Connect(), loaded, id);
        benchmark::DoNotOptimize(loaded.Skills.data());
    }
}
BENCHMARK(BM_LoadCharacter)->Unit(benchmark::kMillisecond);

// The floor a save can reach: open, one transaction, clear the previous rows, the same number of
// rows inserted with statements prepared once, commit. Values are bound ready-made.
void BM_BaselineInsert(benchmark::State& state) {
    Fixture();
    for (auto _ : state) {
        db::Database database(Fixture().path());
        db::Transaction transaction(database);
        db::Statement find(database, "SELECT IDCharacter FROM BaselineCharacters WHERE Name = ?", "b");
        find.bind(1, std::string("Benchmark Hero"));
        const bool found = find.next();
        int64_t key = found ? find.getInt64("IDCharacter") : 0;
        if (!found) {
            db::Statement insert(database,
                                 "INSERT INTO BaselineCharacters VALUES (NULL, ?, 1, 1, 10, 8, -1, -1, -1, -1, 0, "
                                 "1,2,3,4,5,6,7,8,9,10, 1,2,3,4,5,6,7,8,9,10, '1234567', 50, 1, 'benchmark hero')",
                                 "b");
            insert.bind(1, std::string("Benchmark Hero")).run();
            key = database.lastInsertId();
        } else {
            db::Statement update(database,
                                 "UPDATE BaselineCharacters SET Name = ?, IDRace = 1, IDProfession = 1, Level = 10, "
                                 "Realm = 8, Evil = 0, WeaponOrder = '1234567', Appearance = 50 WHERE IDCharacter = ?",
                                 "b");
            update.bind(1, std::string("Benchmark Hero")).bind(2, key).run();
        }
        db::Statement clearCategories(database,
                                      "DELETE FROM BaselineCharacters_Skill_Categories WHERE IDCharacter = ?");
        clearCategories.bind(1, key).run();
        db::Statement clearSkills(database, "DELETE FROM BaselineCharacters_Skills WHERE IDCharacter = ?");
        clearSkills.bind(1, key).run();
        db::Statement category(database,
                               "INSERT INTO BaselineCharacters_Skill_Categories VALUES "
                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const std::string group = "Group", cat = "-", prog = "-15:3:2:1:0.5", cost = "4/4/4";
        for (int i = 1; i <= kCategories; ++i) {
            category.bind(1, key).bind(2, int32_t{i}).bind(3, group).bind(4, cat).bind(5, int16_t{1});
            category.bind(6, int16_t{4}).bind(7, int16_t{0}).bind(8, prog).bind(9, prog).bind(10, int16_t{0});
            category.bind(11, int16_t{0}).bind(12, int16_t{0}).bind(13, int16_t{0}).bind(14, cost);
            category.bind(15, int16_t{3}).run();
        }
        db::Statement skill(database,
                            "INSERT INTO BaselineCharacters_Skills VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const std::string name = "Skill", qualifier = "Not Multiple", skillCost = "2/5/0";
        for (int i = 1; i <= kBaseSkills + kVariants; ++i) {
            skill.bind(1, key).bind(2, int32_t{i}).bind(3, int32_t{1}).bind(4, name).bind(5, qualifier);
            skill.bind(6, prog).bind(7, int16_t{3}).bind(8, int16_t{0}).bind(9, int16_t{0}).bind(10, int16_t{0});
            skill.bind(11, int16_t{0}).bind(12, skillCost).bind(13, int16_t{5}).bind(14, false).run();
        }
        transaction.commit();
    }
    state.counters["rows"] = 1 + kCategories + kBaseSkills + kVariants;
}
BENCHMARK(BM_BaselineInsert)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
