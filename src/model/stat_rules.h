#pragma once
// Rounding, the stat bonus bands, the stat gain roll and stat abbreviations.

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::model {

// The smaller of a and b, made whole by rounding to nearest, ties to even.
int16_t SmallerOf(double a, double b);

// Rounds on the first decimal digit, halves away from zero (x made into tenths first).
int16_t RoundByTenths(float x);

// Rounds to the nearest whole number, ties to even: the program's other fraction-to-whole conversion.
int16_t RoundHalfEven(double x);

int16_t BasicStatBonus(int16_t value);

// BasicStatBonus of the temporary value plus the race's modifier and what talents and flaws add
// (TraitBonuses); 0 for code 0.
int16_t StatBonus(const Character& character, int16_t statCode);

// Change to a stat's temporary value from two ten-sided dice (UniformRoll).
int16_t StatGainRoll(int16_t potential, int16_t current);

std::string StatAbbreviation(int16_t statCode);

// Index 0..9 of a single-bit StatCode.
int StatIndex(int16_t statCode);

}  // namespace varnholt::model
