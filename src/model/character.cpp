/*
 * Finds categories and skills by id with a linear scan, giving -1 or a null pointer when nothing
 * matches.
 */
#include "model/character.h"

namespace varnholt::model {

int FindCategoryIndex(const Character& character, int32_t idSkillCat) {
    for (size_t i = 0; i < character.Categories.size(); ++i)
        if (character.Categories[i].IDSkillCat == idSkillCat) return static_cast<int>(i);
    return -1;
}

const SkillCategory* CategoryOfSkill(const Character& character, const Skill& skill) {
    const int i = FindCategoryIndex(character, skill.IDSkillCat);
    // The pointer leads into the Categories vector, so adding or removing categories can make it
    // invalid.
    return i < 0 ? nullptr : &character.Categories[static_cast<size_t>(i)];
}

SkillCategory* CategoryOfSkill(Character& character, const Skill& skill) {
    const int i = FindCategoryIndex(character, skill.IDSkillCat);
    return i < 0 ? nullptr : &character.Categories[static_cast<size_t>(i)];
}

int FindSkillIndex(const Character& character, int32_t idSkill) {
    // When several entries share an IDSkill, the first one is returned.
    for (size_t i = 0; i < character.Skills.size(); ++i)
        if (character.Skills[i].IDSkill == idSkill) return static_cast<int>(i);
    return -1;
}

}  // namespace varnholt::model
