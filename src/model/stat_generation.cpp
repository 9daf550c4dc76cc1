/*
 * Sets up the ten stats in two stages: temporary values are bought from a point pool, then
 * potentials are derived from them. StatPool keeps remaining_ equal to the pool minus the cost of
 * the values held, and zeroes the potentials whenever a temporary value changes, so
 * generatePotentials has to run after the last change.
 */
#include "model/stat_generation.h"

#include <algorithm>

#include "model/dice.h"

namespace varnholt::model {

int16_t StatPointCost(int16_t value) {
    if (value <= 90) return value;
    // 95 costs 90 + 25 = 115 and 100 costs 190, so the step from 99 (171) to 100 alone takes 19
    // points.
    const int over = value - 90;
    return static_cast<int16_t>(90 + over * over);
}

int16_t RollTempPoints() {
    int points = 600;
    for (int roll = 0; roll < 10; ++roll) points += UniformRoll(1, 10);
    return static_cast<int16_t>(points);
}

bool IsPrimeStat(int16_t primeStats, int statIndex) { return (primeStats & (1 << statIndex)) != 0; }

PotentialRow PotentialRowFor(int16_t temporary) {
    // Upper bound of each band of temporary values, with its row.
    struct Band {
        int16_t upTo;
        PotentialRow row;
    };
    static constexpr std::array<Band, 17> kBands{{
        {24, {20, 10, 8, 44}},
        {34, {30, 10, 7, 39}},
        {44, {40, 10, 6, 33}},
        {54, {50, 10, 5, 28}},
        {64, {60, 10, 4, 22}},
        {74, {70, 10, 3, 17}},
        {84, {80, 10, 2, 11}},
        {91, {90, 10, 1, 6}},
        {92, {91, 9, 1, 5}},
        {93, {92, 8, 1, 4}},
        {94, {93, 7, 1, 4}},
        {95, {94, 6, 1, 4}},
        {96, {95, 5, 1, 3}},
        {97, {96, 4, 1, 2}},
        {98, {97, 3, 1, 2}},
        {99, {98, 2, 1, 1}},
        {100, {99, 2, 1, 1}},
    }};
    // The bounds must ascend, because the first one not below the value wins: 91 still takes the
    // row with base 90, 92 the one with base 91. Values above 100 fall through to the last row.
    for (const Band& band : kBands)
        if (temporary <= band.upTo) return band.row;
    return kBands.back().row;
}

int16_t GeneratePotential(int16_t temporary, PotentialMode mode) {
    const PotentialRow row = PotentialRowFor(temporary);
    if (mode == PotentialMode::Fixed) return static_cast<int16_t>(temporary + row.fixedAddition);
    int potential = row.base;
    for (int roll = 0; roll < row.dice; ++roll) potential += UniformRoll(1, row.die);
    // A temporary 84 rolls 80 + 2d10, which can give 82; the potential is then lifted to 84.
    return static_cast<int16_t>(std::max<int>(potential, temporary));
}

uint8_t RollAppearance(int16_t potentialPresence) {
    int appearance = potentialPresence - 25;
    for (int roll = 0; roll < 5; ++roll) appearance += UniformRoll(1, 10);
    // Clamped while still an int, since a low presence can give zero or less, which would wrap in
    // uint8_t.
    return static_cast<uint8_t>(std::clamp(appearance, 1, 100));
}

StatPool::StatPool(int16_t primeStats) : primeStats_(primeStats) { reset(kFixedTempPoints); }

void StatPool::reset(int16_t points) {
    int remaining = points;
    for (int i = 0; i < kStatCount; ++i) {
        temps_[i] = IsPrimeStat(primeStats_, i) ? kStartingPrimeValue : kStartingOtherValue;
        // Starting values do not exceed 90, so each costs exactly itself and StatPointCost can be
        // skipped.
        remaining -= temps_[i];
    }
    remaining_ = static_cast<int16_t>(remaining);
    potentials_.fill(0);
}

int16_t StatPool::lowerLimit(int statIndex) const {
    return IsPrimeStat(primeStats_, statIndex) ? kLowestPrimeValue : kLowestTempValue;
}

// With 10 points left, raising 90 towards 100 stops at 93: that step costs 9, while 94 would cost
// 16.
int16_t StatPool::setTemp(int statIndex, int16_t value) {
    const int16_t from = temps_[statIndex];
    int16_t to = std::clamp(value, lowerLimit(statIndex), kHighestTempValue);
    // A lowering always returns points; a raise is cut back until it is paid for, and never
    // below where the stat stood (so an overspent pool cannot push a stat down on a raise).
    if (to > from) {
        while (to > from && remaining_ + StatPointCost(from) - StatPointCost(to) < 0) --to;
    }
    if (to == from) return from;
    remaining_ = static_cast<int16_t>(remaining_ + StatPointCost(from) - StatPointCost(to));
    temps_[statIndex] = to;
    potentials_.fill(0);
    return to;
}

void StatPool::generatePotentials(PotentialMode mode) {
    for (int i = 0; i < kStatCount; ++i) potentials_[i] = GeneratePotential(temps_[i], mode);
}

}  // namespace varnholt::model
