/*
 * Holds one stat's roll as a preview that take copies into the character for points. The character
 * is kept by reference, so it must outlive this object.
 */
#include "model/bought_stat_gain.h"

#include "model/stat_gain_rules.h"

namespace varnholt::model {

bool StatGainRollForSale(int16_t pointsLeft) { return pointsLeft >= kStatGainRollCost; }

BoughtStatGain::BoughtStatGain(const Character& character) : character_(character) {
    choose(0);
    roll();
}

void BoughtStatGain::choose(int stat) {
    if (stat < 0 || stat >= kStatCount) return;
    chosen_ = stat;
    start_ = character_.TempStats[static_cast<size_t>(stat)];
    potential_ = character_.PotStats[static_cast<size_t>(stat)];
    current_ = start_;
    roll();
}

// Each roll begins from start_, not from the last result, so repeated rolls replace one another
// and never add up.
void BoughtStatGain::roll() { current_ = RollStatGain(start_, potential_); }

bool BoughtStatGain::take(Character& character, int16_t& pointsLeft) const {
    if (!StatGainRollForSale(pointsLeft)) return false;
    character.TempStats[static_cast<size_t>(chosen_)] = current_;
    pointsLeft = static_cast<int16_t>(pointsLeft - kStatGainRollCost);
    return true;
}

}  // namespace varnholt::model
