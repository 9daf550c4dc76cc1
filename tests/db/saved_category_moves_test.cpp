// A file saved by the version whose spell lists sat in categories 35 and 41, which the sheet never
// lists: replacing its rules (the merge of shipped rules, or a rebuild) moves its characters'
// categories and skills in the same transaction, keeps every skill and rank, and a second run
// changes nothing. A character file of that version imports under the moved categories.
#include "db/saved_category_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "db/character_exchange.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_location.h"
#include "model/rules_codes.h"
#include "rules_builder.h"
#include "support/schema_fixture.h"
#include "support/shipped_rules.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

// Kept unchanged: the tests work on copies of it, so every run starts from the same saved state.
const std::string kEarlierFile = std::string(VARNHOLT_TEST_DATA_DIR) + "/earlier_spell_categories.mdb";

// Every skill a character holds with its ranks, whatever its category: what must survive.
std::string SkillRanks(const std::string& path) {
    // IDSkillCat is left out because it is what a move changes. The fixed order makes two dumps
    // comparable as text even if rows were rewritten in another order.
    Database database(path, OpenMode::ReadOnly);
    return testing::DumpRows(database,
                             "SELECT IDCharacter, IDSkill, Qualifier, RanksCurrent, HalfRank, SkillType, RankCost "
                             "FROM Characters_Skills ORDER BY IDCharacter, IDSkill, Qualifier");
}

int64_t Count(const std::string& path, const std::string& sql) {
    Database database(path, OpenMode::ReadOnly);
    Statement count(database, sql);
    count.next();
    return count.getInt64(0);
}

// Holds two files per test: shipped_, built from the present rules, and earlier_, a copy of the
// earlier version's file that the test changes. skillsBefore_ is taken before any change and is
// the measure for what must survive.
class SavedCategoryMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database path is shared by the whole test program and the tests below change it, so
        // it is remembered here and put back in TearDown.
        previousPath_ = testing::DatabasePath();
        shipped_ = testing::TempDatabasePath("moves_shipped");
        testing::BuildShippedRules(shipped_);
        earlier_ = testing::TempDatabasePath("moves_earlier");
        fs::copy_file(kEarlierFile, earlier_, fs::copy_options::overwrite_existing);
        skillsBefore_ = SkillRanks(earlier_);
    }
    void TearDown() override {
        testing::SetDatabasePath(previousPath_);
        for (const std::string& path : {shipped_, earlier_}) std::remove(path.c_str());
    }

    // The file now has the shipped rules and characters that fit them.
    void ExpectMoved() {
        // Compares the skills without their categories, so a moved skill counts as equal but a
        // lost rank does not.
        EXPECT_EQ(SkillRanks(earlier_), skillsBefore_) << "a skill or rank was lost or changed";
        // Each character holds every rules category once, under the rules' numbers and names.
        EXPECT_EQ(Count(earlier_,
                        "SELECT COUNT(*) FROM Characters c CROSS JOIN Skill_Categories s WHERE NOT EXISTS ("
                        "SELECT 1 FROM Characters_Skill_Categories h WHERE h.IDCharacter = c.IDCharacter AND "
                        "h.IDSkillCat = s.IDSkillCat AND h.\"Group\" = s.Skill_Cat_Name_A AND "
                        "h.Category = s.Skill_Cat_Name_B)"),
                  0);
        // The query above finds only missing or misnamed categories. This product finds surplus
        // ones: with 2 characters and 50 categories there must be exactly 100 rows, so an old
        // category left behind would show.
        EXPECT_EQ(Count(earlier_, "SELECT COUNT(*) FROM Characters_Skill_Categories"),
                  Count(earlier_, "SELECT COUNT(*) FROM Characters") *
                      Count(earlier_, "SELECT COUNT(*) FROM Skill_Categories"));
        // Every skill sits in its rules category, so no ranked spell list lies in 35 or 41.
        EXPECT_EQ(Count(earlier_,
                        "SELECT COUNT(*) FROM Characters_Skills h JOIN Skills s ON s.IDSkill = h.IDSkill "
                        "WHERE h.IDSkillCat <> s.Skill_Category"),
                  0);
        // The same is checked once more on the character as the program loads it, not just on the
        // table rows.
        testing::SetDatabasePath(earlier_);
        model::Character ysolde;
        LoadCharacter(*testing::Connect(), ysolde, 1);
        int ranked = 0;
        for (const model::Skill& skill : ysolde.Skills) {
            // Skills without ranks are passed over; the rule tested here concerns ranks the sheet
            // would not print.
            if (skill.RanksCurrent == 0) continue;
            ++ranked;
            EXPECT_EQ(
                std::count(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), skill.IDSkillCat), 0)
                << skill.Name << " (" << skill.Qualifier << ")";
        }
        // Guards the loop above against passing on an empty or nearly empty character.
        EXPECT_GT(ranked, 36);
    }

    std::string previousPath_, shipped_, earlier_, skillsBefore_;
};

TEST_F(SavedCategoryMovesTest, ReplacingTheRulesMovesEveryCharacterOnce) {
    // Without ranked skills in 35 or 41 there would be nothing to move and the test would prove
    // nothing.
    ASSERT_GT(
        Count(earlier_, "SELECT COUNT(*) FROM Characters_Skills WHERE IDSkillCat IN (35, 41) AND RanksCurrent > 0"), 0)
        << "the earlier file holds ranked spell lists the sheet never printed";
    // Both ways replace the rules tables of earlier_ in place, so each of them has to carry the
    // characters along.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"merge of the shipped rules", [&] { EXPECT_TRUE(MergeShippedRules(shipped_, earlier_)); }},
        {"rebuild of the rules", [&] { tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, earlier_); }},
    };
    for (const auto& [what, replace] : ways) {
        SCOPED_TRACE(what);
        // The second way needs the unmoved file again, since the first has already changed it.
        fs::copy_file(kEarlierFile, earlier_, fs::copy_options::overwrite_existing);
        replace();
        ExpectMoved();
        const std::string moved = testing::DumpCharacterTables(earlier_);
        {
            Database database(earlier_);
            // Called on its own, without a change of rules, on characters that already fit. The
            // block closes the connection before the file is dumped again.
            MoveSavedCategories(database);
        }
        EXPECT_EQ(testing::DumpCharacterTables(earlier_), moved) << "a second run changed the characters";
    }
}

TEST_F(SavedCategoryMovesTest, AFailedMoveLeavesTheFileAsItWas) {
    // The trigger makes the first update of a character's skill fail, which stops the replacement
    // part way through. The temporary Database closes at the end of the statement, so the merge
    // finds the file free.
    Database(earlier_).execScript(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Characters_Skills BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const std::string before = testing::DumpCharacterTables(earlier_);
    // The version has to stay as well: a raised number would make later starts skip the merge as
    // already done.
    const int64_t version = Count(earlier_, "PRAGMA user_version");
    EXPECT_THROW(MergeShippedRules(shipped_, earlier_), DbError);
    EXPECT_EQ(testing::DumpCharacterTables(earlier_), before);
    EXPECT_EQ(Count(earlier_, "PRAGMA user_version"), version) << "the rules were replaced without the characters";
    // The earlier rules still hold their old category name, so the rules tables were rolled back
    // too and not just the characters.
    EXPECT_EQ(Count(earlier_, "SELECT COUNT(*) FROM Skill_Categories WHERE Skill_Cat_Name_B = 'Far Callings'"), 1);
}

TEST_F(SavedCategoryMovesTest, ACharacterFileOfTheEarlierRulesImportsMoved) {
    // The character is written out under the earlier rules and then checked against the shipped
    // ones, so the path has to be switched between the two steps.
    testing::SetDatabasePath(earlier_);
    model::Character ysolde;
    LoadCharacter(*testing::Connect(), ysolde, 1);
    const std::string file = CharacterFileText(*testing::Connect(), ysolde);
    testing::SetDatabasePath(shipped_);
    const ImportCheck check = CheckCharacterImport(*testing::Connect(), file);
    // The problem texts are read only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_FALSE(check.refused()) << check.problems.front().path << ": " << check.problems.front().message;
    EXPECT_TRUE(check.unmatched.empty()) << check.unmatched.front().message;
    std::map<int32_t, std::string> categories;
    for (const model::SkillCategory& category : check.character.Categories)
        categories[category.IDSkillCat] = category.Category;
    // If the category were missing, the map would supply an empty name and the comparison would
    // fail.
    EXPECT_EQ(categories[36], "Far Lists");
    EXPECT_EQ(categories[40], "Own Guarded");
    // As after a merge, no ranked skill of the imported character may lie in an unlisted category.
    for (const model::Skill& skill : check.character.Skills) {
        if (skill.RanksCurrent == 0) continue;
        EXPECT_EQ(std::count(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), skill.IDSkillCat), 0)
            << skill.Name << " (" << skill.Qualifier << ")";
    }
}

}  // namespace
}  // namespace varnholt::db
