/*
 * Checks which categories and skills may receive a special bonus, how they are listed for choice
 * and how a bonus is taken. Eligibility rests on exact progression values and, for skills, on a
 * qualifier as well. The listing pairs each entry's text with its index in the character's vector,
 * the same numbering that taking a bonus uses. Taking one raises BonusSpec and records the index
 * in a list for its kind, which blocks a second bonus until EnterBackgroundOptions starts a new
 * visit.
 */
#include "model/special_bonus_rules.h"

#include <gtest/gtest.h>

#include "model/background_options.h"

namespace varnholt::model {
namespace {

constexpr Progression kEligibleCategory{-15, 2, 1, 0.5f, 0};
constexpr Progression kSkillA{-15, 3, 2, 1, 0.5f};
constexpr Progression kSkillB{-30, 5, 3, 1.5f, 0.5f};

TEST(SpecialBonusRules, CategoryEligibilityNeedsTheExactProgression) {
    SkillCategory category{.ProgCategory = kEligibleCategory};
    EXPECT_TRUE(CategoryEligible(category));
    // Each pass starts from a fresh copy, so exactly one of the five values is off, for example
    // -14.5 in place of -15 at index 0.
    for (size_t i = 0; i < 5; ++i) {
        SkillCategory changed = category;
        changed.ProgCategory[i] += 0.5f;
        EXPECT_FALSE(CategoryEligible(changed)) << "value " << i;
    }
    category.ProgCategory = kSkillA;  // a skill progression on a category does not count
    EXPECT_FALSE(CategoryEligible(category));
}

TEST(SpecialBonusRules, SkillEligibilityNeedsAProgressionAndAQualifier) {
    struct Case {
        Progression progression;
        const char* qualifier;
        bool eligible;
    };
    // An empty qualifier rules a skill out even when its progression fits. The last two rows
    // differ from kSkillA and kSkillB in the fifth value alone, 0 and 1 where 0.5 is needed.
    const Case cases[] = {
        {kSkillA, "Not Multiple", true},
        {kSkillB, "Not Multiple", true},
        {kSkillB, "Elvish", true},
        {kSkillA, "", false},
        {kEligibleCategory, "Not Multiple", false},
        {{-15, 3, 2, 1, 0}, "Elvish", false},
        {{-30, 5, 3, 1.5f, 1}, "Not Multiple", false},
    };
    for (const Case& c : cases) {
        const Skill skill{.Qualifier = c.qualifier, .ProgSkill = c.progression};
        EXPECT_EQ(SkillEligible(skill), c.eligible) << "qualifier '" << c.qualifier << "'";
    }
}

// The tests below name entries by their position here, so a new entry belongs at the end of its
// vector; inserting one earlier would shift the expected indices.
Character sampleCharacter() {
    Character character;
    character.Categories = {
        {.Group = "Weapon", .Category = "1-H Edged", .ProgCategory = kEligibleCategory},  // 0
        {.Group = "Awareness", .Category = "-", .ProgCategory = kEligibleCategory},       // 1
        {.Group = "Body Development", .Category = "-", .ProgCategory = {0, 0, 0, 0, 0}},  // 2: not eligible
        {.Group = "athletic",
         .Category = "Brawn",
         .ProgCategory = kEligibleCategory},  // 3: sorts without regard to case
    };
    character.Skills = {
        {.Name = "Language", .Qualifier = "", .ProgSkill = kSkillA},              // 0: template, not listed
        {.Name = "Language", .Qualifier = "Westron", .ProgSkill = kSkillA},       // 1
        {.Name = "Climbing", .Qualifier = "Not Multiple", .ProgSkill = kSkillB},  // 2
        {.Name = "Swimming", .Qualifier = "Not Multiple", .ProgSkill = kSkillA},  // 3
        {.Name = "Body Development", .Qualifier = "Not Multiple", .ProgSkill = {0, 0, 0, 0, 0}},  // 4: not eligible
    };
    return character;
}

TEST(SpecialBonusRules, ListsEligibleEntriesSortedByTheirTexts) {
    const Character character = sampleCharacter();
    auto texts = [](const std::vector<BonusLine>& lines) {
        std::vector<std::pair<std::string, int16_t>> out;
        for (const BonusLine& line : lines) out.emplace_back(line.Text, line.Index);
        return out;
    };
    using Lines = std::vector<std::pair<std::string, int16_t>>;
    // Compared without case, "athletic" comes before "Awareness" because t precedes w; a plain
    // byte comparison would put the capital first. A category of "-" adds nothing to the text.
    EXPECT_EQ(texts(EligibleBonusLines(character, BonusKind::Category)),
              (Lines{{"athletic \u00B7 Brawn", 3}, {"Awareness", 1}, {"Weapon \u00B7 1-H Edged", 0}}));
    // "Not Multiple" makes a skill eligible but is left out of its text, while a real qualifier
    // such as Westron follows in brackets.
    EXPECT_EQ(texts(EligibleBonusLines(character, BonusKind::Skill)),
              (Lines{{"Climbing", 2}, {"Language (Westron)", 1}, {"Swimming", 3}}));
}

TEST(SpecialBonusRules, EachEntryTakesOneBonusPerVisit) {
    Character character = sampleCharacter();
    character.Race.BG_Options = 3;
    EnterBackgroundOptions(character, BackgroundEntry::Afresh);

    EXPECT_TRUE(TakeSpecialBonus(character, BonusKind::Category, 0));
    EXPECT_EQ(character.Categories[0].BonusSpec, 5);
    EXPECT_TRUE(BonusAlreadyTaken(character, BonusKind::Category, 0));
    EXPECT_FALSE(TakeSpecialBonus(character, BonusKind::Category, 0));
    EXPECT_EQ(character.Categories[0].BonusSpec, 5);

    // The skill list is separate: skill 0 is free although category 0 is taken.
    EXPECT_FALSE(BonusAlreadyTaken(character, BonusKind::Skill, 0));
    EXPECT_TRUE(TakeSpecialBonus(character, BonusKind::Skill, 1));
    EXPECT_EQ(character.Skills[1].BonusSpec, 10);
    EXPECT_FALSE(TakeSpecialBonus(character, BonusKind::Skill, 1));
    // An index past the five skills is refused like a repeated one.
    EXPECT_FALSE(TakeSpecialBonus(character, BonusKind::Skill, 99));
    EXPECT_EQ(character.SpecialBonusCategories, std::vector<int16_t>{0});
    EXPECT_EQ(character.SpecialBonusSkills, std::vector<int16_t>{1});

    // A new visit empties the lists; the bonuses given stay.
    EnterBackgroundOptions(character, BackgroundEntry::Afresh);
    EXPECT_FALSE(BonusAlreadyTaken(character, BonusKind::Category, 0));
    // The second visit adds to what the first gave: 5 + 5 = 10.
    EXPECT_TRUE(TakeSpecialBonus(character, BonusKind::Category, 0));
    EXPECT_EQ(character.Categories[0].BonusSpec, 10);
    EXPECT_EQ(character.Skills[1].BonusSpec, 10);
}

}  // namespace
}  // namespace varnholt::model
