#pragma once
// Test support for skill records. Tests write their records with designated initialisers
// (Skill{.IDSkill = 3, .Name = "Climbing"}); InCategory adds what follows from the category.

#include "model/character.h"

namespace varnholt::testing {

// The progressions most fixtures give their categories and their skills.
inline constexpr model::Progression kCategoryProgression{-15, 2, 1, 0.5f, 0};
inline constexpr model::Progression kSkillProgression{-15, 3, 2, 1, 0.5f};

// The skill placed in category: its IDSkillCat, the category's skill progression and rank cost,
// and the rank bonus of the ranks it has.
model::Skill InCategory(model::Skill skill, const model::SkillCategory& category);

}  // namespace varnholt::testing
