/*
 * Each reading joins labels and figures with commas in a fixed order, from its arguments alone and
 * with no state kept. The three readings that count ranks share one helper for the singular and
 * plural.
 */
#include "model/line_readings.h"

#include "model/browser_logic.h"
#include "model/package_benefits.h"
#include "model/skill_rules.h"

namespace varnholt::model {

namespace {

// Exactly 1 takes the singular, so zero is read as "0 ranks".
std::string Ranks(int ranks) { return std::to_string(ranks) + (ranks == 1 ? " rank" : " ranks"); }

}  // namespace

std::string SkillLineReading(const Skill& skill, int16_t categoryTotalBonus, int developmentCount) {
    std::string reading = SkillDisplayName(skill) + ": " + Ranks(skill.RanksCurrent) + ", " +
                          std::to_string(developmentCount) + " developed";
    switch (skill.SkillType) {
        case kOccupational:
            reading += ", occupational";
            break;
        case kEveryman:
            reading += ", everyman";
            break;
        case kRestricted:
            reading += ", restricted";
            break;
        // Any other type adds no word to the line.
        default:
            break;
    }
    reading += ", rank bonus " + std::to_string(skill.BonusRank);
    reading += ", item bonus " + std::to_string(skill.BonusItem);
    reading += ", category bonus " + std::to_string(categoryTotalBonus);
    // Three stored bonuses are spoken as one figure: 5, 10 and 0 are read as "special bonus 15".
    reading += ", special bonus " + std::to_string(skill.BonusSpec + skill.BonusProf + skill.BonusRace);
    // The total comes from SkillTotalBonus, not from adding up the figures spoken above.
    reading += ", total " + std::to_string(SkillTotalBonus(skill, categoryTotalBonus));
    return reading;
}

std::string LanguageLineReading(const std::string& languageName, int ranks, int limit) {
    return languageName + ": " + Ranks(ranks) + ", maximum " + std::to_string(limit);
}

std::string PackageLineReading(const PackageRecord& package) {
    return package.Name + ": costs " + std::to_string(package.Cost);
}

std::string BonusSkillLineReading(const std::string& name, int16_t ranks) {
    std::string reading = name + ": " + Ranks(ranks);
    if (ranks >= kBonusRankLimit) reading += ", at the 10-rank limit";
    return reading;
}

}  // namespace varnholt::model
