#pragma once
// How much a talent's or flaw's effect weighs, by the players' guide's weighing: a bonus times the
// skills it reaches (a category counts each of its skills), a resistance-roll bonus times the rolls,
// a roll made again by how often it comes. The validator holds each degree to weigh at least what
// the degree below weighs in the same kind.

#include <map>
#include <optional>
#include <set>
#include <string>

namespace varnholt::rules::validation {

enum class EffectKind { Skills, ResistanceRolls, Rerolls };

struct EffectWeight {
    EffectKind kind = EffectKind::Skills;
    double weight = 0;
};

// What an effect may name: categories by their display names with the number of skills each
// holds, and skill names.
struct EffectNames {
    std::map<std::string, int> categorySkills;
    std::set<std::string> skills;
};

// The resistance rolls "every resistance roll" stands for: the three realms, poison, disease, fear.
inline constexpr int kResistanceRolls = 6;
// Sessions in a level, for a roll made again once a level.
inline constexpr double kSessionsPerLevel = 3;

// The weight of the effect's first clause (up to ";"): "+10 to A and B", "-5 to every C skill",
// "+10 to C", "+10 to Mentalism and Fear resistance rolls", "Once a session ..."; nothing when the
// clause names what the rules cannot count (a skill chosen later, a condition of its own).
std::optional<EffectWeight> WeighEffect(const std::string& description, const EffectNames& names);

}  // namespace varnholt::rules::validation
