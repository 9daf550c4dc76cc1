/*
 * Turns stat values into bonuses and rolls their gains. BasicStatBonus picks a band formula and
 * rounds it with RoundByTenths; StatBonus finds the stat from its code and adds the race and trait
 * modifiers. The rounding functions finish in Saturate, and nothing is kept between calls here.
 */
#include "model/stat_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/dice.h"

namespace varnholt::model {
namespace {

// Clamps before the cast because converting a double outside the int16_t range is undefined;
// 40000.0 gives 32767. NaN is caught first, as clamping would not remove it.
int16_t Saturate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(std::clamp(value, lo, hi));
}

}  // namespace

int16_t RoundHalfEven(double x) {
    // nearbyint uses the default rounding mode: to nearest, ties to even.
    return Saturate(std::nearbyint(x));
}

int16_t SmallerOf(double a, double b) { return RoundHalfEven(a < b ? a : b); }

int16_t RoundByTenths(float x) {
    if (!std::isfinite(x)) return 0;
    // Whole part toward zero, and the value in tenths made whole (ties to even) in double
    // precision; a first decimal of 5 or more after that moves the result away from zero.
    const double whole = std::trunc(static_cast<double>(x));
    const double tenths = std::nearbyint(static_cast<double>(x) * 10.0);
    const double wholeTenths = whole * 10.0;
    if (tenths == wholeTenths) return Saturate(whole);
    // For -5.5 the tenths are -55 and the whole part -5, so 55 - 50 = 5 passes 4 and the result is
    // -6; -4.2 leaves 2 and stays -4.
    if (std::fabs(tenths) - std::fabs(wholeTenths) > 4.0) {
        // Taken from x because the whole part of -0.6 is zero and shows no direction.
        const double sign = x < 0 ? -1.0 : 1.0;
        return Saturate(sign * (std::fabs(whole) + 1.0));
    }
    return Saturate(whole);
}

// 70 gives 0.6, rounded to 1; 100 gives 9.5, rounded to 10; 102 gives 14. Values outside 1 to 102
// give 0.
int16_t BasicStatBonus(int16_t value) {
    const float v = value;
    if (value >= 1 && value <= 10) return RoundByTenths((v - 21.0f) / 2.0f);
    if (value >= 11 && value <= 30) return RoundByTenths((v - 33.0f) / 5.0f);
    if (value >= 31 && value <= 69) return 0;
    if (value >= 70 && value <= 89) return RoundByTenths((v - 67.0f) / 5.0f);
    if (value >= 90 && value <= 100) return RoundByTenths((v - 81.0f) / 2.0f);
    if (value >= 101 && value <= 102) return static_cast<int16_t>(2 * value - 190);
    return 0;
}

int StatIndex(int16_t statCode) {
    for (int i = 0; i < kStatCount; ++i)
        if (statCode == (1 << i)) return i;
    return -1;
}

int16_t StatBonus(const Character& character, int16_t statCode) {
    if (statCode == 0) return 0;
    if (statCode < 0) return 0;
    // The stat is the code's base-2 logarithm rounded to the nearest whole number.
    const int i = static_cast<int>(std::lround(std::log2(static_cast<double>(statCode))));
    // Keeps a large code such as 1024, which yields 10, from indexing past the ten stats.
    if (i < 0 || i >= kStatCount) return 0;
    const auto index = static_cast<size_t>(i);
    return static_cast<int16_t>(BasicStatBonus(character.TempStats[index]) + character.Race.StatMods[index] +
                                character.TraitBonuses.Stats[index]);
}

int16_t StatGainRoll(int16_t potential, int16_t current) {
    const int16_t d1 = UniformRoll(1, 10);
    const int16_t d2 = UniformRoll(1, 10);
    const int16_t high = std::max(d1, d2);
    const int16_t low = std::min(d1, d2);
    // Equal dice decide before the gap counts: two 7s gain 14, two 3s lose 3.
    if (d1 == d2) return static_cast<int16_t>(d1 >= 6 ? 2 * d1 : -d1);
    // With dice 3 and 8, a gap of 10 gives 3, 11 gives 8 and 21 gives 11. A gap of zero or less
    // still gives the lower die, so capping at the potential is left to the caller.
    const int gap = static_cast<int>(potential) - current;
    if (gap >= -1000 && gap <= 10) return low;
    if (gap >= 11 && gap <= 20) return high;
    if (gap >= 21 && gap <= 1000) return static_cast<int16_t>(low + high);
    return 0;
}

std::string StatAbbreviation(int16_t statCode) {
    switch (statCode) {
        case 1:
            return "Ag";
        case 2:
            return "Co";
        case 4:
            return "Me";
        case 8:
            return "Re";
        case 16:
            return "SD";
        case 32:
            return "Em";
        case 64:
            return "In";
        case 96:
            return "In~Em";
        case 128:
            return "Pr";
        case 160:
            return "Em~Pr";
        case 192:
            return "In~Pr";
        case 256:
            return "Qu";
        case 512:
            return "St";
        default:
            return "-";
    }
}

}  // namespace varnholt::model
