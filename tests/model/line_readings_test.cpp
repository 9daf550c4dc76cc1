// What screen readers say for the fixed-pitch list lines: every figure with what it is, and the
// browser's mark for a skill that takes hobby ranks.

#include "model/line_readings.h"

#include <gtest/gtest.h>

#include "model/adolescence_rules.h"
#include "model/browser_logic.h"

namespace varnholt::model {
namespace {

// The figures every skill line below reads out: 3 ranks, rank bonus 15, item bonus 5, special
// bonus 10 + 2 - 1.
const Skill kThreeRanks{
    .BonusRank = 15, .BonusItem = 5, .BonusSpec = 10, .BonusProf = 2, .BonusRace = -1, .RanksCurrent = 3};

TEST(SkillLineReading, EachFigureWithItsHeadingAndTheClassInWords) {
    const struct {
        std::string name;
        std::string qualifier;
        uint8_t type;
        int16_t categoryTotal;
        int developed;
        std::string reading;
    } cases[] = {
        {"Climbing", kNotMultiple, kOccupational, -10, 1,
         "Climbing: 3 ranks, 1 developed, occupational, rank bonus 15, item bonus 5, category bonus -10, "
         "special bonus 11, total 21"},
        {"Riding", "", kEveryman, 0, 0,
         "Riding*: 3 ranks, 0 developed, everyman, rank bonus 15, item bonus 5, category bonus 0, special bonus 11, "
         "total 31"},
        {"Region Lore", "Hearthvale", kRestricted, 4, 2,
         "Region Lore (Hearthvale): 3 ranks, 2 developed, restricted, rank bonus 15, item bonus 5, category bonus 4, "
         "special bonus 11, total 35"},
        {"Swimming", kNotMultiple, kNoSkillType, 0, 0,
         "Swimming: 3 ranks, 0 developed, rank bonus 15, item bonus 5, category bonus 0, special bonus 11, total 31"},
    };
    for (const auto& c : cases) {
        Skill skill = kThreeRanks;
        skill.Name = c.name;
        skill.Qualifier = c.qualifier;
        skill.SkillType = c.type;
        EXPECT_EQ(SkillLineReading(skill, c.categoryTotal, c.developed), c.reading);
    }
    Skill one = kThreeRanks;
    one.Name = "Climbing";
    one.Qualifier = kNotMultiple;
    one.RanksCurrent = 1;
    EXPECT_EQ(SkillLineReading(one, 0, 0).substr(0, 18), "Climbing: 1 rank, ");
}

TEST(LineReadings, LanguagePackageAndBonusSkillLines) {
    EXPECT_EQ(LanguageLineReading("Auric", 2, 5), "Auric: 2 ranks, maximum 5");
    PackageRecord package;
    package.Name = "A package name of thirty chars";
    package.Cost = 18;
    EXPECT_EQ(PackageLineReading(package), "A package name of thirty chars: costs 18");
    EXPECT_EQ(BonusSkillLineReading("Climbing", 9), "Climbing: 9 ranks");
    EXPECT_EQ(BonusSkillLineReading("Climbing", 10), "Climbing: 10 ranks, at the 10-rank limit");
}

// In the adolescence browser a hobby skill's line says that it takes hobby ranks; another
// skill's line and the character window's lines say nothing more.
TEST(SkillBrowserReading, HobbySkillsAreMarked) {
    Character character;
    character.Categories = {{.IDSkillCat = 7, .Group = "Athletic", .Category = "-"}};
    for (const char* name : {"Climbing", "Swimming"}) {
        Skill skill = kThreeRanks;
        skill.IDSkillCat = 7;
        skill.Name = name;
        skill.Qualifier = kNotMultiple;
        character.Skills.push_back(skill);
    }
    character.HobbySkills = {1};

    struct NoNames : SpecificSkillPrompt {
        std::string askSpecificSkill(const std::string&, const std::string&, const std::string&) override { return {}; }
    } prompt;
    AdolescenceHost adolescence(10);
    SkillBrowserLogic browser(character, adolescence, prompt);
    EXPECT_EQ(browser.markOf(0), "");
    EXPECT_EQ(browser.markOf(1), "takes hobby ranks");
    EXPECT_TRUE(browser.readingOf(1).starts_with("Swimming: 3 ranks, 0 developed"));
    EXPECT_TRUE(browser.readingOf(1).ends_with(", total 31, takes hobby ranks"));
    EXPECT_TRUE(browser.readingOf(0).ends_with(", total 31"));
}

}  // namespace
}  // namespace varnholt::model
