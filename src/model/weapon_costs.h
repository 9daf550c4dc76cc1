#pragma once
// The weapon-cost assignment behind frmRankWeaponCats: the seven weapon costs found in the
// category table are handed out one by one to the seven weapon groups, then written back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/character.h"

namespace varnholt::model {

inline constexpr int kWeaponGroupCount = 7;
inline constexpr int32_t kFirstWeaponCategory = 51;  // group g is category 51 + g
inline constexpr const char* kWeaponsAssignedInstruction = "Select OK to keep or Re-do to reassign costs.";

bool IsWeaponCategory(int32_t idSkillCat);
// "Weapon · 1-H Concussion" ... "Weapon · Thrown" (UTF-8 middle dot), g from 0 to 6.
std::string WeaponGroupCaption(int group);
// The number of weapon categories the table holds (construction needs all seven).
int WeaponCategoryCount(const Character& character);

// One weapon cost as found in the table: where it was found and its three parts.
struct WeaponCostSlot {
    int32_t idSkillCat = 0;
    RankCostParts cost{};
    // "2/5" for 2, 5, 0: the first part, then each further part that is not 0.
    std::string text() const;
};

// Working state of one pass through the dialog. Holds the character it reads and, on apply(),
// writes; the table is not changed before apply(), so restart() begins from the profession's costs.
class WeaponCostAssignment {
public:
    // The category table must hold the seven weapon categories (std::invalid_argument otherwise).
    explicit WeaponCostAssignment(const Character& character);

    // Takes the costs from the table again and forgets every assignment.
    void restart();

    const std::array<WeaponCostSlot, kWeaponGroupCount>& costSlots() const { return slots_; }
    int assignedCount() const { return assigned_; }
    bool complete() const { return assigned_ == kWeaponGroupCount; }
    // A group is available until it took a slot.
    bool isGroupAvailable(int group) const;
    // The group that took slot j, or -1 when slot j is not assigned yet.
    int groupOfSlot(int slot) const;

    // Gives the current slot to the group; false (and nothing changes) when the group is not
    // available or every slot is taken.
    bool assign(int group);
    // The group a key stands for: '1'..'7' for a group still available; nullopt otherwise.
    std::optional<int> groupForKey(int characterCode) const;

    // "Choose Weapon Group with Cost: <cost of the current slot>", or the closing instruction.
    std::string instruction() const;
    // Digit g + 1 of the group that took each slot; only complete assignments give seven digits.
    std::string weaponOrder() const;
    // Writes each slot's costs to the category of the group that took it and sets WeaponOrder.
    // Only a complete assignment can be applied (std::logic_error otherwise).
    void apply(Character& character) const;

private:
    const Character& character_;
    std::array<WeaponCostSlot, kWeaponGroupCount> slots_{};
    std::array<int, kWeaponGroupCount> groupOfSlot_{};
    int assigned_ = 0;
};

}  // namespace varnholt::model
