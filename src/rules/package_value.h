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

// Skill types as the model counts them (Skill_Type_Profession.Type).
inline constexpr int kOccupational = 0, kEveryman = 1, kRestricted = 2, kOrdinary = 3;

// A profession's rank costs by category, and the skill types its rows give. The usual type is
// what a package's rank meets: the type of the skill, or of a kind of it the profession names or
// lets the player name, or one a realm condition gives. The weakest is what every character of
// the profession surely has: a choice, a prompt or the realm may leave the skill at its own type.
struct ProfessionCosts {
    int64_t id = 0;
    std::string name;
    std::map<int64_t, std::string> cost;  // IDSkillCat -> rank cost text
    std::map<int64_t, int> usualType;     // IDSkill -> type, where a row gives one
    std::map<int64_t, int> weakestType;   // IDSkill -> type, where a row surely gives one
};

// The skills as the model reads them.
struct SkillIndex {
    std::map<int64_t, int64_t> category;                 // IDSkill -> IDSkillCat
    std::map<int64_t, std::vector<int64_t>> ofCategory;  // IDSkillCat -> its skills
    std::map<int64_t, int> ownType;                      // IDSkill -> restricted or ordinary (Skills.Restricted)
    std::map<int64_t, std::string> name;                 // IDSkill -> Skill_Name
};

// The rules the model needs, read once.
struct ValueRules {
    std::vector<PackageContents> packages;     // in table order
    std::vector<ProfessionCosts> professions;  // in table order
    SkillIndex skills;
    std::set<int64_t> spellListCategories;                     // the categories of skills 186 to 193
    std::map<std::pair<int64_t, int64_t>, const Row*> prices;  // (IDProfession, IDPackage) -> cost row
};
ValueRules ReadValueRules(const RulesData& data);

// The type a skill has for a profession: usual or weakest (above).
int UsualType(const ProfessionCosts& profession, const SkillIndex& skills, int64_t skill);
int WeakestType(const ProfessionCosts& profession, const SkillIndex& skills, int64_t skill);
// Ranks one purchase brings: occupational 3, everyman 2, ordinary 1, restricted a half.
double RanksPerPurchase(int type);
// Ranks a profession can reach in an entry of this cost and type by hand in one level.
double RanksInALevel(const std::string& cost, int type);
// The DPs of n purchases of one entry bought by hand, level after level, each level from the
// cost's first part: what n purchases cost at the least.
int PurchasesPrice(const std::string& cost, int purchases);
// The DPs a profession pays by hand for ranks of an entry of this cost and type: the purchases
// that bring at least that many ranks.
int RanksPrice(const std::string& cost, double ranks, int type = kOrdinary);

// Is a choice code (8880, 8881, 9991 to 9999).
bool IsChoiceCode(int64_t code);
// The rank costs the category of a row can have for the profession: one for a category or a
// weapon-cost slot; every weapon cost (and the Fistcraft costs for 9999) for a pick, since the
// player hands the weapon costs to the categories.
std::vector<std::string> CandidateCosts(const PackageRankRow& row, const ProfessionCosts& profession,
                                        const SkillIndex& skills);
// The categories a row's ranks can land in (several for a pick), in the order of CandidateCosts.
std::vector<int64_t> CandidateCategories(const PackageRankRow& row, const SkillIndex& skills);

// What a rank row is worth: its category ranks, and its skill ranks by the skill's usual type; ranks
// shared among skills of a category are spread as evenly as the choices allow and counted by the
// weakest usual type among the category's skills that are not restricted. A pick takes the
// cheapest of its candidate categories.
double RankRowWorth(const PackageRankRow& row, const ProfessionCosts& profession, const SkillIndex& skills);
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
PackageWorth WorthOf(const PackageContents& package, const ProfessionCosts& profession, const SkillIndex& skills);

}  // namespace varnholt::rules::validation
