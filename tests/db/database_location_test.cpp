/*
 * Checks which rules database a program start ends up with, and what that file then holds, against
 * a throw-away install tree. The fixture writes a shipped database of version 7; a test then adds,
 * ages or removes files, calls PrepareDatabaseLocation and reads the chosen file back through a
 * fresh connection. The number in user_version decides whether the shipped rules are merged into
 * the user's file, so each test sets versions before it prepares the location. Character rows show
 * what a merge has to leave alone.
 */
#include "db/database_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "db/database.h"
#include "support/store_fixture.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

// An install under a prefix: the program in prefix/bin, the shipped rules in
// prefix/share/varnholt, the user's data folder elsewhere.
class DatabaseLocationTest : public ::testing::Test {
protected:
    // The user's data folder is deliberately left out of the tree, so a test that adds nothing is
    // a first start. Process id and test name keep parallel runs apart, and the tree is cleared
    // first in case an earlier run with the same name left files.
    void SetUp() override {
        root = fs::temp_directory_path() / ("varnholt_location_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "prefix" / "share" / "varnholt");
        program = root / "prefix" / "bin";
        shipped = (root / "prefix" / "share" / "varnholt" / "tarvos.mdb").string();
        userDatabase = (root / "data" / "tarvos.mdb").string();
        writeRulesDatabase(shipped, 7, "Shipped");
    }
    void TearDown() override { fs::remove_all(root); }

    // Works on a new file and on an existing one: tables are created only if missing, and Races is
    // emptied before its one row goes in. Character rows already in the file stay, so a test can
    // raise the version of a file in use.
    static void writeRulesDatabase(const std::string& path, int version, const std::string& raceName) {
        fs::create_directories(fs::path(path).parent_path());
        Database database(path, OpenMode::Create);
        database.execScript(
            "CREATE TABLE IF NOT EXISTS Races (IDRace INTEGER PRIMARY KEY, Name TEXT);"
            "CREATE INDEX IF NOT EXISTS Races_Name ON Races (Name);"
            "CREATE TABLE IF NOT EXISTS Characters (IDCharacter INTEGER PRIMARY KEY, Name TEXT);"
            "CREATE TABLE IF NOT EXISTS Characters_Items (IDCharacter INTEGER, Description TEXT);"
            "DELETE FROM Races;");
        Statement insert(database, "INSERT INTO Races VALUES (1, ?)");
        insert.bind(1, raceName);
        insert.run();
        database.execScript("PRAGMA user_version = " + std::to_string(version));
    }

    // Gives the name in the first Races row, or an empty text when the table has no row. The
    // connection closes on return, so the file is free for the next step.
    static std::string raceName(const std::string& path) {
        Database database(path, OpenMode::ReadOnly);
        Statement select(database, "SELECT Name FROM Races");
        return select.next() ? select.getText("Name") : "";
    }

    DatabaseLocationInput input() const { return {program.string(), (root / "data").string()}; }

    fs::path root;
    fs::path program;
    std::string shipped;
    std::string userDatabase;
};

// The result is worked out from the path text: the last folder is replaced by share/varnholt, with
// or without a slash at the end. The second and third paths need not exist on the machine.
TEST_F(DatabaseLocationTest, ShippedDatabaseIsFoundRelativeToTheProgram) {
    EXPECT_EQ(ShippedDatabasePath(program.string()), shipped);
    EXPECT_EQ(ShippedDatabasePath("/usr/bin"), "/usr/share/varnholt/tarvos.mdb");
    EXPECT_EQ(ShippedDatabasePath("/home/ana/opt/varnholt/bin/"), "/home/ana/opt/varnholt/share/varnholt/tarvos.mdb");
}

// Which file wins for each combination of the three places. The program folder is writable
// throughout: root running an installed copy, or a user's own prefix install.
TEST_F(DatabaseLocationTest, ABesideProgramDatabaseWinsThenTheUserDataFolder) {
    struct Case {
        const char* name;
        bool beside, user, shippedCopy;
        DatabaseSource expected;
        const char* race;  // the rules the chosen file holds afterwards
    };
    const Case cases[] = {
        {"build tree or portable copy", true, true, true, DatabaseSource::BesideProgram, "Beside"},
        {"installed, first start", false, false, true, DatabaseSource::UserDataFolder, "Shipped"},
        {"installed, later start", false, true, true, DatabaseSource::UserDataFolder, "User"},
        {"shipped copy removed", false, true, false, DatabaseSource::UserDataFolder, "User"},
        {"nothing anywhere", false, false, false, DatabaseSource::NotFound, ""},
    };
    // The cases share one tree, so each round first removes what the round before put in the data
    // and program folders. Otherwise the copy seeded by the first start would pass for a user's
    // own file in a later case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "data");
        fs::remove(program / "tarvos.mdb");
        if (!c.shippedCopy) fs::remove(shipped);
        if (c.beside) writeRulesDatabase((program / "tarvos.mdb").string(), 7, "Beside");
        // The user's file has version 7 like the shipped one, so no merge is due and its race must
        // still be "User" afterwards.
        if (c.user) writeRulesDatabase(userDatabase, 7, "User");

        const DatabaseLocation location = PrepareDatabaseLocation(input());
        EXPECT_EQ(location.source, c.expected);
        const std::vector<std::string> searched = {(program / "tarvos.mdb").string(), userDatabase, shipped};
        // The three places are listed in order of precedence even when the first one wins, because
        // the not-found text is made from this list.
        EXPECT_EQ(location.searched, searched);
        if (c.expected == DatabaseSource::NotFound) {
            EXPECT_EQ(location.path, "");
            EXPECT_FALSE(fs::exists(root / "data")) << "no empty data folder is left behind";
        } else {
            // On a first start the path is the user's file too, not the shipped one: the shipped
            // database is copied there and the copy is used.
            EXPECT_EQ(location.path, c.expected == DatabaseSource::BesideProgram ? searched[0] : userDatabase);
            EXPECT_EQ(raceName(location.path), c.race);
        }
        // SetUp wrote the shipped file once for the whole test, so a case that removed it puts it
        // back for the next.
        if (!c.shippedCopy) writeRulesDatabase(shipped, 7, "Shipped");
    }
}

TEST_F(DatabaseLocationTest, SeededCopyTakesCharactersAndLaterRulesWithoutLosingThem) {
    ::chmod(shipped.c_str(), 0444);  // installed files are read-only for the user
    const DatabaseLocation first = PrepareDatabaseLocation(input());
    ASSERT_EQ(first.path, userDatabase);
    {  // The player saves a character; then a newer rules database ships.
        // This write needs a writable copy: had the seeded file kept mode 0444 from its source, an
        // ordinary user could not save a character.
        Database database(first.path);
        database.execScript(
            "INSERT INTO Characters VALUES (1, 'Aldra'); INSERT INTO Characters_Items VALUES (1, 'A lantern')");
    }
    ::chmod(shipped.c_str(), 0644);
    // Version 8 against the copy's 7 makes the merge due at the next start. The shipped character
    // tables are empty, so a merge that copied them as well would lose Aldra.
    writeRulesDatabase(shipped, 8, "Newer");
    PrepareDatabaseLocation(input());
    EXPECT_EQ(raceName(first.path), "Newer");
    Database database(first.path, OpenMode::ReadOnly);
    Statement names(database, "SELECT Name FROM Characters");
    ASSERT_TRUE(names.next());
    EXPECT_EQ(names.getText("Name"), "Aldra");
    // Every character table stays the player's, those a later version added too.
    Statement items(database, "SELECT Description FROM Characters_Items");
    ASSERT_TRUE(items.next());
    EXPECT_EQ(items.getText("Description"), "A lantern");
    EXPECT_TRUE(database.tableExists("Races"));
}

// A write-ahead log of another database beside the user's file is moved aside before the merge
// opens the file, so the merge and the characters read the file as it is.
TEST_F(DatabaseLocationTest, AStrayLogIsSetAsideBeforeTheMerge) {
    // Version 6 is below the shipped 7, so this start has to merge and therefore has to open the
    // file the stray log lies beside.
    writeRulesDatabase(userDatabase, 6, "User");
    {
        Database database(userDatabase);
        database.execScript("INSERT INTO Characters VALUES (1, 'Aldra')");
    }
    const std::string other = (root / "other.mdb").string();
    {
        // With automatic checkpoints off, the rows of this database stay in its write-ahead log.
        // The log is copied while the connection is still open, because SQLite folds it into the
        // main file and deletes it when the last connection closes.
        Database database(other, OpenMode::Create);
        database.execScript(
            "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
            "CREATE TABLE Races (IDRace INTEGER PRIMARY KEY, Name TEXT); INSERT INTO Races VALUES (1, 'Other');"
            "CREATE TABLE Characters (IDCharacter INTEGER PRIMARY KEY, Name TEXT);"
            "INSERT INTO Characters VALUES (1, 'Stranger')");
        fs::copy_file(other + "-wal", userDatabase + "-wal");
    }
    const DatabaseLocation location = PrepareDatabaseLocation(input());
    EXPECT_EQ(location.strayJournals.size(), 1u);
    for (const StrayJournal& stray : location.strayJournals) {
        EXPECT_EQ(stray.found, userDatabase + "-wal");
        EXPECT_TRUE(fs::exists(stray.movedTo));
    }
    // "Shipped" proves that the merge ran after the log was moved; "Aldra" below proves that the
    // stranger's pages were not read into the file.
    EXPECT_EQ(raceName(userDatabase), "Shipped");
    Database database(userDatabase, OpenMode::ReadOnly);
    Statement names(database, "SELECT Name FROM Characters");
    ASSERT_TRUE(names.next());
    EXPECT_EQ(names.getText("Name"), "Aldra");
}

// With the shipped file gone and no other written, the search fails. The text must quote each path
// searched and say in words what the places are.
TEST_F(DatabaseLocationTest, NotFoundTextNamesEveryPlaceLookedIn) {
    fs::remove(shipped);
    const DatabaseLocation location = PrepareDatabaseLocation(input());
    ASSERT_EQ(location.source, DatabaseSource::NotFound);
    const std::string text = DatabaseNotFoundText(location);
    EXPECT_NE(text.find("tarvos.mdb was not found"), std::string::npos) << text;
    for (const std::string& path : location.searched)
        EXPECT_NE(text.find("\"" + path + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("beside the program"), std::string::npos) << text;
    EXPECT_NE(text.find("in your data folder"), std::string::npos) << text;
}

// Calls the merge directly. Versions 7 and 7 give false and no merge; after the shipped file goes
// to 9 the result is true and the race has changed.
TEST_F(DatabaseLocationTest, MergeSkipsAnUnchangedVersion) {
    const std::string user = (root / "user.mdb").string();
    fs::copy_file(shipped, user);
    EXPECT_FALSE(MergeShippedRules(shipped, user));
    writeRulesDatabase(shipped, 9, "Changed");
    EXPECT_TRUE(MergeShippedRules(shipped, user));
    EXPECT_EQ(raceName(user), "Changed");
}

// Reads the whole file unparsed, so that even a write which leaves the rows equal shows up. A file
// that cannot be opened gives an empty text.
std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The file of a newer version is refused by the start-up check; the merge before it must not
// have written to it.
TEST_F(DatabaseLocationTest, MergeLeavesAFileOfANewerVersionAsItIs) {
    // Version 6 alone would make a merge due, so it is the newer version's mark that has to hold
    // it back.
    writeRulesDatabase(userDatabase, 6, "User");
    testing::MarkWrittenByNewerVersion(userDatabase);
    const std::string before = Bytes(userDatabase);
    // The file is still chosen as the location; turning it down is left to the later check.
    EXPECT_EQ(PrepareDatabaseLocation(input()).path, userDatabase);
    EXPECT_EQ(Bytes(userDatabase), before);
}

}  // namespace
}  // namespace varnholt::db
