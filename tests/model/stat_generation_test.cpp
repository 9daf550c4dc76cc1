/*
 * Tests buying ten stats from a point pool and then deriving a potential for a stat. A pool is
 * built from a bit mask of prime stats, charges every move by the difference between two point
 * costs, and drops its potentials when a value really changes. Potentials come from a table row
 * picked by the temporary value, either by adding a fixed number or by rolling the row's dice.
 * Tests that roll queue exact results in a ScriptedDice and install it through a ScopedDiceSource
 * before calling the rule, so the expected sums can be worked out by hand.
 */
#include "model/stat_generation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/dice.h"
#include "support/scripted_dice.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

// Bit masks, not indexes: bit 0 marks stat 0 and bit 1 marks stat 1, which is why the pool tests
// expect 90 exactly where i < 2.
constexpr int16_t kAgility = 1, kConstitution = 2;

TEST(StatPointCost, RisesByOneUpToNinetyThenByOddSteps) {
    // Above 90 the steps grow by 2: 1, 3, 5 and so on up to 19. The cost is therefore 90 plus the
    // square of the excess, so 95 costs 90 + 25 = 115 and 100 costs 90 + 100 = 190.
    const std::vector<std::pair<int16_t, int16_t>> cases{{20, 20}, {31, 31},  {90, 90},  {91, 91},
                                                         {92, 94}, {95, 115}, {99, 171}, {100, 190}};
    for (const auto& [value, cost] : cases) EXPECT_EQ(StatPointCost(value), cost) << "value " << value;
}

TEST(StatPool, StartsPrimeStatsAtNinetyAndTheRestAtThirtyOne) {
    StatPool pool(kAgility | kConstitution);
    // The starting values are already charged: 660 - 180 - 248 leaves the 232 points that the move
    // cases count from.
    EXPECT_EQ(pool.remaining(), 660 - 2 * 90 - 8 * 31);
    for (int i = 0; i < kStatCount; ++i) {
        EXPECT_EQ(pool.temp(i), i < 2 ? 90 : 31) << "stat " << i;
        // The floor differs from the starting value for the other stats: they start at 31 but can
        // be lowered to 20 to win points back, while a prime stat cannot go under its 90.
        EXPECT_EQ(pool.lowerLimit(i), i < 2 ? 90 : 20) << "stat " << i;
        EXPECT_EQ(pool.potential(i), 0);
    }
    pool.reset(700);
    EXPECT_EQ(pool.remaining(), 700 - 2 * 90 - 8 * 31);
}

// Each case starts from a fresh two-prime pool (Ag, Co prime; 232 points left) and makes the moves in order.
struct MoveCase {
    // Also becomes the test's name once spaces and punctuation are dropped, so two cases must
    // still differ after that; gtest refuses duplicate parameter names.
    const char* what;
    std::vector<std::pair<int, int16_t>> moves;  // stat index, asked value
    int16_t finalValue;                          // value of the last moved stat
    int16_t remaining;
};

// gtest prints a case by its description, and names it by the same words in CamelCase.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.what; }

// gtest accepts only letters, digits and underscores in a parameter name. Other characters are
// dropped and the next kept one is put in upper case: "90 to 91 costs 1" becomes "90To91Costs1".
std::string TestName(const char* words) {
    std::string name;
    bool upper = true;
    for (const char* c = words; *c; ++c) {
        // The cast is needed because std::isalnum is undefined for a negative char value.
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

class StatPoolMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(StatPoolMoves, ChangesTheRemainingPointsByTheCostDifference) {
    const MoveCase& c = GetParam();
    StatPool pool(kAgility | kConstitution);
    int16_t took = 0;
    // Only the last result is kept. Earlier moves just set up the pool, and a wrong charge in one
    // of them still shows in the remaining points.
    for (const auto& [stat, value] : c.moves) took = pool.setTemp(stat, value);
    EXPECT_EQ(took, c.finalValue);
    EXPECT_EQ(pool.temp(c.moves.back().first), c.finalValue);
    EXPECT_EQ(pool.remaining(), c.remaining);
}

// With 132 points left after the first raise, the other expectations follow from the costs. In the
// affordable-value case, 31 to 90 takes 59 and leaves 73; 90 to 98 costs 64 and 99 would cost 81,
// so it stops at 98. In the cut-back case, 31 to 98 costs 123 and leaves 9, which buys exactly 31
// to 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatPoolMoves,
    ::testing::Values(MoveCase{"other stat down to 20 returns 11", {{2, 20}}, 20, 232 + 11},
                      MoveCase{"other stat cannot go below 20", {{2, 5}}, 20, 232 + 11},
                      MoveCase{"prime stat held at 90", {{0, 50}}, 90, 232},
                      MoveCase{"90 to 91 costs 1", {{0, 91}}, 91, 231},
                      MoveCase{"99 to 100 costs 19", {{0, 99}, {0, 100}}, 100, 232 - 81 - 19},
                      MoveCase{"100 to 99 returns 19", {{0, 100}, {0, 99}}, 99, 232 - 100 + 19},
                      MoveCase{"50 straight to 95 costs 65", {{2, 50}, {2, 95}}, 95, 232 - 19 - 65},
                      MoveCase{"95 straight to 50 returns 65", {{2, 50}, {2, 95}, {2, 50}}, 50, 232 - 19},
                      MoveCase{"a raise past the pool stops at the highest affordable value",
                               {{0, 100}, {2, 90}, {1, 100}},
                               98,
                               232 - 100 - 59 - 64},
                      MoveCase{
                          "a cut-back leaves the points at or just above zero", {{0, 100}, {2, 100}, {3, 100}}, 40, 0}),
    [](const ::testing::TestParamInfo<MoveCase>& caseInfo) { return TestName(caseInfo.param.what); });

TEST(StatPool, OverspentPoolRefusesRaisesButAllowsLowering) {
    StatPool pool(0);
    pool.reset(300);  // ten stats at 31 cost 310
    ASSERT_EQ(pool.remaining(), -10);
    // A refused raise returns the unchanged value instead of failing, and charges nothing.
    EXPECT_EQ(pool.setTemp(4, 40), 31);
    EXPECT_EQ(pool.remaining(), -10);
    // Lowering is accepted even though the pool stays negative: 31 to 25 returns 6 points, so -10
    // becomes -4.
    EXPECT_EQ(pool.setTemp(4, 25), 25);
    EXPECT_EQ(pool.remaining(), -4);
}

TEST(StatPool, AChangedValueClearsThePotentialsAnUnchangedOneDoesNot) {
    StatPool pool(kAgility);
    pool.generatePotentials(PotentialMode::Fixed);
    ASSERT_TRUE(pool.potentialsGenerated());
    EXPECT_EQ(pool.potential(0), 96);  // 90 + 6
    EXPECT_EQ(pool.potential(1), 31 + 39);
    pool.setTemp(0, 50);  // held at 90: nothing changes
    EXPECT_TRUE(pool.potentialsGenerated());
    // One changed stat clears all ten potentials, including those of stats that were not touched.
    pool.setTemp(5, 32);
    EXPECT_FALSE(pool.potentialsGenerated());
    for (int i = 0; i < kStatCount; ++i) EXPECT_EQ(pool.potential(i), 0);
}

TEST(PotentialTable, BandEdges) {
    struct Case {
        int16_t temporary, base, die, dice, fixedAddition;
    };
    // The cases sit on both sides of a band's limits: 24 and 25 fall in different rows, as do 84
    // and 85, and 91 and 92. The base belongs to the row and can lie below the temporary value, as
    // 70 does for 74.
    const std::vector<Case> cases{{20, 20, 10, 8, 44}, {24, 20, 10, 8, 44}, {25, 30, 10, 7, 39}, {74, 70, 10, 3, 17},
                                  {84, 80, 10, 2, 11}, {85, 90, 10, 1, 6},  {91, 90, 10, 1, 6},  {92, 91, 9, 1, 5},
                                  {96, 95, 5, 1, 3},   {99, 98, 2, 1, 1},   {100, 99, 2, 1, 1}};
    for (const Case& c : cases) {
        const PotentialRow row = PotentialRowFor(c.temporary);
        EXPECT_EQ(row.base, c.base) << c.temporary;
        EXPECT_EQ(row.die, c.die) << c.temporary;
        EXPECT_EQ(row.dice, c.dice) << c.temporary;
        EXPECT_EQ(row.fixedAddition, c.fixedAddition) << c.temporary;
    }
}

TEST(GeneratePotential, FixedAddsTheTableAddition) {
    // The addition goes on the temporary value, not on the row's base: 74 + 17 = 91, where base 70
    // would give 87. The result is not capped at 100.
    const std::vector<std::pair<int16_t, int16_t>> cases{{20, 64}, {74, 91}, {85, 91}, {91, 97}, {99, 100}, {100, 101}};
    for (const auto& [temporary, potential] : cases)
        EXPECT_EQ(GeneratePotential(temporary, PotentialMode::Fixed), potential) << temporary;
}

TEST(GeneratePotential, RandomRollsTheTableDiceAndNeverFallsBelowTheTemporaryValue) {
    struct Case {
        int16_t temporary;
        std::vector<int16_t> rolls;
        int16_t potential;
    };
    // The dice are added to the row's base, then the temporary value acts as a floor. For 92 the
    // base is 91, so a 9 gives 100; for 100 the base is 99, so a 1 gives 100 and a 2 gives 101.
    const std::vector<Case> cases{
        {74, {1, 1, 1}, 74},   // 70 + 3 would be 73
        {74, {10, 9, 8}, 97},  //
        {20, {10, 10, 10, 10, 10, 10, 10, 10}, 100},
        {92, {9}, 100},
        {100, {1}, 100},
        {100, {2}, 101},
    };
    for (const Case& c : cases) {
        ScriptedDice dice;
        for (int16_t roll : c.rolls) dice.push(roll);
        ScopedDiceSource scoped(dice);
        EXPECT_EQ(GeneratePotential(c.temporary, PotentialMode::Random), c.potential) << c.temporary;
        // An empty queue shows that the rule rolled as many dice as the row asks for, not fewer.
        EXPECT_EQ(dice.remaining(), 0u) << c.temporary;
    }
}

TEST(GeneratePotential, RandomRollsTheDieOfTheTemporaryValuesRow) {
    ScriptedDice dice{10};  // too large for the nine-sided die of a temporary 92
    ScopedDiceSource scoped(dice);
    EXPECT_THROW(GeneratePotential(92, PotentialMode::Random), std::logic_error);
}

TEST(StatDice, TemporaryPointsAndAppearance) {
    {
        // Ten dice for each call, added to 600: ten ones give 610 and ten tens give 700. The inner
        // block ends this dice source before the loop below installs its own.
        ScriptedDice dice{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
        ScopedDiceSource scoped(dice);
        EXPECT_EQ(RollTempPoints(), 610);
        EXPECT_EQ(RollTempPoints(), 700);
    }
    struct Case {
        int16_t presence;
        std::vector<int16_t> rolls;
        int appearance;
    };
    // Five dice are added to the presence less 25, and the result is held between 1 and 100: 50 -
    // 25 + 25 = 50, 101 - 25 + 50 = 126 becomes 100, and 20 - 25 + 5 = 0 becomes 1.
    const std::vector<Case> cases{
        {50, {3, 4, 5, 6, 7}, 50}, {101, {10, 10, 10, 10, 10}, 100}, {20, {1, 1, 1, 1, 1}, 1}};
    for (const Case& c : cases) {
        ScriptedDice dice;
        for (int16_t roll : c.rolls) dice.push(roll);
        ScopedDiceSource scoped(dice);
        EXPECT_EQ(RollAppearance(c.presence), c.appearance) << c.presence;
    }
}

}  // namespace
}  // namespace varnholt::model
