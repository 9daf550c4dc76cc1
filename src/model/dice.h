#pragma once
// Dice: every roll of the program goes through UniformRoll, which asks the current DiceSource.
// The default source is one generator seeded once per run; tests install scripted dice.

#include <cstdint>

namespace varnholt::model {

class DiceSource {
public:
    virtual ~DiceSource() = default;
    // A whole number from low to high inclusive, each equally likely.
    virtual int16_t roll(int16_t low, int16_t high) = 0;
};

// A whole number from low to high inclusive (low not above high), from the current source.
int16_t UniformRoll(int16_t low, int16_t high);

// The roll a uniform draw r in [0, 1) gives: floor((high - low + 1) * r + low), kept within
// low..high (a draw that rounded up to 1 gives high, not high + 1).
int16_t RollFromDraw(float r, int16_t low, int16_t high);

// Installs a source for the lifetime of this guard (tests), restoring the previous one after.
class ScopedDiceSource {
public:
    explicit ScopedDiceSource(DiceSource& source);
    ~ScopedDiceSource();
    ScopedDiceSource(const ScopedDiceSource&) = delete;
    ScopedDiceSource& operator=(const ScopedDiceSource&) = delete;

private:
    DiceSource* previous_;
};

}  // namespace varnholt::model
