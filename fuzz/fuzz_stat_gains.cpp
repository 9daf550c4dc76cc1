// StatGains texts of training packages: any text parses or is refused without fault; a parsed
// text gives sets of the ten stats, and the two phases of rolls only ever show offered stats,
// never above their potential, never the first phase's stat again, and end after two OKs.
// The first byte is the realm code, the second the text's length; the rest choose and roll.
#include <algorithm>
#include <cstdint>
#include <string>

#include "byte_dice.h"
#include "model/dice.h"
#include "model/package_stat_gains.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    if (size < 2) return 0;
    const int16_t realm = data[0] % 16;
    const size_t length = data[1] % (size - 1);
    const std::string text(reinterpret_cast<const char*>(data + 2), std::min(length, size - 2));
    ByteDice dice(data + 2 + text.size(), size - 2 - text.size());
    ScopedDiceSource source(dice);

    const std::optional<StatGainSets> sets = ParseStatGains(text, realm);
    if (!sets) return 0;
    if (sets->none) return 0;
    if (sets->first < 0 || sets->first > 1023 || sets->second < 0 || sets->second > 1023) __builtin_trap();

    Character character;
    for (int i = 0; i < kStatCount; ++i) {
        character.TempStats[static_cast<size_t>(i)] = static_cast<int16_t>(dice.Next());
        character.PotStats[static_cast<size_t>(i)] = static_cast<int16_t>(dice.Next());
    }
    PackageStatGainRolls rolls(character, *sets);
    int firstTaken = -1;
    for (int press = 0; press < 2; ++press) {
        for (int tries = dice.Next() % 4; tries > 0; --tries) {
            const int stat = dice.Next() % kStatCount;
            if (rolls.choose(stat) != rolls.isOffered(stat)) __builtin_trap();
            if (dice.Next() % 2) rolls.roll();
        }
        const int chosen = rolls.chosen();
        if (chosen >= 0) {
            if (!rolls.isOffered(chosen)) __builtin_trap();
            if (rolls.current() > rolls.potential()) __builtin_trap();
        } else if (rolls.offered() != 0) {
            __builtin_trap();  // an offered stat is always shown
        }
        if (rolls.phase() == 1 && firstTaken >= 0 && rolls.isOffered(firstTaken)) __builtin_trap();
        if (press == 0) firstTaken = chosen;
        if (rolls.take(character)) return 0;
    }
    __builtin_trap();  // two OKs always end the rolls
}
