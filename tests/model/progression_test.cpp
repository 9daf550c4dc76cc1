/*
 * Checks how rank progressions, five numbers joined by colons, and rank costs, up to three numbers
 * joined by slashes, travel between text and values. Lenient parsers turn what they can't read
 * into 0, while the one-pass readers return an empty optional for malformed text and must
 * otherwise agree with the parsers. Parsed progressions feed the rank bonus, and parsed costs feed
 * scaling, formatting and the question whether a next rank can be bought. Each test runs a table
 * of cases, and the formatters are held to text that parses back to the same values.
 */
#include "model/progression.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnholt::model {
namespace {

// An unreadable field and an index outside 0 to 4 both give 0, so a result of 0 alone does not
// show that the text was well formed. A leading blank is skipped here, although the strict reader
// tested below refuses it.
TEST(ProgressionPart, FieldsBetweenColonsLastTakesTheRest) {
    struct Case {
        const char* text;
        int n;
        float expected;
    };
    const Case cases[] = {
        {"-15:3:2:1:0.5", 0, -15.0f},  {"-15:3:2:1:0.5", 1, 3.0f},
        {"-15:3:2:1:0.5", 4, 0.5f},    {"0:1.5:0.75:-2:1", 2, 0.75f},
        {"0:1.5:0.75:-2:1", 3, -2.0f}, {"1:2:3:4:5:6", 4, 5.0f},  // the fifth field is all the rest
        {"X:X:X:X:X", 0, 0.0f},        {"-15:3:2:1:0.5", 5, 0.0f},
        {"-15:3:2:1:0.5", -1, 0.0f},   {" 2:3:4:5:6", 0, 2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ProgressionPart(c.text, c.n), c.expected) << c.text << " " << c.n;
    const Progression parsed = ParseProgression("-25:2:1:0.5:0");
    EXPECT_EQ(parsed, (Progression{-25.0f, 2.0f, 1.0f, 0.5f, 0.0f}));
}

// The one-pass readers refuse what the checks refuse and read what the parsers read.
TEST(ReadStoredText, RefusesMalformedTextsAndReadsAsTheParsers) {
    // Strict and lenient reading differ on purpose: " 2:3:4:5:6" is refused here, while
    // ProgressionPart reads its first field as 2. Equality with the parser is therefore checked
    // only for texts the strict reader accepts.
    struct Case {
        const char* text;
        bool valid;
    };
    const Case progressions[] = {
        {"-15:3:2:1:0.5", true},  {"+2:0:.5:5.:-0", true}, {"0:0:0:0:0", true},   {"X:X:X:X:X", false},
        {"1:2:3:4", false},       {"1:2:3:4:5:6", false},  {" 2:3:4:5:6", false}, {"1::3:4:5", false},
        {"1.2.3:0:0:0:0", false}, {"--1:0:0:0:0", false},  {"", false},
    };
    for (const Case& c : progressions) {
        const std::optional<Progression> read = ReadProgressionText(c.text);
        ASSERT_EQ(read.has_value(), c.valid) << c.text;
        EXPECT_EQ(IsProgressionText(c.text), c.valid) << c.text;
        if (read) {
            EXPECT_EQ(*read, ParseProgression(c.text)) << c.text;
        }
    }
    // Each part must be bare digits that fit int16_t: 32767 passes and 32768 does not. Leading
    // zeros are allowed, but signs, fractions, empty parts and a fourth part are not.
    const Case costs[] = {
        {"4/4/4", true},  {"0", true},        {"2/5", true},  {"32767/1/1", true}, {"00012/3", true},
        {"32768", false}, {"1/2/3/4", false}, {"", false},    {"/", false},        {"1//2", false},
        {"+1", false},    {"-1", false},      {"1.5", false}, {"123456", false},   {"1/2/", false},
    };
    for (const Case& c : costs) {
        const std::optional<RankCostParts> read = ReadRankCostText(c.text);
        ASSERT_EQ(read.has_value(), c.valid) << c.text;
        EXPECT_EQ(IsRankCostText(c.text), c.valid) << c.text;
        if (read) {
            EXPECT_EQ(*read, ParseRankCost(c.text)) << c.text;
        }
    }
}

// Rank 0 yields the first field. Ranks 1 to 10, 11 to 20, 21 to 30 and those above 30 then add the
// second to fifth fields per rank. With -15:3:2:1:0.5, 25 ranks give 30 + 20 + 5 = 55. The sum is
// rounded up once at the end, not per rank: 32 ranks give 60 + 2 * 0.5 = 61, and 33 give 61.5,
// hence 62. Counts below 0 or above 9999 give 0.
TEST(RankBonus, BandsRoundedUpAndZeroOutsideTheRange) {
    struct Case {
        const char* progression;
        int16_t ranks, expected;
    };
    const Case cases[] = {
        {"-15:3:2:1:0.5", 0, -15},     {"-15:3:2:1:0.5", 1, 3},
        {"-15:3:2:1:0.5", 10, 30},     {"-15:3:2:1:0.5", 11, 32},
        {"-15:3:2:1:0.5", 20, 50},     {"-15:3:2:1:0.5", 25, 55},
        {"-15:3:2:1:0.5", 30, 60},     {"-15:3:2:1:0.5", 31, 61},
        {"-15:3:2:1:0.5", 32, 61},     {"-15:3:2:1:0.5", 33, 62},
        {"-15:3:2:1:0.5", 9999, 5045}, {"-15:3:2:1:0.5", 10000, 0},
        {"-15:3:2:1:0.5", -1, 0},      {"-15:3:2:1:0.5", std::numeric_limits<int16_t>::min(), 0},
        {"-15:2:1:0.5:0", 21, 31},     {"-15:2:1:0.5:0", 25, 33},
        {"-15:2:1:0.5:0", 30, 35},     {"-15:2:1:0.5:0", 40, 35},
        {"-25:2:1:0.5:0", 0, -25},     {"-25:2:1:0.5:0", 11, 21},
        {"-25:2:1:0.5:0", 21, 31},     {"-25:2:1:0.5:0", 10000, 0},
        {"0:-0.5:0:0:0", 3, -1},  // -1.5 rounds up, toward positive infinity
        {"0:0.1:0:0:0", 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankBonus(ParseProgression(c.progression), c.ranks), c.expected)
            << c.progression << " at " << c.ranks;
}

TEST(FormatProgression, ShortestPlainDecimalThatReadsBackTheSame) {
    struct Case {
        Progression values;
        const char* stored;
    };
    // Negative zero is written as plain "0", so its sign does not survive the text.
    const Case cases[] = {
        {{-15.0f, 3.0f, 2.0f, 1.0f, 0.5f}, "-15:3:2:1:0.5"},
        {{1.1f, 0.1f, -0.25f, 100.0f, 0.0f}, "1.1:0.1:-0.25:100:0"},
        {{0.001f, 12345.5f, -0.0f, 2.75f, -1.1f}, "0.001:12345.5:0:2.75:-1.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatProgression(c.values), c.stored);
        Progression back = ParseProgression(c.stored);
        for (size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], c.values[i] == 0.0f ? 0.0f : c.values[i]);
    }
    // Values with no short decimal still read back exactly, and never in exponent form.
    const Progression awkward{1.0f / 3.0f, 1e-5f, 3e7f, -2.0f / 7.0f, 0.3f};
    // 1e-5 and 3e7 are values that a general number format may print with an exponent. The comma
    // is searched for as well, because it could only come from a decimal comma.
    const std::string text = FormatProgression(awkward);
    EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    EXPECT_EQ(ParseProgression(text), awkward) << text;
    // The bytes C2 B7 are the UTF-8 form of the middle dot. The blank after each B7 also ends the
    // hex escape, which would otherwise swallow a following hex digit.
    EXPECT_EQ(DisplayProgression({-15.0f, 3.0f, 2.0f, 1.0f, 0.5f}),
              "-15 \xC2\xB7 3 \xC2\xB7 2 \xC2\xB7 1 \xC2\xB7 0.5");
}

TEST(RankCostPart, PartsBySlashesReadFromLeadingDigits) {
    struct Case {
        const char* text;
        int k;
        int16_t expected;
    };
    // Fractions are rounded rather than cut, with halves going to the even neighbour: "2.5" gives
    // 2 but "3.5" gives 4. A missing part, an empty part and an index outside 0 to 2 all read as
    // 0.
    const Case cases[] = {
        {"12", 0, 12},
        {"12", 1, 0},
        {"12", 2, 0},
        {"2/5", 0, 2},
        {"2/5", 1, 5},
        {"2/5", 2, 0},
        {"4/4/4", 2, 4},
        {"6/8/10", 1, 8},
        {"12/0", 1, 0},
        {"12/0/0", 2, 0},
        {"", 0, 0},
        {"/5", 0, 0},
        {"/5", 1, 5},
        {"4/4/4", 3, 0},
        {"4/4/4", -1, 0},
        {"1/2/3/4", 2, 3},  // the last part is all the rest, read
                            // up to its first non-digit
        {"7a", 0, 7},
        {"a", 0, 0},
        {"2.5", 0, 2},
        {"3.5", 0, 4},
        {" 9", 0, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(RankCostPart(c.text, c.k), c.expected) << c.text << " part " << c.k;
}

TEST(RankCost, MaxRanksScaleAndTextForms) {
    struct Case {
        const char* text;
        int maxRanks;
        int16_t factor;
        const char* scaled;
        const char* stored;
        const char* shortForm;
    };
    // The maximum follows the position of the last nonzero part, with a floor of 1, so "3/0/6"
    // allows 3 and an empty text 1. Scaled and short forms drop zero parts, which turns "3/0/6"
    // into "6/12" at factor 2 and loses the position of the 6. The stored form keeps all three
    // parts and so can be parsed back without loss.
    const Case cases[] = {
        {"12", 1, 4, "48", "12/0/0", "12"},         {"2/5", 2, 3, "6/15", "2/5/0", "2/5"},
        {"4/4/4", 3, 2, "8/8/8", "4/4/4", "4/4/4"}, {"10/10", 2, 2, "20/20", "10/10/0", "10/10"},
        {"12/0/0", 1, 2, "24", "12/0/0", "12"},     {"12/0", 1, 1, "12", "12/0/0", "12"},
        {"3/0/6", 3, 2, "6/12", "3/0/6", "3/6"},    {"", 1, 2, "0", "0/0/0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaxRanksPerStep(c.text), c.maxRanks) << c.text;
        EXPECT_EQ(MaxRanksPerStep(ParseRankCost(c.text)), c.maxRanks) << c.text;
        EXPECT_EQ(ScaleRankCost(c.text, c.factor), c.scaled) << c.text;
        EXPECT_EQ(FormatRankCost(ParseRankCost(c.text)), c.stored) << c.text;
        EXPECT_EQ(ShortRankCost(ParseRankCost(c.text)), c.shortForm) << c.text;
        EXPECT_EQ(ParseRankCost(FormatRankCost(ParseRankCost(c.text))), ParseRankCost(c.text)) << c.text;
    }
}

// The number of ranks already bought in the step is the index of the part that prices the next
// one. With "0/5" nothing is sold at 0 bought, yet the second part is for sale at 1, so a zero
// blocks only its own position.
TEST(RankIsForSale, AZeroOrAbsentPartIsNeverSold) {
    struct Case {
        const char* text;
        int16_t ranksNew;
        bool forSale;
    };
    const Case cases[] = {
        {"12", 0, true},     {"12", 1, false},     {"2/5", 1, true}, {"2/5", 2, false}, {"4/4/4", 2, true},
        {"4/4/4", 3, false}, {"4/4/4", -1, false}, {"", 0, false},   {"0", 0, false},   {"0/5", 0, false},
        {"0/5", 1, true},    {"12/0", 1, false},   {"-3", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RankIsForSale(c.text, c.ranksNew), c.forSale) << c.text << " after " << c.ranksNew;
        if (*c.text != '\0') {
            EXPECT_EQ(RankIsForSale(ParseRankCost(c.text), c.ranksNew), c.forSale) << c.text << " after " << c.ranksNew;
        }
    }
}

}  // namespace
}  // namespace varnholt::model
