/*
 * Tests how a roll is made and how tests replace its source. UniformRoll is run on real draws,
 * where only range and spread can be checked, while RollFromDraw gets fixed draws with exact
 * results. ScriptedDice then supplies known rolls through ScopedDiceSource.
 */
#include "model/dice.h"
#include "support/scripted_dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

TEST(UniformRoll, StaysInRangeAndReachesEveryFace) {
    struct Case {
        int16_t low, high;
    };
    // The last range has 65536 values, more than 16 bits can count as a signed difference.
    const Case cases[] = {{1, 1}, {1, 10}, {1, 100}, {-5, 5}, {0, 0}, {-32768, 32767}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int16_t roll = UniformRoll(c.low, c.high);
            ASSERT_GE(roll, c.low) << c.low << ".." << c.high;
            ASSERT_LE(roll, c.high) << c.low << ".." << c.high;
            seen.insert(roll);
        }
        // Small ranges must show every face; rolls in quick succession must not repeat one value.
        if (c.high - c.low < 20)
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.low << ".." << c.high;
        else
            EXPECT_GT(seen.size(), 50u) << c.low << ".." << c.high;
    }
}

// The draw is scaled by the number of faces: 0.95 * 10 = 9.5, floor 9, plus low 1 gives 10.
TEST(RollFromDraw, FloorOfScaledDrawKeptInsideRange) {
    struct Case {
        float r;
        int16_t low, high, expected;
    };
    // The largest float below 1.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    const Case cases[] = {
        {0.0f, 1, 10, 1},
        {0.0999f, 1, 10, 1},
        {0.1f, 1, 10, 2},
        {0.95f, 1, 10, 10},
        {belowOne, 1, 10, 10},
        {belowOne, 1, 100, 100},
        {belowOne, -32768, 32767, 32767},
        {1.0f, 1, 10, 10},  // a draw rounded up to 1 must not give 11
        {0.5f, -5, 5, 0},
        {0.0f, -32768, 32767, -32768},
        {0.75f, 7, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RollFromDraw(c.r, c.low, c.high), c.expected) << c.r << " in " << c.low << ".." << c.high;
}

TEST(ScriptedDice, HandsOutQueuedResultsAndRefusesSurprises) {
    // Both dice are declared before their guards and so outlive them.
    ScriptedDice outer{4};
    ScriptedDice inner{3, 7};
    {
        ScopedDiceSource useOuter(outer);
        {
            ScopedDiceSource useInner(inner);
            EXPECT_EQ(UniformRoll(1, 10), 3);
            EXPECT_EQ(UniformRoll(1, 10), 7);
            EXPECT_THROW(UniformRoll(1, 10), std::logic_error);  // queue empty
        }
        // The inner guard restored the outer source.
        EXPECT_EQ(UniformRoll(1, 10), 4);
    }
    // 11 does not fit 1 to 10, so the roll throws and the value stays queued.
    ScriptedDice outOfRange{11};
    ScopedDiceSource use(outOfRange);
    EXPECT_THROW(UniformRoll(1, 10), std::logic_error);
    EXPECT_EQ(outOfRange.remaining(), 1u);
}

}  // namespace
}  // namespace varnholt::model
