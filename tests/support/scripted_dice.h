#pragma once
// The dice of the tests: queued results handed out in order, each roll recorded. A surprise
// throws std::logic_error, or, with Surprise::Record, is written down and the roll goes on.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/dice.h"

namespace varnholt::testing {

class ScriptedDice : public model::DiceSource {
public:
    // Throw: a result outside the asked range, or a roll with nothing queued, throws, so a rule
    // test sees the unexpected roll. Record: for window chains, whose event handlers must not
    // see an exception; a result outside the range is recorded in faults() and clamped, and a
    // roll with nothing queued gives the middle of the range, so a chain rolls alike every run.
    enum class Surprise { Throw, Record };

    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int16_t> results) : results_(results) {}
    explicit ScriptedDice(Surprise surprise) : surprise_(surprise) {}

    void push(int16_t result) { results_.push_back(result); }
    void push(std::initializer_list<int16_t> results) { results_.insert(results_.end(), results); }
    int16_t roll(int16_t low, int16_t high) override;
    std::size_t remaining() const { return results_.size(); }
    // The results handed out since the last call.
    std::vector<int16_t> takeRolls();
    // What went wrong under Surprise::Record (empty when every roll was as planned).
    const std::vector<std::string>& faults() const { return faults_; }

private:
    Surprise surprise_ = Surprise::Throw;
    std::deque<int16_t> results_;
    std::vector<int16_t> rolls_;
    std::vector<std::string> faults_;
};

}  // namespace varnholt::testing
