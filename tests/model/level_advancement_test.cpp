// Level advancement: the level's development points, Update's new development step, and the
// character window's browser rules (prices by rank cost, ranks by skill type, refunds).

#include "model/level_advancement.h"

#include <gtest/gtest.h>

#include "model/bought_stat_gain.h"
#include "model/dice.h"
#include "model/progression.h"
#include "model/skill_rules.h"
#include "support/scripted_dice.h"
#include "support/skill_records.h"

namespace varnholt::model {
namespace {

using varnholt::testing::kCategoryProgression;
using varnholt::testing::kSkillProgression;
using varnholt::testing::ScriptedDice;

struct NoPrompt : SpecificSkillPrompt {
    std::string askSpecificSkill(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// Skill indices of the fixture.
enum : int { kOrdinarySkill, kEverymanSkill, kOccupationalSkill, kRestrictedSkill, kCarriedSkill, kFirstList };
constexpr int kLists = 11;

// Categories: 0 costs 2/3/4, 1 costs 12, 2 is priced but has the no-ranks progression, 3 holds
// eleven spell lists of skill 186 (6/6 each for a pure spell user outside realm 3).
Character Fixture() {
    Character character;
    character.Profession.Spell_User_Type = 3;
    character.Profession.Realm = 1;
    character.TempStats = {90, 75, 53, 62, 48, 50, 50, 50, 50, 50};
    character.PotStats.fill(95);
    character.Categories = {SkillCategory{.IDSkillCat = 1,
                                          .Group = "Athletic",
                                          .Category = "-",
                                          .ProgCategory = kCategoryProgression,
                                          .ProgSkill = kSkillProgression,
                                          .RankCost = {2, 3, 4}},
                            SkillCategory{.IDSkillCat = 12,
                                          .Group = "Body Development",
                                          .Category = "-",
                                          .ProgCategory = kCategoryProgression,
                                          .ProgSkill = kSkillProgression,
                                          .RankCost = {12, 0, 0}},
                            SkillCategory{.IDSkillCat = 20,
                                          .Group = "Special",
                                          .Category = "-",
                                          .ProgCategory = {0, 0, 0, 0, 0},
                                          .ProgSkill = kSkillProgression,
                                          .RankCost = {4, 4, 4}},
                            SkillCategory{.IDSkillCat = 40,
                                          .Group = "Spells",
                                          .Category = "-",
                                          .ProgCategory = {0, 0, 0, 0, 0},
                                          .ProgSkill = kSkillProgression,
                                          .RankCost = {4, 4, 4}}};
    character.Skills = {Skill{.IDSkill = 1,
                              .IDSkillCat = 1,
                              .Name = "Ordinary",
                              .Qualifier = kNotMultiple,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kNoSkillType,
                              .BonusRank = -15},
                        Skill{.IDSkill = 2,
                              .IDSkillCat = 1,
                              .Name = "Everyman",
                              .Qualifier = kNotMultiple,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kEveryman,
                              .BonusRank = -15},
                        Skill{.IDSkill = 3,
                              .IDSkillCat = 1,
                              .Name = "Occupational",
                              .Qualifier = kNotMultiple,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kOccupational,
                              .BonusRank = -15},
                        Skill{.IDSkill = 4,
                              .IDSkillCat = 1,
                              .Name = "Restricted",
                              .Qualifier = kNotMultiple,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kRestricted,
                              .BonusRank = -15},
                        Skill{.IDSkill = 5,
                              .IDSkillCat = 1,
                              .Name = "Carried",
                              .Qualifier = kNotMultiple,
                              .ProgSkill = kSkillProgression,
                              .SkillType = kRestricted,
                              .BonusRank = -15}};
    character.Skills[kCarriedSkill].HalfRank = true;
    for (int i = 1; i <= kLists; ++i)
        character.Skills.push_back(Skill{.IDSkill = 186,
                                         .IDSkillCat = 40,
                                         .Name = "Open Lists",
                                         .Qualifier = "List " + std::to_string(i),
                                         .ProgSkill = kSkillProgression,
                                         .SkillType = kNoSkillType,
                                         .BonusRank = -15});
    return character;
}

// One character window over the fixture: its level-up mode and its browser.
struct Window {
    Character character = Fixture();
    LevelAdvancement advancement{character};
    NoPrompt prompt;
    SkillBrowserLogic browser{character, advancement.host(), prompt};

    Window() { browser.load(); }
    int left() const { return advancement.host().poolLeft(); }
    void update() {
        advancement.beginLevel();
        advancement.grantLevelPoints();
    }
    void select(int s) {
        browser.showCategory(FindCategoryIndex(character, character.Skills[static_cast<size_t>(s)].IDSkillCat));
        browser.selectLine(s);
    }
    bool plus(int s) {
        select(s);
        return browser.skillPlus().kind != BrowserChange::Kind::None;
    }
    bool minus(int s) {
        select(s);
        return browser.skillMinus().kind != BrowserChange::Kind::None;
    }
    const Skill& skill(int s) const { return character.Skills[static_cast<size_t>(s)]; }
};

TEST(DevelopmentPoints, MeanOfTheFiveFirstStatsRounded) {
    struct Case {
        StatArray stats;
        int16_t expected;
    };
    const Case cases[] = {
        {{90, 75, 53, 62, 48, 1, 1, 1, 1, 1}, 66},       // 328 / 5 = 65.6
        {{50, 50, 50, 50, 52, 99, 99, 99, 99, 99}, 50},  // 252 / 5 = 50.4
        {{50, 50, 50, 50, 53, 0, 0, 0, 0, 0}, 51},       // 253 / 5 = 50.6
        {{101, 101, 101, 101, 101, 0, 0, 0, 0, 0}, 101},
    };
    for (const Case& c : cases) {
        Character character;
        character.TempStats = c.stats;
        EXPECT_EQ(DevelopmentPointsForLevel(character), c.expected) << c.stats[4];
    }
}

// Level is 16-bit: at its largest Update refuses instead of wrapping to -32768.
TEST(LevelAdvancementTest, UpdateStopsAtTheLargestLevel) {
    Window window;
    window.character.Level = 32766;
    EXPECT_TRUE(window.advancement.canBeginLevel());
    window.advancement.beginLevel();
    EXPECT_EQ(window.character.Level, 32767);
    EXPECT_FALSE(window.advancement.canBeginLevel());
    window.advancement.beginLevel();
    EXPECT_EQ(window.character.Level, 32767);
}

TEST(LevelAdvancementTest, UpdateRaisesTheLevelAndReplacesThePoints) {
    Window window;
    window.character.NonVocationalBought = true;
    EXPECT_FALSE(window.advancement.active());
    EXPECT_FALSE(window.advancement.beginLevel());  // level 1: no stat gain rolls
    window.advancement.grantLevelPoints();
    EXPECT_TRUE(window.advancement.active());
    EXPECT_EQ(window.character.Level, 1);
    EXPECT_FALSE(window.character.NonVocationalBought);
    EXPECT_EQ(window.left(), 66);
    EXPECT_EQ(window.advancement.host().levelDPs(), 66);

    ASSERT_TRUE(window.plus(kOrdinarySkill));
    EXPECT_EQ(window.left(), 64);
    window.character.NonVocationalBought = true;
    // The stat gain rolls of level 2 raised Agility: the new grant replaces what was left.
    EXPECT_TRUE(window.advancement.beginLevel());
    window.character.TempStats[0] = 95;
    window.advancement.grantLevelPoints();
    EXPECT_EQ(window.character.Level, 2);
    EXPECT_FALSE(window.character.NonVocationalBought);
    EXPECT_EQ(window.left(), 67);
    EXPECT_EQ(window.advancement.host().levelDPs(), 67);
}

TEST(LevelAdvancementTest, UpdateRecomputesCategoryStatBonuses) {
    Window window;
    window.character.Categories[0].AppStat1 = 1;  // Agility
    window.character.Categories[0].BonusStat = 0;
    window.update();
    EXPECT_NE(window.character.Categories[0].BonusStat, 0);  // Agility 90
}

// Each skill type bought once, twice and three times in one level at 2/3/4: development count
// shown, ranks gained and points left.
TEST(LevelDevelopmentRules, RanksBySkillType) {
    struct Case {
        int skill;
        std::array<int16_t, 3> ranksAfter;  // RanksCurrent after 1, 2, 3 purchases
        std::array<int, 3> devCount;        // the "Dev." figure after each
    };
    const Case cases[] = {
        {kOrdinarySkill, {1, 2, 3}, {1, 2, 3}},
        {kEverymanSkill, {2, 4, 6}, {1, 2, 3}},
        {kOccupationalSkill, {3, 6, 9}, {1, 2, 3}},
        {kRestrictedSkill, {0, 1, 1}, {1, 2, 3}},  // half a rank per purchase
        {kCarriedSkill, {1, 1, 2}, {2, 3, 4}},     // a half rank carried from an earlier level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        Window window;
        window.update();
        const int prices[] = {2, 3, 4};
        int left = 66;
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(window.plus(c.skill));
            left -= prices[n];
            EXPECT_EQ(window.left(), left);
            EXPECT_EQ(window.skill(c.skill).RanksCurrent, c.ranksAfter[static_cast<size_t>(n)]);
            EXPECT_EQ(window.advancement.host().developmentCount(window.skill(c.skill)),
                      c.devCount[static_cast<size_t>(n)]);
            EXPECT_EQ(window.skill(c.skill).BonusRank,
                      RankBonus(window.skill(c.skill).ProgSkill, window.skill(c.skill).RanksCurrent));
        }
        EXPECT_FALSE(window.plus(c.skill)) << "three ranks per step at most";
        EXPECT_EQ(window.left(), 66 - 9);
        // Three half ranks turn the stored HalfRank over.
        if (window.skill(c.skill).SkillType == kRestricted) {
            EXPECT_NE(HalfRankToStore(window.skill(c.skill)), window.skill(c.skill).HalfRank);
        }

        // Minus gives each price back in turn and ends where the level began.
        for (int n = 2; n >= 0; --n) {
            ASSERT_TRUE(window.minus(c.skill));
            left += prices[n];
            EXPECT_EQ(window.left(), left);
        }
        EXPECT_EQ(window.skill(c.skill).RanksCurrent, 0);
        EXPECT_EQ(window.skill(c.skill).RanksNew, 0);
        EXPECT_FALSE(window.minus(c.skill)) << "nothing bought";
    }
}

TEST(LevelDevelopmentRules, PriceAboveThePointsLeftIsRefused) {
    Window window;
    window.advancement.beginLevel();
    window.advancement.host().grant(4);
    ASSERT_TRUE(window.plus(kOrdinarySkill));   // 2
    EXPECT_FALSE(window.plus(kOrdinarySkill));  // 3 > 2 left
    EXPECT_EQ(window.left(), 2);
    EXPECT_EQ(window.skill(kOrdinarySkill).RanksCurrent, 1);
    ASSERT_TRUE(window.plus(kEverymanSkill));  // 2
    EXPECT_EQ(window.left(), 0);
    EXPECT_FALSE(window.plus(kOccupationalSkill)) << "no points left";
}

TEST(LevelDevelopmentRules, MinusDoesNothingWhileThePoolIsAsGranted) {
    Window window;
    window.update();
    window.character.Skills[kOrdinarySkill].RanksNew = 1;  // a rank the step somehow holds
    window.character.Skills[kOrdinarySkill].RanksCurrent = 1;
    EXPECT_FALSE(window.minus(kOrdinarySkill));
    EXPECT_EQ(window.left(), 66);
    EXPECT_EQ(window.skill(kOrdinarySkill).RanksCurrent, 1);
}

TEST(LevelDevelopmentRules, CategoryRanks) {
    Window window;
    window.update();
    SkillBrowserLogic& browser = window.browser;
    const auto& host = window.advancement.host();

    // The 12-cost category takes one rank a level and shows only the first square.
    CategoryPanel panel = browser.showCategory(1);
    EXPECT_EQ(panel.visibleSquares, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(browser.categoryPlus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(window.left(), 54);
    EXPECT_EQ(window.character.Categories[1].RanksCurrent, 1);
    EXPECT_EQ(window.character.Categories[1].BonusRank, 2);
    EXPECT_EQ(browser.categoryPlus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(browser.showCategory(1).filledSquares, 1);

    // 2/3/4: three ranks at their prices, all squares shown.
    EXPECT_EQ(browser.showCategory(0).visibleSquares, (std::array<bool, 3>{true, true, true}));
    for (int n = 0; n < 3; ++n) EXPECT_EQ(browser.categoryPlus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(browser.categoryPlus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(window.left(), 54 - 9);

    // Minus refunds at the lowered RanksNew.
    EXPECT_EQ(browser.categoryMinus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(window.left(), 54 - 5);
    browser.showCategory(1);
    EXPECT_EQ(browser.categoryMinus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(window.left(), 66 - 5);
    EXPECT_EQ(window.character.Categories[1].RanksCurrent, 0);
    EXPECT_EQ(window.character.Categories[1].BonusRank, -15);

    // A category whose progression is 0 · 0 · 0 · 0 · 0 takes no ranks, priced or not.
    browser.showCategory(2);
    EXPECT_EQ(browser.categoryPlus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(browser.categoryMinus().kind, BrowserChange::Kind::None);
    EXPECT_EQ(window.left(), 61);
    EXPECT_EQ(host.levelDPs(), 66);
}

TEST(LevelDevelopmentRules, SpellListsPricedByTheCountDevelopedInTheLevel) {
    Window window;
    window.advancement.beginLevel();
    window.advancement.host().grant(300);
    // Lists 1 to 5 at 6, 6 to 10 at twice (12), the eleventh at four times (24).
    int left = 300;
    for (int i = 0; i < kLists; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(window.plus(kFirstList + i));
        left -= i < 5 ? 6 : i < 10 ? 12 : 24;
        EXPECT_EQ(window.left(), left);
    }
    EXPECT_EQ(window.character.DevelopedSpellLists.size(), static_cast<size_t>(kLists));
    // A second rank of a list already counted stays at its factor (eleven lists: four times).
    ASSERT_TRUE(window.plus(kFirstList));
    left -= 24;
    EXPECT_EQ(window.left(), left);
}

// The first list took two ranks at the plain price before a sixth list doubled the price of
// every list. Taking its second rank back returns the 6 it cost, not the doubled 12: a refund at
// the new factor would leave the player holding six lists (worth 42 bought in any order) for 36.
TEST(LevelDevelopmentRules, SpellListRefundReturnsWhatWasPaid) {
    Window window;
    window.advancement.beginLevel();
    window.advancement.host().grant(100);
    ASSERT_TRUE(window.plus(kFirstList));
    ASSERT_TRUE(window.plus(kFirstList));
    for (int i = 1; i < 6; ++i) ASSERT_TRUE(window.plus(kFirstList + i));
    EXPECT_EQ(window.left(), 100 - 6 * 6 - 12);
    ASSERT_TRUE(window.minus(kFirstList));
    EXPECT_EQ(window.left(), 100 - 5 * 6 - 12);
    // Buying it again now costs the doubled price; taking it back returns that.
    ASSERT_TRUE(window.plus(kFirstList));
    EXPECT_EQ(window.left(), 100 - 5 * 6 - 2 * 12);
    ASSERT_TRUE(window.minus(kFirstList));
    // Every rank taken back: the level's points are whole again.
    ASSERT_TRUE(window.minus(kFirstList));
    for (int i = 1; i < 6; ++i) ASSERT_TRUE(window.minus(kFirstList + i));
    EXPECT_EQ(window.left(), 100);
    EXPECT_TRUE(window.character.DevelopedSpellLists.empty());
}

// A second Update in the same window begins a new step as saving and reopening would: the
// new level's limits, prices and refunds are its own.
TEST(LevelAdvancementTest, EachUpdateBeginsANewDevelopmentStep) {
    Window window;
    window.update();
    window.advancement.host().grant(200);
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(window.plus(kOrdinarySkill));
        ASSERT_TRUE(window.plus(kRestrictedSkill));
    }
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(window.plus(kFirstList + i));
    window.browser.showCategory(1);
    ASSERT_EQ(window.browser.categoryPlus().kind, BrowserChange::Kind::Category);

    // What a save and a reload would leave.
    Character reloaded = window.character;
    for (Skill& skill : reloaded.Skills) {
        skill.HalfRank = HalfRankToStore(skill);
        skill.RanksNew = 0;
    }
    for (SkillCategory& category : reloaded.Categories) category.RanksNew = 0;

    ASSERT_TRUE(window.advancement.beginLevel());
    window.character.TempStats = {90, 75, 53, 62, 48, 50, 50, 50, 50, 50};  // the stat gain rolls
    window.advancement.grantLevelPoints();
    for (size_t i = 0; i < reloaded.Skills.size(); ++i) {
        EXPECT_EQ(window.character.Skills[i].RanksNew, 0) << i;
        EXPECT_EQ(window.character.Skills[i].HalfRank, reloaded.Skills[i].HalfRank) << i;
        EXPECT_EQ(window.character.Skills[i].RanksCurrent, reloaded.Skills[i].RanksCurrent) << i;
    }
    EXPECT_TRUE(window.skill(kRestrictedSkill).HalfRank);
    EXPECT_TRUE(window.character.DevelopedSpellLists.empty());
    EXPECT_EQ(window.character.Categories[1].RanksNew, 0);

    // The new level's first purchases cost part 0 again, the carried half rank completes a rank,
    // the 12-cost category takes its rank, and the first list is at the plain price.
    ASSERT_TRUE(window.plus(kOrdinarySkill));
    EXPECT_EQ(window.left(), 64);
    ASSERT_TRUE(window.plus(kRestrictedSkill));
    EXPECT_EQ(window.skill(kRestrictedSkill).RanksCurrent, 2);
    EXPECT_EQ(window.left(), 62);
    window.browser.showCategory(1);
    EXPECT_EQ(window.browser.categoryPlus().kind, BrowserChange::Kind::Category);
    EXPECT_EQ(window.left(), 50);
    ASSERT_TRUE(window.plus(kFirstList + 5));  // the sixth list of the previous level
    EXPECT_EQ(window.left(), 44);

    // Minus cannot reach into the previous level's ranks.
    ASSERT_TRUE(window.minus(kOrdinarySkill));
    EXPECT_FALSE(window.minus(kOrdinarySkill));
    EXPECT_EQ(window.skill(kOrdinarySkill).RanksCurrent, 3);
    EXPECT_FALSE(window.minus(kFirstList));
    EXPECT_EQ(window.left(), 46);
}

TEST(BoughtStatGainTest, ShowsTheSecondRollAndTakesExactlyEightPoints) {
    Character character;
    character.TempStats = {50, 60, 70, 40, 45, 55, 65, 75, 35, 80};
    character.PotStats = {80, 90, 75, 41, 70, 90, 66, 95, 99, 80};
    // Agility: 3+4 (gap 30: low + high = 7) then 2+9 (11) shown; Presence 5+6 (gap 20: high 6);
    // a re-roll of doubles 7 gives 14.
    ScriptedDice dice{3, 4, 2, 9, 5, 6, 7, 7};
    ScopedDiceSource source(dice);
    BoughtStatGain gain(character);
    EXPECT_EQ(gain.chosen(), 0);
    EXPECT_EQ(gain.start(), 50);
    EXPECT_EQ(gain.current(), 61);
    EXPECT_EQ(gain.potential(), 80);
    gain.choose(7);
    EXPECT_EQ(gain.start(), 75);
    EXPECT_EQ(gain.current(), 81);
    gain.roll();
    EXPECT_EQ(gain.current(), 89);  // 75 + 14
    EXPECT_EQ(dice.remaining(), 0u);

    int16_t points = 7;
    EXPECT_FALSE(StatGainRollForSale(points));
    EXPECT_FALSE(gain.take(character, points));
    EXPECT_EQ(character.TempStats[7], 75);
    points = 8;
    EXPECT_TRUE(gain.take(character, points));
    EXPECT_EQ(points, 0);
    EXPECT_EQ(character.TempStats[7], 89);
    EXPECT_EQ(character.PotStats[7], 95);
}

TEST(BoughtStatGainTest, GainStopsAtThePotentialAndALossHasNoFloor) {
    Character character;
    character.TempStats = {70, 20, 0, 0, 0, 0, 0, 0, 0, 0};
    character.PotStats = {72, 90, 0, 0, 0, 0, 0, 0, 0, 0};
    ScriptedDice dice{1, 2, 8, 8, 4, 4};
    ScopedDiceSource source(dice);
    BoughtStatGain gain(character);  // 1+2 (gap 2: low 1) then doubles 8: +16, cut to 72
    EXPECT_EQ(gain.current(), 72);
    gain.choose(1);  // doubles 4: -4
    EXPECT_EQ(gain.current(), 16);
}

}  // namespace
}  // namespace varnholt::model
