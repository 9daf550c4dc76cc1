/*
 * Each roll takes the front of the queue, checks it against the range and records what it handed
 * out; surprise_ decides between throwing and carrying on.
 */
#include "support/scripted_dice.h"

#include <algorithm>
#include <stdexcept>

namespace varnholt::testing {

int16_t ScriptedDice::roll(int16_t low, int16_t high) {
    const std::string range = std::to_string(low) + ".." + std::to_string(high);
    // The middle, rounded up: a roll of 1..100 gives 102 / 2 = 51.
    int16_t result = static_cast<int16_t>((low + high + 1) / 2);
    if (results_.empty()) {
        if (surprise_ == Surprise::Throw)
            throw std::logic_error("unexpected roll " + range + ": no scripted result left");
    } else {
        result = results_.front();
        if (result < low || result > high) {
            const std::string fault = "scripted result " + std::to_string(result) + " outside the roll " + range;
            // Throwing here leaves the result in the queue and out of rolls_.
            if (surprise_ == Surprise::Throw) throw std::logic_error(fault);
            faults_.push_back(fault);
            result = std::clamp(result, low, high);
        }
        results_.pop_front();
    }
    rolls_.push_back(result);
    return result;
}

std::vector<int16_t> ScriptedDice::takeRolls() {
    std::vector<int16_t> rolls;
    // The swap hands over the recorded rolls and leaves rolls_ empty for the next call.
    rolls.swap(rolls_);
    return rolls;
}

}  // namespace varnholt::testing
