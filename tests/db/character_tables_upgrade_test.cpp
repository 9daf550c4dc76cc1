// A file saved by a version without revisions, notes, talents and flaws, money and items: the
// program gives it the columns and tables without losing a value, and reads it unchanged where it
// may not write.
#include "db/character_tables_upgrade.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "db/character_roster.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/faulty_vfs.h"
#include "support/schema_fixture.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using testing::FullCharacter;

// A character as a version without notes, talents, flaws, money and items kept it.
model::Character AsOlderVersionKeptIt(model::Character character) {
    character.Notes.clear();
    character.Traits.clear();
    character.Money.clear();
    character.Items.clear();
    return character;
}

class CharacterTablesUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = testing::TempDatabasePath("upgrade");
        testing::CreateStoreDatabase(path_);
        previousPath_ = testing::DatabasePath();
        testing::SetDatabasePath(path_);
        aldo_ = testing::SavedAsNew(FullCharacter("Aldo", 1)).IDCharacter;
        testing::SavedAsNew(FullCharacter("Berit", 2));
        // As the older version left it: no revisions, no name keys, no notes, no talents and
        // flaws, money or items.
        Database(path_).execScript(
            "DROP INDEX IF EXISTS Characters_NameKey; ALTER TABLE Characters DROP COLUMN NameKey;"
            "ALTER TABLE Characters DROP COLUMN Revision; ALTER TABLE Characters DROP COLUMN Notes;"
            "DROP TABLE Characters_Traits; DROP TABLE Characters_Money; DROP TABLE Characters_Items");
        oldRows_ = Dump(kOldColumns);
    }
    void TearDown() override {
        testing::SetFaultPlan({});
        testing::SetDatabasePath(previousPath_);
        std::remove(path_.c_str());
    }

    std::string Dump(const std::string& columns) {
        Database database(path_);
        return testing::DumpRows(database, "SELECT " + columns + " FROM Characters ORDER BY IDCharacter") +
               testing::DumpRows(database, "SELECT * FROM Characters_Skill_Categories ORDER BY rowid") +
               testing::DumpRows(database, "SELECT * FROM Characters_Skills ORDER BY rowid");
    }
    bool Upgraded() {
        Database database(path_);
        return HasCharacterRevisions(database);
    }

    static constexpr const char* kOldColumns =
        "IDCharacter, Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, ExtraBaseList2, ExtraBaseList3, "
        "ExtraBaseList4, Evil, TempAg, TempCo, TempMe, TempRe, TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, "
        "PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance";

    std::string path_;
    std::string previousPath_;
    int32_t aldo_ = 0;
    std::string oldRows_;
};

TEST_F(CharacterTablesUpgradeTest, StartUpAddsTheColumnsAndKeepsEveryValue) {
    ASSERT_FALSE(Upgraded());
    {
        Database database(path_);
        database.execScript("DROP TABLE IF EXISTS Characters_Version");  // as a file from before the record
    }
    PrepareCharacterTables(path_);
    EXPECT_TRUE(Upgraded());
    {
        Database database(path_);
        const std::optional<CharacterTablesVersion> recorded = RecordedCharacterTablesVersion(database);
        ASSERT_TRUE(recorded);
        EXPECT_EQ(recorded->version, kCharacterTablesVersion);
        EXPECT_EQ(recorded->program, VARNHOLT_VERSION);
    }
    EXPECT_EQ(Dump(kOldColumns), oldRows_);
    {
        Database database(path_);
        EXPECT_EQ(testing::DumpRows(database, "SELECT Revision, NameKey FROM Characters ORDER BY IDCharacter"),
                  "0|aldo|\n0|berit|\n");
    }
    PrepareCharacterTables(path_);  // a second start changes nothing
    EXPECT_EQ(Dump(kOldColumns), oldRows_);

    model::Character aldo;
    LoadCharacter(*testing::Connect(), aldo, aldo_);
    EXPECT_EQ(aldo.Revision, 0);
    EXPECT_EQ(testing::DescribeStored(aldo), testing::DescribeStored(AsOlderVersionKeptIt(FullCharacter("Aldo", 1))));
    // The character goes on to gain what the older version could not keep.
    aldo.Notes = "Found a ring.";
    aldo.Items.push_back({.Description = "A ring", .Source = {}});
    SaveCharacter(*testing::Connect(), aldo);
    EXPECT_EQ(aldo.Revision, 1);
    EXPECT_TRUE(NameTaken(*testing::Connect(), " ALDO "));
    model::Character again;
    LoadCharacter(*testing::Connect(), again, aldo_);
    EXPECT_EQ(testing::DescribeStored(again), testing::DescribeStored(aldo));
}

// The start-up upgrade did not run (the file was read-only then): the first write upgrades the
// file inside its own transaction.
TEST_F(CharacterTablesUpgradeTest, AWriteUpgradesAFileTheStartUpCouldNot) {
    model::Character aldo;
    LoadCharacter(*testing::Connect(), aldo, aldo_);
    aldo.Level = 12;
    SaveCharacter(*testing::Connect(), aldo);
    EXPECT_TRUE(Upgraded());
    EXPECT_EQ(aldo.Revision, 1);
    model::Character cora = FullCharacter("berit", 3);
    EXPECT_THROW(SaveNewCharacter(*testing::Connect(), cora), DbError);  // the keys of the old rows were filled
}

TEST_F(CharacterTablesUpgradeTest, AReadOnlyOldFileIsReadAsItIs) {
    const std::string before = Dump("*");
    testing::SetFaultPlan({.readOnlyMain = true});
    testing::SetDatabasePath(testing::FaultyVfsUri(path_));
    PrepareCharacterTables(testing::DatabasePath());  // may not write: leaves it, says nothing

    const std::vector<RosterEntry> roster = ReadRoster(*testing::Connect());
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(roster[0].name, "Aldo");
    EXPECT_EQ(roster[0].revision, 0);
    model::Character aldo;
    LoadCharacter(*testing::Connect(), aldo, aldo_);
    EXPECT_EQ(testing::DescribeStored(aldo), testing::DescribeStored(AsOlderVersionKeptIt(FullCharacter("Aldo", 1))));
    EXPECT_EQ(aldo.Revision, 0);
    EXPECT_TRUE(NameTaken(*testing::Connect(), "berit"));
    EXPECT_FALSE(NameTaken(*testing::Connect(), "Cora"));

    testing::SetFaultPlan({});
    testing::SetDatabasePath(path_);
    EXPECT_EQ(Dump("*"), before);
}

// A file someone switched to write-ahead logging goes back to the rollback journal the program
// always uses.
TEST_F(CharacterTablesUpgradeTest, StartUpReturnsAWriteAheadLogFileToTheRollbackJournal) {
    {
        Database database(path_);
        database.execScript("PRAGMA journal_mode = WAL; UPDATE Characters SET Level = 78 WHERE Name = 'Berit'");
    }
    PrepareCharacterTables(path_);
    std::ifstream file(path_, std::ios::binary);
    char header[20] = {};
    file.read(header, sizeof header);
    EXPECT_EQ(header[18], 1) << "write version";
    EXPECT_EQ(header[19], 1) << "read version";
    EXPECT_FALSE(std::ifstream(path_ + "-wal").good());
    Database database(path_);
    EXPECT_EQ(testing::DumpRows(database, "SELECT Level FROM Characters WHERE Name = 'Berit'"), "78|\n");
}

}  // namespace
}  // namespace varnholt::db
