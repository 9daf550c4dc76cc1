// Training packages by the package value model: every cost within its band for every
// profession, rank rows within the per-level caps, and nothing the model cannot value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "model/progression.h"
#include "rules/package_value.h"

namespace varnholt::rules::validation {

namespace {

constexpr int64_t kBodyDevelopment = 12, kPowerPointDevelopment = 28;
constexpr int64_t kBodyDevelopmentSkill = 46, kPowerPointSkill = 112;

std::string Dps(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Ranks to one entry within what every profession can buy of it in one level. Shared ranks may
// all go to one skill, so they count whole.
void CheckCaps(const ValueRules& rules, const TableRows& table, Report& report) {
    for (const PackageContents& package : rules.packages)
        for (const PackageRankRow& row : package.ranks) {
            const std::pair<const char*, int> counts[] = {{"BonusRanks", row.ranks},
                                                          {"NumSkillBonusRanks", row.shared}};
            for (const auto& [column, ranks] : counts) {
                bool reported = false;
                for (const ProfessionCosts& profession : rules.professions) {
                    if (reported) break;
                    for (const std::string& cost : CandidateCosts(row, profession, rules.skillCategory)) {
                        const int cap = model::MaxRanksPerStep(cost);
                        if (ranks <= cap) continue;
                        report.add(table, *row.row, column,
                                   std::to_string(ranks) + " ranks to one entry; the " + profession.name + " can buy " +
                                       std::to_string(cap) + " a level at the rank cost " + cost);
                        reported = true;
                        break;
                    }
                }
            }
        }
}

// Rows the model cannot value or that a vocational package must not carry.
void CheckRowKinds(const RulesData& data, const ValueRules& rules, const TableRows& table, Report& report) {
    std::set<int64_t> noOwnRanks;  // categories whose progression gives their own ranks nothing
    for (const Row& row : data["Skill_Categories"].rows) {
        const auto id = ParseWhole(row["IDSkillCat"].text);
        const auto values = ProgressionValues(row["Cat_Rank_Bonus"].text);
        if (id && values && std::all_of(values->begin(), values->end(), [](float v) { return v == 0; }))
            noOwnRanks.insert(*id);
    }
    for (const PackageContents& package : rules.packages)
        for (const PackageRankRow& row : package.ranks) {
            int64_t category = row.relevant;
            if (!row.category) {
                const auto found = rules.skillCategory.find(row.relevant);
                category = found == rules.skillCategory.end() ? 0 : found->second;
            }
            if (rules.spellListCategories.count(category))
                report.add(table, *row.row, "IDRelevant",
                           "spell-list ranks are priced by the program's spell-list tables, which the package "
                           "value model does not read");
            if (row.category && !IsChoiceCode(row.relevant) && row.ranks > 0 && noOwnRanks.count(row.relevant))
                report.add(table, *row.row, "BonusRanks",
                           "category " + std::to_string(row.relevant) + " takes no ranks of its own");
            const bool growth = row.category
                                    ? (row.relevant == kBodyDevelopment || row.relevant == kPowerPointDevelopment)
                                    : (row.relevant == kBodyDevelopmentSkill || row.relevant == kPowerPointSkill);
            if (package.vocational && growth)
                report.add(table, *row.row, "IDRelevant",
                           "a vocational package may be bought again in the same level, which would pass the "
                           "per-level cap of Body Development or Power Point Development");
        }
}

void CheckPrices(const ValueRules& rules, Report& report) {
    const std::string table = "Training_Packages_Costs";
    for (const PackageContents& package : rules.packages)
        for (const ProfessionCosts& profession : rules.professions) {
            const auto found = rules.prices.find({profession.id, package.id});
            if (found == rules.prices.end()) continue;  // coverage reports a missing cost
            const auto cost = ParseWhole((*found->second)["Cost"].text);
            if (!cost) continue;
            const PackageWorth worth = WorthOf(package, profession, rules.skillCategory);
            if (*cost >= worth.lowestPrice() && *cost <= worth.highestPrice()) continue;
            report.add(
                table, "IDProfession=" + std::to_string(profession.id) + ", IDPackage=" + std::to_string(package.id),
                "Cost",
                std::to_string(*cost) + " lies outside " + std::to_string(worth.lowestPrice()) + " to " +
                    std::to_string(worth.highestPrice()) + ": " + std::to_string(kStatGainRollDPs) + " for each of " +
                    std::to_string(worth.statGainRolls) +
                    " stat gain roll(s), plus 70% to 90% of the package's worth to the " + profession.name + ", " +
                    Dps(worth.worth()) + " DPs (ranks " + Dps(worth.ranks) + ", money " + Dps(worth.money) +
                    ", items " + Dps(worth.items) + "); the model's price is " + std::to_string(worth.price()));
        }
}

}  // namespace

void CheckPackageValues(const RulesData& data, Report& report) {
    const ValueRules rules = ReadValueRules(data);
    const TableRows& ranks = data["Training_Packages_Bonus_Ranks"];
    CheckCaps(rules, ranks, report);
    CheckRowKinds(data, rules, ranks, report);
    CheckPrices(rules, report);
}

}  // namespace varnholt::rules::validation
