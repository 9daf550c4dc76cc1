#include "model/special_bonus_rules.h"

#include <gtest/gtest.h>

#include "model/background_options.h"

namespace varnholt::model {
namespace {

constexpr Progression kEligibleCategory{-15, 2, 1, 0.5f, 0};
constexpr Progression kSkillA{-15, 3, 2, 1, 0.5f};
constexpr Progression kSkillB{-30, 5, 3, 1.5f, 0.5f};

TEST(SpecialBonusRules, CategoryEligibilityNeedsTheExactProgression) {
    SkillCategory category;
    category.ProgCategory = kEligibleCategory;
    EXPECT_TRUE(CategoryEligible(category));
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
        Skill skill;
        skill.ProgSkill = c.progression;
        skill.Qualifier = c.qualifier;
        EXPECT_EQ(SkillEligible(skill), c.eligible) << "qualifier '" << c.qualifier << "'";
    }
}

Character sampleCharacter() {
    Character character;
    auto addCategory = [&](const char* group, const char* name, Progression progression) {
        SkillCategory category;
        category.Group = group;
        category.Category = name;
        category.ProgCategory = progression;
        character.Categories.push_back(category);
    };
    addCategory("Weapon", "1-H Edged", kEligibleCategory);  // 0
    addCategory("Awareness", "-", kEligibleCategory);       // 1
    addCategory("Body Development", "-", {0, 0, 0, 0, 0});  // 2: not eligible
    addCategory("athletic", "Brawn", kEligibleCategory);    // 3: sorts without regard to case
    auto addSkill = [&](const char* name, const char* qualifier, Progression progression) {
        Skill skill;
        skill.Name = name;
        skill.Qualifier = qualifier;
        skill.ProgSkill = progression;
        character.Skills.push_back(skill);
    };
    addSkill("Language", "", kSkillA);                              // 0: template, not listed
    addSkill("Language", "Westron", kSkillA);                       // 1
    addSkill("Climbing", "Not Multiple", kSkillB);                  // 2
    addSkill("Swimming", "Not Multiple", kSkillA);                  // 3
    addSkill("Body Development", "Not Multiple", {0, 0, 0, 0, 0});  // 4: not eligible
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
    EXPECT_EQ(texts(EligibleBonusLines(character, BonusKind::Category)),
              (Lines{{"athletic \u00B7 Brawn", 3}, {"Awareness", 1}, {"Weapon \u00B7 1-H Edged", 0}}));
    EXPECT_EQ(texts(EligibleBonusLines(character, BonusKind::Skill)),
              (Lines{{"Climbing", 2}, {"Language (Westron)", 1}, {"Swimming", 3}}));
}

TEST(SpecialBonusRules, EachEntryTakesOneBonusPerVisit) {
    Character character = sampleCharacter();
    character.Race.BG_Options = 3;
    EnterBackgroundOptions(character);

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
    EXPECT_FALSE(TakeSpecialBonus(character, BonusKind::Skill, 99));
    EXPECT_EQ(character.SpecialBonusCategories, std::vector<int16_t>{0});
    EXPECT_EQ(character.SpecialBonusSkills, std::vector<int16_t>{1});

    // A new visit empties the lists; the bonuses given stay.
    EnterBackgroundOptions(character);
    EXPECT_FALSE(BonusAlreadyTaken(character, BonusKind::Category, 0));
    EXPECT_TRUE(TakeSpecialBonus(character, BonusKind::Category, 0));
    EXPECT_EQ(character.Categories[0].BonusSpec, 10);
    EXPECT_EQ(character.Skills[1].BonusSpec, 10);
}

}  // namespace
}  // namespace varnholt::model
