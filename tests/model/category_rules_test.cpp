// Realm-stat categories, the category stat bonus and where a marked category's skill
// progression comes from.

#include "model/category_rules.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

TEST(CategoryRules, RealmStatCategoriesAre28And34To42) {
    // Tests the numbers right beside both ranges, 27 and 29 around 28, and 33 and 43 around 34 to
    // 42.
    for (int32_t id : {1, 12, 27, 29, 33, 43, 51}) EXPECT_FALSE(IsRealmStatCategory(id)) << id;
    for (int32_t id : {28, 34, 38, 42}) EXPECT_TRUE(IsRealmStatCategory(id)) << id;
}

TEST(CategoryRules, RealmStatsFollowTheRealm) {
    struct Case {
        int16_t realm;
        std::array<int16_t, 3> stats;
    };
    // Realms 1, 2 and 4 have one stat each, and 3, 5 and 6 combine two of them: 6 is 4 + 2 and
    // takes 64 and 32. All three stats belong to 8, not to 7, which has none, like 0.
    const Case cases[] = {{1, {128, 0, 0}}, {2, {32, 0, 0}},    {3, {32, 128, 0}}, {4, {64, 0, 0}}, {5, {64, 128, 0}},
                          {6, {64, 32, 0}}, {8, {64, 32, 128}}, {0, {0, 0, 0}},    {7, {0, 0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(RealmCategoryStats(c.realm), c.stats) << c.realm;
}

TEST(CategoryRules, RefreshFollowsChangedStats) {
    Character character;
    // A stat of 50 adds no bonus, so only the stats changed below count.
    character.TempStats.fill(50);
    character.Profession.Spell_User_Type = 2;
    // In and Em, and Ag, which a two-realm profession's realm category ignores.
    character.Categories = {{.IDSkillCat = 28, .AppStat1 = 64, .AppStat2 = 32, .AppStat3 = 1},
                            {.IDSkillCat = 10, .AppStat1 = 64, .AppStat2 = 32, .AppStat3 = 1}};

    // A stat's value in a category is the bit of its position in TempStats: 64 is 1 << 6, 32 is 1
    // << 5 and 1 is 1 << 0.
    character.TempStats[6] = 100;  // In +10
    character.TempStats[5] = 75;   // Em +2
    character.TempStats[0] = 80;   // Ag +3
    RefreshCategoryStatBonuses(character);
    EXPECT_EQ(character.Categories[0].BonusStat, 6);   // (10 + 2) / 2
    EXPECT_EQ(character.Categories[1].BonusStat, 15);  // 10 + 2 + 3

    character.TempStats[5] = 1;  // Em -10: (10 - 10) / 2
    RefreshCategoryStatBonuses(character);
    EXPECT_EQ(character.Categories[0].BonusStat, 0);
}

TEST(CategoryRules, RaceProgressionSourcesNameTheColumnsRead) {
    Character character;
    character.Race.Skill_Body_Dev = "-5:4:2:1:0";
    character.Race.SkillPP = {"0:5:3:1:0", "0:4:4:2:1", "0:3:2:2:2", "0:6:1:0.5:0"};
    const SkillCategory body{.IDSkillCat = 12};
    const SkillCategory power{.IDSkillCat = 28};

    character.Profession.Realm = 6;
    // Asserts the size first, because the next lines index both entries.
    ASSERT_EQ(RaceProgressionSources(character, power).size(), 2u);
    EXPECT_EQ(RaceProgressionSources(character, power)[0].column, "Skill_PP_Channeling");
    EXPECT_EQ(RaceProgressionSources(character, power)[1].column, "Skill_PP_Essence");
    // Two columns are merged figure by figure, keeping the lower: 0:5:3:1:0 and 0:4:4:2:1 give
    // 0:4:3:1:0.
    EXPECT_EQ(RaceSkillProgression(character, power), "0:4:3:1:0");
    EXPECT_EQ(RaceSkillProgression(character, body), "-5:4:2:1:0");
    EXPECT_EQ(RaceProgressionSources(character, body)[0].column, "Skill_Body_Dev");

    character.Profession.Realm = 8;
    // Realm 8 reads a column of its own, the fourth, instead of merging the other three.
    EXPECT_EQ(RaceSkillProgression(character, power), "0:6:1:0.5:0");
    character.Profession.Realm = 0;
    EXPECT_TRUE(RaceProgressionSources(character, power).empty());
    // Without a source column the progression is all zeros, not an empty text.
    EXPECT_EQ(RaceSkillProgression(character, power), "0:0:0:0:0");
}

}  // namespace
}  // namespace varnholt::model
