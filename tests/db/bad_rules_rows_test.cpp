// Hand-edited rules databases: rows the validator would refuse, put straight into a copy of the
// shipped rules. Every reader a character passes through (the wizard's reads, construction of the
// skill tables, adolescence, talents, packages, loading a saved character) must either cope or end
// with a DbError naming the table and the row; nothing may crash or read past its data.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "db/adolescence_reads.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/package_reads.h"
#include "db/rules_lists.h"
#include "db/skill_catalogue.h"
#include "db/talent_reads.h"
#include "rules_builder.h"
#include "session/catalogue_build.h"
#include "support/first_choice_prompts.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

// Every rules read a character goes through, from the wizard's first window to a saved
// character loaded again, for the first race and profession of the rules.
void ReadEverything() {
    model::Character character;
    character.Name = "Edited";
    const std::vector<NamedRow> races = ReadRaceNames(*testing::Connect());
    const std::vector<NamedRow> professions = ReadProfessionNames(*testing::Connect());
    if (races.empty() || professions.empty()) return;
    character.Race =
        ReadRaceChoice(*testing::Connect(), races.front().id, model::RaceRecord{}).value_or(model::RaceRecord{});
    character.Profession =
        ReadProfession(*testing::Connect(), professions.front().id).value_or(model::ProfessionRecord{});
    if (character.Profession.Spell_User_Type == 0) character.Profession.Realm = 2;
    for (int16_t realm = 0; realm < 4; ++realm) (void)ReadAdditionalBaseLists(*testing::Connect(), realm);
    character.TempStats.fill(70);
    character.PotStats.fill(90);
    testing::FirstChoicePrompts answers("Edited");  // the first choices, as a player clicking through
    session::BuildCategoryTable(*testing::OpenCampaign(), character, answers.prompts());
    session::BuildSkillTable(*testing::OpenCampaign(), character, answers.prompts());
    ApplyAdolescenceRanks(*testing::Connect(), character, answers);
    ReadRaceLanguages(*testing::Connect(), character);
    BuildHobbySkills(*testing::Connect(), character);
    (void)ReadTalentTables(*testing::Connect());
    for (const model::PackageRecord& package :
         ReadPackageList(*testing::Connect(), character.Profession.IDProfession)) {
        (void)ReadBonusRankRows(*testing::Connect(), package.IDPackage);
        (void)ReadSpecialItems(*testing::Connect(), package.IDPackage);
    }
    SaveNewCharacter(*testing::Connect(), character);
    Database database(testing::DatabasePath());
    Statement saved(database, "SELECT IDCharacter FROM Characters WHERE Name = 'Edited'", "Characters");
    ASSERT_TRUE(saved.next());
    model::Character loaded;
    LoadCharacter(*testing::Connect(), loaded, saved.getInt32("IDCharacter"));
}

class BadRulesRowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shipped_ = new std::string(testing::TempDatabasePath("shipped_rules"));
        tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, *shipped_);
    }
    static void TearDownTestSuite() {
        std::remove(shipped_->c_str());
        delete shipped_;
        shipped_ = nullptr;
    }
    void SetUp() override {
        path_ = testing::TempDatabasePath("edited_rules");
        previousPath_ = testing::DatabasePath();
        testing::SetDatabasePath(path_);
    }
    void TearDown() override {
        testing::SetDatabasePath(previousPath_);
        std::remove(path_.c_str());
    }
    // A fresh copy of the shipped rules with edit applied; false when the engine refuses the
    // edit itself (a NOT NULL column, say).
    bool Edited(const std::string& edit) {
        fs::copy_file(*shipped_, path_, fs::copy_options::overwrite_existing);
        try {
            Database(path_).execScript(edit);
        } catch (const DbError&) {
            return false;
        }
        return true;
    }

    static std::string* shipped_;
    std::string path_;
    std::string previousPath_;
};

std::string* BadRulesRowsTest::shipped_ = nullptr;

TEST_F(BadRulesRowsTest, ShippedRulesReadThrough) {
    ASSERT_TRUE(Edited(""));
    ASSERT_NO_THROW(ReadEverything());
}

// The faults a hand edit is most likely to make; each is reported naming its table and row.
TEST_F(BadRulesRowsTest, FaultsAreReportedWithTableAndRow) {
    struct Case {
        std::string edit;
        std::string table;
        std::string row;
    };
    const Case cases[] = {
        {"UPDATE Skill_Categories SET Cat_Rank_Bonus = '-15:3:two:1:0'", "Skill_Categories", "IDSkillCat"},
        {"UPDATE Races SET Skill_Body_Dev = '5:4:3'", "Races", "IDRace"},
        {"UPDATE Skill_Costs SET Cost = '3-7'", "Skill_Costs", "IDSkillCat"},
        {"UPDATE Skills SET Skill_Category = 9999 WHERE IDSkill = (SELECT MIN(IDSkill) FROM Skills)", "Skills",
         "IDSkill"},
        {"UPDATE Skill_Type_Profession SET Modifier = 'C2' WHERE Modifier LIKE 'C%F%'", "Skill_Type_Profession",
         "IDSkill"},
        {"UPDATE Skill_Type_Profession SET IDSkill = 99999", "Skill_Type_Profession", "IDSkill 99999"},
        {"UPDATE Talents SET LowerBound = 'low'", "Talents", "row"},
        {"UPDATE Language_Race SET Rank = 'x'", "Language_Race", "IDRace"},
        {"UPDATE Adolescence_Ranks SET Rank = 40000", "Adolescence_Ranks", "IDRace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ASSERT_TRUE(Edited(c.edit));
        try {
            ReadEverything();
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find(c.table), std::string::npos) << text;
            EXPECT_NE(text.find(c.row), std::string::npos) << text;
        }
    }
}

// Every column of every rules table set, in all rows, to a text that is no value of its kind, to
// an empty text and to a number out of every range: each read ends normally or with a DbError.
TEST_F(BadRulesRowsTest, AnyColumnHoldingAnyValueNeverCrashes) {
    std::vector<std::pair<std::string, std::string>> columns;
    {
        Database database(*shipped_, OpenMode::ReadOnly);
        for (const std::string& table : RequiredTables()) {
            if (table.rfind("Characters", 0) == 0) continue;
            Statement info(database, "SELECT name FROM pragma_table_info(?)", table);
            info.bind(1, table);
            while (info.next()) columns.emplace_back(table, info.getText("name"));
        }
    }
    ASSERT_FALSE(columns.empty());
    for (const auto& [table, column] : columns) {
        for (const char* value : {"'C:\"Sp:X/9:F'", "''", "99999999999", "-1"}) {
            const std::string edit = "UPDATE \"" + table + "\" SET \"" + column + "\" = " + value;
            SCOPED_TRACE(edit);
            if (!Edited(edit)) continue;
            try {
                ReadEverything();
            } catch (const DbError&) {
                // reported: the program shows it and keeps running
            }
        }
    }
}

}  // namespace
}  // namespace varnholt::db
