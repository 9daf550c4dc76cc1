#include "model/dice.h"

#include <cmath>
#include <random>

namespace varnholt::model {
namespace {

// The program's own dice: one generator, seeded once per run from the system's entropy source.
// Reseeding before every roll would hand out equal rolls within one clock tick.
class GeneratorDice : public DiceSource {
public:
    GeneratorDice() : engine_(std::random_device{}()) {}

    int16_t roll(int16_t low, int16_t high) override {
        return RollFromDraw(std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_), low, high);
    }

private:
    std::mt19937 engine_;
};

DiceSource& DefaultSource() {
    static GeneratorDice dice;
    return dice;
}

DiceSource* g_current = nullptr;

}  // namespace

int16_t RollFromDraw(float r, int16_t low, int16_t high) {
    if (high < low) return low;
    // A single-precision draw may round up to 1.0; keep it inside [0, 1).
    if (!(r < 1.0f)) r = std::nextafter(1.0f, 0.0f);
    if (!(r >= 0.0f)) r = 0.0f;
    const double span = static_cast<double>(high) - low + 1.0;
    const double value = std::floor(span * static_cast<double>(r) + low);
    if (value > high) return high;
    if (value < low) return low;
    return static_cast<int16_t>(value);
}

int16_t UniformRoll(int16_t low, int16_t high) {
    DiceSource& source = g_current != nullptr ? *g_current : DefaultSource();
    return source.roll(low, high);
}

ScopedDiceSource::ScopedDiceSource(DiceSource& source) : previous_(g_current) { g_current = &source; }

ScopedDiceSource::~ScopedDiceSource() { g_current = previous_; }

}  // namespace varnholt::model
