// Character files against the shipped rules: every profession's character survives export and
// import with its stored rows equal; files with unknown identifiers are refused before anything
// is written; a file of another rules version is matched by identifier and name.
#include "db/character_exchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "db/character_store.h"
#include "db/database.h"
#include "model/skill_rules.h"
#include "support/generated_character.h"
#include "support/schema_fixture.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using Json = nlohmann::ordered_json;
using varnholt::testing::DumpCharacterTables;

class CharacterExchangeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = new std::string(varnholt::testing::TempDatabasePath("exchange"));
        varnholt::testing::BuildShippedRules(*path_);
    }
    static void TearDownTestSuite() {
        std::remove(path_->c_str());
        delete path_;
        path_ = nullptr;
    }

    void SetUp() override {
        testing::SetDatabasePath(*path_);
        Run("DELETE FROM Characters; DELETE FROM Characters_Skill_Categories; DELETE FROM Characters_Skills");
    }

    static void Run(const std::string& sql) { Database(*path_).execScript(sql); }

    // The stored rows of one character without its key, in the order loading reads them.
    static std::string StoredRows(int32_t id) {
        Database database(*path_);
        const std::string key = std::to_string(id);
        std::string rows =
            varnholt::testing::DumpRows(database, "SELECT * FROM Characters WHERE IDCharacter = " + key) +
            varnholt::testing::DumpRows(database,
                                        "SELECT * FROM Characters_Skill_Categories WHERE "
                                        "IDCharacter = " +
                                            key + " ORDER BY IDSkillCat") +
            varnholt::testing::DumpRows(
                database, "SELECT * FROM Characters_Skills WHERE IDCharacter = " + key + " ORDER BY IDSkill, rowid");
        for (const char* table : {"Characters_Traits", "Characters_Money", "Characters_Items"})
            rows += varnholt::testing::DumpRows(
                database, std::string("SELECT * FROM ") + table + " WHERE IDCharacter = " + key + " ORDER BY rowid");
        // Every table's first column is the key.
        std::string withoutKey;
        size_t start = 0;
        while (start < rows.size()) {
            const size_t end = rows.find('\n', start);
            const std::string line = rows.substr(start, end - start);
            withoutKey += line.substr(line.find('|') + 1) + "\n";
            start = end == std::string::npos ? rows.size() : end + 1;
        }
        return withoutKey;
    }

    static int32_t IdOf(const std::string& name) {
        Database database(*path_);
        Statement find(database, "SELECT IDCharacter FROM Characters WHERE Name = ?", "Characters");
        find.bind(1, name);
        return find.next() ? find.getInt32("IDCharacter") : 0;
    }

    static model::Character Load(int32_t id) {
        model::Character character;
        LoadCharacter(*testing::Connect(), character, id);
        return character;
    }

    // A saved character of the first race and a profession, exported.
    static std::string SavedFileText(const std::string& name, size_t professionIndex = 0) {
        const auto professions = varnholt::testing::ReadAllProfessions(*path_);
        const auto races = varnholt::testing::ReadAllRaces(*path_);
        model::Character character = varnholt::testing::GenerateCharacter(
            name, races.front().IDRace, professions[professionIndex].IDProfession, 4, Stats(60), Stats(80));
        SaveNewCharacter(*testing::Connect(), character);
        return CharacterFileText(*testing::Connect(), Load(IdOf(name)));
    }

    static model::StatArray Stats(int16_t base) {
        model::StatArray stats{};
        for (size_t i = 0; i < stats.size(); ++i) stats[i] = static_cast<int16_t>(base + 3 * static_cast<int>(i));
        return stats;
    }

    static std::string Problems(const ImportCheck& check) { return model::ProblemsText(check.problems, 100); }

    static std::string* path_;
};

std::string* CharacterExchangeTest::path_ = nullptr;

// Generate, save, export, delete, import: the rows written are the rows generation wrote, for a
// character of every shipped profession (a race and realm for each, every kind of stored field set).
TEST_F(CharacterExchangeTest, EveryProfessionSurvivesExportAndImport) {
    const auto professions = varnholt::testing::ReadAllProfessions(*path_);
    const auto races = varnholt::testing::ReadAllRaces(*path_);
    ASSERT_GE(professions.size(), 8u);
    constexpr int16_t kChosenRealms[] = {1, 2, 4};
    for (size_t i = 0; i < professions.size(); ++i) {
        const std::string name = "Traveller " + std::to_string(i);
        model::Character generated = varnholt::testing::GenerateCharacter(
            name, races[i % races.size()].IDRace, professions[i].IDProfession, kChosenRealms[i % 3],
            Stats(static_cast<int16_t>(40 + i)), Stats(static_cast<int16_t>(70 + i)));
        generated.Level = static_cast<int16_t>(1 + i % 4);
        generated.Evil = i % 2 == 1;
        if (i % 3 == 0) generated.ExtraBaseLists = {1, 2, 3, 4};
        generated.Categories[i % generated.Categories.size()].BonusSpec = 5;
        generated.Skills[i % generated.Skills.size()].BonusItem = 10;
        for (model::Skill& skill : generated.Skills)
            if (skill.SkillType == model::kRestricted) {
                skill.HalfRank = true;
                break;
            }
        if (i % 2 == 0) {  // what background options and packages gave, and notes
            generated.Traits = {{false, "Steady Hands", "Lesser", "+5 to Lock Picking and Trap Disarming."},
                                {true, "Hot Temper", "Minor", "-10 to Steady Nerves and Diplomacy."}};
            generated.Money = {{35, "gp", {}}, {120, "coins", {"Caravan Guard", 1}}};
            generated.Items = {{"A sturdy pack mule", {"Caravan Guard", 1}}};
            generated.Notes = "Tall and grey-eyed.\nOwes the ferryman \"3 gp\".";
        }
        SaveNewCharacter(*testing::Connect(), generated);
        const int32_t id = IdOf(name);
        // The rows as generation stored them: loading, export and import keep them exactly (the
        // realm categories' stats of an arcane profession among them).
        const std::string before = StoredRows(id);
        ASSERT_GT(std::count(before.begin(), before.end(), '\n'), 100) << before;
        const std::string text = CharacterFileText(*testing::Connect(), Load(id));

        DeleteCharacter(*testing::Connect(), id, generated.Revision);
        const ImportCheck check = CheckCharacterImport(*testing::Connect(), text);
        ASSERT_FALSE(check.refused()) << name << "\n" << Problems(check);
        EXPECT_FALSE(check.otherRulesVersion);
        EXPECT_TRUE(check.unmatched.empty());
        EXPECT_FALSE(check.nameTaken);
        const int32_t imported = ImportCharacter(*testing::Connect(), check.character);
        ASSERT_NE(imported, 0);
        EXPECT_EQ(StoredRows(imported), before) << name << " (profession " << professions[i].Name << ")";
        EXPECT_EQ(CharacterFileText(*testing::Connect(), Load(imported)), text) << name;
    }
}

struct RefusedCase {
    const char* name;
    std::function<void(Json&)> damage;
    const char* expected;
};

// Files this database cannot take: each refused with its field named, and nothing written.
TEST_F(CharacterExchangeTest, FilesWithUnknownIdentifiersOrFaultsAreRefusedAndNothingIsWritten) {
    const Json valid = Json::parse(SavedFileText("Aldo"));
    const std::string stored = DumpCharacterTables(*path_);
    const RefusedCase cases[] = {
        {"unknown race", [](Json& r) { r["character"]["race"]["id"] = 999; },
         "character.race.id: race 999 \"Lowland Hearthfolk\" is unknown to this database"},
        {"unknown profession", [](Json& r) { r["character"]["profession"]["id"] = 998; },
         "character.profession.id: profession 998"},
        {"unknown spell list", [](Json& r) { r["character"]["extraBaseLists"][1]["id"] = 997; },
         "character.extraBaseLists[1].id: spell list 997"},
        {"unknown category",
         [](Json& r) {
             Json& category = r["character"]["categories"][0];
             const Json old = category["id"];
             category["id"] = 996;
             for (Json& skill : r["character"]["skills"])
                 if (skill["categoryId"] == old) skill["categoryId"] = 996;
         },
         "character.categories[0].id: category 996"},
        {"unknown skill", [](Json& r) { r["character"]["skills"][0]["id"] = 995; },
         "character.skills[0].id: skill 995"},
        {"wrong type", [](Json& r) { r["character"]["skills"][3]["bonusItem"] = "ten"; },
         "character.skills[3].bonusItem: must be a whole number, not a text"},
        {"missing field", [](Json& r) { r["character"].erase("weaponOrder"); }, "character.weaponOrder: is missing"},
        {"newer version", [](Json& r) { r["formatVersion"] = 99; }, "formatVersion: the file has format version 99"},
        {"out of range", [](Json& r) { r["character"]["categories"][2]["ranks"] = 40000; },
         "character.categories[2].ranks: 40000 is outside its range 0 to 32767"},
    };
    for (const RefusedCase& refused : cases) {
        Json damaged = valid;
        damaged["character"]["name"] = "Newcomer";
        refused.damage(damaged);
        const ImportCheck check = CheckCharacterImport(*testing::Connect(), damaged.dump(2));
        EXPECT_TRUE(check.refused()) << refused.name;
        EXPECT_NE(Problems(check).find(refused.expected), std::string::npos)
            << refused.name << ": expected \"" << refused.expected << "\" among\n"
            << Problems(check);
    }
    EXPECT_EQ(DumpCharacterTables(*path_), stored);
}

// A name another saved character bears (in any letter case) is found before writing, and the
// import itself refuses it too; under a new name the same file imports.
TEST_F(CharacterExchangeTest, TakenNameNeedsANewName) {
    Json file = Json::parse(SavedFileText("Aldo"));
    file["character"]["name"] = "ALDO";
    ImportCheck check = CheckCharacterImport(*testing::Connect(), file.dump());
    ASSERT_FALSE(check.refused()) << Problems(check);
    EXPECT_TRUE(check.nameTaken);
    const std::string stored = DumpCharacterTables(*path_);
    EXPECT_THROW(ImportCharacter(*testing::Connect(), check.character), DbError);
    EXPECT_EQ(DumpCharacterTables(*path_), stored);
    check.character.Name = "Aldo the Second";
    EXPECT_NE(ImportCharacter(*testing::Connect(), check.character), 0);
    EXPECT_NE(IdOf("Aldo the Second"), 0);
}

// Another rules version: entries are matched by identifier and name, then by name alone;
// what matches nothing is listed (and imported as the file has it when the player agrees).
TEST_F(CharacterExchangeTest, AnotherRulesVersionIsMatchedByIdentifierAndName) {
    Json file = Json::parse(SavedFileText("Aldo"));
    DeleteCharacter(*testing::Connect(), IdOf("Aldo"), Load(IdOf("Aldo")).Revision);
    file["rulesVersion"] = file["rulesVersion"].get<int64_t>() + 1;

    // Same identifiers and names: nothing to ask.
    ImportCheck same = CheckCharacterImport(*testing::Connect(), file.dump());
    ASSERT_FALSE(same.refused()) << Problems(same);
    EXPECT_TRUE(same.otherRulesVersion);
    EXPECT_TRUE(same.unmatched.empty());
    EXPECT_TRUE(same.renumbered.empty());

    // A skill renumbered in the file's rules is found by its name; one renamed in ours matches
    // nothing; the race must match.
    Json& moved = file["character"]["skills"][0];
    const int32_t movedId = moved["id"];
    const std::string movedName = moved["name"];
    for (Json& skill : file["character"]["skills"])
        if (skill["id"] == movedId) skill["id"] = 4000;
    Json& renamed = file["character"]["skills"][5];
    const int32_t renamedId = renamed["id"];
    Run("UPDATE Skills SET Skill_Name = 'Quite Another Skill' WHERE IDSkill = " + std::to_string(renamedId));
    struct RestoreName {
        std::string sql;
        ~RestoreName() { Run(sql); }
    } restore{"UPDATE Skills SET Skill_Name = '" + renamed["name"].get<std::string>() +
              "' WHERE IDSkill = " + std::to_string(renamedId)};
    ImportCheck other = CheckCharacterImport(*testing::Connect(), file.dump());
    ASSERT_FALSE(other.refused()) << Problems(other);
    ASSERT_EQ(other.renumbered.size(), 1u);
    EXPECT_EQ(other.renumbered[0], "skill 4000 \"" + movedName + "\" is skill " + std::to_string(movedId) + " here");
    ASSERT_EQ(other.unmatched.size(), 1u) << model::ProblemsText(other.unmatched);
    EXPECT_EQ(other.unmatched[0].path, "character.skills[5].id");
    EXPECT_NE(other.unmatched[0].message.find("matches nothing in this database's rules"), std::string::npos);

    // Agreed: the renumbered skill takes our identifier, the unmatched one keeps the file's.
    const int32_t id = ImportCharacter(*testing::Connect(), other.character);
    const model::Character imported = Load(id);
    EXPECT_EQ(model::FindSkillIndex(imported, 4000), -1);
    EXPECT_NE(model::FindSkillIndex(imported, movedId), -1);
    EXPECT_NE(model::FindSkillIndex(imported, renamedId), -1);

    Json noRace = file;
    noRace["character"]["name"] = "Another";
    noRace["character"]["race"] = {{"id", 4321}, {"name", "Sky Folk"}};
    const ImportCheck refused = CheckCharacterImport(*testing::Connect(), noRace.dump());
    EXPECT_NE(Problems(refused).find("character.race.id: race 4321 \"Sky Folk\" matches nothing"), std::string::npos)
        << Problems(refused);
}

}  // namespace
}  // namespace varnholt::db
