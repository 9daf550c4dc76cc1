/*
 * Hands out the seven weapon costs found in a character's category table to the seven weapon
 * groups, one slot at a time. restart() copies the costs into slots in table order; assign() then
 * fills the slots from the first on, so assigned_ is both the number of filled slots and the index
 * of the current one. The character stays unchanged until apply(), which writes each slot's cost
 * to the category of its group. The assignment holds the character by reference, so the character
 * must outlive it.
 */
#include "model/weapon_costs.h"

#include <stdexcept>

#include "model/progression.h"

namespace varnholt::model {

namespace {

constexpr const char* kGroupNames[kWeaponGroupCount] = {"1-H Concussion",    "1-H Edged", "2-Handed", "Missile",
                                                        "Missile Artillery", "Pole Arms", "Thrown"};

}  // namespace

bool IsWeaponCategory(int32_t idSkillCat) {
    return idSkillCat >= kFirstWeaponCategory && idSkillCat < kFirstWeaponCategory + kWeaponGroupCount;
}

std::string WeaponGroupCaption(int group) {
    if (group < 0 || group >= kWeaponGroupCount) return {};
    return std::string("Weapon \u00B7 ") + kGroupNames[group];
}

int WeaponCategoryCount(const Character& character) {
    int count = 0;
    for (const SkillCategory& category : character.Categories)
        if (IsWeaponCategory(category.IDSkillCat)) ++count;
    return count;
}

std::string WeaponCostSlot::text() const { return ShortRankCost(cost); }

WeaponCostAssignment::WeaponCostAssignment(const Character& character) : character_(character) { restart(); }

void WeaponCostAssignment::restart() {
    int filled = 0;
    for (const SkillCategory& category : character_.Categories) {
        if (!IsWeaponCategory(category.IDSkillCat)) continue;
        // Tested before the write, so an eighth weapon category throws instead of running past the
        // end of slots_.
        if (filled == kWeaponGroupCount)
            throw std::invalid_argument("the category table holds a weapon category twice");
        slots_[static_cast<size_t>(filled++)] = {category.IDSkillCat, category.RankCost};
    }
    if (filled != kWeaponGroupCount) throw std::invalid_argument("the category table lacks weapon categories");
    groupOfSlot_.fill(-1);
    assigned_ = 0;
}

bool WeaponCostAssignment::isGroupAvailable(int group) const {
    if (group < 0 || group >= kWeaponGroupCount) return false;
    for (int j = 0; j < assigned_; ++j)
        if (groupOfSlot_[static_cast<size_t>(j)] == group) return false;
    return true;
}

int WeaponCostAssignment::groupOfSlot(int slot) const {
    if (slot < 0 || slot >= assigned_) return -1;
    return groupOfSlot_[static_cast<size_t>(slot)];
}

bool WeaponCostAssignment::assign(int group) {
    if (complete() || !isGroupAvailable(group)) return false;
    groupOfSlot_[static_cast<size_t>(assigned_++)] = group;
    return true;
}

std::optional<int> WeaponCostAssignment::groupForKey(int characterCode) const {
    // Turns the key into a group counted from 0: '3' gives 2, while 'a' gives 48 and fails the
    // range check.
    const int group = characterCode - '1';
    if (group < 0 || group >= kWeaponGroupCount || !isGroupAvailable(group)) return std::nullopt;
    return group;
}

std::string WeaponCostAssignment::instruction() const {
    if (complete()) return kWeaponsAssignedInstruction;
    return "Choose Weapon Group with Cost: " + slots_[static_cast<size_t>(assigned_)].text();
}

std::string WeaponCostAssignment::weaponOrder() const {
    std::string order;
    // If groups 2, 0 and 6 took the first three slots, the text so far is "317".
    for (int j = 0; j < assigned_; ++j) order += static_cast<char>('1' + groupOfSlot_[static_cast<size_t>(j)]);
    return order;
}

void WeaponCostAssignment::apply(Character& character) const {
    if (!complete()) throw std::logic_error("weapon costs applied before all seven were assigned");
    for (int j = 0; j < kWeaponGroupCount; ++j) {
        // The costs come from slots_, not from the table, so a category overwritten earlier in
        // this loop can still pass its former cost to another group.
        const int index = FindCategoryIndex(character, kFirstWeaponCategory + groupOfSlot_[static_cast<size_t>(j)]);
        if (index >= 0) character.Categories[static_cast<size_t>(index)].RankCost = slots_[static_cast<size_t>(j)].cost;
    }
    character.WeaponOrder = weaponOrder();
}

}  // namespace varnholt::model
