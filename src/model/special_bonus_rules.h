#pragma once
// Special bonuses without their window: which categories and skills may take one, the texts
// they are listed by, and the taking of a bonus (once per entry in one background-options visit).

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

enum class BonusKind { Category, Skill };

// A category qualifies with the category progression -15, 2, 1, 0.5, 0 exactly.
bool CategoryEligible(const SkillCategory& category);
// A skill qualifies with the skill progression -15, 3, 2, 1, 0.5 or -30, 5, 3, 1.5, 0.5 exactly
// and a non-empty Qualifier (a template takes no bonus; its named variants can).
bool SkillEligible(const Skill& skill);

// "Group", or "Group · Category" when Category is not "-".
std::string CategoryBonusText(const SkillCategory& category);
// "Name", or "Name (Qualifier)" for a named variant.
std::string SkillBonusText(const Skill& skill);

struct BonusLine {
    std::string Text;
    int16_t Index = 0;  // into Categories or Skills
};

// The eligible entries of one kind, sorted by text (case-insensitive, ties in table order).
std::vector<BonusLine> EligibleBonusLines(const Character& character, BonusKind kind);

// Bonus a kind gives: +5 to a category, +10 to a skill.
int16_t SpecialBonusAmount(BonusKind kind);

// Whether this entry already took a special bonus in this visit.
bool BonusAlreadyTaken(const Character& character, BonusKind kind, int16_t index);

// Records the entry as taken and adds the bonus to its BonusSpec. False, changing nothing,
// when the entry already took one or the index is out of range.
bool TakeSpecialBonus(Character& character, BonusKind kind, int16_t index);

}  // namespace varnholt::model
