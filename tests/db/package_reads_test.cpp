// Training packages, their costs, bonus-rank rows and special items read from a small fixture
// database; a bad row names its table and package.

#include "db/package_reads.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

// A temporary rules database holding the schema and three packages: 1 and 3 priced for
// profession 7, 2 priced only for profession 8.
class PackageReadsTest : public ::testing::Test {
protected:
    // Rows go in out of key order, so a reader that returned them as inserted would fail the order
    // checks. BadRowsNameTheirTableAndPackage also calls this by hand, hence the reset at the
    // start.
    void SetUp() override {
        rules_.reset();
        Run("INSERT INTO Training_Packages (IDPackage, Name, Time, Money, StatGains, Vocation) VALUES "
            "(3, 'Scholar', 48, '10OE', '12:4', 1), (1, 'Guard', 24, '40-', '514:0', 1), "
            "(2, 'Urchin', 60, '0-', 'RS:0', 0);"
            "INSERT INTO Training_Packages_Costs (IDProfession, IDPackage, Cost) VALUES "
            "(7, 3, 38), (7, 1, 16), (8, 2, 14), (8, 1, 99);"
            "INSERT INTO Training_Packages_Bonus_Ranks VALUES (1, 1, 9991, 1, 1, 2), (2, 0, 42, 3, 0, 0), "
            "(1, 0, 42, 2, 0, 0);"
            "INSERT INTO Training_Packages_Special (IDPackage, ItemOrder, Description, Chance) VALUES "
            "(1, 3, 'Gear', 100), (1, 1, 'Mule', 30), (2, 1, 'Copper', 100), (1, 2, 'Letter', 40);");
    }
    void Run(const std::string& sql) { rules_.run(sql); }
    // The tests pass no path: they read through testing::Connect(), which has to reach this
    // database.
    varnholt::testing::RulesFixtureDatabase rules_{"package_reads"};
};

TEST_F(PackageReadsTest, PackagesInTableOrderWithTheProfessionsCosts) {
    // Package 3 was inserted before package 1, yet 1 comes first. The costs are those of the rows
    // for profession 7: 16 for package 1 and 38 for package 3.
    const std::vector<model::PackageRecord> packages = ReadPackageList(*testing::Connect(), 7);
    ASSERT_EQ(packages.size(), 2u);  // 2 has no cost for profession 7: left out
    EXPECT_EQ(packages[0].IDPackage, 1);
    EXPECT_EQ(packages[0].Name, "Guard");
    EXPECT_EQ(packages[0].Time, 24);
    EXPECT_EQ(packages[0].Money, "40-");
    EXPECT_EQ(packages[0].StatGains, "514:0");
    EXPECT_TRUE(packages[0].Vocation);
    EXPECT_EQ(packages[0].Cost, 16);
    EXPECT_EQ(packages[1].IDPackage, 3);
    EXPECT_EQ(packages[1].Cost, 38);

    // The same package can cost each profession something different: package 1 costs 99 here and
    // 16 above. Package 2 now appears, and package 3, without a cost row for profession 8, drops
    // out.
    const std::vector<model::PackageRecord> other = ReadPackageList(*testing::Connect(), 8);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].Cost, 99);
    EXPECT_FALSE(other[1].Vocation);
    // A profession without cost rows gives an empty list, not an error.
    EXPECT_TRUE(ReadPackageList(*testing::Connect(), 9).empty());
}

TEST_F(PackageReadsTest, BonusRanksInTableOrderAndSpecialItemsInItemOrder) {
    // Package 2's row was inserted between these two and must not show up. The first row reads 1,
    // 1, 9991, 1, 1, 2: package, category flag, relevant id, bonus ranks, choices and ranks per
    // choice.
    const std::vector<model::BonusRankRow> rows = ReadBonusRankRows(*testing::Connect(), 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].SkillCategory);
    EXPECT_EQ(rows[0].IDRelevant, 9991);
    EXPECT_EQ(rows[0].BonusRanks, 1);
    EXPECT_EQ(rows[0].NumSkillChoices, 1);
    EXPECT_EQ(rows[0].NumSkillBonusRanks, 2);
    EXPECT_FALSE(rows[1].SkillCategory);
    EXPECT_EQ(rows[1].IDRelevant, 42);
    // Package 3 exists but has no bonus-rank rows, which is a valid state and gives an empty list.
    EXPECT_TRUE(ReadBonusRankRows(*testing::Connect(), 3).empty());

    const std::vector<model::SpecialItemRow> items = ReadSpecialItems(*testing::Connect(), 1);
    ASSERT_EQ(items.size(), 3u);
    // Inserted as 3, 1, 2 by ItemOrder, the items come back as 1, 2, 3: Mule, Letter, Gear.
    EXPECT_EQ(items[0].Description, "Mule");
    EXPECT_EQ(items[0].Chance, 30);
    EXPECT_EQ(items[1].Description, "Letter");
    EXPECT_EQ(items[2].Description, "Gear");
    EXPECT_TRUE(ReadSpecialItems(*testing::Connect(), 3).empty());
}

// Each case spoils one value with an UPDATE, and the reader must throw instead of cutting the
// value down. 300 and 256 do not fit in one byte, 70000 does not fit in 16 bits, and -1 is below
// zero.
TEST_F(PackageReadsTest, BadRowsNameTheirTableAndPackage) {
    struct Case {
        const char* sql;
        const char* table;
        int which;  // 0 package list, 1 bonus ranks, 2 special items
    };
    const Case cases[] = {
        {"UPDATE Training_Packages_Costs SET Cost = 300 WHERE IDPackage = 3", "Training_Packages_Costs", 0},
        {"UPDATE Training_Packages SET Time = -1 WHERE IDPackage = 3", "Training_Packages", 0},
        {"UPDATE Training_Packages_Bonus_Ranks SET BonusRanks = 70000 WHERE IDRelevant = 9991",
         "Training_Packages_Bonus_Ranks", 1},
        {"UPDATE Training_Packages_Special SET Chance = 256 WHERE Description = 'Gear'", "Training_Packages_Special",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Rebuilds the rows so that the previous case's fault is gone; otherwise the bad cost from
        // the first case would still be there when the second one expects an error about
        // Training_Packages.
        SetUp();
        Run(c.sql);
        try {
            if (c.which == 0) ReadPackageList(*testing::Connect(), 7);
            if (c.which == 1) ReadBonusRankRows(*testing::Connect(), 1);
            if (c.which == 2) ReadSpecialItems(*testing::Connect(), 1);
            // Reached only if the reader returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.table(), c.table);
            const std::string what = error.what();
            // The package-list faults are put on package 3, while row 9991 and the item 'Gear'
            // belong to package 1.
            EXPECT_NE(what.find(c.which == 0 ? "IDPackage 3" : "IDPackage 1"), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace varnholt::db
