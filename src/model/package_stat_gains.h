#pragma once
// The stat gain rolls of a training package without their window: the StatGains text read into
// two sets of stats, and the two phases of choosing, rolling and taking one stat from each.

#include <cstdint>
#include <optional>
#include <string>

#include "model/character.h"

namespace varnholt::model {

// The two sets of a StatGains text, each a sum of StatCodes; none: the package gives no rolls.
struct StatGainSets {
    bool none = false;
    int16_t first = 0;
    int16_t second = 0;
};

// Presence for Mentalism, Empathy for Essence, Intuition for Channelling, all three for Arcane;
// a two-realm code gives both realms' stats.
int16_t RealmStats(int16_t realmCode);

// Reads "first:second" ("RS" as the first set stands for the realm stats; a text beginning with
// "0" gives none). Each set is a whole number from 0 to 1023. Empty when the text does not parse.
std::optional<StatGainSets> ParseStatGains(const std::string& text, int16_t realmCode);

// One showing of the package's stat gain dialog. Owned by the dialog.
class PackageStatGainRolls {
public:
    // Starts the first phase (offering the first set), from the character's stats.
    PackageStatGainRolls(const Character& character, const StatGainSets& sets);

    // 0 the first phase, 1 the second.
    int phase() const { return phase_; }
    // StatCodes offered in this phase.
    int16_t offered() const { return offered_; }
    bool isOffered(int stat) const;
    // The stat on display, -1 when none (nothing could be offered).
    int chosen() const { return chosen_; }

    // The player chose an offered stat: Start from TempStats, Potential from PotStats, one roll.
    // A stat not offered is refused (false).
    bool choose(int stat);
    // Rolls the chosen stat again; false (nothing rolled) when no stat is chosen.
    bool roll();
    // OK: writes Current into the chosen stat's TempStats (when one is chosen) and moves to the
    // second phase, which leaves out the stat just taken. True when the dialog is done.
    bool take(Character& character);

    int16_t start() const { return start_; }
    int16_t current() const { return current_; }
    int16_t potential() const { return potential_; }

private:
    void offer(int16_t set);

    const Character& character_;
    StatGainSets sets_;
    int phase_ = 0;
    int16_t offered_ = 0;
    int chosen_ = -1;
    int16_t start_ = 0;
    int16_t current_ = 0;
    int16_t potential_ = 0;
};

}  // namespace varnholt::model
