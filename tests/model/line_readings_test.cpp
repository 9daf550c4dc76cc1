// What screen readers say for the fixed-pitch list lines: every figure with what it is, and the
// browser's mark for a skill that takes hobby ranks.

#include "model/line_readings.h"

#include <gtest/gtest.h>

#include "model/adolescence_rules.h"
#include "model/browser_logic.h"

namespace varnholt::model {
namespace {

Skill MakeSkill(const std::string& name, const std::string& qualifier, uint8_t type) {
    Skill skill;
    skill.Name = name;
    skill.Qualifier = qualifier;
    skill.SkillType = type;
    skill.RanksCurrent = 3;
    skill.BonusRank = 15;
    skill.BonusItem = 5;
    skill.BonusSpec = 10;
    skill.BonusProf = 2;
    skill.BonusRace = -1;
    return skill;
}

TEST(SkillLineReading, EachFigureWithItsHeadingAndTheClassInWords) {
    const struct {
        Skill skill;
        int16_t categoryTotal;
        int developed;
        std::string reading;
    } cases[] = {
        {MakeSkill("Climbing", kNotMultiple, kOccupational), -10, 1,
         "Climbing: 3 ranks, 1 developed, occupational, rank bonus 15, item bonus 5, category bonus -10, "
         "special bonus 11, total 21"},
        {MakeSkill("Riding", "", kEveryman), 0, 0,
         "Riding*: 3 ranks, 0 developed, everyman, rank bonus 15, item bonus 5, category bonus 0, special bonus 11, "
         "total 31"},
        {MakeSkill("Region Lore", "Hearthvale", kRestricted), 4, 2,
         "Region Lore (Hearthvale): 3 ranks, 2 developed, restricted, rank bonus 15, item bonus 5, category bonus 4, "
         "special bonus 11, total 35"},
        {MakeSkill("Swimming", kNotMultiple, kNoSkillType), 0, 0,
         "Swimming: 3 ranks, 0 developed, rank bonus 15, item bonus 5, category bonus 0, special bonus 11, total 31"},
    };
    for (const auto& c : cases) EXPECT_EQ(SkillLineReading(c.skill, c.categoryTotal, c.developed), c.reading);
    Skill one = MakeSkill("Climbing", kNotMultiple, kNoSkillType);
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
    SkillCategory category;
    category.IDSkillCat = 7;
    category.Group = "Athletic";
    category.Category = "-";
    character.Categories = {category};
    Skill climbing = MakeSkill("Climbing", kNotMultiple, kNoSkillType);
    climbing.IDSkillCat = 7;
    Skill swimming = MakeSkill("Swimming", kNotMultiple, kNoSkillType);
    swimming.IDSkillCat = 7;
    character.Skills = {climbing, swimming};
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
