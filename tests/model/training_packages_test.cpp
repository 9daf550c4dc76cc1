// The training package offer: prices within the points left, one non-vocational package per
// level, the list line, and what buying changes.

#include "model/training_packages.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

// Builds one row for the package list; the tests below vary just the id, name, price and
// vocational flag.
PackageRecord Package(int32_t id, const std::string& name, uint8_t cost, bool vocation) {
    PackageRecord package;
    package.IDPackage = id;
    package.Name = name;
    package.Cost = cost;
    package.Vocation = vocation;
    return package;
}

// "Herbalist" has 9 characters, so 16 spaces fill it to 25 before the price. In the
// thirty-character name the cut falls right after "thirty ", so the space before the 7 comes from
// the name itself. A name of exactly 25 gets no separator at all.
TEST(PackageLine, NameCutAndFilledToTwentyFiveThenThePrice) {
    EXPECT_EQ(PackageLine(Package(1, "Herbalist", 30, true)), "Herbalist" + std::string(16, ' ') + "30");
    EXPECT_EQ(PackageLine(Package(2, "A package name of thirty chars", 7, true)), "A package name of thirty 7");
    EXPECT_EQ(PackageLine(Package(3, "Exactly twenty-five chars", 120, true)), "Exactly twenty-five chars120");
    // Lengths count characters, not bytes.
    EXPECT_EQ(PackageLine(Package(4, "Ørnsdal Ferryman", 9, true)), "Ørnsdal Ferryman" + std::string(9, ' ') + "9");
}

// Reduces the offer to its ids but keeps the order of the lines, so the expectations check both
// which packages are offered and how they are sorted.
std::vector<int32_t> OfferedIds(const Character& character, int16_t dpsLeft) {
    std::vector<int32_t> ids;
    for (const PackageOfferLine& line : PackageOffer(character, dpsLeft)) ids.push_back(line.IDPackage);
    return ids;
}

TEST(PackageOffer, PriceWithinThePointsAndOneNonVocationalPerLevel) {
    Character character;
    character.PackageList = {Package(1, "Ten", 10, true), Package(2, "Eleven", 11, true),
                             Package(3, "Street Urchin", 4, false), Package(4, "Court Spy", 6, false)};
    // A price equal to the points left still fits: 10 points admit "Ten" but not "Eleven", which
    // joins the offer at 11.
    EXPECT_EQ(OfferedIds(character, 10), (std::vector<int32_t>{4, 3, 1}));  // sorted by line
    EXPECT_EQ(OfferedIds(character, 11), (std::vector<int32_t>{4, 2, 3, 1}));

    int16_t dps = 10;
    ASSERT_TRUE(BuyPackage(character, 1, dps));
    EXPECT_EQ(dps, 0);
    // ChosenPackage is a position in PackageList, not an id: package 1 sits at 0.
    EXPECT_EQ(character.ChosenPackage, 0);
    EXPECT_FALSE(character.NonVocationalBought);

    dps = 20;
    ASSERT_TRUE(BuyPackage(character, 3, dps));
    EXPECT_EQ(dps, 16);
    EXPECT_EQ(character.ChosenPackage, 2);
    EXPECT_TRUE(character.NonVocationalBought);
    // With 16 points both vocational packages fit, including package 1, which has already been
    // bought; package 4 costs 6 and is held back by the flag alone.
    EXPECT_EQ(OfferedIds(character, 16), (std::vector<int32_t>{2, 1}));
    // A refused purchase leaves the points and the chosen index as they were.
    EXPECT_FALSE(BuyPackage(character, 4, dps)) << "a second non-vocational package in one level";
    EXPECT_EQ(dps, 16);
    EXPECT_EQ(character.ChosenPackage, 2);

    character.NonVocationalBought = false;  // the next level advancement
    EXPECT_EQ(OfferedIds(character, 16), (std::vector<int32_t>{4, 2, 3, 1}));
    dps = 10;
    EXPECT_FALSE(BuyPackage(character, 2, dps)) << "too dear";
    EXPECT_FALSE(BuyPackage(character, 99, dps)) << "not in the list";
    EXPECT_EQ(dps, 10);
}

// The default index with an empty list gives nullptr, and so does index 1 when the list holds one
// record, so callers must check for null before using the result.
TEST(PackageOffer, ChosenPackageRecordFollowsTheIndex) {
    Character character;
    EXPECT_EQ(ChosenPackageRecord(character), nullptr);
    character.PackageList = {Package(5, "One", 1, true)};
    character.ChosenPackage = 0;
    ASSERT_NE(ChosenPackageRecord(character), nullptr);
    EXPECT_EQ(ChosenPackageRecord(character)->IDPackage, 5);
    character.ChosenPackage = 1;
    EXPECT_EQ(ChosenPackageRecord(character), nullptr);
}

}  // namespace
}  // namespace varnholt::model
