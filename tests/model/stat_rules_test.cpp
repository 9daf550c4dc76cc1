/*
 * Checks the small calculations under the stat figures: two ways of rounding, the bonus for a stat
 * value, the roll for a stat gain, and the translation of stat codes into names and indices. The
 * tests are tables of inputs with expected results, chosen at ties, band limits and invalid codes.
 * The two roundings treat halves differently and must not be exchanged.
 */
#include "model/stat_rules.h"

#include <gtest/gtest.h>

#include "model/dice.h"
#include "support/scripted_dice.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

// Rounding happens twice, first to whole tenths with ties to even and then to an integer with
// halves away from zero. So 2.49 becomes 2.5 and then 3, whereas 2.44 becomes 2.4 and then 2.
TEST(RoundByTenths, RoundsOnTheFirstDecimalHalvesAwayFromZero) {
    struct Case {
        float x;
        int16_t expected;
    };
    const Case cases[] = {
        {2.4f, 2},  {2.5f, 3},    {2.6f, 3},         {-2.5f, -3},         {-2.4f, -2},
        {0.5f, 1},  {-0.5f, -1},  {1.25f, 1},                     // 12.5 tenths round to 12 (ties to even) first
        {1.75f, 2}, {3.04f, 3},   {2.96f, 3},        {2.49f, 3},  // 24.9 tenths become 25
        {2.44f, 2}, {-2.49f, -3}, {0.0f, 0},         {7.0f, 7},           {-7.0f, -7},
        {0.04f, 0}, {-0.96f, -1}, {10.0f / 3.0f, 3}, {-20.0f / 3.0f, -7}, {3276.6f, 3277},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundByTenths(c.x), c.expected) << c.x;
}

// The smaller value is chosen before rounding: of 3 and 2.5 it is 2.5, which rounds to the even 2.
// Likewise 0.5 gives 0 and 3.5 gives 4.
TEST(SmallerOf, TakesTheSmallerAndRoundsTiesToEven) {
    struct Case {
        double a, b;
        int16_t expected;
    };
    const Case cases[] = {{0.5, 1, 0},   {1.5, 3, 2},  {2.5, 3, 2},   {3, 2.5, 2}, {4, 4, 4},
                          {-1.5, 0, -2}, {7, -0.5, 0}, {1.4, 1.6, 1}, {3.5, 9, 4}};
    for (const Case& c : cases) EXPECT_EQ(SmallerOf(c.a, c.b), c.expected) << c.a << " " << c.b;
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    // A value beyond the int16_t range is held at its maximum instead of wrapping.
    EXPECT_EQ(RoundHalfEven(1e9), 32767);
}

TEST(BasicStatBonus, EveryValueOfEveryBand) {
    struct Band {
        int from, to, bonus;
    };
    const Band bands[] = {
        {-100, 0, 0},      {1, 2, -10},         {3, 4, -9},     {5, 6, -8},     {7, 8, -7},     {9, 10, -6},
        {11, 15, -4},      {16, 20, -3},        {21, 25, -2},   {26, 30, -1},   {31, 69, 0},    {70, 74, 1},
        {75, 79, 2},       {80, 84, 3},         {85, 89, 4},    {90, 91, 5},    {92, 93, 6},    {94, 95, 7},
        {96, 97, 8},       {98, 99, 9},         {100, 100, 10}, {101, 101, 12}, {102, 102, 14}, {103, 300, 0},
        {32767, 32767, 0}, {-32768, -32768, 0},
    };
    for (const Band& band : bands)
        for (int v = band.from; v <= band.to; ++v)
            EXPECT_EQ(BasicStatBonus(static_cast<int16_t>(v)), band.bonus) << "value " << v;
}

TEST(StatBonus, TemporaryValuePlusRacialModifier) {
    Character character;
    character.TempStats = {102, 50, 50, 50, 50, 50, 50, 50, 50, 20};
    // Opposite to the temporary values, so reading the wrong array would show: code 1 would give
    // -3 + 5 = 2 instead of 14 + 5 = 19.
    character.PotStats = {20, 20, 20, 20, 20, 20, 20, 20, 20, 102};  // never read
    character.Race.StatMods = {5, 1, 1, 1, 1, 1, 1, 1, 1, -2};
    struct Case {
        int16_t code, expected;
    };
    // Codes that name no single stat give 0, without any racial modifier.
    const Case cases[] = {{1, 19}, {512, -5}, {2, 1}, {0, 0}, {-4, 0}, {1024, 0}};
    for (const Case& c : cases) EXPECT_EQ(StatBonus(character, c.code), c.expected) << "code " << c.code;
}

TEST(StatGainRoll, DoublesFirstThenTheGapPicksTheDice) {
    struct Case {
        int16_t d1, d2, potential, current, expected;
    };
    // The gap is potential minus current. Up to 10 the lower die counts, up to 20 the higher,
    // above that their sum; beyond 1000 either way the result is 0. Doubles are decided before
    // that: 1 to 5 lose their number, 6 to 10 gain twice theirs.
    const Case cases[] = {
        {3, 7, 90, 85, 3},  {3, 7, 90, 75, 7},   {7, 3, 90, 65, 10},                         // gaps 5, 15, 25
        {3, 7, 60, 50, 3},  {3, 7, 61, 50, 7},   {3, 7, 70, 50, 7},     {3, 7, 71, 50, 10},  // gap edges
        {3, 7, 0, 1000, 3}, {3, 7, 0, 1001, 0},  {3, 7, 1000, 0, 10},   {3, 7, 1001, 0, 0},
        {4, 4, 90, 85, -4}, {4, 4, 90, 10, -4},  {9, 9, 90, 85, 18},    {5, 5, 90, 10, -5},
        {6, 6, 50, 50, 12}, {1, 1, 2000, 0, -1}, {10, 10, 2000, 0, 20},  // doubles ignore the gap
    };
    for (const Case& c : cases) {
        ScriptedDice dice{c.d1, c.d2};
        ScopedDiceSource use(dice);
        EXPECT_EQ(StatGainRoll(c.potential, c.current), c.expected)
            << c.d1 << "," << c.d2 << " gap " << c.potential - c.current;
        // Both dice are used up in every row, even where the gap yields 0.
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

TEST(StatAbbreviation, SingleStatsAndTheThreePairs) {
    struct Case {
        int16_t code;
        const char* text;
    };
    // A pair's code is the sum of its two stats, as 96 = 32 + 64. Other combinations such as 3 = 1
    // + 2 have no name and give a dash.
    const Case cases[] = {{1, "Ag"},   {2, "Co"},     {4, "Me"},   {8, "Re"},      {16, "SD"},     {32, "Em"},
                          {64, "In"},  {96, "In~Em"}, {128, "Pr"}, {160, "Em~Pr"}, {192, "In~Pr"}, {256, "Qu"},
                          {512, "St"}, {0, "-"},      {3, "-"},    {1024, "-"},    {-1, "-"}};
    for (const Case& c : cases) EXPECT_EQ(StatAbbreviation(c.code), c.text) << c.code;
}

TEST(StatIndex, BitNumberOfSingleStatCodes) {
    for (int i = 0; i < kStatCount; ++i) EXPECT_EQ(StatIndex(static_cast<int16_t>(1 << i)), i);
    // 1024 is a single bit too, but it would be stat 10, one past the last valid index.
    for (int16_t code : {0, 3, 96, 1024, -1}) EXPECT_EQ(StatIndex(code), -1) << code;
}

}  // namespace
}  // namespace varnholt::model
