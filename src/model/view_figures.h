#pragma once
// The derived figures the character window shows and the sheet prints: stat bonus columns,
// resistance rolls, realm text, progressions, hits, exhaustion and power points, recovery.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/character.h"

namespace varnholt::model {

struct StatFigures {
    int16_t temp = 0;
    int16_t potential = 0;
    int16_t basic = 0;
    int16_t racial = 0;
    int16_t special = 0;
    int16_t total = 0;  // B(stat)
};

struct ViewFigures {
    std::array<StatFigures, kStatCount> stats{};
    // Empty when the realm code has no text (the window then leaves its label as it was).
    std::optional<std::string> realmText;
    int16_t rrChanneling = 0, rrEssence = 0, rrMentalism = 0;
    int16_t rrChanEss = 0, rrChanMent = 0, rrEssMent = 0, rrArcane = 0;
    int16_t rrPoison = 0, rrDisease = 0, rrFear = 0;
    std::string poisonDiseaseText;       // "poison/disease"
    std::string recoveryMultiplierText;  // Recovery_Multiplier + "x"
    std::string bodyDevProgressionText;
    std::optional<std::string> ppDevProgressionText;  // empty: realm without a progression
    int16_t exhaustionPoints = 0;
    int16_t concussionHits = 0;
    int16_t powerPoints = 0;
    // Recovery rates printed on the sheet.
    int16_t hitsPerHourResting = 0, hitsPerSleepCycle = 0;
    int16_t realmStatBonus = 0;  // R
    int16_t ppPerHourResting = 0, ppPerSleepCycle = 0;
};

// Realm name for a RealmCode ("Channelling/Essence" ...), or empty for codes without one.
std::optional<std::string> RealmText(int16_t realmCode);

// A number in general number format: no thousands separator, a minus sign for negatives,
// decimals only when it has a fraction.
std::string GeneralNumber(double value);

ViewFigures ComputeViewFigures(const Character& character);

}  // namespace varnholt::model
