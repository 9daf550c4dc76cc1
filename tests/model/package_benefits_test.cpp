// The benefits of a training package: the money roll, bonus ranks with the ten-rank limit, the
// categories of the choice codes, the sharing of a choice's skill ranks, and the special items.

#include "model/package_benefits.h"

#include <gtest/gtest.h>

#include "model/dice.h"
#include "model/progression.h"
#include "support/scripted_dice.h"
#include "support/scripted_names.h"
#include "support/skill_records.h"

namespace varnholt::model {
namespace {

using varnholt::testing::InCategory;
using varnholt::testing::kSkillProgression;
using varnholt::testing::ScriptedDice;

using varnholt::testing::ScriptedSkillNames;

// Each row gives a text, the dice fed to it in order and the total expected. The open-ended rows
// show the roll being added up: 10 + 10 + 3 = 23, because each 10 on a ten-sided die earns another
// roll and the 3 ends the run.
TEST(MoneyRoll, RollsEachKindOfText) {
    struct Case {
        const char* text;
        std::initializer_list<int16_t> rolls;
        int32_t amount;
    };
    const Case cases[] = {
        {"40-", {40}, 40},              // 1 to N, N itself included
        {"40-", {1}, 1},                //
        {"2.5-", {2}, 2},               // N rounded half to even
        {"10OE", {10, 10, 3}, 23},      // open-ended ten-sided
        {"10OE", {9}, 9},               //
        {"100OE", {96, 100, 40}, 236},  // open-ended percentile: 96 and above roll again
        {"100OE", {95}, 95},            //
        {"50xx", {97, 1}, 98},          // any number but 10 is percentile
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<MoneyRule> rule = ParseMoney(c.text);
        ASSERT_TRUE(rule.has_value());
        // The script is declared before the source that uses it, so it is destroyed after it. Each
        // pass installs its own script and no dice carry over to the next case.
        ScriptedDice dice(c.rolls);
        ScopedDiceSource source(dice);
        EXPECT_EQ(RollMoney(*rule), c.amount);
        // An empty script proves that the roll stopped where it should. A right total with dice
        // left over would mean that a follow-up roll was missed.
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

// With the case above that accepts 40, this fixes the upper end of the range: 40 is a valid roll
// and 41 is not.
TEST(MoneyRoll, UniformRollStaysWithinN) {
    ScriptedDice dice{41};
    ScopedDiceSource source(dice);
    EXPECT_THROW(RollMoney(*ParseMoney("40-")), std::logic_error);  // 41 is outside 1..40
}

TEST(MoneyRoll, NoMoneyAndTextsThatDoNotParse) {
    // Zero is a valid text with a rule of its own, unlike a text that fails to parse. Its roll
    // gives 0 with no scripted dice set up in this test.
    const std::optional<MoneyRule> none = ParseMoney("0-");
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->kind, MoneyRule::Kind::None);
    EXPECT_EQ(RollMoney(*none), 0);
    // Near misses of the valid forms: no number, a number that rounds to zero (0.4), a negative
    // one, one above 32767, a missing suffix and a blank inside the number. A caller must check
    // the optional before using the rule.
    for (const char* text : {"", "-", "x-", "0.4-", "-5-", "40000-", "10", "OE", "xxOE", "1 0OE"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseMoney(text).has_value());
    }
    EXPECT_EQ(MoneyText(23), "Extra money from your training package: 23 coins");
    EXPECT_EQ(MoneyText(1), "Extra money from your training package: 1 coin");
}

// A small character: categories 22, 23, 30 and the weapon categories 51 to 57 (in table
// order, 23 missing on request); in category 30 Alertness (2 ranks), Riding (9), Climbing (10),
// the template Lore (1 rank) with its variant Lore (Hills) at 4.
Character SmallCharacter(bool withFistcraft = true) {
    Character character;
    // Every category with the skill progression, the rank bonus of no ranks on them.
    for (const int32_t id : {22, 23, 30, 51, 52, 53, 54, 55, 56, 57}) {
        // The flag leaves out 22 as well as 23, so code 9999 is left with the weapon categories
        // alone.
        if (!withFistcraft && (id == 22 || id == 23)) continue;
        character.Categories.push_back({.IDSkillCat = id,
                                        .Group = "Group " + std::to_string(id),
                                        .Category = "-",
                                        .ProgCategory = kSkillProgression,
                                        .ProgSkill = kSkillProgression,
                                        .BonusRank = RankBonus(kSkillProgression, 0)});
    }
    // Category 30 is present whatever the flag says, so this lookup needs no check.
    const SkillCategory category30 = character.Categories[static_cast<size_t>(FindCategoryIndex(character, 30))];
    // The order here fixes the skill indices that the tests below use: 0 Alertness, 1 Riding, 2
    // Climbing, 3 the Lore template, 4 Lore (Hills). Both Lore entries share id 26 and differ only
    // in the qualifier, so an id alone does not pick out one skill.
    const struct {
        int32_t id;
        const char* name;
        const char* qualifier;
        int16_t ranks;
    } skills[] = {{42, "Alertness", kNotMultiple, 2},
                  {5, "Riding", kNotMultiple, 9},
                  {7, "Climbing", kNotMultiple, 10},
                  {26, "Lore", "", 1},
                  {26, "Lore", "Hills", 4}};
    // RanksNew starts at 1 rather than 0, so a test can see that bonus ranks neither add to it nor
    // clear it.
    for (const auto& [id, name, qualifier, ranks] : skills)
        character.Skills.push_back(InCategory(
            {.IDSkill = id, .Name = name, .Qualifier = qualifier, .RanksCurrent = ranks, .RanksNew = 1}, category30));
    // Deliberately not in ascending order: the first three places differ from their digits, so a
    // test can tell a place in the order from the weapon digit stored there.
    character.WeaponOrder = "3124567";
    return character;
}

// The id must be in the table, since the index found is used without a check.
int16_t CategoryRanks(const Character& character, int32_t id) {
    return character.Categories[static_cast<size_t>(FindCategoryIndex(character, id))].RanksCurrent;
}

TEST(BonusRanks, DirectRanksKeepTheTenRankLimitAndChoicesAreReturned) {
    Character character = SmallCharacter();
    // One category just below the limit and one on it. The limit looks at the ranks held before
    // the award, so 9 + 3 gives 12 while 10 stays 10.
    character.Categories[static_cast<size_t>(FindCategoryIndex(character, 51))].RanksCurrent = 9;
    character.Categories[static_cast<size_t>(FindCategoryIndex(character, 52))].RanksCurrent = 10;
    // The columns are category or skill, id, ranks, then how many skills may be chosen and how
    // many ranks they share. The two rows with the last columns filled come back as choices, even
    // the one for the plain category 30.
    const std::vector<BonusRankRow> rows = {
        {false, 26, 9, 0, 0},   // Lore: template 1 -> 10, variant 4 -> 13
        {false, 5, 3, 0, 0},    // Riding 9 -> 12
        {false, 7, 3, 0, 0},    // Climbing holds 10: none
        {false, 999, 3, 0, 0},  // no such skill: nothing
        {true, 51, 3, 0, 0},    // 9 -> 12
        {true, 52, 3, 0, 0},    // 10: none
        {true, 9998, 1, 2, 3},  // choices, in row order
        {true, 30, 2, 1, 1},
    };
    const std::vector<BonusChoice> choices = GiveDirectBonusRanks(character, rows);
    // A single row for id 26 raises the template and its variant alike, each from its own ranks: 1
    // + 9 = 10 and 4 + 9 = 13.
    EXPECT_EQ(character.Skills[3].RanksCurrent, 10);
    EXPECT_EQ(character.Skills[4].RanksCurrent, 13);
    EXPECT_EQ(character.Skills[1].RanksCurrent, 12);
    EXPECT_EQ(character.Skills[2].RanksCurrent, 10);
    EXPECT_EQ(character.Skills[0].RanksCurrent, 2);
    // The stored rank bonus must follow the ranks for raised and unraised skills alike.
    for (const Skill& skill : character.Skills) {
        EXPECT_EQ(skill.BonusRank, RankBonus(skill.ProgSkill, skill.RanksCurrent)) << skill.Name;
        EXPECT_EQ(skill.RanksNew, 1) << "bonus ranks are no purchase";
    }
    EXPECT_EQ(CategoryRanks(character, 51), 12);
    EXPECT_EQ(CategoryRanks(character, 52), 10);
    const SkillCategory& raised = character.Categories[static_cast<size_t>(FindCategoryIndex(character, 51))];
    EXPECT_EQ(raised.BonusRank, RankBonus(raised.ProgCategory, 12));
    // The unknown skill 999 is dropped and does not turn up as a choice.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].IDRelevant, 9998);
    EXPECT_EQ(choices[0].NumSkillChoices, 2);
    EXPECT_EQ(choices[0].NumSkillBonusRanks, 3);
    EXPECT_EQ(choices[1].IDRelevant, 30);
}

// Turns table indices into ids and keeps their order, so the expectations below check the order of
// the candidates as well as which they are.
std::vector<int32_t> CandidateIds(const Character& character, const ChoiceCategory& choice) {
    std::vector<int32_t> ids;
    for (int c : choice.candidates) ids.push_back(character.Categories[static_cast<size_t>(c)].IDSkillCat);
    return ids;
}

TEST(ChoiceCodes, PickCodesOfferTheirCategoriesInTableOrder) {
    const Character character = SmallCharacter();
    struct Case {
        int32_t code;
        std::vector<int32_t> ids;
    };
    // The first two codes split the weapon categories between them except 55, which only the two
    // wider codes offer. Code 9999 is 9998 with 22 and 23 added.
    const Case cases[] = {
        {8880, {54, 57}},
        {8881, {51, 52, 53, 56}},
        {9998, {51, 52, 53, 54, 55, 56, 57}},
        {9999, {22, 23, 51, 52, 53, 54, 55, 56, 57}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ChoiceCategory choice = ResolveChoiceCategory(character, c.code);
        EXPECT_TRUE(choice.pick);
        EXPECT_EQ(CandidateIds(character, choice), c.ids);
    }
    // A table without the candidates gives an empty pick, which the dialog skips.
    const Character bare = SmallCharacter(false);
    // Categories absent from the table are left out and the others are still offered.
    EXPECT_EQ(CandidateIds(bare, ResolveChoiceCategory(bare, 9999)),
              (std::vector<int32_t>{51, 52, 53, 54, 55, 56, 57}));
    // With no categories at all the result still counts as a pick, so a caller has to test the
    // candidates for emptiness too.
    Character none;
    const ChoiceCategory empty = ResolveChoiceCategory(none, 8880);
    EXPECT_TRUE(empty.pick);
    EXPECT_TRUE(empty.candidates.empty());
}

TEST(ChoiceCodes, WeaponOrderAndPlainCategories) {
    Character character = SmallCharacter();  // WeaponOrder 3124567
    struct Case {
        int32_t code;
        int32_t id;  // 0: no category
    };
    // The last digit of 9991 to 9997 is a place in the weapon order, and the digit found there
    // plus 50 is the category. For 9991 the first digit is 3, giving 53; for 9992 the second is 1,
    // giving 51. Other ids stand for themselves, and 77 is not in the table.
    const Case cases[] = {{9991, 53}, {9992, 51}, {9993, 52}, {9994, 54}, {9997, 57}, {30, 30}, {77, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ChoiceCategory choice = ResolveChoiceCategory(character, c.code);
        EXPECT_FALSE(choice.pick);
        if (c.id == 0) {
            EXPECT_EQ(choice.category, -1);
        } else {
            ASSERT_GE(choice.category, 0);
            EXPECT_EQ(character.Categories[static_cast<size_t>(choice.category)].IDSkillCat, c.id);
        }
    }
    // This function returns a category id, with 0 for none, whereas ResolveChoiceCategory returns
    // a table index, with -1 for none. Here 9997 needs a seventh digit, and 9996 finds an 8 in
    // sixth place.
    EXPECT_EQ(WeaponOrderCategory("1234", 9997), 0);     // too short
    EXPECT_EQ(WeaponOrderCategory("1234589", 9996), 0);  // not a weapon digit
    character.WeaponOrder.clear();
    EXPECT_EQ(ResolveChoiceCategory(character, 9991).category, -1);
    EXPECT_EQ(SelectCategoryPrompt(2), "Select a category to be increased 2 ranks due to your training package.");
    EXPECT_EQ(SelectCategoryPrompt(1), "Select a category to be increased 1 rank due to your training package.");
    // With no ranks for the category itself the wording changes, since only its skills gain.
    EXPECT_EQ(SelectCategoryPrompt(0), "Select a category whose skills gain ranks due to your training package.");
}

TEST(BonusSkillLine, LayoutWithRanksAtColumn33AndYAtTen) {
    // Six letters and 27 blanks put the figure at column 33, counted from 0. The line is padded to
    // the column where the limit mark would stand.
    EXPECT_EQ(BonusSkillLine("Riding", 9), std::string("Riding") + std::string(27, ' ') + "9    ");  // blanks to 38
    const std::string ten = BonusSkillLine("Riding", 10);
    EXPECT_EQ(ten, std::string("Riding") + std::string(27, ' ') + "10   Y");
    // A longer name is cut to 30 characters, which keeps three blanks before the ranks and the
    // columns aligned.
    EXPECT_EQ(BonusSkillLine("A name of thirty-two characters!", 3), "A name of thirty-two character   3    ");
    // The qualifier has three cases: the not-multiple marker shows the bare name, an empty one
    // marks a template with a star, and any other text is a variant shown in brackets.
    Skill skill{.Name = "Lore", .Qualifier = kNotMultiple};
    EXPECT_EQ(BonusSkillName(skill), "Lore");
    skill.Qualifier = "";
    EXPECT_EQ(BonusSkillName(skill), "Lore *");
    skill.Qualifier = "Hills";
    EXPECT_EQ(BonusSkillName(skill), "Lore (Hills)");
}

// Finds a line by its skill index, because a line's position need not equal that index. The -1 for
// a missing skill is also what plus returns for a refusal, so a failed lookup could look like one.
int LineOf(const BonusSkillAllocation& allocation, int skill) {
    for (size_t i = 0; i < allocation.lines().size(); ++i)
        if (allocation.lines()[i].skill == skill) return static_cast<int>(i);
    return -1;
}

TEST(BonusSkillAllocation, TwoChoicesShareThreeRanks) {
    Character character = SmallCharacter();
    ScriptedSkillNames names;
    // The choice reads: category 30, 2 ranks for the category, at most 2 skills, 3 ranks to share
    // among them.
    BonusSkillAllocation allocation(character, {30, 2, 2, 3}, FindCategoryIndex(character, 30));
    EXPECT_EQ(CategoryRanks(character, 30), 2);  // the category's ranks are given at once
    ASSERT_EQ(allocation.lines().size(), 5u);
    const int alertness = LineOf(allocation, 0), riding = LineOf(allocation, 1), lore = LineOf(allocation, 4);
    EXPECT_EQ(allocation.plus(alertness, names), alertness);
    EXPECT_EQ(allocation.plus(lore, names), lore);
    EXPECT_EQ(allocation.skillsChosen(), 2);
    EXPECT_EQ(allocation.ranksLeft(), 1);
    // One rank is still left here, so it is the limit on skills that refuses, not the ranks.
    EXPECT_EQ(allocation.plus(riding, names), -1) << "a third skill is refused";
    EXPECT_FALSE(allocation.minus(riding)) << "ranks held cannot be taken away";
    EXPECT_TRUE(allocation.minus(lore));  // back to its own ranks: the choice is free again
    EXPECT_EQ(allocation.skillsChosen(), 1);
    EXPECT_EQ(allocation.ranksLeft(), 2);
    // This limit is stricter than for direct ranks: a shared rank may bring a skill to 10 but
    // never beyond, while a direct award may take 9 to 12.
    EXPECT_EQ(allocation.plus(riding, names), riding);  // 9 -> 10
    EXPECT_EQ(allocation.lines()[static_cast<size_t>(riding)].text.back(), 'Y');
    EXPECT_EQ(allocation.plus(riding, names), -1) << "not past 10";
    // Adding to a skill already chosen uses up a rank but no further choice, so it works with both
    // choices taken.
    EXPECT_EQ(allocation.plus(alertness, names), alertness);  // already chosen: 2 in one, 1 in the other
    EXPECT_EQ(allocation.ranksLeft(), 0);
    EXPECT_EQ(allocation.plus(alertness, names), -1) << "no ranks left";
    // The skill ranks exist only in the allocation until apply, unlike the category's ranks, which
    // the constructor has already written.
    EXPECT_EQ(character.Skills[0].RanksCurrent, 2) << "nothing written before OK";
    allocation.apply();
    EXPECT_EQ(character.Skills[0].RanksCurrent, 4);
    EXPECT_EQ(character.Skills[0].BonusRank, RankBonus(character.Skills[0].ProgSkill, 4));
    EXPECT_EQ(character.Skills[1].RanksCurrent, 10);
    // Lore gained a rank and lost it again, so apply leaves it at its own 4.
    EXPECT_EQ(character.Skills[4].RanksCurrent, 4);
    EXPECT_EQ(character.Skills[0].RanksNew, 1);
    EXPECT_TRUE(names.asked.empty());
}

TEST(BonusSkillAllocation, TemplateLineNamesANewOrAnExistingVariant) {
    Character character = SmallCharacter();
    ScriptedSkillNames names;
    names.answers = {"", "Marshes", "Hills"};
    // No ranks for the category this time. The three answers serve the next three prompts in turn:
    // an empty one, a new variant and an existing one.
    BonusSkillAllocation allocation(character, {30, 0, 2, 3}, FindCategoryIndex(character, 30));
    const int templateLine = LineOf(allocation, 3);
    EXPECT_EQ(allocation.plus(templateLine, names), -1) << "an empty answer does nothing";
    EXPECT_EQ(character.Skills.size(), 5u);

    // The new variant joins the character's skills at once, before apply. Its line is added at the
    // end, so templateLine stays valid.
    const int marshes = allocation.plus(templateLine, names);
    ASSERT_EQ(character.Skills.size(), 6u);
    EXPECT_EQ(character.Skills[5].Qualifier, "Marshes");
    ASSERT_EQ(marshes, 5);
    EXPECT_EQ(allocation.lines()[5].skill, 5);
    EXPECT_EQ(allocation.lines()[5].ranksShown, 2);  // the template's 1 plus this rank
    EXPECT_EQ(allocation.lines()[5].text, BonusSkillLine("Lore (Marshes)", 2));
    EXPECT_EQ(names.asked.back(), "You must select a specific skill for Lore. | Enter Specific Skill | ");

    // An existing variant takes the rank on its own line, from its own 4 ranks.
    const int hills = allocation.plus(templateLine, names);
    // Naming a variant that exists redirects the rank to that variant's line, giving 4 + 1 = 5
    // with no duplicate skill or line.
    EXPECT_EQ(hills, LineOf(allocation, 4));
    EXPECT_EQ(allocation.lines()[static_cast<size_t>(hills)].ranksShown, 5);
    EXPECT_EQ(allocation.lines().size(), 6u);
    EXPECT_EQ(character.Skills.size(), 6u);
    EXPECT_EQ(allocation.skillsChosen(), 2);

    // Both choices taken: a further new variant is refused before it is made.
    names.answers = {"Coasts"};
    // One of the three ranks is still left, so the refusal comes from the two choices. It must
    // come before the skill is created, or an unused variant would stay on the character.
    EXPECT_EQ(allocation.plus(templateLine, names), -1);
    EXPECT_EQ(character.Skills.size(), 6u);
    allocation.apply();
    // The template only leads to its variants: its own ranks stay at 1 although both ranks were
    // given through its line.
    EXPECT_EQ(character.Skills[3].RanksCurrent, 1);
    EXPECT_EQ(character.Skills[4].RanksCurrent, 5);
    EXPECT_EQ(character.Skills[5].RanksCurrent, 2);
}

TEST(SpecialItems, HalvingChanceAndTheLastRowAlwaysGained) {
    const std::vector<SpecialItemRow> rows = {{"Mule", 30}, {"Letter", 25}, {"Gear", 100}};
    struct Case {
        std::initializer_list<int16_t> rolls;
        std::vector<std::string> items;
    };
    // An item is gained when its chance plus the roll is above 100, and a gain halves the chance
    // of the next row. With 71 the Mule is gained (30 + 71 = 101) and the Letter falls from 25 to
    // 12.5; with 70 it is missed and the Letter keeps 25. Sums ending in a half round to the even
    // number.
    const Case cases[] = {
        {{71, 89}, {"Mule", "Letter", "Gear"}},  // 12.5 + 89 = 101.5 -> 102
        {{71, 88}, {"Mule", "Gear"}},            // 12.5 + 88 = 100.5 -> 100, not above
        {{70, 76}, {"Letter", "Gear"}},          // 30 + 70 = 100, not above; 25 + 76 = 101
        {{70, 75}, {"Gear"}},
    };
    for (const Case& c : cases) {
        ScriptedDice dice(c.rolls);
        ScopedDiceSource source(dice);
        EXPECT_EQ(RollSpecialItems(rows), c.items);
        // Two dice serve three rows: the last one is given without a roll.
        EXPECT_EQ(dice.remaining(), 0u);
    }
    // With an empty script, a sole row is still gained at chance 0 because it is also the last,
    // and an empty list gives nothing.
    ScriptedDice none;
    ScopedDiceSource source(none);
    EXPECT_EQ(RollSpecialItems({{"Only", 0}}), std::vector<std::string>{"Only"});
    EXPECT_TRUE(RollSpecialItems({}).empty());
}

}  // namespace
}  // namespace varnholt::model
