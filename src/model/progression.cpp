/*
 * Turns progression texts and rank cost texts into numbers and back, and works out rank bonuses
 * and scaled costs from them. The Read functions refuse a text that breaks the format, while the
 * Parse and Part functions take what they can and read a missing or unreadable field as 0. A
 * caller that must tell a damaged text from real zeros therefore checks first. Nothing here keeps
 * state between calls.
 */
#include "model/progression.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "model/stat_rules.h"

namespace varnholt::model {
namespace {

// The number at the start of a field (after blanks): optional sign, digits, decimal point,
// digits. Anything else ends it; no number at all reads as 0.
template <typename Number>
Number LeadingNumber(std::string_view field) {
    size_t start = 0;
    while (start < field.size() && (field[start] == ' ' || field[start] == '\t')) ++start;
    // std::from_chars accepts a minus sign but not a plus, so the plus is skipped here.
    if (start < field.size() && field[start] == '+') ++start;
    size_t end = start;
    if (end < field.size() && field[end] == '-') ++end;
    size_t digits = 0;
    while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end, ++digits;
    if (end < field.size() && field[end] == '.') {
        ++end;
        while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end, ++digits;
    }
    if (digits == 0) return 0;
    Number value = 0;
    // The range ends where the scan above stopped, so an exponent is never read: "2e3" gives 2. A
    // number too large for the type gives 0.
    const auto result = std::from_chars(field.data() + start, field.data() + end, value);
    return result.ec == std::errc() ? value : 0;
}

// Field k of text split at sep, where the last field (index last) holds all the rest.
std::string_view Field(std::string_view text, char sep, int k, int last, bool* present) {
    size_t begin = 0;
    for (int i = 0; i < k; ++i) {
        const size_t at = text.find(sep, begin);
        if (at == std::string_view::npos) {
            *present = false;
            return {};
        }
        begin = at + 1;
    }
    *present = true;
    // The last field keeps any further separators: of "1:2:3:4:5:6" field 4 is "5:6", which
    // LeadingNumber reads as 5.
    if (k == last) return text.substr(begin);
    const size_t at = text.find(sep, begin);
    return at == std::string_view::npos ? text.substr(begin) : text.substr(begin, at - begin);
}

std::string FormatValue(float value) {
    // Negative zero also equals 0.0f, so it is written "0" and not "-0".
    if (!std::isfinite(value) || value == 0.0f) return "0";
    char buffer[64];
    // Without a precision, to_chars writes the shortest digits that read back as the same float;
    // 64 characters hold any finite one.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string JoinProgression(const Progression& values, std::string_view sep) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += sep;
        text += FormatValue(values[i]);
    }
    return text;
}

// A decimal number with an optional sign and fraction: "-15", "0.5", "+2".
bool IsDecimal(std::string_view text, bool allowFraction) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && allowFraction && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

}  // namespace

bool IsProgressionText(const std::string& text) { return ReadProgressionText(text).has_value(); }

bool IsRankCostText(const std::string& text) { return ReadRankCostText(text).has_value(); }

std::optional<Progression> ReadProgressionText(std::string_view text) {
    Progression values{};
    size_t start = 0;
    for (size_t field = 0; field < values.size(); ++field) {
        // The last field runs to the end of the text, so a sixth value leaves a ":" in it and
        // IsDecimal refuses it.
        const size_t end = field + 1 < values.size() ? text.find(':', start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view piece = text.substr(start, end - start);
        if (!IsDecimal(piece, true)) return std::nullopt;
        values[field] = LeadingNumber<float>(piece);
        start = end + 1;
    }
    return values;
}

std::optional<RankCostParts> ReadRankCostText(std::string_view text) {
    RankCostParts parts{};
    size_t start = 0;
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t slash = text.find('/', start);
        const std::string_view piece =
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // At most five digits keep the value within int, so from_chars cannot overflow; 99999 gets
        // this far and is refused by the int16_t limit below. An empty piece, as after the slash
        // in "4/", is refused too.
        if (piece.empty() || piece.size() > 5 || piece.front() == '+' || piece.front() == '-' ||
            !IsDecimal(piece, false))
            return std::nullopt;
        int value = 0;
        std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (value > std::numeric_limits<int16_t>::max()) return std::nullopt;
        parts[part] = static_cast<int16_t>(value);
        // A piece with no slash after it is the last; parts not reached stay 0, so "4/4" gives {4,
        // 4, 0}.
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
    return std::nullopt;
}

float ProgressionPart(const std::string& text, int n) {
    if (n < 0 || n > 4) return 0.0f;
    bool present = false;
    const std::string_view field = Field(text, ':', n, 4, &present);
    return present ? LeadingNumber<float>(field) : 0.0f;
}

Progression ParseProgression(const std::string& text) {
    Progression values{};
    for (int n = 0; n < 5; ++n) values[static_cast<size_t>(n)] = ProgressionPart(text, n);
    return values;
}

std::string FormatProgression(const Progression& values) { return JoinProgression(values, ":"); }

std::string DisplayProgression(const Progression& values) { return JoinProgression(values, " \xC2\xB7 "); }

// p[0] counts at 0 ranks only. p[1] to p[3] are gains per rank for ten ranks each, and p[4] is the
// gain per rank from 31 to 9999. With -15:3:2:1:0.5, 25 ranks give 30 + 20 + 5 = 55, and 35 ranks
// give 62.5, rounded up to 63. Negative counts and counts above 9999 give 0.
int16_t RankBonus(const Progression& p, int16_t ranks) {
    const int n = ranks;
    float value = 0.0f;
    if (n == 0) {
        value = p[0];
    } else if (n >= 1 && n <= 10) {
        value = p[1] * static_cast<float>(n);
    } else if (n >= 11 && n <= 20) {
        value = 10.0f * p[1] + p[2] * static_cast<float>(n - 10);
    } else if (n >= 21 && n <= 30) {
        value = 10.0f * p[1] + 10.0f * p[2] + p[3] * static_cast<float>(n - 20);
    } else if (n >= 31 && n <= 9999) {
        value = 10.0f * p[1] + 10.0f * p[2] + 10.0f * p[3] + p[4] * static_cast<float>(n - 30);
    } else {
        return 0;
    }
    if (!std::isfinite(value)) return 0;
    const float whole = std::ceil(value);
    constexpr float lo = std::numeric_limits<int16_t>::min();
    constexpr float hi = std::numeric_limits<int16_t>::max();
    // The limits are applied before the cast, because converting a float outside the range of
    // int16_t is undefined.
    if (whole <= lo) return std::numeric_limits<int16_t>::min();
    if (whole >= hi) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(whole);
}

int16_t RankCostPart(const std::string& text, int k) {
    if (k < 0 || k > 2) return 0;
    bool present = false;
    const std::string_view field = Field(text, '/', k, 2, &present);
    return present ? RoundHalfEven(LeadingNumber<double>(field)) : int16_t{0};
}

RankCostParts ParseRankCost(const std::string& text) {
    return {RankCostPart(text, 0), RankCostPart(text, 1), RankCostPart(text, 2)};
}

std::string FormatRankCost(const RankCostParts& parts) {
    return std::to_string(parts[0]) + "/" + std::to_string(parts[1]) + "/" + std::to_string(parts[2]);
}

std::string ShortRankCost(const RankCostParts& parts) {
    std::string text = std::to_string(parts[0]);
    if (parts[1] != 0) text += "/" + std::to_string(parts[1]);
    if (parts[2] != 0) text += "/" + std::to_string(parts[2]);
    return text;
}

int MaxRanksPerStep(const RankCostParts& parts) {
    // The highest part that is not 0 decides. {0, 0, 0} still gives 1, so this does not tell
    // whether a rank can be bought; RankIsForSale answers that.
    if (parts[2] != 0) return 3;
    if (parts[1] != 0) return 2;
    return 1;
}

int MaxRanksPerStep(const std::string& text) { return MaxRanksPerStep(ParseRankCost(text)); }

// Zero second and third parts are left out, as in ShortRankCost: "4/4/0" by 2 gives "8/8".
std::string ScaleRankCost(const std::string& text, int16_t factor) {
    const RankCostParts parts = ParseRankCost(text);
    std::string result = std::to_string(static_cast<int32_t>(parts[0]) * factor);
    for (size_t k = 1; k < 3; ++k)
        if (parts[k] != 0) result += "/" + std::to_string(static_cast<int32_t>(parts[k]) * factor);
    return result;
}

bool RankIsForSale(const RankCostParts& parts, int16_t ranksNew) {
    // ranksNew is also the index of the next rank's part, so a fourth rank in a step has no part
    // and is refused.
    if (ranksNew < 0 || ranksNew > 2) return false;
    return parts[static_cast<size_t>(ranksNew)] > 0;
}

bool RankIsForSale(const std::string& text, int16_t ranksNew) {
    if (text.empty()) return false;
    return RankIsForSale(ParseRankCost(text), ranksNew);
}

}  // namespace varnholt::model
