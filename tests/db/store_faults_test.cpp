// The character store under disk and database faults: a read-only file, a file locked by another
// process, I/O errors in the middle of a save, missing tables and columns. Each fault must end the
// operation with a DbError whose plain text names the file, and leave the saved characters as
// they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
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

using testing::DescribeStored;
using testing::DumpCharacterTables;
using testing::FullCharacter;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs action, which must fail with a DbError; returns it.
DbError Failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& error) {
        return error;
    }
    ADD_FAILURE() << "the operation succeeded";
    return DbError("", "", "");
}

TEST(DbErrorText, PlainWordsPerResultCodeWithTheEngineWordsAsDetail) {
    struct Case {
        int code;
        std::string engine;
        std::string words;
    };
    const Case cases[] = {
        {SQLITE_READONLY, "attempt to write a readonly database", "is read-only: your changes were not saved"},
        {SQLITE_READONLY_DBMOVED, "attempt to write a readonly database", "is read-only"},
        {SQLITE_READONLY_ROLLBACK, "attempt to write a readonly database", "journal of a save that was cut off"},
        {SQLITE_BUSY, "database is locked", "is in use by another program"},
        {SQLITE_LOCKED, "database table is locked", "is in use by another program"},
        {SQLITE_IOERR_WRITE, "disk I/O error", "the disk reported an error: nothing was changed"},
        {SQLITE_IOERR_FSYNC, "disk I/O error", "the disk reported an error"},
        {SQLITE_CORRUPT, "database disk image is malformed",
         "is damaged: nothing was changed. To put back a saved copy"},
        {SQLITE_NOTADB, "file is not a database", "is not a database: nothing was changed. To put back a saved copy"},
        {SQLITE_FULL, "database or disk is full", "is full: your changes were not saved"},
        {SQLITE_CANTOPEN, "unable to open database file", "could not be opened"},
        {SQLITE_ERROR, "no such table: Skills", "lacks the table Skills"},
        {SQLITE_ERROR, "no such column: Mod_AG",
         "The table Races of the database file \"/x/tarvos.mdb\" lacks the "
         "column Mod_AG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine + " " + std::to_string(c.code));
        const DbError error("save character \"Aldo\"", "Races", c.engine, c.code);
        const std::string text = DbErrorText(error, "/x/tarvos.mdb");
        EXPECT_TRUE(Contains(text, "\"/x/tarvos.mdb\"")) << text;
        EXPECT_TRUE(Contains(text, c.words)) << text;
        EXPECT_TRUE(Contains(text, "Details: save character \"Aldo\" (table Races): " + c.engine)) << text;
    }
    // An error that explains itself (a bad rules row, a taken name) is shown as it stands.
    const DbError own("check name", "Characters", "another saved character is already named \"Aldo\"");
    EXPECT_EQ(PlainDbProblem(own, "/x/tarvos.mdb"), "");
    EXPECT_EQ(DbErrorText(own, "/x/tarvos.mdb"), own.what());
}

// A saved character "Aldo" (version 1) and "Berit" in a temporary database; the store works on it.
class StoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = testing::TempDatabasePath("faults");
        testing::CreateStoreDatabase(path_);
        previousPath_ = testing::DatabasePath();
        testing::SetDatabasePath(path_);
        aldoId_ = testing::SavedAsNew(FullCharacter("Aldo", 1)).IDCharacter;
        testing::SavedAsNew(FullCharacter("Berit", 2));
        model::Character aldo;
        LoadCharacter(*testing::Connect(), aldo, aldoId_);
        aldoStored_ = DescribeStored(aldo);
        baseline_ = DumpCharacterTables(path_);
    }
    void TearDown() override {
        testing::SetFaultPlan({});
        testing::SetDatabasePath(previousPath_);
        std::remove(path_.c_str());
        std::remove((path_ + "-journal").c_str());
    }
    // The store's operations go through the faulty VFS from now on.
    void UseFaultyVfs(const testing::FaultPlan& plan) {
        testing::SetFaultPlan(plan);
        testing::SetDatabasePath(testing::FaultyVfsUri(path_));
    }
    void UsePlainFile() {
        testing::SetFaultPlan({});
        testing::SetDatabasePath(path_);
    }
    // Every saved character is exactly as before the failing operations.
    void ExpectNothingChanged() {
        UsePlainFile();
        // Start-up accepts the file even with the journal of a cut-off save in it, and undoes that save.
        EXPECT_EQ(CheckRulesDatabase(path_), "");
        EXPECT_TRUE(DumpCharacterTables(path_) == baseline_) << "the saved characters changed";
        model::Character aldo;
        LoadCharacter(*testing::Connect(), aldo, aldoId_);
        EXPECT_EQ(DescribeStored(aldo), aldoStored_);
    }

    std::string path_;
    std::string previousPath_;
    int32_t aldoId_ = 0;
    std::string aldoStored_;
    std::string baseline_;
};

TEST_F(StoreFaultTest, ReadOnlyFileRefusesChangesAndStillLoads) {
    model::Character changed = testing::AsLoaded(FullCharacter("Aldo", 3), aldoId_);
    model::Character cora = FullCharacter("Cora", 4);
    UseFaultyVfs({.readOnlyMain = true});
    const std::function<void()> changes[] = {
        [&] { SaveCharacter(*testing::Connect(), changed); },
        [&] { SaveNewCharacter(*testing::Connect(), cora); },
        [&] { DeleteCharacter(*testing::Connect(), aldoId_, changed.Revision); },
        [&] { RenameCharacter(*testing::Connect(), changed, "Aldwin"); },
    };
    for (const auto& change : changes) {
        const DbError error = Failure(change);
        EXPECT_EQ(error.code() & 0xff, SQLITE_READONLY) << error.what();
        EXPECT_TRUE(Contains(DbErrorText(error, path_), "\"" + path_ + "\" is read-only")) << error.what();
    }
    EXPECT_EQ(changed.Name, "Aldo");  // a refused rename leaves the name
    // Viewing still works: the roster and a load read the file.
    EXPECT_EQ(ReadRoster(*testing::Connect()).size(), 2u);
    model::Character aldo;
    LoadCharacter(*testing::Connect(), aldo, aldoId_);
    EXPECT_EQ(DescribeStored(aldo), aldoStored_);
    ExpectNothingChanged();
}

// A reading connection undoes a cut-off save's journal but writes nothing itself.
TEST_F(StoreFaultTest, ReadingConnectionRefusesWrites) {
    Database reading(path_, OpenMode::ReadOnly);
    const DbError error = Failure([&] { reading.execScript("DELETE FROM Characters"); });
    EXPECT_EQ(error.code() & 0xff, SQLITE_READONLY) << error.what();
    ExpectNothingChanged();
}

// Another process holds the file's exclusive lock in the middle of its own write.
TEST_F(StoreFaultTest, FileLockedByAnotherProcessWaitsThenRefuses) {
    model::Character changed = testing::AsLoaded(FullCharacter("Aldo", 3), aldoId_);
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(path_.c_str(), &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE; DELETE FROM Characters_Skills;", nullptr, nullptr, nullptr);
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(release[0], &byte, 1);  // holds the lock until the parent is done
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    const std::function<void()> blocked[] = {
        [&] { SaveCharacter(*testing::Connect(), changed); },
        [&] { DeleteCharacter(*testing::Connect(), aldoId_, changed.Revision); },
    };
    for (const auto& operation : blocked) {
        const DbError error = Failure(operation);
        EXPECT_EQ(error.code() & 0xff, SQLITE_BUSY) << error.what();
        EXPECT_TRUE(Contains(DbErrorText(error, path_), "\"" + path_ + "\" is in use by another program"))
            << error.what();
    }
    (void)!::write(release[1], &byte, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    ExpectNothingChanged();
    SaveCharacter(*testing::Connect(), changed);  // with the lock gone the save goes through
}

struct IoFault {
    const char* name;
    testing::FaultKind kind;
    bool sticky;
    int code;           // the primary result code the save fails with
    const char* words;  // what the player reads
};

void PrintTo(const IoFault& fault, std::ostream* out) { *out << fault.name; }

class StoreIoFaultTest : public StoreFaultTest, public ::testing::WithParamInterface<IoFault> {};

// Fails the 1st, 2nd, ... write or sync of a save until a save needs fewer than that: every point
// of a save is interrupted once. A sticky fault also fails the rollback's own writes, as a disk
// that went away would; the journal left behind restores the file on its next opening.
TEST_P(StoreIoFaultTest, SaveInterruptedAnywhereKeepsThePreviousSavedState) {
    const model::Character changed = testing::AsLoaded(FullCharacter("Aldo", 3), aldoId_);
    bool completed = false;
    for (int nth = 1; nth < 1000 && !completed; ++nth) {
        SCOPED_TRACE("fault at " + std::to_string(nth));
        UseFaultyVfs({.kind = GetParam().kind, .nth = nth, .sticky = GetParam().sticky});
        try {
            model::Character attempt = changed;
            SaveCharacter(*testing::Connect(), attempt);
            completed = testing::FaultsInjected() == 0;
            ASSERT_TRUE(completed) << "a save reported success although a fault was injected";
        } catch (const DbError& error) {
            EXPECT_GT(testing::FaultsInjected(), 0) << error.what();
            EXPECT_EQ(error.code() & 0xff, GetParam().code) << error.what();
            EXPECT_TRUE(Contains(DbErrorText(error, path_), GetParam().words)) << error.what();
            // The roster the window shows next still lists every saved character.
            UsePlainFile();
            EXPECT_EQ(ReadRoster(*testing::Connect()).size(), 2u);
            ExpectNothingChanged();
            if (HasFailure()) return;
        }
    }
    ASSERT_TRUE(completed);
    UsePlainFile();
    model::Character saved;
    LoadCharacter(*testing::Connect(), saved, aldoId_);
    EXPECT_EQ(DescribeStored(saved), DescribeStored(changed));
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreIoFaultTest,
                         ::testing::Values(IoFault{"WriteOnce", testing::FaultKind::Write, false, SQLITE_IOERR,
                                                   "the disk reported an error: nothing was changed"},
                                           IoFault{"WriteFromThenOn", testing::FaultKind::Write, true, SQLITE_IOERR,
                                                   "the disk reported an error: nothing was changed"},
                                           IoFault{"SyncOnce", testing::FaultKind::Sync, false, SQLITE_IOERR,
                                                   "the disk reported an error: nothing was changed"},
                                           IoFault{"SyncFromThenOn", testing::FaultKind::Sync, true, SQLITE_IOERR,
                                                   "the disk reported an error: nothing was changed"},
                                           IoFault{"DiskFull", testing::FaultKind::DiskFull, true, SQLITE_FULL,
                                                   "is full: your changes were not saved"}),
                         [](const ::testing::TestParamInfo<IoFault>& caseInfo) { return caseInfo.param.name; });

// A hand-damaged file: a table or a column the store reads is gone. The error names it. (A write
// first completes the tables, as it does for a file of an older version.)
TEST_F(StoreFaultTest, MissingTableOrColumnIsNamed) {
    struct Case {
        std::string damage;
        std::function<void()> operation;
        std::string words;
    };
    model::Character aldo;
    const Case cases[] = {
        {"DROP TABLE Professions", [&] { LoadCharacter(*testing::Connect(), aldo, aldoId_); },
         "lacks the table Professions"},
        {"ALTER TABLE Races DROP COLUMN Soul_Departure", [&] { LoadCharacter(*testing::Connect(), aldo, aldoId_); },
         "The table Races of the database file \"" + path_ + "\" lacks the column Soul_Departure"},
        {"ALTER TABLE Characters_Skills DROP COLUMN BonusItem",
         [&] { LoadCharacter(*testing::Connect(), aldo, aldoId_); }, "lacks the column BonusItem"},
        {"DROP TABLE Characters_Skill_Categories", [&] { LoadCharacter(*testing::Connect(), aldo, aldoId_); },
         "lacks the table Characters_Skill_Categories"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        testing::CreateStoreDatabase(path_);
        aldoId_ = testing::SavedAsNew(FullCharacter("Aldo", 1)).IDCharacter;
        const std::string before = DumpCharacterTables(path_);
        Database(path_).execScript(c.damage);
        const DbError error = Failure(c.operation);
        const std::string text = DbErrorText(error, path_);
        EXPECT_TRUE(Contains(text, c.words)) << text;
        if (!Contains(c.damage, "Characters")) {
            EXPECT_TRUE(DumpCharacterTables(path_) == before) << "the saved characters changed";
        }
    }
}

}  // namespace
}  // namespace varnholt::db
