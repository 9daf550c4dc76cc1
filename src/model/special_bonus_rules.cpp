/*
 * Offers the categories and skills that may take a special bonus and books the one taken.
 * EligibleBonusLines filters a table by its progression, builds the shown texts and sorts them,
 * while each line keeps its position in the unsorted table. TakeSpecialBonus expects that
 * position, not the line number. The character holds one list of taken positions per kind, which
 * is what stops a second bonus on the same entry, so those positions hold only while the tables
 * keep their order.
 */
#include "model/special_bonus_rules.h"

#include <algorithm>
#include <cctype>

namespace varnholt::model {

namespace {

// Entries must equal one of these in all five values. The numbers are exact in binary floating
// point, so comparing them with == loses nothing to rounding.
constexpr Progression kCategoryProgression{-15.0f, 2.0f, 1.0f, 0.5f, 0.0f};
constexpr Progression kSkillProgressionA{-15.0f, 3.0f, 2.0f, 1.0f, 0.5f};
constexpr Progression kSkillProgressionB{-30.0f, 5.0f, 3.0f, 1.5f, 0.5f};

bool textLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast keeps tolower defined for bytes above 127, such as those of accented letters in
        // UTF-8.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

const std::vector<int16_t>& takenList(const Character& character, BonusKind kind) {
    return kind == BonusKind::Category ? character.SpecialBonusCategories : character.SpecialBonusSkills;
}

}  // namespace

bool CategoryEligible(const SkillCategory& category) { return category.ProgCategory == kCategoryProgression; }

bool SkillEligible(const Skill& skill) {
    // Only an empty Qualifier rules a skill out here, so one holding kNotMultiple can qualify;
    // SkillBonusText then shows it by its name alone.
    return !skill.Qualifier.empty() && (skill.ProgSkill == kSkillProgressionA || skill.ProgSkill == kSkillProgressionB);
}

std::string CategoryBonusText(const SkillCategory& category) {
    if (category.Category == "-") return category.Group;
    return category.Group + " \u00B7 " + category.Category;
}

std::string SkillBonusText(const Skill& skill) {
    if (skill.Qualifier.empty() || skill.Qualifier == kNotMultiple) return skill.Name;
    return skill.Name + " (" + skill.Qualifier + ")";
}

std::vector<BonusLine> EligibleBonusLines(const Character& character, BonusKind kind) {
    std::vector<BonusLine> lines;
    if (kind == BonusKind::Category) {
        for (size_t i = 0; i < character.Categories.size(); ++i) {
            const SkillCategory& category = character.Categories[i];
            if (CategoryEligible(category)) lines.push_back({CategoryBonusText(category), static_cast<int16_t>(i)});
        }
    } else {
        for (size_t i = 0; i < character.Skills.size(); ++i) {
            const Skill& skill = character.Skills[i];
            if (SkillEligible(skill)) lines.push_back({SkillBonusText(skill), static_cast<int16_t>(i)});
        }
    }
    // Sorting moves Index along with Text, so the link to the table survives.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const BonusLine& a, const BonusLine& b) { return textLess(a.Text, b.Text); });
    return lines;
}

int16_t SpecialBonusAmount(BonusKind kind) { return kind == BonusKind::Category ? 5 : 10; }

bool BonusAlreadyTaken(const Character& character, BonusKind kind, int16_t index) {
    const std::vector<int16_t>& taken = takenList(character, kind);
    return std::find(taken.begin(), taken.end(), index) != taken.end();
}

bool TakeSpecialBonus(Character& character, BonusKind kind, int16_t index) {
    // A negative index is refused before the cast to size_t, which would turn it into a huge
    // position.
    if (index < 0 || BonusAlreadyTaken(character, kind, index)) return false;
    const size_t i = static_cast<size_t>(index);
    if (kind == BonusKind::Category) {
        if (i >= character.Categories.size()) return false;
        character.SpecialBonusCategories.push_back(index);
        // This 5, like the 10 for skills below, repeats the figure in SpecialBonusAmount; change
        // them together. The range check comes before both writes, so a refusal leaves the
        // character as it was.
        character.Categories[i].BonusSpec = static_cast<int16_t>(character.Categories[i].BonusSpec + 5);
    } else {
        if (i >= character.Skills.size()) return false;
        character.SpecialBonusSkills.push_back(index);
        character.Skills[i].BonusSpec = static_cast<int16_t>(character.Skills[i].BonusSpec + 10);
    }
    return true;
}

}  // namespace varnholt::model
