#include "db/database.h"

#include <gtest/gtest.h>

namespace varnholt::db {
namespace {

TEST(Database, BindsAndReadsBack) {
    Database database(":memory:", OpenMode::Create);
    database.execScript("CREATE TABLE t (i INTEGER, s TEXT, f REAL, b BOOLEAN)");
    Statement insert(database, "INSERT INTO t VALUES (?, ?, ?, ?)", "t");
    insert.bind(1, int32_t{-7}).bind(2, std::string("it's")).bind(3, 0.5).bind(4, true);
    insert.run();
    Statement select(database, "SELECT * FROM t", "t");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.getInt16("i"), -7);
    EXPECT_EQ(select.getText("s"), "it's");
    EXPECT_FLOAT_EQ(select.getSingle("f"), 0.5f);
    EXPECT_TRUE(select.getYesNo("b"));
    EXPECT_FALSE(select.next());
}

}  // namespace
}  // namespace varnholt::db
