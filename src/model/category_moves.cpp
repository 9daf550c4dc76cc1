/*
 * Renames, renumbers or merges a character's categories row by row, then redirects the skills in
 * one pass and restores the order by number. A second run finds nothing to move, since no row's
 * target matches a source.
 */
#include "model/category_moves.h"

#include <algorithm>
#include <map>

namespace varnholt::model {

namespace {

// The number alone is not enough: 37 is Far Guarded before the moves and Kin Callings after them.
bool Holds(const SkillCategory& category, int32_t id, std::string_view group, std::string_view name) {
    return category.IDSkillCat == id && category.Group == group && category.Category == name;
}

}  // namespace

bool ApplyCategoryMoves(Character& character) {
    std::map<int32_t, int32_t> skillMoves;  // old IDSkillCat -> new, for the categories that moved
    for (const CategoryMove& move : kCategoryMoves) {
        auto& categories = character.Categories;
        const auto from = std::find_if(categories.begin(), categories.end(), [&](const SkillCategory& c) {
            return Holds(c, move.fromId, move.group, move.fromCategory);
        });
        if (from == categories.end()) continue;
        skillMoves[move.fromId] = move.toId;
        const bool merged = std::any_of(categories.begin(), categories.end(), [&](const SkillCategory& c) {
            return Holds(c, move.toId, move.group, move.toCategory);
        });
        if (merged) {
            // The category already at the target keeps its values; this one's are dropped.
            categories.erase(from);
        } else {
            from->IDSkillCat = move.toId;
            from->Category = std::string(move.toCategory);
        }
    }
    if (skillMoves.empty()) return false;
    // Each skill is looked up once by its old number, so one from 41 ends at 40 and is not carried
    // on to 39.
    for (Skill& skill : character.Skills)
        if (const auto found = skillMoves.find(skill.IDSkillCat); found != skillMoves.end())
            skill.IDSkillCat = found->second;
    // The tables keep ascending identifiers, as saving and loading give them.
    std::stable_sort(character.Categories.begin(), character.Categories.end(),
                     [](const SkillCategory& a, const SkillCategory& b) { return a.IDSkillCat < b.IDSkillCat; });
    return true;
}

}  // namespace varnholt::model
