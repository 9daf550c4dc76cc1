// A training package purchase: the chosen package's rows read and its texts parsed once, and a
// part that could not be read kept as that part's error while the others stand.

#include "session/package_purchase.h"

#include <gtest/gtest.h>

#include "support/schema_fixture.h"

namespace varnholt::session {
namespace {

class PackagePurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        rules_.reset();
        // The special items go in with ItemOrder 2 before 1, so a reader that kept insertion order
        // would put Letter first, where the test expects Mule. The row of package 2 must not show
        // up in package 1, which is why two items are expected and not three.
        rules_.run(
            "INSERT INTO Training_Packages_Bonus_Ranks VALUES (1, 1, 9991, 1, 1, 2), (1, 0, 42, 2, 0, 0);"
            "INSERT INTO Training_Packages_Special (IDPackage, ItemOrder, Description, Chance) VALUES "
            "(1, 2, 'Letter', 40), (1, 1, 'Mule', 30), (2, 1, 'Copper', 100);");
        package_.IDPackage = 1;
        package_.Name = "Guard";
        // A number with a trailing dash is read as a uniform rule whose highest value is 40. The
        // second test replaces this text with one that cannot be parsed.
        package_.Money = "40-";
        package_.StatGains = "514:0";
    }
    varnholt::testing::RulesFixtureDatabase rules_{"package_purchase"};
    model::Character character_;
    model::PackageRecord package_;
};

TEST_F(PackagePurchaseTest, EveryPartOfThePackageIsReadOnce) {
    Campaign campaign(rules_.path());
    const PackagePurchase purchase(campaign, character_, package_);
    EXPECT_EQ(purchase.package().Name, "Guard");
    ASSERT_TRUE(purchase.money());
    EXPECT_EQ(purchase.money()->kind, model::MoneyRule::Kind::Uniform);
    EXPECT_EQ(purchase.money()->highest, 40);
    ASSERT_TRUE(purchase.statGains());
    EXPECT_EQ(purchase.bonusRanks().size(), 2u);
    ASSERT_EQ(purchase.specialItems().size(), 2u);
    EXPECT_EQ(purchase.specialItems()[0].Description, "Mule");
    EXPECT_FALSE(purchase.bonusRanksError());
    EXPECT_FALSE(purchase.specialItemsError());
}

TEST_F(PackagePurchaseTest, AnUnreadablePartIsKeptAsItsErrorAndTheOthersStand) {
    // The table goes before the campaign and the purchase are made, so reading the special items
    // fails while the bonus ranks, in a table of their own, still give both rows.
    rules_.run("DROP TABLE Training_Packages_Special");
    package_.Money = "lots";
    Campaign campaign(rules_.path());
    const PackagePurchase purchase(campaign, character_, package_);
    EXPECT_FALSE(purchase.money());  // its dialog names the text it cannot read
    EXPECT_EQ(purchase.bonusRanks().size(), 2u);
    EXPECT_FALSE(purchase.bonusRanksError());
    ASSERT_TRUE(purchase.specialItemsError());
    EXPECT_NE(std::string(purchase.specialItemsError()->what()).find("Training_Packages_Special"), std::string::npos);
    // A failed read leaves an empty list, the same as a package without special items would, so
    // only specialItemsError() tells the two apart.
    EXPECT_TRUE(purchase.specialItems().empty());
}

}  // namespace
}  // namespace varnholt::session
