// Talents and flaws read from a small fixture database.

#include "db/talent_reads.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "support/schema_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

// A temporary rules database holding only the schema and the given rows.
class TalentReadsTest : public ::testing::Test {
protected:
    // One call may carry several statements parted by semicolons, which lets a test fill both
    // tables at once.
    void Run(const std::string& sql) { rules_.run(sql); }
    varnholt::testing::RulesFixtureDatabase rules_{"talent_reads"};
};

// A row of type n is expected at index n - 1, so type 2 is looked up in Talents[1]. The row of
// type 5 must turn up in none of the four lists checked here.
TEST_F(TalentReadsTest, ReadsEachTypeInTableOrder) {
    Run("INSERT INTO Talents (Type, LowerBound, UpperBound, Name, Description) VALUES "
        "(2, 51, 100, 'Night Eyes', 'Sees in the dark.'), (1, 1, 100, 'Keen Nose', '+5 to Tracking.'),"
        " (2, 1, 50, 'Quick Hands', ''), (5, 1, 100, 'Stray', '');"
        "INSERT INTO Flaws (Type, LowerBound, UpperBound, Name, Description) VALUES (4, 1, 90, 'Cursed', 'Doomed.'),"
        " (4, 91, 100, 'Hunted', 'A guild hunts them.');");
    const model::TalentTables tables = ReadTalentTables(*testing::Connect());
    ASSERT_EQ(tables.Talents[0].size(), 1u);
    EXPECT_EQ(tables.Talents[0][0].Name, "Keen Nose");
    EXPECT_EQ(tables.Talents[0][0].Description, "+5 to Tracking.");
    ASSERT_EQ(tables.Talents[1].size(), 2u);
    // Night Eyes (51 to 100) was inserted before Quick Hands (1 to 50) and must stay first: rows
    // keep their table order and are not sorted by their bounds.
    EXPECT_EQ(tables.Talents[1][0].Name, "Night Eyes");
    EXPECT_EQ(tables.Talents[1][0].LowerBound, 51);
    EXPECT_EQ(tables.Talents[1][0].UpperBound, 100);
    EXPECT_EQ(tables.Talents[1][1].Name, "Quick Hands");
    EXPECT_EQ(tables.Talents[1][1].Description, "");
    EXPECT_TRUE(tables.Talents[2].empty());
    EXPECT_TRUE(tables.Talents[3].empty());
    EXPECT_TRUE(tables.Flaws[0].empty());
    ASSERT_EQ(tables.Flaws[3].size(), 2u);
    EXPECT_EQ(tables.Flaws[3][1].Name, "Hunted");
    EXPECT_EQ(tables.Flaws[3][1].Description, "A guild hunts them.");
}

// The first row is sound and the second has 99999 as its upper bound, so the error must name row
// 2, counted from 1.
TEST_F(TalentReadsTest, ABadRowIsReportedWithTableAndRow) {
    Run("INSERT INTO Flaws (Type, LowerBound, UpperBound, Name) VALUES (1, 1, 50, 'Limp'), (1, 51, 99999, 'Odd');");
    try {
        ReadTalentTables(*testing::Connect());
        // Without this line the test would also pass when the read accepts the bad row and throws
        // nothing.
        FAIL() << "expected a DbError";
    } catch (const DbError& error) {
        EXPECT_EQ(error.table(), "Flaws");
        EXPECT_NE(std::string(error.what()).find("row 2"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace varnholt::db
