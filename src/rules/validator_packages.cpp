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

// Ranks to one entry within what every profession reaches in it by hand in one level, by the
// type it surely has there: a restricted skill takes half a rank a purchase. Shared ranks may all
// go to one skill of the category, so they count whole against its weakest skill.
void CheckCaps(const ValueRules& rules, const TableRows& table, Report& report) {
    for (const PackageContents& package : rules.packages)
        for (const PackageRankRow& row : package.ranks) {
            const bool skillRow = !row.category;
            struct Limit {
                const char* column;
                int ranks;
                bool skills;  // the ranks go to a skill (the row's, or one of the category's)
            };
            const Limit limits[] = {{"BonusRanks", row.ranks, skillRow}, {"NumSkillBonusRanks", row.shared, true}};
            for (const Limit& limit : limits) {
                if (limit.ranks <= 0) continue;
                bool reported = false;
                for (const ProfessionCosts& profession : rules.professions) {
                    if (reported) break;
                    for (const int64_t category : CandidateCategories(row, rules.skills)) {
                        const auto cost = profession.cost.find(category);
                        if (cost == profession.cost.end()) continue;
                        std::vector<int64_t> skills;
                        if (skillRow) {
                            skills.push_back(row.relevant);
                        } else if (limit.skills) {
                            if (const auto found = rules.skills.ofCategory.find(category);
                                found != rules.skills.ofCategory.end())
                                skills = found->second;
                        }
                        // The category's own ranks, or the weakest skill the ranks can reach.
                        std::string what = "the category";
                        double reach = model::MaxRanksPerStep(cost->second);
                        int weakest = -1;
                        for (const int64_t skill : skills) {
                            const int type = WeakestType(profession, rules.skills, skill);
                            const double ranks = RanksInALevel(cost->second, type);
                            if (weakest >= 0 && ranks >= reach) continue;
                            reach = ranks;
                            weakest = type;
                            const auto name = rules.skills.name.find(skill);
                            what = name == rules.skills.name.end() ? "skill " + std::to_string(skill) : name->second;
                        }
                        if (limit.ranks <= reach) continue;
                        report.add(table, *row.row, limit.column,
                                   std::to_string(limit.ranks) + " rank(s) to " + what + "; the " + profession.name +
                                       " reaches " + RanksText(reach) + " a level there by hand (rank cost " +
                                       cost->second + (weakest < 0 ? "" : std::string(", ") + TypeWord(weakest)) + ")");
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
