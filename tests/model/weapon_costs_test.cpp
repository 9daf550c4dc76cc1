// The weapon-cost assignment: slots from the category table, keys and groups, Re-do, and
// the rewritten costs and WeaponOrder.

#include "model/weapon_costs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace varnholt::model {
namespace {

// A table with a category before and after the seven weapon categories.
Character WeaponTable() {
    // All seven costs differ, so a cost that lands in the wrong category can be told apart. A 0
    // ends the list of costs.
    const RankCostParts costs[7] = {{2, 5, 0}, {3, 7, 0}, {4, 0, 0}, {5, 9, 0}, {6, 0, 0}, {8, 0, 0}, {1, 1, 1}};
    Character character;
    // This row and the one with id 58 must come through unchanged; their 9/9/9 matches no weapon
    // cost.
    character.Categories.push_back({.IDSkillCat = 50, .RankCost = {9, 9, 9}});
    for (int g = 0; g < 7; ++g) character.Categories.push_back({.IDSkillCat = 51 + g, .RankCost = costs[g]});
    character.Categories.push_back({.IDSkillCat = 58, .RankCost = {9, 9, 9}});
    return character;
}

// Looks up by id rather than position. The id must exist, because the index is used without a
// check.
RankCostParts CostOf(const Character& character, int32_t id) {
    return character.Categories[static_cast<size_t>(FindCategoryIndex(character, id))].RankCost;
}

TEST(WeaponCosts, SlotsShowTheProfessionsCostsInTableOrder) {
    const Character character = WeaponTable();
    const WeaponCostAssignment assignment(character);
    // Slots are numbered from 0 in table order, so slot 0 is category 51 and the outer row 50 is
    // left out.
    EXPECT_EQ(assignment.costSlots()[0].idSkillCat, 51);
    EXPECT_EQ(assignment.costSlots()[0].text(), "2/5");
    EXPECT_EQ(assignment.costSlots()[2].text(), "4");  // a second cost of 0 shows only the first
    EXPECT_EQ(assignment.costSlots()[6].text(), "1/1/1");
    // The instruction names the cost of the next open slot, here slot 0 before any assignment.
    EXPECT_EQ(assignment.instruction(), "Choose Weapon Group with Cost: 2/5");
    EXPECT_EQ(WeaponGroupCaption(0), "Weapon \u00B7 1-H Concussion");
    EXPECT_EQ(WeaponGroupCaption(6), "Weapon \u00B7 Thrown");
}

TEST(WeaponCosts, AssignmentsPermuteTheCostsAndRecordTheOrder) {
    struct Case {
        std::string keys;
        std::string order;
    };
    // In each string the position is the cost slot and the digit is the group number, counted from
    // 1. With "3124567", slot 0's 2/5 goes to group 3, category 53, slot 1's 3/7 to 51 and slot
    // 2's 4 to 52. The recorded order equals the keys as pressed.
    for (const Case& c : {Case{"1234567", "1234567"}, Case{"3124567", "3124567"}, Case{"7654321", "7654321"}}) {
        SCOPED_TRACE(c.keys);
        Character character = WeaponTable();
        // The copy keeps the costs from before apply, which overwrites the same rows the
        // comparison needs.
        const Character original = character;
        WeaponCostAssignment assignment(character);
        // Every key occurs once per string, so its group is still free and the optional holds a
        // value.
        for (char key : c.keys) ASSERT_TRUE(assignment.assign(*assignment.groupForKey(key)));
        ASSERT_TRUE(assignment.complete());
        EXPECT_EQ(assignment.instruction(), "Select OK to keep or Re-do to reassign costs.");
        assignment.apply(character);
        EXPECT_EQ(character.WeaponOrder, c.order);
        // Slot j's costs go to the category of the group that took it.
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(CostOf(character, 51 + (c.order[static_cast<size_t>(j)] - '1')), CostOf(original, 51 + j));
        EXPECT_EQ(CostOf(character, 50), CostOf(original, 50));
        EXPECT_EQ(CostOf(character, 58), CostOf(original, 58));
    }
}

TEST(WeaponCosts, OnlyKeysOfGroupsStillShownAssign) {
    const Character character = WeaponTable();
    WeaponCostAssignment assignment(character);
    // The characters just outside 1 to 7, other printable ones and a code beyond the range of a
    // char must all give no group.
    for (int key : {int('0'), int('8'), int('a'), int(' '), int('!'), 0x2460})
        EXPECT_FALSE(assignment.groupForKey(key).has_value()) << key;
    ASSERT_EQ(assignment.groupForKey('3'), 2);
    ASSERT_TRUE(assignment.assign(2));
    EXPECT_FALSE(assignment.groupForKey('3').has_value());
    // A second attempt on a taken group returns false and uses up no slot, so the count stays at 1
    // and the instruction remains on slot 1.
    EXPECT_FALSE(assignment.assign(2));
    EXPECT_EQ(assignment.assignedCount(), 1);
    EXPECT_EQ(assignment.groupOfSlot(0), 2);
    EXPECT_EQ(assignment.groupOfSlot(1), -1);
    EXPECT_EQ(assignment.instruction(), "Choose Weapon Group with Cost: 3/7");
}

TEST(WeaponCosts, RedoStartsAgainAndIncompleteAssignmentCannotBeApplied) {
    Character character = WeaponTable();
    WeaponCostAssignment assignment(character);
    assignment.assign(4);
    assignment.assign(0);
    // Two of seven slots are filled, so apply throws, and it does so before writing the order.
    EXPECT_THROW(assignment.apply(character), std::logic_error);
    EXPECT_TRUE(character.WeaponOrder.empty());

    assignment.restart();
    EXPECT_EQ(assignment.assignedCount(), 0);
    // Groups 4 and 0 had been taken; a restart makes them selectable again and returns to the
    // first slot.
    for (int g = 0; g < 7; ++g) EXPECT_TRUE(assignment.isGroupAvailable(g));
    EXPECT_EQ(assignment.instruction(), "Choose Weapon Group with Cost: 2/5");
}

TEST(WeaponCosts, TableWithoutAllSevenWeaponCategoriesIsRefused) {
    Character character = WeaponTable();
    // Removes the row with id 53, leaving six weapon rows between the two outer ones.
    character.Categories.erase(character.Categories.begin() + 3);
    EXPECT_EQ(WeaponCategoryCount(character), 6);
    // Braces are needed: with parentheses the statement would declare a new variable named
    // character instead of building an assignment from the existing one.
    EXPECT_THROW(WeaponCostAssignment{character}, std::invalid_argument);
}

}  // namespace
}  // namespace varnholt::model
