#include "db/database_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "db/database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

class DatabaseLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("varnholt_location_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "program");
        fs::create_directories(root / "share");
        shipped = (root / "share" / "tarvos.mdb").string();
        writeRulesDatabase(shipped, 7, "Shipped");
    }
    void TearDown() override { fs::remove_all(root); }

    static void writeRulesDatabase(const std::string& path, int version, const std::string& raceName) {
        Database database(path, OpenMode::Create);
        database.execScript(
            "CREATE TABLE IF NOT EXISTS Races (IDRace INTEGER PRIMARY KEY, Name TEXT);"
            "CREATE INDEX IF NOT EXISTS Races_Name ON Races (Name);"
            "CREATE TABLE IF NOT EXISTS Characters (IDCharacter INTEGER PRIMARY KEY, Name TEXT);"
            "DELETE FROM Races;");
        Statement insert(database, "INSERT INTO Races VALUES (1, ?)");
        insert.bind(1, raceName);
        insert.run();
        database.execScript("PRAGMA user_version = " + std::to_string(version));
    }

    static std::string raceName(const std::string& path) {
        Database database(path, OpenMode::ReadOnly);
        Statement select(database, "SELECT Name FROM Races");
        return select.next() ? select.getText("Name") : "";
    }

    DatabaseLocationInput input() const {
        return {(root / "program").string(), shipped, (root / "data").string()};
    }

    fs::path root;
    std::string shipped;
};

TEST_F(DatabaseLocationTest, WritableProgramDirectoryKeepsTheDatabaseBesideIt) {
    const DatabaseLocation location = PrepareDatabaseLocation(input());
    EXPECT_TRUE(location.besideProgram);
    EXPECT_EQ(location.path, (root / "program" / "tarvos.mdb").string());
    EXPECT_FALSE(fs::exists(root / "data"));
}

TEST_F(DatabaseLocationTest, InstalledCopySeedsTheUserDataDirectoryThenMergesNewerRules) {
    // A directory that cannot be written stands for an installed program's (root writes anywhere).
    DatabaseLocationInput installed = input();
    installed.programDirectory = (root / "no-such-program-dir").string();

    const DatabaseLocation first = PrepareDatabaseLocation(installed);
    EXPECT_FALSE(first.besideProgram);
    EXPECT_EQ(first.path, (root / "data" / "tarvos.mdb").string());
    EXPECT_EQ(raceName(first.path), "Shipped");

    {  // The player saves a character; then a newer rules database ships.
        Database database(first.path);
        database.execScript("INSERT INTO Characters VALUES (1, 'Aldra')");
    }
    writeRulesDatabase(shipped, 8, "Newer");
    PrepareDatabaseLocation(installed);
    EXPECT_EQ(raceName(first.path), "Newer");
    Database database(first.path, OpenMode::ReadOnly);
    Statement names(database, "SELECT Name FROM Characters");
    ASSERT_TRUE(names.next());
    EXPECT_EQ(names.getText("Name"), "Aldra");
    EXPECT_TRUE(database.tableExists("Races"));
}

TEST_F(DatabaseLocationTest, MergeSkipsAnUnchangedVersion) {
    const std::string user = (root / "user.mdb").string();
    fs::copy_file(shipped, user);
    EXPECT_FALSE(MergeShippedRules(shipped, user));
    writeRulesDatabase(shipped, 9, "Changed");
    EXPECT_TRUE(MergeShippedRules(shipped, user));
    EXPECT_EQ(raceName(user), "Changed");
}

}  // namespace
}  // namespace varnholt::db
