#pragma once
// The package value model: what a training package is worth to a profession in development
// points, the price band the validator holds package costs to, and the per-level rank caps a
// package row must respect. The players' guide states the same model in words.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

// A stat gain roll costs 8 development points when bought (at level 1); in a package it is
// counted at that price, never less.
inline constexpr int kStatGainRollDPs = 8;
// The rest of a package sells at 80% of its worth; the validator accepts 70% to 90%.
inline constexpr double kPackageShare = 0.8;
inline constexpr double kPackageShareLow = 0.7;
inline constexpr double kPackageShareHigh = 0.9;
// Ten coins are worth one development point.
inline constexpr double kCoinsPerDP = 10.0;
// An item a package brings by chance is worth 4 DPs times its chance of coming; the last item,
// which always comes, 1 DP.
inline constexpr double kChanceItemDPs = 4.0;
inline constexpr double kSureItemDPs = 1.0;

// One row of Training_Packages_Bonus_Ranks.
struct PackageRankRow {
    const Row* row = nullptr;
    bool category = false;
    int64_t relevant = 0;
    int ranks = 0;
    int choices = 0;
    int shared = 0;
};

// A package as the value model reads it.
struct PackageContents {
    const Row* row = nullptr;
    int64_t id = 0;
    std::string name;
    std::string money;
    int statGainRolls = 0;
    bool vocational = false;
    std::vector<PackageRankRow> ranks;
    std::vector<int> itemChances;  // in ItemOrder; the last item always comes
};

// A profession's rank costs by category.
struct ProfessionCosts {
    int64_t id = 0;
    std::string name;
    std::map<int64_t, std::string> cost;  // IDSkillCat -> rank cost text
};

// The rules the model needs, read once.
struct ValueRules {
    std::vector<PackageContents> packages;                     // in table order
    std::vector<ProfessionCosts> professions;                  // in table order
    std::map<int64_t, int64_t> skillCategory;                  // IDSkill -> IDSkillCat
    std::set<int64_t> spellListCategories;                     // the categories of skills 186 to 193
    std::map<std::pair<int64_t, int64_t>, const Row*> prices;  // (IDProfession, IDPackage) -> cost row
};
ValueRules ReadValueRules(const RulesData& data);

// Is a choice code (8880, 8881, 9991 to 9999).
bool IsChoiceCode(int64_t code);
// The rank costs the category of a row can have for the profession: one for a category or a
// weapon-cost slot; every weapon cost (and the Fistcraft costs for 9999) for a pick, since the
// player hands the weapon costs to the categories.
std::vector<std::string> CandidateCosts(const PackageRankRow& row, const ProfessionCosts& profession,
                                        const std::map<int64_t, int64_t>& skillCategory);

// The price of n ranks of one entry bought in one level: the first n parts of the cost.
int RanksPrice(const std::string& cost, int n);
// What a rank row is worth: its category ranks and its shared skill ranks spread as evenly as the
// choices allow, at the cheapest of its candidate costs.
double RankRowWorth(const PackageRankRow& row, const ProfessionCosts& profession,
                    const std::map<int64_t, int64_t>& skillCategory);
// Average coins of a Money text (N-, 0-, 10OE, 100OE).
double AverageCoins(const std::string& money);
// The chance of each item coming, the halving of later chances after a gain included.
std::vector<double> ItemOdds(const std::vector<int>& chances);

// What a package is worth to a profession, in DPs, and the price the model sets.
struct PackageWorth {
    double ranks = 0;
    double money = 0;
    double items = 0;
    int statGainRolls = 0;
    double worth() const { return ranks + money + items; }  // everything but the rolls
    int rollsPrice() const { return kStatGainRollDPs * statGainRolls; }
    int price() const;        // the model's price
    int lowestPrice() const;  // the band, rolls included
    int highestPrice() const;
};
PackageWorth WorthOf(const PackageContents& package, const ProfessionCosts& profession,
                     const std::map<int64_t, int64_t>& skillCategory);

}  // namespace varnholt::rules::validation
