// Money texts of training packages: any text parses or is refused without fault, and a roll of
// a parsed text stays within its kind's range. Bytes after the text feed the dice.
#include <cstdint>
#include <string>

#include "byte_dice.h"
#include "model/dice.h"
#include "model/package_benefits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace varnholt::model;
    if (size == 0) return 0;
    const size_t length = data[0] % size;
    const std::string text(reinterpret_cast<const char*>(data + 1), length);
    ByteDice dice(data + 1 + length, size - 1 - length);
    ScopedDiceSource source(dice);
    const std::optional<MoneyRule> rule = ParseMoney(text);
    if (!rule) return 0;
    const int32_t amount = RollMoney(*rule);
    switch (rule->kind) {
        case MoneyRule::Kind::None:
            if (amount != 0 || text != "0-") __builtin_trap();
            break;
        case MoneyRule::Kind::Uniform:
            if (rule->highest < 1 || amount < 1 || amount > rule->highest) __builtin_trap();
            break;
        case MoneyRule::Kind::OpenTen:
        case MoneyRule::Kind::OpenPercentile:
            if (amount < 1) __builtin_trap();
            break;
    }
    (void)MoneyText(amount);
    return 0;
}
