#pragma once
// How screen readers speak the lines of the fixed-pitch lists: the figures that the screen sets
// into columns under headings, each said with what it is.

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::model {

// A skill line of the browser: "Climbing: 3 ranks, 1 developed, occupational, rank bonus 10,
// item bonus 0, category bonus 5, special bonus 0, total 15".
std::string SkillLineReading(const Skill& skill, int16_t categoryTotalBonus, int developmentCount);

// A line of the language window: "Auric: 2 ranks, maximum 5".
std::string LanguageLineReading(const std::string& languageName, int ranks, int limit);

// A line of the package list: "Caravan Guard: costs 18".
std::string PackageLineReading(const PackageRecord& package);

// A line of the bonus rank list: "Climbing: 4 ranks", with ", at the 10-rank limit" from 10
// ranks on (the line's "Y").
std::string BonusSkillLineReading(const std::string& name, int16_t ranks);

}  // namespace varnholt::model
