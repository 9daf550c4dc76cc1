#pragma once
// Talents and flaws whose effect is a plain bonus: "+5 to Lock Picking and Trap Disarming.",
// "+10 to Athletics · Might.", "-10 to resistance rolls against disease.", "+5 to every
// resistance roll.". Such an effect counts in the figures; any other is shown as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// One bonus a talent or flaw gives, with what it goes to as the player reads it.
struct TraitBonus {
    enum class Target { Skill, Category, Stat, Resistance, EveryResistance };
    Target target = Target::Skill;
    int32_t id = 0;          // IDSkill, IDSkillCat, the stat index or the Resistance
    std::string targetName;  // "Lock Picking", "Athletics · Might", "Strength", "Fear"
    int16_t amount = 0;
};

// The bonuses of an effect that is nothing but a bonus of one amount to skills, categories,
// stats or resistance rolls the character has, every one named; nothing for any other effect
// (a condition, a knack, a choice left to the player, a name the character lacks).
std::optional<std::vector<TraitBonus>> PlainTraitBonuses(const Character& character, const std::string& effect);

// "+5 Lock Picking, +5 Trap Disarming": what an effect adds, for the windows and the sheet.
std::string TraitBonusText(const std::vector<TraitBonus>& bonuses);

// Sets BonusTrait of every category and skill and TraitBonuses from the character's Traits, then
// the category stat bonuses. Call after the traits, skills or categories change.
void ApplyTraitBonuses(Character& character);

}  // namespace varnholt::model
