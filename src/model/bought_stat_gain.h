#pragma once
// A stat gain roll bought for development points: the player picks one stat, sees its roll,
// re-rolls at will, and only taking it raises the stat and spends the points.

#include <cstdint>

#include "model/character.h"

namespace varnholt::model {

inline constexpr int16_t kStatGainRollCost = 8;

// Whether the points left pay for a bought stat gain roll.
bool StatGainRollForSale(int16_t pointsLeft);

// One showing of the buy dialog over the character's stats. Owned by the dialog.
class BoughtStatGain {
public:
    // Shows Agility and rolls twice, so the player first sees the second roll.
    explicit BoughtStatGain(const Character& character);

    // The player chose stat i (0..9): Start and Current from TempStats, Potential from
    // PotStats, then one roll.
    void choose(int stat);
    // Rolls the chosen stat again from its Start.
    void roll();
    // Writes Current into the chosen stat and takes kStatGainRollCost from pointsLeft. Refused
    // (false, nothing changed) when the points do not pay for it.
    bool take(Character& character, int16_t& pointsLeft) const;

    int chosen() const { return chosen_; }
    int16_t start() const { return start_; }
    int16_t current() const { return current_; }
    int16_t potential() const { return potential_; }

private:
    const Character& character_;
    int chosen_ = 0;
    int16_t start_ = 0;
    int16_t current_ = 0;
    int16_t potential_ = 0;
};

}  // namespace varnholt::model
