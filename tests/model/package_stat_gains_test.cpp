// The StatGains text of a training package and the two phases of its stat gain rolls.

#include "model/package_stat_gains.h"

#include <gtest/gtest.h>

#include "model/dice.h"
#include "support/scripted_dice.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

TEST(ParseStatGains, ReadsBothSetsAndTheRealmStats) {
    struct Case {
        const char* text;
        int16_t realm;
        bool none;
        int16_t first, second;
    };
    const Case cases[] = {
        {"3:2", 1, false, 3, 2},    {"514:0", 2, false, 514, 0}, {"0", 4, true, 0, 0},
        {"0:12", 4, true, 0, 0},    {"RS:4", 1, false, 128, 4},  {"RS:0", 2, false, 32, 0},
        {"RS:0", 4, false, 64, 0},  {"RS:0", 8, false, 224, 0},  {"RS:0", 6, false, 96, 0},
        {"RS:0", 3, false, 160, 0}, {"RS:0", 5, false, 192, 0},  {"1023:1023", 1, false, 1023, 1023},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " realm " + std::to_string(c.realm));
        const std::optional<StatGainSets> sets = ParseStatGains(c.text, c.realm);
        ASSERT_TRUE(sets.has_value());
        EXPECT_EQ(sets->none, c.none);
        if (c.none) continue;
        EXPECT_EQ(sets->first, c.first);
        EXPECT_EQ(sets->second, c.second);
    }
}

TEST(ParseStatGains, RefusesTextsThatAreNoTwoSets) {
    for (const char* text : {"", "3", "RS", "x:1", "3:", ":3", "3:x", "1024:0", "3:-1", " 3:2", "3:2:1", "rs:0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseStatGains(text, 1).has_value());
    }
}

// Every stat at 50 of 80: a roll of two different dice adds their sum.
Character FiftyOfEighty() {
    Character character;
    character.TempStats.fill(50);
    character.PotStats.fill(80);
    return character;
}

TEST(PackageStatGainRolls, SecondSetLeavesOutTheStatTakenFirst) {
    // Constitution taken first: the second set (Constitution only) offers nothing.
    {
        Character character = FiftyOfEighty();
        ScriptedDice dice{3, 5, 2, 4};
        ScopedDiceSource source(dice);
        PackageStatGainRolls rolls(character, {false, 3, 2});
        EXPECT_EQ(rolls.offered(), 3);
        EXPECT_EQ(rolls.chosen(), 0);  // the first offered stat shows and rolls at once
        EXPECT_EQ(rolls.current(), 58);
        EXPECT_FALSE(rolls.choose(2));  // Memory is not offered
        ASSERT_TRUE(rolls.choose(1));
        EXPECT_EQ(rolls.current(), 56);
        EXPECT_FALSE(rolls.take(character));
        EXPECT_EQ(character.TempStats[1], 56);
        EXPECT_EQ(rolls.phase(), 1);
        EXPECT_EQ(rolls.offered(), 0);
        EXPECT_EQ(rolls.chosen(), -1);
        EXPECT_FALSE(rolls.roll());  // nothing to roll: the window says "You must select a stat."
        EXPECT_TRUE(rolls.take(character));
        EXPECT_EQ(character.TempStats[0], 50);
        EXPECT_EQ(dice.remaining(), 0u);
    }
    // Agility taken first: the second phase offers Constitution.
    {
        Character character = FiftyOfEighty();
        ScriptedDice dice{3, 5, 1, 2};
        ScopedDiceSource source(dice);
        PackageStatGainRolls rolls(character, {false, 3, 2});
        EXPECT_FALSE(rolls.take(character));
        EXPECT_EQ(character.TempStats[0], 58);
        EXPECT_EQ(rolls.offered(), 2);
        EXPECT_EQ(rolls.chosen(), 1);
        EXPECT_EQ(rolls.start(), 50);
        EXPECT_EQ(rolls.current(), 53);
        EXPECT_TRUE(rolls.take(character));
        EXPECT_EQ(character.TempStats[1], 53);
    }
}

TEST(PackageStatGainRolls, RealmStatsOfEssenceAndChannellingAndASingleRoll) {
    Character character = FiftyOfEighty();
    character.TempStats[6] = 79;  // Intuition one below its potential
    ScriptedDice dice{3, 5, 2, 6, 4, 4};
    ScopedDiceSource source(dice);
    PackageStatGainRolls rolls(character, *ParseStatGains("RS:0", 6));
    EXPECT_EQ(rolls.offered(), 32 + 64);
    EXPECT_EQ(rolls.chosen(), 5);  // Empathy
    EXPECT_EQ(rolls.current(), 58);
    ASSERT_TRUE(rolls.choose(6));
    EXPECT_EQ(rolls.start(), 79);
    EXPECT_EQ(rolls.current(), 80);  // capped at the potential
    ASSERT_TRUE(rolls.roll());       // doubles below 6 lower the stat
    EXPECT_EQ(rolls.current(), 75);
    EXPECT_TRUE(rolls.take(character));  // no second set: done
    EXPECT_EQ(character.TempStats[6], 75);
    EXPECT_EQ(character.TempStats[5], 50);
}

}  // namespace
}  // namespace varnholt::model
