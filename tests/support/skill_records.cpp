/*
 * Puts a skill into a category by copying the category's values first, because the rank bonus is
 * worked out from the copied progression.
 */
#include "support/skill_records.h"

#include "model/progression.h"

namespace varnholt::testing {

model::Skill InCategory(model::Skill skill, const model::SkillCategory& category) {
    skill.IDSkillCat = category.IDSkillCat;
    skill.ProgSkill = category.ProgSkill;
    skill.RankCost = category.RankCost;
    skill.BonusRank = model::RankBonus(skill.ProgSkill, skill.RanksCurrent);
    return skill;
}

}  // namespace varnholt::testing
