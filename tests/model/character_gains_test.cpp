// What a character gains beyond its figures: kept from background options and packages, added
// up, forgotten when the background options start again; and which talent and flaw effects
// count in the figures.
#include "model/character_gains.h"

#include <gtest/gtest.h>

#include "model/background_options.h"
#include "model/skill_rules.h"
#include "model/trait_bonuses.h"
#include "model/view_figures.h"

namespace varnholt::model {
namespace {

// Follows gains from both origins in one character, because the source kept with each one decides
// what goes when the background options are taken again.
TEST(CharacterGains, BackgroundAndPackageGainsAreKeptWithTheirSources) {
    Character character;
    character.BackgroundOptionsLeft = 3;
    // Finds the table row for a roll of 10, which is the one worth the 5 gp checked below.
    const int fiveGp = RowForRoll(ExtraMoneyTable(), 10);
    ASSERT_TRUE(TakeTableRow(character, OptionTable::ExtraMoney, TableMode::Roll, fiveGp));
    ASSERT_TRUE(TakeTableRow(character, OptionTable::SpecialItems, TableMode::Choose, 0));
    EXPECT_FALSE(TakeTableRow(character, OptionTable::SpecialItems, TableMode::Choose, 1));  // one option left
    // The two rows taken use up all three options, and the refused one leaves the count at zero
    // and adds no item.
    EXPECT_EQ(character.BackgroundOptionsLeft, 0);
    // Set before the package gains, since their source records the level the character has at that
    // moment.
    character.Level = 3;
    AddPackageMoney(character, 120, "Caravan Guard");
    // A second sum from the same source is kept as an entry of its own and not merged, hence three
    // entries of money in all.
    AddPackageMoney(character, 30, "Caravan Guard");
    AddPackageItems(character, {"A sturdy pack mule"}, "Caravan Guard");

    ASSERT_EQ(character.Money.size(), 3u);
    EXPECT_EQ(MoneyAmountText(character.Money[0]), "5 gp");
    EXPECT_EQ(GainSourceText(character.Money[0].Source), "background option");
    EXPECT_EQ(GainSourceText(character.Money[1].Source), "Caravan Guard, level 3");
    // 5 + 120 + 30.
    EXPECT_EQ(MoneyTotalText(character), "155 gp");  // coins are gold pieces too
    ASSERT_EQ(character.Items.size(), 2u);
    EXPECT_EQ(character.Items[0].Description, SpecialItemTable()[0].Text);

    // Background options taken again from the start: what they gave goes, the packages' stays.
    character.Traits.push_back({false, "Keen Nose", "Lesser", "Smells smoke."});
    // Traits are emptied here, including the one just added. Of the money only the 5 gp go, which
    // leaves 120 + 30 = 150.
    EnterBackgroundOptions(character, BackgroundEntry::Afresh);
    EXPECT_TRUE(character.Traits.empty());
    EXPECT_EQ(MoneyTotalText(character), "150 gp");
    ASSERT_EQ(character.Items.size(), 1u);
    EXPECT_EQ(character.Items[0].Description, "A sturdy pack mule");
    // A character without money gives a word, not a sum of zero.
    EXPECT_EQ(MoneyTotalText(Character()), "none");
}

// Holds just enough names for trait effects to refer to. Skills and categories are listed in
// different orders: the first two skills belong to the second category and Lifting to the first,
// which the totals below depend on when they pair them by index.
Character SmallCharacter() {
    Character c;
    c.Categories = {{.IDSkillCat = 3, .Group = "Athletics", .Category = "Might"},
                    {.IDSkillCat = 7, .Group = "Subterfuge", .Category = "-"}};
    c.Skills = {{.IDSkill = 10, .IDSkillCat = 7, .Name = "Lock Picking", .Qualifier = kNotMultiple},
                {.IDSkill = 11, .IDSkillCat = 7, .Name = "Trap Disarming", .Qualifier = kNotMultiple},
                {.IDSkill = 20, .IDSkillCat = 3, .Name = "Lifting", .Qualifier = kNotMultiple}};
    // Gives the stats one equal value, so that differences in the figures come from the traits.
    c.TempStats.fill(50);
    return c;
}

// An effect counts as a whole or not at all: "+5 to Lock Picking; sees in the dark." gives
// nothing, although its first half alone would count. Targets are looked up in the character, so
// the same text may count for one and not for another.
TEST(TraitBonuses, OnlyAPlainBonusToNamedTargetsCounts) {
    const struct {
        const char* effect;
        const char* counted;  // nullptr: shown as text only
    } cases[] = {
        {"+5 to Lock Picking and Trap Disarming.", "+5 Lock Picking, +5 Trap Disarming"},
        {"+10 to Athletics · Might.", "+10 Athletics · Might"},
        {"+5 to every Athletics · Might skill.", "+5 Athletics · Might"},
        {"-10 to Strength.", "-10 Strength"},
        {"+10 to Mentalism and Fear resistance rolls.", "+10 Mentalism resistance, +10 Fear resistance"},
        {"-10 to resistance rolls against disease.", "-10 Disease resistance"},
        {"+5 to every resistance roll.", "+5 every resistance roll"},
        {"+5 to Lock Picking; sees in the dark.", nullptr},  // a knack besides
        {"+5 to Lock Picking where it is quiet.", nullptr},  // a condition: no such target
        {"+5 to one Lore skill, chosen at generation.", nullptr},
        {"+5 to Swimming.", nullptr},  // the character has no such skill
        {"Once a session, rolls again.", nullptr},
        {"+10 to resistance rolls against poison and disease taken by mouth.", nullptr},
        {"", nullptr},
    };
    const Character character = SmallCharacter();
    for (const auto& c : cases) {
        // An unset result means the effect stays plain text, which the cases mark with a null
        // expected text.
        const auto bonuses = PlainTraitBonuses(character, c.effect);
        if (!c.counted) {
            EXPECT_FALSE(bonuses) << c.effect;
        } else {
            // An ASSERT, because the next line dereferences the result.
            ASSERT_TRUE(bonuses) << c.effect;
            EXPECT_EQ(TraitBonusText(*bonuses), c.counted);
        }
    }
}

// Takes effects from the text of the traits through to the totals, stats and resistance rolls, and
// then back to nothing.
TEST(TraitBonuses, CountInTheTotalsStatsAndResistanceRolls) {
    Character character = SmallCharacter();
    // Taken before there are traits. Stats and resistance rolls have values of their own, so the
    // checks below compare against these and not against fixed numbers.
    const ViewFigures before = ComputeViewFigures(character);
    character.Traits = {{false, "Steady Hands", "Lesser", "+5 to Lock Picking and Trap Disarming."},
                        {false, "Ox-strong", "Major", "+10 to Athletics · Might."},
                        {true, "Weakling", "Minor", "-10 to Strength."},
                        {false, "Star-marked", "Greater", "+5 to every resistance roll."},
                        {true, "Dread of Sorcery", "Major", "-10 to Essence and Fear resistance rolls."},
                        {false, "Lucky Coin", "Minor", "Once a session, rolls again."}};
    // Setting the traits changes no figure by itself; this call carries them into the character
    // and has to be made again after each change to the list.
    ApplyTraitBonuses(character);
    EXPECT_EQ(SkillTotalBonus(character.Skills[0], CategoryTotalBonus(character.Categories[1])), 5);
    EXPECT_EQ(CategoryTotalBonus(character.Categories[0]), 10);
    // Lifting is named by no trait and gets its 10 through its category's total, so the bonus
    // counts once and not again on the skill.
    EXPECT_EQ(SkillTotalBonus(character.Skills[2], CategoryTotalBonus(character.Categories[0])), 10);
    const ViewFigures after = ComputeViewFigures(character);
    // Strength is the last of the ten stats, index 9.
    EXPECT_EQ(after.stats[9].special, -10);
    EXPECT_EQ(after.stats[9].total, before.stats[9].total - 10);
    EXPECT_EQ(after.rrChanneling, before.rrChanneling + 5);
    // Two traits meet on one roll and add up: 5 from the bonus to all of them and -10 from the
    // dread, so 5 less than before. Arcane below gets the general 5 alone.
    EXPECT_EQ(after.rrEssence, before.rrEssence + 5 - 10);
    EXPECT_EQ(after.rrFear, before.rrFear + 5 - 10);
    EXPECT_EQ(after.rrArcane, before.rrArcane + 5);

    character.Traits.clear();  // forgotten: nothing is left over
    // Applying an empty list takes the earlier bonuses away again, so the call replaces what it
    // set before and does not add to it.
    ApplyTraitBonuses(character);
    EXPECT_EQ(CategoryTotalBonus(character.Categories[0]), 0);
    EXPECT_EQ(ComputeViewFigures(character).rrFear, before.rrFear);
}

}  // namespace
}  // namespace varnholt::model
