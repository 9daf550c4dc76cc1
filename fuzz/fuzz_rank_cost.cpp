// Rank-cost texts: any text parses without fault; the stored form reads back the same parts,
// and a part of 0 is never for sale.
#include <cstdint>
#include <string>

#include "model/progression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RankCostParts parts = ParseRankCost(text);
    if (ParseRankCost(FormatRankCost(parts)) != parts) __builtin_trap();
    if (ParseRankCost(ShortRankCost(parts)) != parts && parts[1] != 0) __builtin_trap();
    for (int16_t k = 0; k < 3; ++k)
        if (parts[static_cast<size_t>(k)] <= 0 && RankIsForSale(text, k)) __builtin_trap();
    const int most = MaxRanksPerStep(text);
    if (most < 1 || most > 3) __builtin_trap();
    (void)ScaleRankCost(text, 4);
    return 0;
}
