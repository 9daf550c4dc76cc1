// Reading skill-type modifiers, the specific-skill prompt text, and the choice group's checks.

#include "model/skill_type_rules.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

// The flag passed to the classifier is true for a modifier that comes from the race. The same text
// can mean different things: "Any" between the quotes is an ordinary specific skill for a race but
// its own kind for a profession, and "?Rlm<>Chan" counts only for a profession.
TEST(SkillTypeRules, ModifiersAreClassifiedByOrigin) {
    struct Case {
        const char* modifier;
        TypeModifierKind race, profession;
    };
    using K = TypeModifierKind;
    const Case cases[] = {
        {"", K::Plain, K::Plain},
        {"Sp:\"Stone\"", K::Specific, K::Specific},
        {"Sp:\"Any\"", K::Specific, K::SpecificAny},
        {"Sp:\"Anything\"", K::Specific, K::SpecificAny},  // characters 5 to 7 decide
        {"C2F", K::ChoiceGroup, K::ChoiceGroup},
        {"?Rlm<>Chan", K::Ignored, K::NotChannelling},
        {"?Rlm<>Ess", K::Ignored, K::Ignored},
        {"xyz", K::Ignored, K::Ignored},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyTypeModifier(c.modifier, true), c.race) << c.modifier;
        EXPECT_EQ(ClassifyTypeModifier(c.modifier, false), c.profession) << c.modifier;
    }
}

// The size is the run of digits between C and F, and whatever follows the F is ignored. "C0F" is a
// valid text with size 0, so callers must test whether the optional holds a value and not whether
// the number is nonzero.
TEST(SkillTypeRules, ChoiceGroupSizeNeedsDigitsAndF) {
    EXPECT_EQ(ChoiceGroupSize("C2F"), 2);
    EXPECT_EQ(ChoiceGroupSize("C12Fanything"), 12);
    EXPECT_EQ(ChoiceGroupSize("C0F"), 0);
    for (const char* bad : {"C2", "CF", "C2xF", "2F", "", "C-1F"}) EXPECT_FALSE(ChoiceGroupSize(bad)) << bad;
    // An empty name between the quotes still has the right form; a missing colon or either missing
    // quote does not.
    EXPECT_TRUE(IsSpecificSkillText("Sp:\"\""));
    for (const char* bad : {"Sp:Any", "Sp:\"Any", "Sp\"Any\"", "Sp"}) EXPECT_FALSE(IsSpecificSkillText(bad)) << bad;
}

TEST(SkillTypeRules, SpecificSkillPromptByType) {
    const std::string start = "You may select a specific skill from Crafts to be";
    EXPECT_EQ(SpecificSkillPromptText("Crafts", 0), start + " Occupational. Please enter below.");
    EXPECT_EQ(SpecificSkillPromptText("Crafts", 1), start + " Everyman. Please enter below.");
    EXPECT_EQ(SpecificSkillPromptText("Crafts", 2), start + " Restricted. Please enter below.");
    EXPECT_EQ(SpecificSkillPromptText("Crafts", 3), start);
}

// Crafting appears twice under id 2, so a listed id can stand for more than one entry.
Character Group(const std::string& modifier, std::vector<int32_t> ids, int16_t type, bool byRace) {
    Character character;
    const std::pair<int32_t, const char*> entries[] = {
        {1, "Climbing"}, {2, "Crafting"}, {3, "Riding"}, {2, "Crafting"}};
    for (const auto& [id, name] : entries) character.Skills.push_back({.IDSkill = id, .Name = name});
    character.ChoiceSkills = std::move(ids);
    character.ChoiceModifier = modifier;
    character.ChoiceType = type;
    character.ChoiceByRace = byRace;
    return character;
}

TEST(SkillTypeRules, ChoiceRefusesTooFewAndTooMany) {
    // Ids 2 and 1 produce three lines: Crafting twice, then Climbing. The check compares the
    // number of selected lines with the required 2, so picking all three is too many although only
    // two ids are listed.
    const SkillChoice choice(Group("C2F", {2, 1}, 1, true));
    EXPECT_EQ(choice.instruction(), "Select 2 skill(s) to be Everyman based on your race.");
    // Each listed skill brings every entry it has, in group order.
    ASSERT_EQ(choice.items().size(), 3u);
    EXPECT_EQ(choice.items()[0].idSkill, 2);
    EXPECT_EQ(choice.items()[2].name, "Climbing");
    EXPECT_EQ(choice.check(1), SelectionVerdict::TooFew);
    EXPECT_EQ(choice.check(2), SelectionVerdict::Accepted);
    EXPECT_EQ(choice.check(3), SelectionVerdict::TooMany);
    EXPECT_EQ(choice.refusalText(SelectionVerdict::TooFew), "You must select 2 skill(s).");
    EXPECT_EQ(choice.refusalText(SelectionVerdict::TooMany), "You may only select 2 skill(s).");
    EXPECT_EQ(SkillChoice::refusalTitle(SelectionVerdict::TooFew), "Too Few Selections");
    EXPECT_EQ(SkillChoice::refusalTitle(SelectionVerdict::TooMany), "Too Many Selections");
    EXPECT_EQ(SkillChoice(Group("C1F", {3}, 0, false)).instruction(),
              "Select 1 skill(s) to be Occupational based on your profession.");
    // A type without a name leaves its place in the sentence empty, which accounts for the two
    // blanks.
    EXPECT_EQ(SkillChoice(Group("C1F", {3}, 3, false)).instruction(),
              "Select 1 skill(s) to be  based on your profession.");
}

// The group asks for 4 but offers only two lines, so the requirement drops to 2. Without that, no
// selection could ever be accepted. The texts use the lowered number too, so they agree with the
// check.
TEST(SkillTypeRules, ShortListAsksForEveryLineInsteadOfLockingThePlayerIn) {
    const SkillChoice choice(Group("C4F", {3, 1}, 0, true));
    EXPECT_EQ(choice.items().size(), 2u);
    EXPECT_EQ(choice.required(), 2);
    EXPECT_EQ(choice.check(2), SelectionVerdict::Accepted);
    EXPECT_EQ(choice.refusalText(SelectionVerdict::TooFew), "You must select 2 skill(s).");
    EXPECT_EQ(choice.instruction(), "Select 2 skill(s) to be Occupational based on your race.");
}

// Entries are matched by id, so choosing 2 changes both Crafting entries, at indexes 1 and 3, and
// leaves Climbing alone. The type applied is the one passed in, not the ChoiceType of 0 held by
// the character.
TEST(SkillTypeRules, ApplyingAChoiceTypesEveryEntryOfTheChosenSkills) {
    Character character = Group("C1F", {2}, 0, true);
    ApplySkillChoice(character, kEveryman, {2});
    EXPECT_EQ(character.Skills[1].SkillType, kEveryman);
    EXPECT_EQ(character.Skills[3].SkillType, kEveryman);
    EXPECT_EQ(character.Skills[0].SkillType, kNoSkillType);
}

}  // namespace
}  // namespace varnholt::model
