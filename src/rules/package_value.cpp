/*
 * Prices a training package for a profession in development points and gives the band around that
 * price. ReadValueRules turns the text tables into indexes once; the functions after it keep no
 * state and work from those indexes. WorthOf adds up the rank rows, the money and the items, and
 * PackageWorth turns the sum into prices. A rank row goes through CandidateCategories to find
 * where its ranks may land, then through RanksPrice and PurchasesPrice. The packages, rank rows
 * and prices keep pointers to table rows, so the RulesData must outlive the ValueRules and its
 * rows must stay in place.
 */
#include "rules/package_value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/progression.h"
#include "model/rules_codes.h"
#include "model/stat_rules.h"

namespace varnholt::rules::validation {

namespace {

// Both ends are included: the seven categories 51 to 57 pair with the slot codes 9991 to 9997.
constexpr int64_t kFirstWeaponCategory = 51;
constexpr int64_t kLastWeaponCategory = 57;
constexpr int64_t kFistcraftCategories[] = {22, 23};

// A null cell and a text that is no whole number both give 0, so callers cannot tell either from a
// written 0.
int Whole(const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    const auto value = cell.null ? std::nullopt : ParseWhole(cell.text);
    return value ? static_cast<int>(*value) : 0;
}

// Text that does not parse counts as no rolls, the same as a package without stat gains.
int RollsOf(const std::string& statGains) {
    const std::optional<StatGainsText> sets = ParseStatGains(statGains);
    if (!sets || sets->none) return 0;
    return sets->second != 0 ? 2 : 1;
}

}  // namespace

// The order of the loops matters: professions are read before their types and costs, and packages
// before their ranks and items, because the later loops only fill entries that exist. Rows whose
// ids do not parse are passed over without a report.
ValueRules ReadValueRules(const RulesData& data) {
    ValueRules rules;
    // Both ids must parse before anything is stored, so category, ownType and name hold the same
    // skills.
    for (const Row& row : data["Skills"].rows)
        if (const auto id = ParseWhole(row["IDSkill"].text))
            if (const auto category = ParseWhole(row["Skill_Category"].text)) {
                rules.skills.category[*id] = *category;
                rules.skills.ofCategory[*category].push_back(*id);
                rules.skills.ownType[*id] = row["Restricted"].text == "1" ? kRestricted : kOrdinary;
                rules.skills.name[*id] = row["Skill_Name"].text;
                if (*id >= model::spell_list_skill::kFirst && *id <= model::spell_list_skill::kLast)
                    rules.spellListCategories.insert(*category);
            }
    for (const Row& row : data["Professions"].rows) {
        const auto id = ParseWhole(row["IDProfession"].text);
        if (!id) continue;
        // The empty braces are cost, usualType and weakestType, filled by the next two loops.
        rules.professions.push_back({*id, row["Name"].text, {}, {}, {}});
    }
    for (const Row& row : data["Skill_Type_Profession"].rows) {
        const auto profession = ParseWhole(row["IDProfession"].text);
        const auto skill = ParseWhole(row["IDSkill"].text);
        const auto type = ParseWhole(row["Type"].text);
        // The range test relies on kOccupational being the lowest type and kOrdinary the highest.
        if (!profession || !skill || !type || *type < kOccupational || *type > kOrdinary) continue;
        const std::string& modifier = row["Modifier"].text;
        for (ProfessionCosts& costs : rules.professions) {
            if (costs.id != *profession) continue;
            // A row without a modifier sets both types. A conditional one sets only the usual
            // type, and only while no plain row has been seen for the skill; a plain row read
            // later overwrites it, so plain rows win in either order. Rows for which
            // ChoiceGroupSize gives a size change neither map.
            if (modifier.empty()) {
                costs.usualType[*skill] = static_cast<int>(*type);
                costs.weakestType[*skill] = static_cast<int>(*type);
            } else if (!ChoiceGroupSize(modifier) && !costs.weakestType.count(*skill)) {
                costs.usualType[*skill] = static_cast<int>(*type);  // a kind, a named kind, a realm
            }
        }
    }
    for (const Row& row : data["Skill_Costs"].rows) {
        const auto category = ParseWhole(row["IDSkillCat"].text);
        const auto profession = ParseWhole(row["IDProfession"].text);
        if (!category || !profession) continue;
        for (ProfessionCosts& costs : rules.professions)
            if (costs.id == *profession) costs.cost[*category] = row["Cost"].text;
    }
    // Maps a package id to its position in rules.packages. A position stays valid while the vector
    // grows, where a pointer to an element would not.
    std::map<int64_t, size_t> index;
    for (const Row& row : data["Training_Packages"].rows) {
        const auto id = ParseWhole(row["IDPackage"].text);
        if (!id) continue;
        index[*id] = rules.packages.size();
        rules.packages.push_back({&row,
                                  *id,
                                  row["Name"].text,
                                  row["Money"].text,
                                  RollsOf(row["StatGains"].text),
                                  row["Vocation"].text == "1",
                                  {},
                                  {}});
    }
    for (const Row& row : data["Training_Packages_Bonus_Ranks"].rows) {
        const auto package = ParseWhole(row["IDPackage"].text);
        const auto relevant = ParseWhole(row["IDRelevant"].text);
        // The id is looked up with count first, since index[] would insert a missing id as
        // position 0 and give the row to the first package.
        if (!package || !relevant || !index.count(*package)) continue;
        rules.packages[index[*package]].ranks.push_back({&row, row["SkillCategory"].text == "1", *relevant,
                                                         Whole(row, "BonusRanks"), Whole(row, "NumSkillChoices"),
                                                         Whole(row, "NumSkillBonusRanks")});
    }
    // Items in ItemOrder, as the special-item dialog rolls them.
    std::map<int64_t, std::vector<std::pair<int, int>>> items;
    for (const Row& row : data["Training_Packages_Special"].rows)
        if (const auto package = ParseWhole(row["IDPackage"].text))
            items[*package].push_back({Whole(row, "ItemOrder"), Whole(row, "Chance")});
    for (auto& [package, list] : items) {
        if (!index.count(package)) continue;
        // Pairs compare by ItemOrder, then by Chance: (2, 50), (1, 30), (1, 10) gives the chances
        // 10, 30, 50. The order carries meaning, as ItemOdds treats the last item as certain.
        std::stable_sort(list.begin(), list.end());
        for (const auto& [order, chance] : list) rules.packages[index[package]].itemChances.push_back(chance);
    }
    for (const Row& row : data["Training_Packages_Costs"].rows) {
        const auto profession = ParseWhole(row["IDProfession"].text);
        const auto package = ParseWhole(row["IDPackage"].text);
        if (profession && package) rules.prices[{*profession, *package}] = &row;
    }
    return rules;
}

bool IsChoiceCode(int64_t code) { return code == 8880 || code == 8881 || (code >= 9991 && code <= 9999); }

namespace {

// Looks in the profession's own types first, then at the skill's own type; a skill found in
// neither is ordinary.
int TypeOf(const std::map<int64_t, int>& types, const SkillIndex& skills, int64_t skill) {
    if (const auto found = types.find(skill); found != types.end()) return found->second;
    const auto own = skills.ownType.find(skill);
    return own == skills.ownType.end() ? kOrdinary : own->second;
}

// How much a purchase of the type brings, for comparing types: restricted the least.
int Strength(int type) { return type == kRestricted ? 0 : type == kOrdinary ? 1 : type == kEveryman ? 2 : 3; }

// The type shared ranks of a category are counted by: its weakest skill that is not restricted.
int SharedType(const ProfessionCosts& profession, const SkillIndex& skills, int64_t category) {
    // Restricted doubles as "nothing found yet", so a category with only restricted skills stays
    // restricted, while a category without skills is ordinary.
    int shared = kRestricted;
    const auto found = skills.ofCategory.find(category);
    if (found == skills.ofCategory.end()) return kOrdinary;
    for (const int64_t skill : found->second) {
        const int type = UsualType(profession, skills, skill);
        // With everyman, restricted and ordinary skills, shared becomes everyman, passes over the
        // restricted one and ends as ordinary.
        if (type != kRestricted && (shared == kRestricted || Strength(type) < Strength(shared))) shared = type;
    }
    return shared;
}

}  // namespace

int UsualType(const ProfessionCosts& profession, const SkillIndex& skills, int64_t skill) {
    return TypeOf(profession.usualType, skills, skill);
}

int WeakestType(const ProfessionCosts& profession, const SkillIndex& skills, int64_t skill) {
    return TypeOf(profession.weakestType, skills, skill);
}

// No branch returns 0, which RanksPrice needs because it divides by the result.
double RanksPerPurchase(int type) {
    switch (type) {
        case kOccupational:
            return 3;
        case kEveryman:
            return 2;
        case kRestricted:
            return 0.5;
        default:
            return 1;
    }
}

// With two purchases allowed in a level, an everyman skill gains 4 ranks and a restricted one 1.
double RanksInALevel(const std::string& cost, int type) {
    return model::MaxRanksPerStep(cost) * RanksPerPurchase(type);
}

int PurchasesPrice(const std::string& cost, int purchases) {
    const int perLevel = model::MaxRanksPerStep(cost);
    // A cost that allows no ranks is priced at 0, and the divisions below never meet a zero.
    if (perLevel <= 0 || purchases <= 0) return 0;
    int level = 0;
    for (int k = 0; k < perLevel; ++k) level += model::RankCostPart(cost, k);
    // The whole-number division must come first, so that only full levels count. With parts 2 and
    // 5, five purchases are two full levels at 7 plus one first part: 14 + 2 = 16.
    int price = purchases / perLevel * level;
    for (int k = 0; k < purchases % perLevel; ++k) price += model::RankCostPart(cost, k);
    return price;
}

int RanksPrice(const std::string& cost, double ranks, int type) {
    // Purchases are rounded up: 4 occupational ranks need 4 / 3, so 2 purchases, and 1 restricted
    // rank also needs 2. The small subtraction keeps a floating-point error from adding a purchase
    // to an exact quotient.
    const int purchases = static_cast<int>(std::ceil(ranks / RanksPerPurchase(type) - 1e-9));
    return PurchasesPrice(cost, purchases);
}

// The slot test must come before IsChoiceCode, which accepts 9991 to 9997 as well. An unknown
// skill gives an empty list.
std::vector<int64_t> CandidateCategories(const PackageRankRow& row, const SkillIndex& skills) {
    std::vector<int64_t> categories;
    if (!row.category) {
        if (const auto found = skills.category.find(row.relevant); found != skills.category.end())
            categories.push_back(found->second);
    } else if (row.relevant >= 9991 && row.relevant <= 9997) {
        // The weapon-cost slot: the profession's cost of weapon group (code - 9991) before the
        // player hands the costs out.
        categories.push_back(kFirstWeaponCategory + (row.relevant - 9991));
    } else if (IsChoiceCode(row.relevant)) {
        // Reached by 8880, 8881, 9998 and 9999 only.
        for (int64_t c = kFirstWeaponCategory; c <= kLastWeaponCategory; ++c) categories.push_back(c);
        if (row.relevant == 9999)
            categories.insert(categories.end(), std::begin(kFistcraftCategories), std::end(kFistcraftCategories));
    } else {
        categories.push_back(row.relevant);
    }
    return categories;
}

// Categories the profession has no cost for are left out, so the list can be shorter than that of
// CandidateCategories and positions need not match.
std::vector<std::string> CandidateCosts(const PackageRankRow& row, const ProfessionCosts& profession,
                                        const SkillIndex& skills) {
    std::vector<std::string> costs;
    for (const int64_t category : CandidateCategories(row, skills))
        if (const auto found = profession.cost.find(category); found != profession.cost.end())
            costs.push_back(found->second);
    return costs;
}

double RankRowWorth(const PackageRankRow& row, const ProfessionCosts& profession, const SkillIndex& skills) {
    std::vector<std::pair<int64_t, std::string>> candidates;  // category, its cost
    for (const int64_t category : CandidateCategories(row, skills))
        if (const auto found = profession.cost.find(category); found != profession.cost.end())
            candidates.emplace_back(category, found->second);
    // A pick is priced at a cost that can take its ranks in one level (a shorter one breaks the
    // cap, which the validator reports).
    std::vector<std::pair<int64_t, std::string>> fitting;
    // A row with 2 category ranks and 3 shared ranks needs a cost that allows 3 in a level.
    for (const auto& candidate : candidates)
        if (model::MaxRanksPerStep(candidate.second) >= std::max(row.ranks, row.shared)) fitting.push_back(candidate);
    // When no cost fits, all candidates stay, so the row still gets a price.
    if (!fitting.empty()) candidates = std::move(fitting);
    double cheapest = std::numeric_limits<double>::infinity();
    for (const auto& [category, cost] : candidates) {
        int worth = 0;
        if (!row.category) {
            worth = RanksPrice(cost, row.ranks, UsualType(profession, skills, row.relevant));
        } else {
            // Category ranks are bought at the ordinary rate, whatever the types of the skills in
            // the category.
            worth = RanksPrice(cost, row.ranks);
            // Shared ranks spread over up to `choices` skills, each skill's ranks bought apart.
            const int type = SharedType(profession, skills, category);
            for (int skill = 0; skill < row.choices; ++skill) {
                // Five shared ranks over three choices split into 2, 2 and 1. With no choices the
                // loop does not run, so nothing divides by zero.
                const int ranks = row.shared / row.choices + (skill < row.shared % row.choices ? 1 : 0);
                worth += RanksPrice(cost, ranks, type);
            }
        }
        cheapest = std::min(cheapest, static_cast<double>(worth));
    }
    // Without candidates the starting infinity would be returned and spoil the package's sum, so
    // the row counts 0.
    return candidates.empty() ? 0.0 : cheapest;
}

double AverageCoins(const std::string& money) {
    const std::optional<MoneyKind> kind = ParseMoney(money);
    if (!kind) return 0;
    switch (*kind) {
        case MoneyKind::None:
            return 0;
        case MoneyKind::UpTo:
            // The mean of a roll from 1 to N is (N + 1) / 2: "20-" gives 10.5.
            return (static_cast<double>(ParseWhole(money.substr(0, money.size() - 1)).value_or(0)) + 1) / 2;
        case MoneyKind::OpenTen:
            // The mean m of an open roll solves m = 5.5 + 0.1 m, about 6.11 coins; for the percent
            // roll m = 50.5 + 0.05 m, about 53.16.
            return 5.5 / 0.9;  // a 10 rolls again
        case MoneyKind::OpenPercent:
            return 50.5 / 0.95;  // 96 to 100 roll again
    }
    return 0;
}

std::vector<double> ItemOdds(const std::vector<int>& chances) {
    std::vector<double> odds;
    if (chances.empty()) return odds;
    // gained[g]: the chance that g items have come so far (the divisor is then 2^g).
    std::vector<double> gained{1.0};
    for (size_t i = 0; i + 1 < chances.size(); ++i) {
        std::vector<double> next(gained.size() + 1, 0.0);
        double odd = 0;
        for (size_t g = 0; g < gained.size(); ++g) {
            // The hundred rolls are counted one by one so that the rounding of a halved chance is
            // applied to each total.
            int rolls = 0;
            for (int roll = 1; roll <= 100; ++roll)
                if (model::RoundHalfEven(chances[i] / std::pow(2.0, static_cast<double>(g)) + roll) > 100) ++rolls;
            const double p = rolls / 100.0;
            odd += gained[g] * p;
            next[g + 1] += gained[g] * p;
            next[g] += gained[g] * (1 - p);
        }
        odds.push_back(odd);
        gained = std::move(next);
    }
    // The last item's own chance is never read.
    odds.push_back(1.0);
    return odds;
}

// The share applies to the worth alone; stat gain rolls are added at full price. A worth of 30
// with one roll gives 8 + 24 = 32, in a band from 8 + 21 = 29 to 8 + 27 = 35.
int PackageWorth::price() const { return rollsPrice() + static_cast<int>(std::lround(kPackageShare * worth())); }
int PackageWorth::lowestPrice() const {
    return rollsPrice() + static_cast<int>(std::lround(kPackageShareLow * worth()));
}
int PackageWorth::highestPrice() const {
    return rollsPrice() + static_cast<int>(std::lround(kPackageShareHigh * worth()));
}

PackageWorth WorthOf(const PackageContents& package, const ProfessionCosts& profession, const SkillIndex& skills) {
    PackageWorth worth;
    for (const PackageRankRow& row : package.ranks) worth.ranks += RankRowWorth(row, profession, skills);
    worth.money = AverageCoins(package.money) / kCoinsPerDP;
    const std::vector<double> odds = ItemOdds(package.itemChances);
    // Odds of 0.5, 0.375 and 1 are worth 2 + 1.5 + 1 = 4.5 DPs. A package without items has no
    // odds and adds nothing.
    for (size_t i = 0; i < odds.size(); ++i)
        worth.items += i + 1 == odds.size() ? kSureItemDPs : kChanceItemDPs * odds[i];
    worth.statGainRolls = package.statGainRolls;
    return worth;
}

}  // namespace varnholt::rules::validation
