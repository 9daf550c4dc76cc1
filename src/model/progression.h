#pragma once
// Progressions ("-15:3:2:1:0.5") and rank costs ("4/4/4"): reading, writing, bonuses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/character.h"

namespace varnholt::model {

inline constexpr const char* kProgressionMarker = "X:X:X:X:X";

// Whether text is a progression: five decimal numbers (optional sign and fraction) joined by ":".
// The marker is not a progression. Readers check stored texts with this before parsing them,
// so a damaged row is reported instead of being read as zeros.
bool IsProgressionText(const std::string& text);
// Whether text is a rank cost: one to three whole numbers (0 to 32767) joined by "/".
bool IsRankCostText(const std::string& text);

// The values of a stored text checked and read in one pass, for readers of many rows: nothing
// where the Is...Text check above refuses the text, else what the Parse... functions read.
std::optional<Progression> ReadProgressionText(std::string_view text);
std::optional<RankCostParts> ReadRankCostText(std::string_view text);

// Value n (0..4) of a progression text.
float ProgressionPart(const std::string& text, int n);
// All five values of a progression text.
Progression ParseProgression(const std::string& text);
// Five values in shortest plain decimal joined by ":" (the stored form).
std::string FormatProgression(const Progression& values);
// Five values joined by " · " (the shown form).
std::string DisplayProgression(const Progression& values);

// Rank bonus of a progression at a number of ranks, rounded up when fractional.
int16_t RankBonus(const Progression& p, int16_t ranks);

// Part k (0..2) of a rank cost text, 0 when absent.
int16_t RankCostPart(const std::string& text, int k);
RankCostParts ParseRankCost(const std::string& text);
// All three parts joined by "/" (the stored form, zeros included).
std::string FormatRankCost(const RankCostParts& parts);
// Part 0, then "/part1" when not 0, then "/part2" when not 0 (the short form used by the rules).
std::string ShortRankCost(const RankCostParts& parts);
int MaxRanksPerStep(const std::string& text);
int MaxRanksPerStep(const RankCostParts& parts);
std::string ScaleRankCost(const std::string& text, int16_t factor);

// Whether the next rank, with ranksNew ranks already bought in the step, can be bought at all:
// a part of 0 (or an absent or negative part, or an empty text) is not for sale, so no rank is
// ever handed out for nothing. Every purchase (hobby ranks, development points, categories,
// spell lists) asks this before it prices the rank.
bool RankIsForSale(const RankCostParts& parts, int16_t ranksNew);
bool RankIsForSale(const std::string& text, int16_t ranksNew);

}  // namespace varnholt::model
