/*
 * Answers the two choices that need more than a fixed reply: weapon groups take the cost slots in
 * table order, and a skill choice gets its first items.
 */
#include "support/first_choice_prompts.h"

#include "model/weapon_costs.h"

namespace varnholt::testing {

void FirstChoicePrompts::assignWeaponCosts(model::Character& character) {
    model::WeaponCostAssignment assignment(character);
    // All groups must be assigned before apply, which throws on an incomplete assignment.
    for (int group = 0; group < model::kWeaponGroupCount; ++group) assignment.assign(group);
    assignment.apply(character);
}

std::vector<int32_t> FirstChoicePrompts::selectSkills(const model::SkillChoice& choice) {
    std::vector<int32_t> chosen;
    for (const auto& item : choice.items())
        if (static_cast<int>(chosen.size()) < choice.required()) chosen.push_back(item.idSkill);
    return chosen;
}

}  // namespace varnholt::testing
