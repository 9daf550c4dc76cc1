#include "model/stat_gain_rules.h"

#include <gtest/gtest.h>

#include "model/dice.h"
#include "support/scripted_dice.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

TEST(StatGainRules, OneRollIsCappedAtThePotentialButNotBelow) {
    struct Case {
        int16_t start, potential, d1, d2, expected;
    };
    const Case cases[] = {
        {85, 90, 3, 7, 88},  // gap 5: the low die
        {75, 90, 3, 7, 82},  // gap 15: the high die
        {60, 90, 3, 7, 70},  // gap 25: both
        {88, 90, 3, 7, 90},  // capped at the potential
        {60, 90, 9, 9, 78},  // double 9: +18
        {85, 90, 9, 9, 90},  // double 9 capped
        {85, 90, 4, 4, 81},  // double 4 lowers the stat
        {90, 90, 2, 2, 88},  // at the potential a bad roll still lowers it
    };
    for (const Case& c : cases) {
        ScriptedDice dice{c.d1, c.d2};
        ScopedDiceSource scope(dice);
        EXPECT_EQ(RollStatGain(c.start, c.potential), c.expected) << c.start << "/" << c.potential;
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

TEST(StatGainRules, ReRollStartsFromTheSameValuesAndOnlyApplyWrites) {
    Character character;
    character.TempStats = {50, 60, 70, 80, 85, 40, 45, 55, 65, 90};
    character.PotStats = {90, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    const StatArray before = character.TempStats;

    StatGainRolls rolls(character);
    ScriptedDice dice;
    for (int i = 0; i < 10; ++i) {  // first press: doubles of 2, every stat loses 2
        dice.push(2);
        dice.push(2);
    }
    for (int i = 0; i < 10; ++i) {  // second press: doubles of 8, every stat gains 16 up to 90
        dice.push(8);
        dice.push(8);
    }
    ScopedDiceSource scope(dice);
    rolls.roll();
    EXPECT_EQ(rolls.current(), (StatArray{48, 58, 68, 78, 83, 38, 43, 53, 63, 88}));
    rolls.roll();
    EXPECT_EQ(rolls.current(), (StatArray{66, 76, 86, 90, 90, 56, 61, 71, 81, 90}));
    EXPECT_EQ(rolls.start(), before);
    EXPECT_EQ(character.TempStats, before);

    rolls.apply(character);
    EXPECT_EQ(character.TempStats, rolls.current());
    EXPECT_EQ(character.PotStats, rolls.potential());
}

}  // namespace
}  // namespace varnholt::model
