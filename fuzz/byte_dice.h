#pragma once
// Dice for fuzz targets: each roll takes the next input byte; once the bytes run out every roll
// is the lowest, which ends any open-ended roll.

#include <cstddef>
#include <cstdint>

#include "model/dice.h"

class ByteDice : public varnholt::model::DiceSource {
public:
    ByteDice(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int16_t roll(int16_t low, int16_t high) override {
        if (at_ >= size_) return low;
        const int span = high - low + 1;
        return static_cast<int16_t>(low + data_[at_++] % span);
    }
    // The next byte itself, 0 once they run out: for choices that are not rolls.
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
