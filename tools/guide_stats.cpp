// Guide sections drawn from the program's own stat rules: the stat bonus bands, the cost of a
// temporary value and the potential table.
#include "guide_internal.h"
#include "model/stat_generation.h"
#include "model/stat_rules.h"

namespace varnholt::tools::guide {

namespace {

// Both ends belong to the range: 5 and 9 give "5–9", while 5 and 5 give just "5".
std::string Range(int low, int high) {
    return low == high ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
}

// Finds the bands by asking BasicStatBonus for each value, so the table follows the rule itself.
// If 1 to 3 shared a bonus and 4 had another, the row "1–3" would be written at v = 3 and low
// would move to 4.
std::string StatBonusTable() {
    std::vector<std::vector<std::string>> rows;
    int low = 1;
    for (int v = 1; v <= 102; ++v) {
        const int16_t bonus = model::BasicStatBonus(static_cast<int16_t>(v));
        // The test for 102 comes first: it closes the last band and keeps the rule from being
        // asked about 103.
        if (v == 102 || model::BasicStatBonus(static_cast<int16_t>(v + 1)) != bonus) {
            rows.push_back({Range(low, v), Signed(bonus)});
            low = v + 1;
        }
    }
    return MarkdownTable({"Stat value", "Basic bonus"}, rows, {true, true});
}

// A table with a single row of prices for the values 90 to 100. Header and costs grow in the same
// loop, so each ends with a label and eleven cells.
std::string HighStatCostTable() {
    std::vector<std::string> header{"Value"}, costs{"Points"};
    for (int16_t v = 90; v <= 100; ++v) {
        header.push_back(std::to_string(v));
        costs.push_back(std::to_string(model::StatPointCost(v)));
    }
    return MarkdownTable(header, {costs}, std::vector<bool>(header.size(), true));
}

// Merges neighbouring temporary values into bands as StatBonusTable does, but a band ends as soon
// as any of the four fields differs.
std::string PotentialTable() {
    std::vector<std::vector<std::string>> rows;
    int low = model::kLowestTempValue;
    for (int t = model::kLowestTempValue; t <= model::kHighestTempValue; ++t) {
        const model::PotentialRow row = model::PotentialRowFor(static_cast<int16_t>(t));
        // The highest value always closes a band, and no row is asked for beyond it.
        bool last = t == model::kHighestTempValue;
        if (!last) {
            const model::PotentialRow next = model::PotentialRowFor(static_cast<int16_t>(t + 1));
            last = next.base != row.base || next.die != row.die || next.dice != row.dice ||
                   next.fixedAddition != row.fixedAddition;
        }
        if (!last) continue;
        // For example, base 20 with 8 dice of 10 sides reads "20 + 8d10".
        rows.push_back({Range(low, t),
                        std::to_string(row.base) + " + " + std::to_string(row.dice) + "d" + std::to_string(row.die),
                        "+" + std::to_string(row.fixedAddition)});
        low = t + 1;
    }
    return MarkdownTable({"Temporary value", "Random potential", "Fixed potential"}, rows, {true, false, true});
}

}  // namespace

// Takes no GuideData, because these tables come from the model's functions and constants and not
// from the rules tables.
void AddStatSections(std::map<std::string, std::string>& sections) {
    sections["stat-bonuses"] = StatBonusTable();
    sections["stat-costs"] = HighStatCostTable();
    sections["potentials"] = PotentialTable();
}

}  // namespace varnholt::tools::guide
