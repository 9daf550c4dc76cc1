// Progression texts: any text parses without fault, and what is written reads back the same.
#include <cstdint>
#include <string>

#include "model/progression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Progression values = ParseProgression(text);
    const std::string written = FormatProgression(values);
    if (FormatProgression(ParseProgression(written)) != written) __builtin_trap();
    (void)DisplayProgression(values);
    for (int16_t ranks : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{15}, int16_t{25}, int16_t{40}, int16_t{9999}})
        (void)RankBonus(values, ranks);
    return 0;
}
