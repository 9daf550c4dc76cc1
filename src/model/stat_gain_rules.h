#pragma once
// The ten-stat gain rolls without their window: each stat rolled from the same starting values
// every time, capped at its potential, and applied to TempStats only when taken.

#include <cstdint>

#include "model/character.h"

namespace varnholt::model {

// Start plus StatGainRoll(potential, start), never above potential; no lower limit.
int16_t RollStatGain(int16_t start, int16_t potential);

// One showing of the ten-stat dialog: Start is TempStats and Potential PotStats as they were when
// it was built; Roll (also Re-roll) rolls every stat again from Start, in stat order.
class StatGainRolls {
public:
    explicit StatGainRolls(const Character& character);

    void roll();
    // Writes the ten Current values into TempStats.
    void apply(Character& character) const;

    const StatArray& start() const { return start_; }
    const StatArray& current() const { return current_; }
    const StatArray& potential() const { return potential_; }

private:
    StatArray start_;
    StatArray potential_;
    StatArray current_;
};

}  // namespace varnholt::model
