/*
 * Reads a package's StatGains text into two bit sets of stats and runs the two rounds of rolls
 * made from them. Bit n of a set is stat n of the character's arrays. The constructor offers the
 * first set and rolls for its lowest stat; choose() and roll() then change only the object's own
 * values, and take() writes the result to the character and opens the second round or ends the
 * dialog.
 */
#include "model/package_stat_gains.h"

#include "model/stat_gain_rules.h"

namespace varnholt::model {

namespace {

constexpr int16_t kAllStats = 1023;

// A set written as a plain decimal number (digits only) from 0 to 1023.
std::optional<int16_t> ParseSet(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kAllStats) return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

int16_t RealmStats(int16_t realmCode) {
    int16_t stats = 0;
    // The realm bits combine: code 3 gives 128 + 32 = 160.
    if (realmCode & 1) stats |= 128;  // Mentalism: Presence
    if (realmCode & 2) stats |= 32;   // Essence: Empathy
    if (realmCode & 4) stats |= 64;   // Channelling: Intuition
    if (realmCode & 8) stats |= 224;  // Arcane: all three
    return stats;
}

std::optional<StatGainSets> ParseStatGains(const std::string& text, int16_t realmCode) {
    // Only the first character counts here, so "0:5" also gives no rolls.
    if (!text.empty() && text[0] == '0') return StatGainSets{true, 0, 0};
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string firstText = text.substr(0, colon);
    const std::optional<int16_t> second = ParseSet(text.substr(colon + 1));
    if (!second) return std::nullopt;
    if (firstText == "RS") return StatGainSets{false, RealmStats(realmCode), *second};
    const std::optional<int16_t> first = ParseSet(firstText);
    if (!first) return std::nullopt;
    return StatGainSets{false, *first, *second};
}

PackageStatGainRolls::PackageStatGainRolls(const Character& character, const StatGainSets& sets)
    : character_(character), sets_(sets) {
    offer(sets_.none ? int16_t{0} : sets_.first);
}

bool PackageStatGainRolls::isOffered(int stat) const {
    return stat >= 0 && stat < kStatCount && (offered_ & (1 << stat)) != 0;
}

void PackageStatGainRolls::offer(int16_t set) {
    offered_ = static_cast<int16_t>(set & kAllStats);
    chosen_ = -1;
    start_ = current_ = potential_ = 0;
    for (int stat = 0; stat < kStatCount; ++stat) {
        if (isOffered(stat)) {
            choose(stat);
            return;
        }
    }
}

bool PackageStatGainRolls::choose(int stat) {
    if (!isOffered(stat)) return false;
    chosen_ = stat;
    start_ = character_.TempStats[static_cast<size_t>(stat)];
    potential_ = character_.PotStats[static_cast<size_t>(stat)];
    current_ = start_;
    roll();
    return true;
}

bool PackageStatGainRolls::roll() {
    if (chosen_ < 0) return false;
    // Rolls from start_, not from the last result, so repeated rolls do not build on each other.
    current_ = RollStatGain(start_, potential_);
    return true;
}

bool PackageStatGainRolls::take(Character& character) {
    const int taken = chosen_;
    if (taken >= 0) character.TempStats[static_cast<size_t>(taken)] = current_;
    if (phase_ == 1 || sets_.none) return true;
    phase_ = 1;
    if (sets_.second == 0) return true;
    int16_t second = sets_.second;
    // Clears the taken stat's bit: after stat 5, a second set of 96 becomes 64. If nothing is
    // left, the round still opens with chosen_ at -1, and the next take() writes nothing and
    // returns true.
    if (taken >= 0) second = static_cast<int16_t>(second & ~(1 << taken));
    offer(second);
    return false;
}

}  // namespace varnholt::model
