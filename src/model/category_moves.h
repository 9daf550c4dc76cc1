#pragma once
// Renumberings of the rules' skill categories that saved characters follow. A character's category
// found under its old number and names moves to its new number and name, several old ones may merge
// into one, and the character's skills move with their categories. The store applies the moves to
// saved characters when the rules tables are replaced, the import to a file of earlier rules.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/character.h"

namespace varnholt::model {

struct CategoryMove {
    int32_t fromId;
    std::string_view group;
    std::string_view fromCategory;
    int32_t toId;
    std::string_view toCategory;
};

// The sheet never lists categories 35 and 41, which once held spell lists: the three Far
// categories merged into Far Lists at 36 and the four after them moved down by one, so that 35
// and 41 hold what no character ranks. Applied in this order; the first of a merge keeps its values.
inline constexpr std::array<CategoryMove, 7> kCategoryMoves{{
    {37, "Spellwork", "Far Guarded", 36, "Far Lists"},
    {35, "Spellwork", "Far Callings", 36, "Far Lists"},
    {36, "Spellwork", "Far Commons", 36, "Far Lists"},
    {38, "Spellwork", "Kin Callings", 37, "Kin Callings"},
    {39, "Spellwork", "Own Callings", 38, "Own Callings"},
    {40, "Spellwork", "Own Commons", 39, "Own Commons"},
    {41, "Spellwork", "Own Guarded", 40, "Own Guarded"},
}};

// The categories the moves made room for; a saved character of the earlier rules gains them.
inline constexpr std::array<int32_t, 2> kCategoriesAddedByMoves{35, 41};

// Moves the character's categories and skills as kCategoryMoves says; returns whether any moved.
bool ApplyCategoryMoves(Character& character);

}  // namespace varnholt::model
