/*
 * Tests the choice of a talent by degree and mode, from the pricing rules up to paying for it. The
 * free functions give the price, flaw type and permission for a pair of choices, and TalentChoice
 * builds on them: it takes a degree and a mode in either order, fills the talent and flaw by a
 * roll or a pick, and confirm charges the character. Every new choice of degree or mode can change
 * what is enabled, listed and shown, so many tests replay a sequence of choices and check the
 * state after it. Rolls come from scripted dice, the talent's first and the flaw's second.
 */
#include "model/talent_rules.h"

#include <gtest/gtest.h>

#include "model/dice.h"
#include "support/scripted_dice.h"
#include "support/talent_tables.h"

namespace varnholt::model {
namespace {

using varnholt::testing::SmallTalentTables;

using varnholt::testing::ScriptedDice;

// The values serve as table indexes, into Talents and Flaws as well as the case arrays below, so
// their order matters.
enum { Lesser, Minor, Major, Greater };
// The first three modes roll the talent and the last three let the user pick it. In both halves
// the order is flaw, no flaw, stronger flaw.
enum { RandomFlaw, RandomNoFlaw, RandomFlawPlus1, SelectedFlaw, SelectedNoFlaw, SelectedFlawPlus1 };

TEST(TalentRules, PricesPermissionsAndFlawTypesForEveryCombination) {
    struct Case {
        int degree;
        int16_t prices[6];
        // 0 means no flaw, and other values are the flaw's degree plus one. A plain flaw is one
        // degree below the talent, so Greater gives 3, a Major flaw; a Plus1 mode gives a flaw of
        // the talent's own degree.
        int flawTypes[6];
        bool enabled[6];
    };
    // From Minor up, prices rise by 1 with the degree. Lesser breaks the pattern: there is no
    // degree below it for a plain flaw, so those modes are priced 0 and disabled, and its
    // SelectedFlawPlus1 costs 1, not 0. In every row the disabled modes are the ones priced 0.
    const Case cases[] = {
        {Lesser, {0, 1, 0, 0, 2, 1}, {0, 0, 0, 0, 0, 1}, {false, true, false, false, true, true}},
        {Minor, {1, 2, 0, 2, 3, 1}, {1, 0, 0, 1, 0, 2}, {true, true, false, true, true, true}},
        {Major, {2, 3, 1, 3, 4, 2}, {2, 0, 3, 2, 0, 3}, {true, true, true, true, true, true}},
        {Greater, {3, 4, 2, 4, 5, 3}, {3, 0, 4, 3, 0, 4}, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        for (int mode = 0; mode < kModeCount; ++mode) {
            const int16_t price = c.prices[mode];
            SCOPED_TRACE(::testing::Message() << "degree " << c.degree << " mode " << mode);
            EXPECT_EQ(TalentPrice(c.degree, mode), price);
            EXPECT_EQ(FlawType(c.degree, mode), c.flawTypes[mode]);
            EXPECT_EQ(ModeEnabledFor(c.degree, mode), c.enabled[mode]);
            for (int16_t left = 0; left <= 5; ++left) {
                // A price of 0 marks a combination that cannot be had, not a free one, so it is
                // refused whatever number of options is left.
                EXPECT_EQ(TalentAllowed(c.degree, mode, left), price != 0 && price <= left) << "left " << left;
            }
        }
    }
    // With no degree chosen every mode is priced 0, which also makes it refused, even at 5
    // options.
    for (int mode = 0; mode < kModeCount; ++mode) {
        EXPECT_EQ(TalentPrice(kNoDegree, mode), 0);
        EXPECT_FALSE(TalentAllowed(kNoDegree, mode, 5));
    }
    EXPECT_EQ(TalentPrice(Greater, kNoMode), 0);
}

TEST(TalentRules, RollLookupTakesTheFirstListedRange) {
    // The ranges overlap on purpose: 45 fits both Low and High, and 100 fits both High and Never.
    // List order decides, so the last entry cannot be reached.
    const std::vector<TalentEntry> entries = {{1, 50, "Low"}, {40, 100, "High"}, {100, 100, "Never"}};
    EXPECT_EQ(FindTalentEntry(entries, 1), 0);
    EXPECT_EQ(FindTalentEntry(entries, 45), 0);
    EXPECT_EQ(FindTalentEntry(entries, 51), 1);
    EXPECT_EQ(FindTalentEntry(entries, 100), 1);
    // A roll outside every range gives -1, which callers must check before using it as an index.
    EXPECT_EQ(FindTalentEntry({{1, 10, "Ten"}}, 11), -1);
}

TEST(TalentChoice, DegreeChangeUnderAChosenModeFollowsTheEnablingRules) {
    struct Case {
        int firstDegree;
        int mode;
        int newDegree;
        bool modeKept;
        bool generateEnabled;
        const char* cost;
    };
    // A mode the new degree disables is cleared together with its cost; otherwise it stays and is
    // priced again. RandomFlaw goes from Major to Minor at cost 1, but to Lesser it is dropped.
    const Case cases[] = {
        {Major, RandomFlaw, Lesser, false, false, ""},         {Major, RandomFlawPlus1, Lesser, false, false, ""},
        {Major, SelectedFlaw, Lesser, false, false, ""},       {Major, RandomFlawPlus1, Minor, false, false, ""},
        {Major, RandomFlaw, Minor, true, true, "1"},           {Major, SelectedNoFlaw, Lesser, true, true, "2"},
        {Lesser, SelectedFlawPlus1, Greater, true, true, "3"}, {Minor, RandomNoFlaw, Greater, true, true, "4"},
        {Major, RandomFlawPlus1, Greater, true, true, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " to degree " << c.newDegree);
        TalentChoice choice(SmallTalentTables(), 4);
        choice.chooseDegree(c.firstDegree);
        choice.chooseMode(c.mode);
        // Makes sure the first combination was valid and affordable, so that a disabled state
        // afterwards comes from the degree change alone.
        ASSERT_TRUE(choice.generateEnabled());
        choice.chooseDegree(c.newDegree);
        EXPECT_EQ(choice.mode(), c.modeKept ? c.mode : kNoMode);
        EXPECT_EQ(choice.generateEnabled(), c.generateEnabled);
        EXPECT_EQ(choice.listVisible(), c.modeKept && IsSelectedMode(c.mode));
        EXPECT_EQ(choice.costText(), c.cost);
        for (int m = 0; m < kModeCount; ++m) EXPECT_EQ(choice.modeEnabled(m), ModeEnabledFor(c.newDegree, m));
        // A cleared mode charges nothing: OK does not pay the old combination's price.
        Character character;
        // 4 options cover every kept combination here, the dearest being Greater with RandomNoFlaw
        // at 4, so an unpaid result can only mean that the mode was cleared.
        character.BackgroundOptionsLeft = 4;
        EXPECT_EQ(choice.confirm(character) == TalentChoice::Outcome::Paid, c.modeKept);
    }
}

TEST(TalentChoice, SelectedModesListTheDegreesTalentsAndFollowDegreeChanges) {
    TalentChoice choice(SmallTalentTables(), 3);
    choice.chooseMode(SelectedNoFlaw);  // no degree yet: empty list, nothing to pay
    EXPECT_TRUE(choice.listVisible());
    EXPECT_TRUE(choice.listNames().empty());
    EXPECT_FALSE(choice.generateEnabled());
    EXPECT_EQ(choice.costText(), "");

    choice.chooseDegree(Minor);
    EXPECT_EQ(choice.listNames(), (std::vector<std::string>{"Quick Hands", "Night Eyes"}));
    EXPECT_EQ(choice.costText(), "3");
    choice.pickTalent(1);
    EXPECT_EQ(choice.talentText(), "Night Eyes");
    // Greater with SelectedNoFlaw costs 5 and only 3 options are left, yet the mode stays and the
    // list follows the degree. The old pick is dropped, because its line number belonged to the
    // Minor list.
    choice.chooseDegree(Greater);
    EXPECT_EQ(choice.listNames(), (std::vector<std::string>{"Storm Blood", "Far Sight"}));
    EXPECT_EQ(choice.talentText(), "");

    choice.chooseMode(RandomNoFlaw);
    EXPECT_FALSE(choice.listVisible());
}

TEST(TalentChoice, GenerateRollsWhatTheModeSays) {
    struct Case {
        int degree;
        int mode;
        std::vector<int16_t> rolls;
        const char* talent;
        const char* flaw;
    };
    // A selected mode rolls no talent, so its text stays empty until a pick and the first queued
    // number is the flaw's. Major with SelectedFlaw uses 99 on the Minor flaws and gets Limp.
    const Case cases[] = {
        {Minor, RandomFlaw, {70, 5}, "Night Eyes", "Stammer"},  // flaw one degree lower
        {Minor, RandomNoFlaw, {10}, "Quick Hands", ""},         // a single roll, no flaw
        {Greater, RandomFlawPlus1, {50, 90}, "Storm Blood", "Cursed"},
        {Lesser, SelectedFlawPlus1, {40}, "", "Stammer"},  // talent picked, Lesser flaw
        {Major, SelectedFlaw, {99}, "", "Limp"},
        {Major, SelectedNoFlaw, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "degree " << c.degree << " mode " << c.mode);
        ScriptedDice dice;
        for (int16_t roll : c.rolls) dice.push(roll);
        ScopedDiceSource scope(dice);
        TalentChoice choice(SmallTalentTables(), 5);
        choice.chooseDegree(c.degree);
        choice.chooseMode(c.mode);
        choice.generate();
        EXPECT_EQ(choice.talentText(), c.talent);
        EXPECT_EQ(choice.flawText(), c.flaw);
        // Leftover numbers would mean that a roll was skipped, for example a flaw that was not
        // looked up.
        EXPECT_EQ(dice.remaining(), 0u);
    }
    // Rules data with a gap (the validator refuses it): no flaw covers 91, the box stays as it was.
    TalentTables gap = SmallTalentTables();
    gap.Flaws[Greater] = {{1, 90, "Cursed"}};
    // 51 finds the talent; 91 is still used up although no flaw matches it.
    ScriptedDice dice{51, 91};
    ScopedDiceSource scope(dice);
    TalentChoice choice(gap, 5);
    choice.chooseDegree(Greater);
    choice.chooseMode(RandomFlawPlus1);
    choice.generate();
    EXPECT_EQ(choice.talentText(), "Far Sight");
    EXPECT_EQ(choice.flawText(), "");
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(TalentChoice, GenerateAgainReplacesTheResults) {
    // Two pairs of talent and flaw: 10 and 20 for the first generate, 80 and 30 for the second.
    // The flaw is Major, one degree below Greater.
    ScriptedDice dice{10, 20, 80, 30};
    ScopedDiceSource scope(dice);
    TalentChoice choice(SmallTalentTables(), 5);
    choice.chooseDegree(Greater);
    choice.chooseMode(RandomFlaw);
    choice.generate();
    EXPECT_EQ(choice.talentText(), "Storm Blood");
    choice.generate();
    EXPECT_EQ(choice.talentText(), "Far Sight");
    EXPECT_EQ(choice.flawText(), "Dread of Water");
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(TalentChoice, GreaterSelectedWithNoFlawAtFourOptions) {
    Character character;
    character.BackgroundOptionsLeft = 4;

    // The price of 5 exceeds the 4 options. Choosing the degree first means the mode is judged
    // against a known price, and the choice leaves no cost and nothing to confirm.
    TalentChoice degreeFirst(SmallTalentTables(), 4);
    degreeFirst.chooseDegree(Greater);
    degreeFirst.chooseMode(SelectedNoFlaw);
    EXPECT_FALSE(degreeFirst.generateEnabled());
    EXPECT_EQ(degreeFirst.costText(), "");
    EXPECT_EQ(degreeFirst.confirm(character), TalentChoice::Outcome::Nothing);

    // In the other order the mode is taken while there is no price yet, and the later degree does
    // not remove it. The cost of 5 is shown, but generating stays disabled and confirm refuses
    // without charging.
    TalentChoice modeFirst(SmallTalentTables(), 4);
    modeFirst.chooseMode(SelectedNoFlaw);
    modeFirst.chooseDegree(Greater);
    EXPECT_FALSE(modeFirst.generateEnabled());
    EXPECT_EQ(modeFirst.costText(), "5");
    EXPECT_EQ(modeFirst.confirm(character), TalentChoice::Outcome::NotEnoughOptions);
    EXPECT_EQ(character.BackgroundOptionsLeft, 4);
}

// Whatever puts a talent or flaw into its box, a roll or a pick, also shows what it does; a new
// degree or mode clears both.
TEST(TalentChoice, TheShownTalentAndFlawComeWithTheirEffects) {
    // A changed copy gives the entries distinct descriptions, so an effect taken from the wrong
    // line or degree would be noticed.
    TalentTables tables = SmallTalentTables();
    tables.Talents[Minor][0].Description = "+10 to Sleight of Hand.";
    tables.Talents[Minor][1].Description = "Sees in the dark.";
    tables.Talents[Greater][1].Description = "Sees far.";
    tables.Flaws[Lesser][0].Description = "-5 to Public Speaking.";
    // 70 hits the second Minor talent and 5 the first Lesser flaw, the two entries described
    // above.
    ScriptedDice dice{70, 5};
    ScopedDiceSource scope(dice);

    TalentChoice choice(tables, 5);
    choice.chooseDegree(Minor);
    choice.chooseMode(RandomFlaw);
    EXPECT_EQ(choice.talentEffect(), "");
    choice.generate();
    EXPECT_EQ(choice.talentEffect(), "Sees in the dark.");
    EXPECT_EQ(choice.flawEffect(), "-5 to Public Speaking.");

    choice.chooseMode(SelectedNoFlaw);
    EXPECT_EQ(choice.talentEffect(), "");
    EXPECT_EQ(choice.flawEffect(), "");
    choice.pickTalent(0);
    EXPECT_EQ(choice.talentEffect(), "+10 to Sleight of Hand.");
    choice.chooseDegree(Greater);  // the list now holds the Greater talents
    EXPECT_EQ(choice.talentEffect(), "");
    choice.pickTalent(1);
    EXPECT_EQ(choice.talentText(), "Far Sight");
    EXPECT_EQ(choice.talentEffect(), "Sees far.");
    // The Greater list has two entries, so index 2 is out of range; it is ignored instead of
    // clearing the earlier pick.
    choice.pickTalent(2);  // no such line: the pick stays
    EXPECT_EQ(choice.talentEffect(), "Sees far.");
}

TEST(TalentChoice, ConfirmPaysTheShownPriceWithoutAGenerate) {
    Character character;
    character.BackgroundOptionsLeft = 5;
    TalentChoice choice(SmallTalentTables(), 5);
    EXPECT_EQ(choice.confirm(character), TalentChoice::Outcome::Nothing);  // nothing chosen yet
    choice.chooseDegree(Major);
    choice.chooseMode(SelectedFlawPlus1);
    EXPECT_EQ(choice.confirm(character), TalentChoice::Outcome::Paid);
    // Major with SelectedFlawPlus1 costs 2, so 5 options become 3. Payment depends on the
    // combination, not on a talent having been picked or rolled.
    EXPECT_EQ(character.BackgroundOptionsLeft, 3);
    EXPECT_TRUE(character.Traits.empty());  // nothing was shown, so nothing is kept
}

// OK keeps the talent and the flaw shown, each with its degree and effect.
TEST(TalentChoice, ConfirmKeepsTheTalentAndFlawShown) {
    // 30 falls on the first Minor talent and 40 on the Lesser flaw.
    ScriptedDice dice{30, 40};
    ScopedDiceSource scope(dice);
    Character character;
    character.BackgroundOptionsLeft = 5;
    TalentChoice choice(SmallTalentTables(), 5);
    choice.chooseDegree(Minor);
    choice.chooseMode(RandomFlaw);  // a Minor talent comes with a Lesser flaw
    choice.generate();
    ASSERT_EQ(choice.confirm(character), TalentChoice::Outcome::Paid);
    // Stops the test here if an entry is missing, since the lines below index the vector. The
    // talent is stored first and the flaw second.
    ASSERT_EQ(character.Traits.size(), 2u);
    EXPECT_FALSE(character.Traits[0].Flaw);
    EXPECT_EQ(character.Traits[0].Name, "Quick Hands");
    EXPECT_EQ(character.Traits[0].Degree, "Minor");
    EXPECT_EQ(character.Traits[0].Effect, "+10 to Sleight of Hand.");
    EXPECT_TRUE(character.Traits[1].Flaw);
    EXPECT_EQ(character.Traits[1].Name, "Stammer");
    EXPECT_EQ(character.Traits[1].Degree, "Lesser");
}

}  // namespace
}  // namespace varnholt::model
