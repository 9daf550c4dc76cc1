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

std::string RanksText(double ranks) {
    if (ranks == 0.5) return "half a rank";
    char text[32];
    std::snprintf(text, sizeof text, "%g rank%s", ranks, ranks == 1 ? "" : "s");
    return text;
}

const char* TypeWord(int type) {
    switch (type) {
        case kOccupational:
            return "occupational";
        case kEveryman:
            return "everyman";
        case kRestricted:
            return "restricted";
        default:
            return "ordinary";
    }
}

// What a profession reaches by hand in one level of an entry of this cost: the category's own
// ranks, or the ranks of the weakest of the skills a row's ranks can go to.
struct Reach {
    double ranks = 0;
    int type = -1;  // the weakest skill's type; -1 for the category's own ranks
    std::string what = "the category";
};

Reach ReachInALevel(const ProfessionCosts& profession, const std::string& cost, const std::vector<int64_t>& skills,
                    const SkillIndex& index) {
    Reach reach{static_cast<double>(model::MaxRanksPerStep(cost))};
    for (const int64_t skill : skills) {
        const int type = WeakestType(profession, index, skill);
        const double ranks = RanksInALevel(cost, type);
        if (reach.type >= 0 && ranks >= reach.ranks) continue;
        const auto name = index.name.find(skill);
        reach = {ranks, type, name == index.name.end() ? "skill " + std::to_string(skill) : name->second};
    }
    return reach;
}

// The skills the ranks of a row's column can go to in a category: the row's own skill, every
// skill of the category for shared ranks, none for the category's own ranks.
std::vector<int64_t> SkillsTaking(const PackageRankRow& row, bool shared, int64_t category, const SkillIndex& index) {
    if (!row.category) return {row.relevant};
    if (!shared) return {};
    const auto found = index.ofCategory.find(category);
    return found == index.ofCategory.end() ? std::vector<int64_t>{} : found->second;
}

// Ranks to one entry within what every profession reaches in it by hand in one level, by the
// type it surely has there: a restricted skill takes half a rank a purchase. Shared ranks may all
// go to one skill of the category, so they count whole against its weakest skill. One report per
// row and column, for the first profession it fails.
void CheckCaps(const ValueRules& rules, const TableRows& table, Report& report) {
    for (const PackageContents& package : rules.packages)
        for (const PackageRankRow& row : package.ranks) {
            struct Column {
                const char* name;
                int ranks;
                bool shared;
            };
            const Column columns[] = {{"BonusRanks", row.ranks, false}, {"NumSkillBonusRanks", row.shared, true}};
            for (const auto& [column, ranks, shared] : columns) {
                bool reported = false;
                for (const ProfessionCosts& profession : rules.professions) {
                    for (const int64_t category : CandidateCategories(row, rules.skills)) {
                        const auto cost = profession.cost.find(category);
                        if (ranks <= 0 || reported || cost == profession.cost.end()) continue;
                        const Reach reach = ReachInALevel(
                            profession, cost->second, SkillsTaking(row, shared, category, rules.skills), rules.skills);
                        if (ranks <= reach.ranks) continue;
                        report.add(table, *row.row, column,
                                   std::to_string(ranks) + " rank(s) to " + reach.what + "; the " + profession.name +
                                       " reaches " + RanksText(reach.ranks) + " a level there by hand (rank cost " +
                                       cost->second + (reach.type < 0 ? "" : std::string(", ") + TypeWord(reach.type)) +
                                       ")");
                        reported = true;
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
                const auto found = rules.skills.category.find(row.relevant);
                category = found == rules.skills.category.end() ? 0 : found->second;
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
            const PackageWorth worth = WorthOf(package, profession, rules.skills);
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
