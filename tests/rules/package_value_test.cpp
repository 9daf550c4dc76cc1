// The package value model on small hand-made rows: rank prices by skill type, shared ranks, picks
// among the weapon costs, money, item odds and the price band.
#include "rules/package_value.h"

#include <gtest/gtest.h>

namespace varnholt::rules::validation {
namespace {

// Category 29 holds a skill the tester holds restricted (113, cost 6) and one it holds occupational
// in a kind it names (114: usual, not sure); 26 an everyman skill (106) beside an ordinary one; 30
// one occupational skill.
ProfessionCosts Costs() {
    ProfessionCosts costs{1, "Tester", {}, {}, {}};
    costs.cost = {{14, "3/7"}, {26, "1/2"}, {22, "1/3"}, {23, "4"}, {12, "2/5/8"}, {29, "6"}, {30, "2/5"}};
    const char* weapons[] = {"2/5", "6", "3/9", "4", "12", "8", "5"};
    for (int g = 0; g < 7; ++g) costs.cost[51 + g] = weapons[g];
    costs.usualType = {{113, kRestricted}, {106, kEveryman}, {114, kOccupational}, {120, kOccupational}};
    costs.weakestType = {{113, kRestricted}, {106, kEveryman}};
    return costs;
}

SkillIndex Skills() {
    SkillIndex skills;
    skills.category = {{51, 14}, {106, 26}, {107, 26}, {46, 12}, {113, 29}, {114, 29}, {120, 30}};
    for (const auto& [skill, category] : skills.category) skills.ofCategory[category].push_back(skill);
    return skills;
}

TEST(PackageValue, RanksAreWorthWhatTheyCostByHand) {
    struct Case {
        const char* cost;
        double ranks;
        int type;
        int price;
    };
    const Case cases[] = {
        {"3/7", 0, kOrdinary, 0},     {"3/7", 1, kOrdinary, 3},     {"3/7", 2, kOrdinary, 10},
        {"2/5/8", 3, kOrdinary, 15},  {"4", 2, kOrdinary, 8},        // the second rank a level later
        {"2/5", 2, kOccupational, 2}, {"2/5", 4, kOccupational, 7},  // one purchase brings 3
        {"2/5", 3, kEveryman, 7},     {"6", 1, kRestricted, 12},     // two purchases, two levels
        {"3/7", 1, kRestricted, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RanksPrice(c.cost, c.ranks, c.type), c.price)
            << c.cost << ", " << c.ranks << " ranks, type " << c.type;

    EXPECT_DOUBLE_EQ(RanksInALevel("6", kRestricted), 0.5);
    EXPECT_DOUBLE_EQ(RanksInALevel("3/7", kRestricted), 1);
    EXPECT_DOUBLE_EQ(RanksInALevel("1/2", kOccupational), 6);
    EXPECT_EQ(WeakestType(Costs(), Skills(), 114), kOrdinary) << "a type one kind has is not sure for every kind";
    EXPECT_EQ(UsualType(Costs(), Skills(), 114), kOccupational);
}

TEST(PackageValue, RowsAreWorthTheirRanksByHand) {
    struct Case {
        const char* what;
        PackageRankRow row;
        double worth;
    };
    const Case cases[] = {
        {"two ranks of a skill at its category's cost", {nullptr, false, 51, 2, 0, 0}, 10},
        {"a category rank", {nullptr, true, 14, 1, 0, 0}, 3},
        {"three shared ranks spread over two skills: 2 + 1", {nullptr, true, 26, 0, 2, 3}, 3 + 1},
        {"a category rank and shared ranks on one skill", {nullptr, true, 14, 1, 1, 2}, 3 + 10},
        {"weapon cost 2: the profession's second weapon cost", {nullptr, true, 9992, 0, 1, 1}, 6},
        {"any weapon: the cheapest of the seven", {nullptr, true, 9998, 1, 1, 1}, 2 + 2},
        {"Fistcraft or weapon: Fistcraft when cheaper", {nullptr, true, 9999, 0, 1, 2}, 1 + 3},
        {"a pick is not priced at a cost too short for its ranks", {nullptr, true, 9998, 0, 1, 2}, 2 + 5},
        {"a skill the rules lack", {nullptr, false, 999, 1, 0, 0}, 0},
        {"an everyman skill: two ranks are one purchase", {nullptr, false, 106, 2, 0, 0}, 1},
        {"a restricted rank: two purchases over two levels", {nullptr, false, 113, 1, 0, 0}, 12},
        {"shared ranks count by the weakest skill that is not restricted", {nullptr, true, 26, 0, 1, 2}, 1 + 2},
        {"a category all occupational shares at that type", {nullptr, true, 30, 0, 1, 3}, 2},
        {"a restricted skill does not set the type of shared ranks", {nullptr, true, 29, 0, 1, 1}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(RankRowWorth(c.row, Costs(), Skills()), c.worth);
    }
}

TEST(PackageValue, PicksCanLandOnEveryWeaponCost) {
    const PackageRankRow any{nullptr, true, 8881, 1, 1, 1};
    EXPECT_EQ(CandidateCosts(any, Costs(), Skills()).size(), 7u);
    const PackageRankRow fist{nullptr, true, 9999, 1, 1, 1};
    EXPECT_EQ(CandidateCosts(fist, Costs(), Skills()).size(), 9u);
    const PackageRankRow slot{nullptr, true, 9997, 1, 1, 1};
    EXPECT_EQ(CandidateCosts(slot, Costs(), Skills()), std::vector<std::string>{"5"});
}

TEST(PackageValue, MoneyAndItemsAtTheirAverage) {
    EXPECT_DOUBLE_EQ(AverageCoins("0-"), 0);
    EXPECT_DOUBLE_EQ(AverageCoins("40-"), 20.5);
    EXPECT_NEAR(AverageCoins("10OE"), 6.11, 0.01);
    EXPECT_NEAR(AverageCoins("100OE"), 53.16, 0.01);

    // 30 comes on 71 or more; 25 then needs 89 or more (12.5 + 88 rounds to 100) after a gain,
    // 76 or more without one; the last item always comes.
    const std::vector<double> odds = ItemOdds({30, 25, 100});
    ASSERT_EQ(odds.size(), 3u);
    EXPECT_NEAR(odds[0], 0.30, 1e-9);
    EXPECT_NEAR(odds[1], 0.30 * 0.12 + 0.70 * 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(odds[2], 1.0);
    EXPECT_TRUE(ItemOdds({}).empty());
}

TEST(PackageValue, StatGainRollsAreNeverDiscounted) {
    PackageContents package;
    package.money = "40-";                            // 2.05 DPs
    package.statGainRolls = 2;                        // 16 DPs whatever the rest
    package.ranks = {{nullptr, false, 51, 2, 0, 0}};  // 10 DPs
    package.itemChances = {100};                      // 1 DP
    const PackageWorth worth = WorthOf(package, Costs(), Skills());
    EXPECT_NEAR(worth.worth(), 13.05, 1e-9);
    EXPECT_EQ(worth.price(), 16 + 10);  // 80% of 13.05
    EXPECT_EQ(worth.lowestPrice(), 16 + 9);
    EXPECT_EQ(worth.highestPrice(), 16 + 12);
}

}  // namespace
}  // namespace varnholt::rules::validation
