/*
 * Exercises the SQLite wrapper: binding, typed reads, error details, transactions and the rule of
 * one statement at a time. A Statement is prepared on an open Database, bound by position, then
 * either run or stepped with next(), after which the getters read the current row by column name.
 * Failures arrive as DbError carrying the operation, the table name handed to the Statement and
 * the engine's words. Nearly all tests share the fixture's table t, which starts empty for each of
 * them.
 */
#include "db/database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace varnholt::db {
namespace {

// An in-memory database with one table of mixed columns.
class DatabaseTest : public ::testing::Test {
protected:
    // The database member is initialised before this body runs, so it is already open here
    // although it is declared further down.
    DatabaseTest() {
        database.execScript(
            "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, i INTEGER, s TEXT, f REAL, b BOOLEAN)");
    }
    // The text goes into the SQL as it is, so callers pass a bracketed list of literals in the
    // order i, s, f, b. Returns the new row's id.
    int64_t insertRow(const std::string& valuesSql) {
        database.execScript("INSERT INTO t (i, s, f, b) VALUES " + valuesSql);
        return database.lastInsertId();
    }
    // An in-memory database lives only as long as its connection, so no rows pass from one test to
    // the next.
    Database database{":memory:", OpenMode::Create};
};

TEST_F(DatabaseTest, BoundTextIsAValueNeverSql) {
    // Joined into the SQL, the quote and bracket would close the value and the rest would run as a
    // command. Bound, it is stored and found again unchanged, and the count of 2 at the end shows
    // that the table is still there.
    const std::string hostile = "x'); DROP TABLE t; --\" OR 1=1";
    Statement insert(database, "INSERT INTO t (s) VALUES (?)", "t");
    insert.bind(1, hostile).run();
    // The same Statement is bound again right after run(), with no reset by the caller.
    insert.bind(1, std::string("O'Brien")).run();

    Statement lookup(database, "SELECT s FROM t WHERE s = ?", "t");
    lookup.bind(1, hostile);
    ASSERT_TRUE(lookup.next());
    EXPECT_EQ(lookup.getText("s"), hostile);
    EXPECT_FALSE(lookup.next());

    Statement count(database, "SELECT COUNT(*) AS n FROM t", "t");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.getInt32("n"), 2);
}

TEST_F(DatabaseTest, ConvertsEveryTypeOnRead) {
    Statement insert(database, "INSERT INTO t (i, s, f, b) VALUES (?, ?, ?, ?)", "t");
    // The value -70000 lies below the int16 minimum of -32768, so it shows that getInt32 keeps the
    // full width.
    insert.bind(1, int32_t{-70000}).bind(2, "Élan").bind(3, 2.75f).bind(4, true).run();
    insert.bind(1, int16_t{-7}).bind(2, std::string()).bind(3, -0.5).bind(4, false).run();
    insert.bind(1, uint8_t{255}).bindNull(2).bind(3, 1e-3).bind(4, false).run();

    Statement select(database, "SELECT * FROM t ORDER BY id", "t");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.getInt32("i"), -70000);
    EXPECT_EQ(select.getText("S"), "Élan");  // column names compare case-insensitively
    EXPECT_FLOAT_EQ(select.getSingle("f"), 2.75f);
    EXPECT_TRUE(select.getYesNo("b"));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.getInt16("i"), -7);
    EXPECT_EQ(select.getText("s"), "");
    // An empty string and NULL both come back from getText as ""; only isNull tells them apart, as
    // the third row shows.
    EXPECT_FALSE(select.isNull("s"));
    EXPECT_FLOAT_EQ(select.getSingle("f"), -0.5f);
    EXPECT_FALSE(select.getYesNo("b"));
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.getByte("i"), 255);
    EXPECT_TRUE(select.isNull("s"));
    EXPECT_EQ(select.getText("s"), "");
    EXPECT_FLOAT_EQ(select.getSingle("f"), 0.001f);
    EXPECT_FALSE(select.next());
    // Once next() has returned false there is no current row left to read.
    EXPECT_FALSE(select.hasRow());
}

// Stored values of other kinds than the column's: text numbers, fractions, Yes/No words.
TEST_F(DatabaseTest, ConvertsStoredValuesOfOtherKinds) {
    struct Case {
        std::string stored;  // SQL literal
        std::function<void(const Statement&)> check;
    };
    // A NULL read as Yes/No counts as No, whereas the number getters refuse it. For numbers, -1
    // shows that Yes is not limited to 1.
    const Case cases[] = {
        {"'42'", [](const Statement& s) { EXPECT_EQ(s.getInt16("i"), 42); }},
        {"'-3'", [](const Statement& s) { EXPECT_EQ(s.getInt32("i"), -3); }},
        {"2.5", [](const Statement& s) { EXPECT_EQ(s.getInt16("i"), 2); }},  // nearest, ties to even
        {"3.5", [](const Statement& s) { EXPECT_EQ(s.getInt16("i"), 4); }},
        {"-2.6", [](const Statement& s) { EXPECT_EQ(s.getInt32("i"), -3); }},
        {"'1.25'", [](const Statement& s) { EXPECT_FLOAT_EQ(s.getSingle("i"), 1.25f); }},
        {"7", [](const Statement& s) { EXPECT_FLOAT_EQ(s.getSingle("i"), 7.0f); }},
        {"'Yes'", [](const Statement& s) { EXPECT_TRUE(s.getYesNo("i")); }},
        {"'no'", [](const Statement& s) { EXPECT_FALSE(s.getYesNo("i")); }},
        {"-1", [](const Statement& s) { EXPECT_TRUE(s.getYesNo("i")); }},
        {"NULL", [](const Statement& s) { EXPECT_FALSE(s.getYesNo("i")); }},
        {"12", [](const Statement& s) { EXPECT_EQ(s.getText("i"), "12"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A literal selected without a table has no column type, so SQLite converts nothing
        // beforehand: '42' reaches the getter as text and 2.5 as a fraction.
        Statement select(database, "SELECT " + c.stored + " AS i", "t");
        ASSERT_TRUE(select.next());
        c.check(select);
    }
}

// Values that do not fit the requested type, and empty values for numbers, are refused.
TEST_F(DatabaseTest, RefusesOutOfRangeAndEmptyValues) {
    struct Case {
        std::string stored;
        std::function<void(const Statement&)> read;
        std::string problem;
    };
    // The result is dropped because only the exception matters to these cases.
    const auto i16 = [](const Statement& s) { (void)s.getInt16("v"); };
    const auto i32 = [](const Statement& s) { (void)s.getInt32("v"); };
    const auto byte = [](const Statement& s) { (void)s.getByte("v"); };
    const auto single = [](const Statement& s) { (void)s.getSingle("v"); };
    // The first cases lie one step past an edge, such as 32768 for int16, whose maximum is 32767.
    // 2147483648 fits SQLite's 64-bit integers, so the refusal comes from narrowing to int32. The
    // text of twenty nines exceeds even 64 bits, and 1e300 is far above the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {"32768", i16, "out of range"},
        {"-32769", i16, "out of range"},
        {"2147483648", i32, "out of range"},
        {"-2147483649", i32, "out of range"},
        {"256", byte, "out of range"},
        {"-1", byte, "out of range"},
        {"'99999999999999999999'", i32, "out of range"},
        {"1e300", single, "out of range"},
        {"1e300", i32, "out of range"},
        {"'twelve'", i16, "not a whole number"},
        {"'1.5x'", single, "not a number"},
        {"NULL", i16, "empty"},
        {"NULL", i32, "empty"},
        {"NULL", byte, "empty"},
        {"NULL", single, "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " -> " + c.problem);
        Statement select(database, "SELECT " + c.stored + " AS v", "t");
        ASSERT_TRUE(select.next());
        try {
            c.read(select);
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_NE(error.engineMessage().find(c.problem), std::string::npos) << error.what();
            // The operation names the column as the caller wrote it, and the table is the name
            // given to the Statement, since this SELECT has no table of its own.
            EXPECT_EQ(error.operation(), "read column v");
            EXPECT_EQ(error.table(), "t");
        }
    }
    // The edges themselves fit.
    Statement edges(database, "SELECT 32767 AS a, -32768 AS b, 255 AS c, 0 AS d, 2147483647 AS e", "t");
    ASSERT_TRUE(edges.next());
    EXPECT_EQ(edges.getInt16("a"), std::numeric_limits<int16_t>::max());
    EXPECT_EQ(edges.getInt16("b"), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(edges.getByte("c"), 255);
    EXPECT_EQ(edges.getByte("d"), 0);
    EXPECT_EQ(edges.getInt32("e"), std::numeric_limits<int32_t>::max());
}

TEST_F(DatabaseTest, ColumnsNeedARowAndAKnownName) {
    insertRow("(1, 'a', 0, 0)");
    Statement select(database, "SELECT i FROM t", "t");
    // A prepared Statement stands before its first row, so the column exists but has no value yet.
    EXPECT_THROW((void)select.getInt32("i"), DbError);  // before the first next()
    ASSERT_TRUE(select.next());
    try {
        (void)select.getInt32("missing");
        ADD_FAILURE() << "no error";
    } catch (const DbError& error) {
        EXPECT_EQ(error.operation(), "read column missing");
        EXPECT_EQ(error.engineMessage(), "no such column: missing");
    }
}

TEST_F(DatabaseTest, InsertUpdateDelete) {
    Statement insert(database, "INSERT INTO t (s) VALUES (?)", "t");
    const int64_t first = insert.bind(1, "one").runInsert();
    const int64_t second = insert.bind(1, "two").runInsert();
    EXPECT_GT(first, 0);
    // The ids follow each other because AUTOINCREMENT counts up and no other row is inserted in
    // between.
    EXPECT_EQ(second, first + 1);

    Statement update(database, "UPDATE t SET s = ? WHERE id = ?", "t");
    update.bind(1, "uno").bind(2, first).run();
    EXPECT_EQ(update.changes(), 1);
    // No row has id 999. An update that matches nothing is no error; changes() of 0 is the only
    // sign, so callers who need a hit must look at it.
    update.bind(1, "none").bind(2, int64_t{999}).run();
    EXPECT_EQ(update.changes(), 0);

    Statement remove(database, "DELETE FROM t WHERE id = ?", "t");
    remove.bind(1, second).run();
    EXPECT_EQ(remove.changes(), 1);

    Statement select(database, "SELECT id, s FROM t", "t");
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.getInt64("id"), first);
    EXPECT_EQ(select.getText("s"), "uno");
    EXPECT_FALSE(select.next());
}

TEST_F(DatabaseTest, EngineErrorsNameTableAndOperation) {
    // The NOT NULL column and the primary key supply the constraint failures below.
    database.execScript("CREATE TABLE u (k INTEGER PRIMARY KEY, v TEXT NOT NULL)");
    struct Case {
        std::function<void()> action;
        std::string operation;
        std::string table;
        std::string engineWords;
    };
    // The operation follows the statement's verb and the step that failed: an unknown table
    // already fails while preparing, a broken constraint only when run. In the last case the SQL
    // has one placeholder, so position 2 is out of range.
    const Case cases[] = {
        {[&] { Statement(database, "SELECT * FROM nowhere", "nowhere"); }, "prepare to read", "nowhere",
         "no such table"},
        {[&] { Statement(database, "INSERT INTO u (v) VALUES (?)", "u").bindNull(1).run(); }, "insert into", "u",
         "NOT NULL"},
        {[&] {
             // The first run stores key 1 and succeeds; the second repeats the key and is the one
             // that throws.
             Statement insert(database, "INSERT INTO u (k, v) VALUES (1, ?)", "u");
             insert.bind(1, "a").run();
             insert.bind(1, "b").run();
         },
         "insert into", "u", "UNIQUE"},
        {[&] { Statement(database, "UPDATE u SET v = NULL", "u").run(); }, "update", "u", "NOT NULL"},
        {[&] { Statement(database, "SELECT ?", "u").bind(2, int64_t{1}); }, "bind value 2", "u", "range"},
    };
    // Key 5 stays clear of key 1, which the third case inserts into the same table.
    Statement(database, "INSERT INTO u (k, v) VALUES (5, 'x')", "u").run();  // a row for the update to refuse
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        try {
            c.action();
            ADD_FAILURE() << "no error";
        } catch (const DbError& error) {
            EXPECT_EQ(error.operation(), c.operation);
            EXPECT_EQ(error.table(), c.table);
            EXPECT_NE(error.engineMessage().find(c.engineWords), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.table), std::string::npos);
        }
    }
}

TEST(Database, OpeningAMissingFileFails) {
    try {
        Database database("/nonexistent-dir/none.mdb");
        ADD_FAILURE() << "opened";
    } catch (const DbError& error) {
        // There is no table to name at this point, so the path travels in the operation text.
        EXPECT_NE(error.operation().find("/nonexistent-dir/none.mdb"), std::string::npos);
        EXPECT_FALSE(error.engineMessage().empty());
    }
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    insertRow("(1, 'kept', 0, 0)");
    {
        Transaction transaction(database);
        insertRow("(2, 'dropped', 0, 0)");
        // The delete belongs to the same transaction, so leaving the block must bring the row
        // 'kept' back as well as drop the new one.
        Statement(database, "DELETE FROM t WHERE i = 1", "t").run();
    }  // no commit: rolled back
    {
        Transaction transaction(database);
        insertRow("(3, 'committed', 0, 0)");
        transaction.commit();
    }
    try {
        Transaction transaction(database);
        insertRow("(4, 'lost', 0, 0)");
        // Preparing against an unknown table throws, so commit() is never reached and unwinding
        // destroys the transaction, which takes row 4 with it. The exception itself is expected
        // and needs no handling.
        Statement(database, "INSERT INTO nowhere VALUES (1)", "nowhere").run();
        transaction.commit();
    } catch (const DbError&) {
    }
    Statement select(database, "SELECT s FROM t ORDER BY i", "t");
    std::vector<std::string> texts;
    while (select.next()) texts.push_back(select.getText("s"));
    EXPECT_EQ(texts, (std::vector<std::string>{"kept", "committed"}));
}

TEST_F(DatabaseTest, RefusesMoreThanOneStatement) {
    // Text without any statement is refused too, and the doubled semicolon checks that an empty
    // statement in the middle does not hide the DELETE behind it.
    const char* refused[] = {
        "SELECT 1; SELECT 2", "INSERT INTO t (s) VALUES ('a'); DROP TABLE t", "SELECT 1;; DELETE FROM t", "", "  ;  ",
    };
    for (const char* sql : refused) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(Statement(database, sql, "t"), DbError);
    }
    // One of the refused texts ends in DROP TABLE t, so a surviving t shows that this second part
    // did not run.
    EXPECT_TRUE(database.tableExists("t"));
    Statement trailing(database, "SELECT 1 AS one;  \n", "t");  // one statement and a trailing semicolon
    ASSERT_TRUE(trailing.next());
    EXPECT_EQ(trailing.getInt32("one"), 1);
}

}  // namespace
}  // namespace varnholt::db
