/*
 * Rerolls the ten temporary stats from values copied at construction, so repeated rolls never
 * build on each other and the character changes only through apply.
 */
#include "model/stat_gain_rules.h"

#include <algorithm>

#include "model/stat_rules.h"

namespace varnholt::model {

int16_t RollStatGain(int16_t start, int16_t potential) {
    const int change = StatGainRoll(potential, start);
    // A start already above its potential comes down to it.
    return static_cast<int16_t>(std::min<int>(start + change, potential));
}

StatGainRolls::StatGainRolls(const Character& character)
    : start_(character.TempStats), potential_(character.PotStats), current_(character.TempStats) {}

void StatGainRolls::roll() {
    for (size_t i = 0; i < start_.size(); ++i) current_[i] = RollStatGain(start_[i], potential_[i]);
}

void StatGainRolls::apply(Character& character) const { character.TempStats = current_; }

}  // namespace varnholt::model
