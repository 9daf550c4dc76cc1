// The start-up check over real files: what it reads, how it tells a locked file, a disk error, a
// file that is no database and a damaged one apart, where damage to a character is found, and a
// saved copy put back over the leftover journal of a cut-off save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/character_roster.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/db_error_text.h"
#include "db/faulty_vfs.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;
using testing::FullCharacter;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The rules and character tables, one race and profession, and the named characters saved in turn.
class StartupCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousPath_ = testing::DatabasePath();
        path_ = testing::TempDatabasePath("startup_check");
        testing::CreateStoreDatabase(path_);
        testing::SetDatabasePath(path_);
    }
    void TearDown() override {
        testing::SetFaultPlan({});
        testing::SetDatabasePath(previousPath_);
        for (const char* suffix : {"", "-journal", ".saved"}) fs::remove(path_ + suffix);
    }

    // Saves count more characters as copies of a full one's rows, named "Copy 1", "Copy 2" ...
    void AddCopies(int count) {
        if (!NameTaken(*testing::Connect(), "Template")) testing::SavedAsNew(FullCharacter("Template", 1));
        Database database(path_);
        Transaction transaction(database);
        Statement character(database,
                            "INSERT INTO Characters SELECT NULL, 'Copy ' || ?, IDRace, IDProfession, Level, Realm, "
                            "ExtraBaseList1, ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, "
                            "TempMe, TempRe, TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, PotAg, PotCo, PotMe, "
                            "PotRe, PotSD, PotEm, PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance, Notes, 1, "
                            "'copy ' || ? FROM Characters WHERE Name = 'Template'");
        Statement categories(database,
                             "INSERT INTO Characters_Skill_Categories SELECT ?, IDSkillCat, \"Group\", Category, "
                             "AppStat1, AppStat2, AppStat3, ProgCategory, ProgSkill, SkillClass, BonusProf, "
                             "BonusSpec, BonusRace, RankCost, RanksCurrent FROM Characters_Skill_Categories "
                             "WHERE IDCharacter = (SELECT IDCharacter FROM Characters WHERE Name = 'Template')");
        Statement skills(database,
                         "INSERT INTO Characters_Skills SELECT ?, IDSkill, IDSkillCat, Name, Qualifier, ProgSkill, "
                         "SkillType, BonusProf, BonusSpec, BonusRace, BonusItem, RankCost, RanksCurrent, HalfRank "
                         "FROM Characters_Skills "
                         "WHERE IDCharacter = (SELECT IDCharacter FROM Characters WHERE Name = 'Template')");
        for (int i = 1; i <= count; ++i) {
            const int64_t key = character.bind(1, int64_t{i}).bind(2, int64_t{i}).runInsert();
            categories.bind(1, key).run();
            skills.bind(1, key).run();
        }
        transaction.commit();
    }

    // Reads of the file the check makes, counted by the test VFS.
    int CheckReads() {
        testing::SetFaultPlan({});
        EXPECT_EQ(CheckRulesDatabase(path_, testing::FaultyVfsUri(path_)), "");
        return testing::ReadsSeen();
    }

    // The page holding the last rows of table (or index) name.
    int64_t LastLeafPage(const std::string& name) {
        Database database(path_, OpenMode::ReadOnly);
        Statement page(database,
                       "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path DESC LIMIT 1");
        page.bind(1, name);
        EXPECT_TRUE(page.next()) << name;
        return page.hasRow() ? page.getInt64("pageno") : 1;
    }

    // Writes garbage over page (numbered from 1) of the file, as a failing disk or a stray write would.
    void Overwrite(int64_t page) {
        std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((page - 1) * 4096);
        for (int i = 0; i < 4096; ++i) file.put(static_cast<char>((i * 37 + 11) & 0xff));
    }

    int32_t IdOf(const std::string& name) {
        for (const RosterEntry& entry : ReadRoster(*testing::Connect()))
            if (entry.name == name) return entry.idCharacter;
        ADD_FAILURE() << name << " is not listed";
        return 0;
    }

    std::string previousPath_;
    std::string path_;
};

TEST_F(StartupCheckTest, ReadsNoPageOfTheSavedCharacters) {
    AddCopies(1);
    const int fewCharacters = CheckReads();
    AddCopies(300);  // about 3 MB of category and skill rows
    const int manyCharacters = CheckReads();
    EXPECT_GT(fewCharacters, 0);
    EXPECT_EQ(manyCharacters, fewCharacters);
}

TEST_F(StartupCheckTest, TellsLockedDiskErrorNotADatabaseAndDamageApart) {
    testing::SavedAsNew(FullCharacter("Aldo", 1));
    const std::string restore = RestoreCopyAdvice(path_);
    {
        SCOPED_TRACE("locked by another program in the middle of a save");
        Database other(path_);
        other.execScript("BEGIN EXCLUSIVE");
        const std::string problem = CheckRulesDatabase(path_);
        EXPECT_TRUE(Contains(problem, "\"" + path_ + "\" is in use by another program")) << problem;
        EXPECT_TRUE(Contains(problem, "Close the other program and start Varnholt again.")) << problem;
        EXPECT_FALSE(Contains(problem, "saved copy")) << problem;
        other.execScript("ROLLBACK");
    }
    {
        SCOPED_TRACE("a disk error while reading");
        testing::SetFaultPlan({testing::FaultKind::Read, 2, true});
        const std::string problem = CheckRulesDatabase(path_, testing::FaultyVfsUri(path_));
        EXPECT_TRUE(Contains(problem, "could not be read because the disk reported an error")) << problem;
        EXPECT_TRUE(Contains(problem, "disk I/O error")) << problem;
        testing::SetFaultPlan({});
    }
    fs::copy_file(path_, path_ + ".saved");
    {
        SCOPED_TRACE("a damaged rules table");
        Overwrite(LastLeafPage("Races"));
        const std::string problem = CheckRulesDatabase(path_);
        EXPECT_TRUE(Contains(problem, "\"" + path_ + "\" is damaged: its table Races does not read back whole"))
            << problem;
        EXPECT_TRUE(Contains(problem, restore)) << problem;
    }
    fs::copy_file(path_ + ".saved", path_, fs::copy_options::overwrite_existing);
    {
        SCOPED_TRACE("not a database");
        std::fstream(path_, std::ios::in | std::ios::out | std::ios::binary) << "a header that is no longer SQLite's";
        const std::string problem = CheckRulesDatabase(path_);
        EXPECT_TRUE(Contains(problem, "\"" + path_ + "\" is not a Varnholt database file")) << problem;
        EXPECT_FALSE(Contains(problem, "-journal")) << "no advice on files beside one that is no database";
    }
    // The advice names the journal files beside this file and says to close the program first.
    EXPECT_TRUE(Contains(restore, "close Varnholt")) << restore;
    EXPECT_TRUE(Contains(restore, "\"" + path_ + "-journal\"")) << restore;
    EXPECT_TRUE(Contains(restore, "\"" + path_ + "-wal\"")) << restore;
}

TEST_F(StartupCheckTest, DamageInACharactersRowsIsReportedWhenThatCharacterIsOpenedOrSaved) {
    testing::SavedAsNew(FullCharacter("Aldo", 1));
    testing::SavedAsNew(FullCharacter("Berit", 2));
    const int32_t aldo = IdOf("Aldo");
    const int32_t berit = IdOf("Berit");
    Overwrite(LastLeafPage("Characters_Skills"));  // Berit's rows, saved last

    EXPECT_EQ(CheckRulesDatabase(path_), "") << "start-up goes on to the roster";
    EXPECT_EQ(ReadRoster(*testing::Connect()).size(), 2u);
    model::Character loaded;
    LoadCharacter(*testing::Connect(), loaded, aldo);
    EXPECT_EQ(testing::DescribeStored(loaded), testing::DescribeStored(FullCharacter("Aldo", 1)));

    for (const bool saving : {false, true}) {
        SCOPED_TRACE(saving ? "saving Berit" : "opening Berit");
        try {
            model::Character changed = FullCharacter("Berit", 3);
            changed.IDCharacter = berit;  // as loaded before the damage: saved once
            changed.Revision = 1;
            if (saving)
                SaveCharacter(*testing::Connect(), changed);
            else
                LoadCharacter(*testing::Connect(), loaded, berit);
            ADD_FAILURE() << "the damaged character was read or written without a word";
        } catch (const DbError& error) {
            const std::string text = DbErrorText(error, path_);
            EXPECT_TRUE(Contains(text, "\"" + path_ + "\" is damaged: nothing was changed.")) << text;
            EXPECT_TRUE(Contains(text, RestoreCopyAdvice(path_))) << text;
        }
    }
    LoadCharacter(*testing::Connect(), loaded, aldo);
    EXPECT_EQ(testing::DescribeStored(loaded), testing::DescribeStored(FullCharacter("Aldo", 1)));
}

TEST_F(StartupCheckTest, SavedCopyPutBackOverALeftoverJournalEndsGoodWhenTheAdviceIsFollowed) {
    testing::SavedAsNew(FullCharacter("Aldo", 1));
    fs::copy_file(path_, path_ + ".saved");  // the player's backup
    AddCopies(40);
    const std::string saved = testing::DumpCharacterTables(path_ + ".saved");
    // A save cut off by a crash: pages of the file already rewritten, their old images in the journal.
    const std::string crashed = path_ + ".crashed";
    {
        Database writer(path_);
        writer.execScript("PRAGMA cache_size = 1");  // spill changed pages to the file before commit
        writer.execScript(
            "BEGIN IMMEDIATE; DELETE FROM Characters_Skills WHERE IDCharacter % 2 = 0;"
            "UPDATE Characters_Skill_Categories SET \"Group\" = \"Group\" || ' renamed';");
        ASSERT_TRUE(fs::exists(path_ + "-journal"));
        fs::copy_file(path_, crashed);
        fs::copy_file(path_ + "-journal", crashed + "-journal");
        writer.execScript("ROLLBACK");
    }
    // Put back without the journal's removal, the leftover journal replays the lost save's old
    // pages into the copy: it is no longer the backup.
    const std::string careless = path_ + ".careless";
    fs::copy_file(path_ + ".saved", careless);
    fs::copy_file(crashed + "-journal", careless + "-journal");
    EXPECT_TRUE(CheckRulesDatabase(careless) != "" || testing::DumpCharacterTables(careless) != saved);
    fs::remove(careless);
    fs::remove(careless + "-journal");

    // The player closes the program, copies the backup over the file and deletes the journal.
    fs::copy_file(path_ + ".saved", crashed, fs::copy_options::overwrite_existing);
    fs::remove(crashed + "-journal");
    EXPECT_EQ(CheckRulesDatabase(crashed), "");
    EXPECT_EQ(testing::DumpCharacterTables(crashed), saved);
    {
        Database check(crashed, OpenMode::ReadOnly);
        Statement integrity(check, "PRAGMA integrity_check");
        ASSERT_TRUE(integrity.next());
        EXPECT_EQ(integrity.getText("integrity_check"), "ok");
    }
    fs::remove(crashed);
}

}  // namespace
}  // namespace varnholt::db
