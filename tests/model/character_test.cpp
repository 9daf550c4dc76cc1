/*
 * Pins down the field widths, the defaults and the lookups of the character model. The widths are
 * checked at compile time, so a changed type stops the build before a test runs. The lookups are
 * tested on lists with repeated and absent keys.
 */
#include "model/character.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace varnholt::model {
namespace {

// The widths the store and the rules rely on.
static_assert(std::is_same_v<decltype(Character::Appearance), uint8_t>);
static_assert(std::is_same_v<decltype(Character::Level), int16_t>);
static_assert(std::is_same_v<decltype(Character::ChosenPackage), int16_t>);
static_assert(std::is_same_v<decltype(Character::ChoiceSkills)::value_type, int32_t>);
static_assert(std::is_same_v<decltype(Character::HobbySkills)::value_type, int32_t>);
static_assert(std::is_same_v<decltype(SkillCategory::SkillClass), uint8_t>);
static_assert(std::is_same_v<decltype(SkillCategory::IDSkillCat), int32_t>);
static_assert(std::is_same_v<decltype(Skill::SkillType), uint8_t>);
static_assert(std::is_same_v<decltype(Skill::ProgSkill), std::array<float, 5>>);
static_assert(std::is_same_v<decltype(Skill::RankCost), std::array<int16_t, 3>>);
static_assert(std::is_same_v<decltype(PackageRecord::Time), uint8_t>);
static_assert(std::is_same_v<decltype(PackageRecord::Cost), uint8_t>);
static_assert(std::is_same_v<decltype(ProfessionRecord::Prime_Stats), int16_t>);
static_assert(std::is_same_v<decltype(RaceRecord::IDRace), int32_t>);

TEST(Character, NewCharacterDefaults) {
    // Nothing is assigned, so the values checked come from the type itself.
    const Character character;
    EXPECT_EQ(character.ExtraBaseLists, (std::array<int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(character.ChosenPackage, -1);
    EXPECT_EQ(character.Level, 0);
}

// Category 9 stands at 1 and 2, skill 68 at 0 and 2, and the lower index must win. Skill 70 names
// category 5, which is not in the list, so its lookup gives a null pointer.
TEST(Character, LookupsFindTheFirstEntryWithTheKey) {
    Character character;
    character.Categories.resize(3);
    character.Categories[0].IDSkillCat = 4;
    character.Categories[1].IDSkillCat = 9;
    character.Categories[2].IDSkillCat = 9;
    character.Skills.resize(3);
    character.Skills[0].IDSkill = 68;
    character.Skills[0].IDSkillCat = 9;
    character.Skills[1].IDSkill = 70;
    character.Skills[1].IDSkillCat = 5;
    character.Skills[2].IDSkill = 68;

    EXPECT_EQ(FindCategoryIndex(character, 9), 1);
    EXPECT_EQ(FindCategoryIndex(character, 5), -1);
    // Compares addresses: the result points into Categories, so resizing that list afterwards
    // could leave it dangling.
    EXPECT_EQ(CategoryOfSkill(character, character.Skills[0]), &character.Categories[1]);
    EXPECT_EQ(CategoryOfSkill(character, character.Skills[1]), nullptr);
    // Selects the lookup for a const character.
    const Character& constCharacter = character;
    EXPECT_EQ(CategoryOfSkill(constCharacter, character.Skills[0]), &character.Categories[1]);
    EXPECT_EQ(FindSkillIndex(character, 68), 0);
    EXPECT_EQ(FindSkillIndex(character, 70), 1);
    EXPECT_EQ(FindSkillIndex(character, 71), -1);
}

}  // namespace
}  // namespace varnholt::model
