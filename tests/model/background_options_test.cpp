/*
 * Checks how background options are counted, priced and spent, and how a roll picks a row of the
 * special item and extra money tables. Most tests start from a character whose race grants a
 * chosen number of options, spend some, and compare BackgroundOptionsLeft with what should remain.
 * Rolls come from scripted dice, so each expected row is fixed. The last two tests spend first and
 * then enter the options again, since the way of entering decides whether the count and the bonus
 * lists are kept or reset.
 */
#include "model/background_options.h"

#include <gtest/gtest.h>

#include <string>

#include "model/dice.h"
#include "support/scripted_dice.h"

namespace varnholt::model {
namespace {

using varnholt::testing::ScriptedDice;

// The race's count has to be set before the Afresh entry, which copies it into
// BackgroundOptionsLeft.
Character characterWithOptions(int16_t bgOptions) {
    Character character;
    character.Race.BG_Options = bgOptions;
    EnterBackgroundOptions(character, BackgroundEntry::Afresh);
    return character;
}

// Walks each table with the roll the next row must start at, so a gap and an overlap both show up
// as a wrong Low.
TEST(BackgroundOptions, TablesCoverEveryRollOnceInOrder) {
    for (auto table : {SpecialItemTable(), ExtraMoneyTable()}) {
        int16_t expectedLow = 1;
        for (const OptionTableRow& row : table) {
            EXPECT_EQ(row.Low, expectedLow) << row.Text;
            EXPECT_LE(row.Low, row.High) << row.Text;
            // An item row that ends at 65 makes 66 the only valid start of the next.
            expectedLow = static_cast<int16_t>(row.High + 1);
        }
        // 101 here means that the last row ends at exactly 100.
        EXPECT_EQ(expectedLow, 101);
    }
    EXPECT_EQ(SpecialItemTable().size(), 15u);
    EXPECT_EQ(ExtraMoneyTable().size(), 17u);
}

TEST(BackgroundOptions, RollsLandOnTheirRows) {
    struct Case {
        bool items;
        int16_t roll;
        int row;
        std::string textStart;
    };
    // The rolls 65, 66 and 67 land on three neighbouring rows, so row 5 covers 66 alone; 1 and 100
    // test the ends of both tables.
    const Case cases[] = {
        {true, 1, 0, "Choice of the following: a +1 spell adder OR one special"},
        {true, 65, 4, "Choice of the following: a +1 spell adder OR one +10 magic item"},
        {true, 66, 5, "Choice of the following: a +3 spell adder OR a loyal domesticated"},
        {true, 67, 6, "Choice of the following: a Daily III spell item"},
        {true, 100, 14, "Choice of the following: a +3 spell adder OR a Daily VIII item"},
        {false, 1, 0, "1 gp"},
        {false, 97, 14, "125 gp"},
        {false, 98, 15, "150 gp"},
        {false, 100, 16, "200 gp"},
    };
    for (const Case& c : cases) {
        const auto table = c.items ? SpecialItemTable() : ExtraMoneyTable();
        ScriptedDice dice{c.roll};
        // Declared after the dice it refers to, so it is destroyed before them at the end of each
        // pass.
        ScopedDiceSource scope(dice);
        const int row = RollTableRow(table);
        // ASSERT rather than EXPECT, because the row is used as an index on the next line and a
        // wrong one could lie outside the table.
        ASSERT_EQ(row, c.row) << "roll " << c.roll;
        // rfind with position 0 can match only at the start, so 0 means that the text begins with
        // the expected words.
        EXPECT_EQ(std::string(table[static_cast<size_t>(row)].Text).rfind(c.textStart, 0), 0u) << "roll " << c.roll;
        // The script holds one roll; nothing remaining shows that it was used.
        EXPECT_EQ(dice.remaining(), 0u);
    }
    // Rolls just outside 1 to 100 give -1 instead of the nearest row.
    EXPECT_EQ(RowForRoll(ExtraMoneyTable(), 0), -1);
    EXPECT_EQ(RowForRoll(ExtraMoneyTable(), 101), -1);
}

TEST(BackgroundOptions, EachButtonChecksItsPriceAndNeverGoesBelowZero) {
    struct Case {
        BackgroundOption option;
        int16_t price;
    };
    const Case cases[] = {
        {BackgroundOption::SpecialItemsRoll, 1}, {BackgroundOption::SpecialItemsChoose, 2},
        {BackgroundOption::ExtraLanguages, 1},   {BackgroundOption::ExtraMoneyRoll, 1},
        {BackgroundOption::ExtraMoneyChoose, 2}, {BackgroundOption::ExtraStatGains, 1},
        {BackgroundOption::SpecialBonuses, 1},   {BackgroundOption::TalentsAndFlaws, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OptionPrice(c.option), c.price);
        // From 0 to 3 options left covers too few, just enough and more than enough for both
        // prices: at price 2, 1 left is refused and stays 1, while 3 left becomes 1.
        for (int16_t left = 0; left <= 3; ++left) {
            Character character = characterWithOptions(left);
            const bool expected = left >= c.price;
            EXPECT_EQ(CanSpend(character, OptionPrice(c.option)), expected) << "left " << left;
            EXPECT_EQ(Spend(character, OptionPrice(c.option)), expected) << "left " << left;
            EXPECT_EQ(character.BackgroundOptionsLeft, expected ? left - c.price : left);
        }
    }
    EXPECT_EQ(TablePrice(TableMode::Roll), 1);
    EXPECT_EQ(TablePrice(TableMode::Choose), 2);
    Character character = characterWithOptions(2);
    // A price of 0 is refused even though two options are left, so the result false does not
    // always mean too few options.
    EXPECT_FALSE(Spend(character, 0));
    EXPECT_EQ(character.BackgroundOptionsLeft, 2);
}

TEST(BackgroundOptions, ExtraLanguagesSpendsOneAndOffersTwentyRanks) {
    Character none = characterWithOptions(0);
    // A count other than 0 and 20 shows that a refused purchase leaves the ranks alone.
    none.LanguageRanksLeft = 3;
    EXPECT_FALSE(BeginExtraLanguages(none));
    EXPECT_EQ(none.LanguageRanksLeft, 3);
    EXPECT_EQ(none.BackgroundOptionsLeft, 0);

    Character one = characterWithOptions(1);
    EXPECT_TRUE(BeginExtraLanguages(one));
    EXPECT_EQ(one.LanguageRanksLeft, 20);
    EXPECT_EQ(one.BackgroundOptionsLeft, 0);
}

TEST(BackgroundOptions, DialogOptionsSpendOnlyWhenConfirmed) {
    Character character = characterWithOptions(2);
    // A cancelled dialog costs nothing, so the same two options are still there for the confirmed
    // call, which takes one.
    EXPECT_FALSE(SpendAfterDialog(character, false));
    EXPECT_EQ(character.BackgroundOptionsLeft, 2);
    EXPECT_TRUE(SpendAfterDialog(character, true));
    EXPECT_EQ(character.BackgroundOptionsLeft, 1);
}

// Previous from the name window and Next again must not hand out the options a second time.
TEST(BackgroundOptions, BackFromNameKeepsCountAndBonusLists) {
    Character character = characterWithOptions(4);
    // Leaves 1 of 4, so a count wrongly taken from the race again would show as 4.
    ASSERT_TRUE(Spend(character, 3));
    character.SpecialBonusCategories = {2};
    character.SpecialBonusSkills = {7};

    EnterBackgroundOptions(character, BackgroundEntry::BackFromName);
    EXPECT_EQ(character.BackgroundOptionsLeft, 1);
    EXPECT_EQ(character.SpecialBonusCategories, std::vector<int16_t>{2});
    EXPECT_EQ(character.SpecialBonusSkills, std::vector<int16_t>{7});
}

// Back to the adolescence window and Next again: the tables (and TempStats) are rebuilt there,
// so the options start again from the race's count with empty lists.
TEST(BackgroundOptions, ComingFromAdolescenceStartsAfresh) {
    Character character = characterWithOptions(4);
    // With every option spent, a later count of 4 can only come from the race.
    ASSERT_TRUE(Spend(character, 4));
    character.SpecialBonusCategories = {2};
    character.SpecialBonusSkills = {7};

    EnterBackgroundOptions(character, BackgroundEntry::Afresh);
    EXPECT_EQ(character.BackgroundOptionsLeft, 4);
    EXPECT_TRUE(character.SpecialBonusCategories.empty());
    EXPECT_TRUE(character.SpecialBonusSkills.empty());
}

}  // namespace
}  // namespace varnholt::model
