#pragma once
// Stat generation: the temporary-point pool with its cost rule, the potential table and the
// appearance roll. StatPool holds the stat window's working values; the window only shows them.

#include <array>
#include <cstdint>

#include "model/character.h"

namespace varnholt::model {

inline constexpr int16_t kFixedTempPoints = 660;  // "600 + 60"
inline constexpr int16_t kHighestTempValue = 100;
inline constexpr int16_t kLowestTempValue = 20;
inline constexpr int16_t kLowestPrimeValue = 90;
inline constexpr int16_t kStartingPrimeValue = 90;
inline constexpr int16_t kStartingOtherValue = 31;
inline constexpr int kPresenceIndex = 7;

// Points it costs to hold a stat at value: the value up to 90, then 90 + (value - 90) squared.
int16_t StatPointCost(int16_t value);

// "600 + 10d10": 600 plus ten rolls of a ten-sided die (610 to 700).
int16_t RollTempPoints();

bool IsPrimeStat(int16_t primeStats, int statIndex);

// One row of the potential table, chosen by the temporary value.
struct PotentialRow {
    int16_t base;
    int16_t die;
    int16_t dice;
    int16_t fixedAddition;
};
PotentialRow PotentialRowFor(int16_t temporary);

enum class PotentialMode { Random = 0, Fixed = 1 };

// Random: base plus the dice, never below the temporary value. Fixed: temporary + fixed addition.
int16_t GeneratePotential(int16_t temporary, PotentialMode mode);

// Potential Presence - 25 + five ten-sided dice, limited to 1..100.
uint8_t RollAppearance(int16_t potentialPresence);

// The stat window's working values: remaining points, ten temporary values and their
// potentials (0 until generated). Owned by the window while it is open.
class StatPool {
public:
    explicit StatPool(int16_t primeStats);

    // Sets the pool to points and assigns the starting values (90 prime, 31 other).
    void reset(int16_t points);

    // Moves stat i towards value; a raise the points cannot pay for stops at the highest
    // affordable value. Returns the value the stat took. Any change clears the potentials.
    int16_t setTemp(int statIndex, int16_t value);

    void generatePotentials(PotentialMode mode);
    bool potentialsGenerated() const { return potentials_[0] != 0; }

    int16_t remaining() const { return remaining_; }
    int16_t temp(int statIndex) const { return temps_[statIndex]; }
    int16_t potential(int statIndex) const { return potentials_[statIndex]; }
    int16_t lowerLimit(int statIndex) const;
    const StatArray& temps() const { return temps_; }
    const StatArray& potentials() const { return potentials_; }

private:
    int16_t primeStats_;
    int16_t remaining_ = 0;
    StatArray temps_{};
    StatArray potentials_{};
};

}  // namespace varnholt::model
