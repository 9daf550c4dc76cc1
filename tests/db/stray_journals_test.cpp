// Journals beside a database: one left by another database, by another version of this one or a
// write-ahead log beside a file that keeps a rollback journal is moved aside, and the file opens as
// it was; the journal of this file's own cut-off save stays and is rolled back; a journal another
// process is writing is left alone.
#include "db/stray_journals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "db/database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A database of rows of 300 characters, about 12 to a page of 4096 bytes.
void MakeDatabase(const std::string& path, int pageSize, int rows) {
    fs::remove(path);
    Database database(path, OpenMode::Create);
    database.execScript("PRAGMA page_size = " + std::to_string(pageSize) +
                        "; CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(rows) + ") INSERT INTO t SELECT i, printf('%0300d', i) FROM n");
}

// The rows and the engine's verdict on the file, or the error opening it gave.
std::string Contents(const std::string& path) {
    try {
        Database database(path);
        Statement rows(database, "SELECT count(*) || '/' || total(id) || '/' || total(CAST(v AS INTEGER)) AS v FROM t");
        Statement integrity(database, "PRAGMA integrity_check");
        std::string text = rows.next() ? rows.getText("v") : "";
        return text + (integrity.next() ? " " + integrity.getText("integrity_check") : "");
    } catch (const DbError& error) {
        return std::string("error: ") + error.what();
    }
}

// A save of sql into from, cut off with part of it written to the file: the file and its journal
// as a crash leaves them are copied to to and to-journal. from itself is left as it was.
void CutOffSave(const std::string& from, const std::string& to, const std::string& sql) {
    Database writer(from);
    writer.execScript("PRAGMA cache_size = 1");  // spill changed pages to the file before the commit
    writer.execScript("BEGIN IMMEDIATE; " + sql);
    ASSERT_TRUE(fs::exists(from + "-journal"));
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::copy_file(from + "-journal", to + "-journal", fs::copy_options::overwrite_existing);
    writer.execScript("ROLLBACK");
}

// The write-ahead log of a database in that mode, copied to to while its connection is open.
void WriteAheadLog(const std::string& path, const std::string& to) {
    fs::remove(path);
    Database database(path, OpenMode::Create);
    database.execScript(
        "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
        "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
        "INSERT INTO t SELECT i, printf('%0300d', 7 * i) FROM n");
    fs::copy_file(path + "-wal", to, fs::copy_options::overwrite_existing);
}

// A save that frees pages, so the journal keeps page 1 (where the free pages are listed).
const char* const kFreesPages =
    "DELETE FROM t WHERE id > 200; UPDATE t SET v = printf('%0300d', id + 9) WHERE id < 100";
// A save that rewrites rows in place and leaves page 1 alone.
const char* const kRewritesRows = "UPDATE t SET v = printf('%0300d', id + 9)";

class StrayJournalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("varnholt_stray_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = file("tarvos.mdb");
        MakeDatabase(path_, 4096, 400);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    std::string path_;
};

TEST_F(StrayJournalsTest, JournalsOfAnotherDatabaseAreMovedAsideAndTheFileOpensAsItWas) {
    struct Case {
        const char* name;
        const char* suffix;                                 // the stray's name beside the file
        std::function<void(const std::string&)> makeStray;  // writes the stray at the path given
        const char* why;                                    // part of the reason told
    };
    const std::string other = file("other.mdb");
    const std::string crashed = file("crashed.mdb");
    const Case cases[] = {
        {"a cut-off save of a database of other page size", "-journal",
         [&](const std::string& stray) {
             MakeDatabase(other, 1024, 400);
             CutOffSave(other, crashed, "DELETE FROM t WHERE id % 2 = 0");
             fs::rename(crashed + "-journal", stray);
         },
         "it holds pages of 1024 bytes, and the database's pages are 4096 bytes"},
        {"a cut-off save of a later version of this file, after a backup was put back", "-journal",
         [&](const std::string& stray) {
             fs::copy_file(path_, other, fs::copy_options::overwrite_existing);  // the later version
             {
                 Database later(other);
                 for (int i = 1; i <= 5; ++i)  // saves that keep the file's size
                     later.execScript("UPDATE t SET v = printf('%0300d', id + 1000) WHERE id = " + std::to_string(i));
             }
             CutOffSave(other, crashed, kFreesPages);
             fs::rename(crashed + "-journal", stray);
         },
         "of its database, and this database is at change"},
        {"a cut-off save of a database of another size that left page 1 alone", "-journal",
         [&](const std::string& stray) {
             MakeDatabase(other, 4096, 150);
             CutOffSave(other, crashed, kRewritesRows);
             fs::rename(crashed + "-journal", stray);
         },
         "pages, and this database has"},
        {"the write-ahead log of another database", "-wal",
         [&](const std::string& stray) { WriteAheadLog(other, stray); },
         "the database keeps a rollback journal, never a write-ahead log"},
    };
    const std::string original = Bytes(path_);
    const std::string before = Contents(path_);
    ASSERT_EQ(before, "400/80200.0/80200.0 ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << original;
        const std::string stray = path_ + c.suffix;
        c.makeStray(stray);
        const std::string strayBytes = Bytes(stray);
        ASSERT_FALSE(strayBytes.empty());

        const std::vector<StrayJournal> moved = SetAsideStrayJournals(path_);
        EXPECT_FALSE(fs::exists(stray));
        EXPECT_EQ(moved.size(), 1u);
        for (const StrayJournal& journal : moved) {
            EXPECT_EQ(journal.found, stray);
            EXPECT_TRUE(Contains(journal.why, c.why)) << journal.why;
            EXPECT_EQ(journal.failure, "");
            EXPECT_TRUE(Contains(journal.movedTo, stray + ".set-aside-")) << journal.movedTo;
            EXPECT_EQ(Bytes(journal.movedTo), strayBytes) << "the player's file is kept as it was";
            const std::string text = StrayJournalText(path_, journal);
            EXPECT_TRUE(
                Contains(text, "Varnholt found the file \"" + stray + "\" beside the database \"" + path_ + "\""))
                << text;
            EXPECT_TRUE(Contains(text, "moved to \"" + journal.movedTo + "\" and the database was opened without it"))
                << text;
            fs::remove(journal.movedTo);
        }

        EXPECT_EQ(Contents(path_), before);
        for (const char* leftover : {"-journal", "-wal", "-shm"}) fs::remove(path_ + leftover);
    }
}

TEST_F(StrayJournalsTest, TheJournalOfThisFilesCutOffSaveStaysAndIsRolledBack) {
    struct Case {
        const char* name;
        const char* save;
        bool commitReachedPageOne;
    };
    const Case cases[] = {
        {"pages spilled before the commit, page 1 journaled", kFreesPages, false},
        {"the commit had written page 1", kFreesPages, true},
        {"pages spilled, page 1 left alone", kRewritesRows, false},
    };
    const std::string before = Contents(path_);
    const std::string crashed = file("crashed.mdb");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutOffSave(path_, crashed, c.save);
        if (c.commitReachedPageOne) {
            // The commit raises the change counter (and the counter its size is valid for) on page 1.
            std::fstream file(crashed, std::ios::in | std::ios::out | std::ios::binary);
            for (const int at : {24, 92}) {
                unsigned char counter[4];
                file.seekg(at);
                file.read(reinterpret_cast<char*>(counter), 4);
                ++counter[3];
                file.seekp(at);
                file.write(reinterpret_cast<const char*>(counter), 4);
            }
        }
        ASSERT_NE(Bytes(crashed), Bytes(path_)) << "the cut-off save had reached the file";
        const std::string journal = Bytes(crashed + "-journal");

        EXPECT_TRUE(SetAsideStrayJournals(crashed).empty());
        EXPECT_EQ(Bytes(crashed + "-journal"), journal);
        EXPECT_EQ(Contents(crashed), before) << "rolled back to the state before the save";
        EXPECT_FALSE(fs::exists(crashed + "-journal"));
    }
}

TEST_F(StrayJournalsTest, AJournalIsLeftAloneWhileAnotherProcessWritesTheFile) {
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        try {
            Database writer(path_);
            writer.execScript("BEGIN IMMEDIATE");  // the write lock, held until released
            (void)!::write(ready[1], "r", 1);
            char byte = 0;
            (void)!::read(release[0], &byte, 1);
            writer.execScript("ROLLBACK");
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // A journal that does not belong (pages of another size) while the other process holds the lock.
    const std::string other = file("other.mdb");
    MakeDatabase(other, 1024, 100);
    CutOffSave(other, file("crashed.mdb"), "DELETE FROM t WHERE id % 2 = 0");
    fs::copy_file(file("crashed.mdb-journal"), path_ + "-journal");
    const std::string journal = Bytes(path_ + "-journal");

    EXPECT_TRUE(SetAsideStrayJournals(path_).empty());
    EXPECT_EQ(Bytes(path_ + "-journal"), journal);

    ASSERT_EQ(::write(release[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    // With the lock released the same journal is a leftover, and is moved.
    EXPECT_EQ(SetAsideStrayJournals(path_).size(), 1u);
    EXPECT_FALSE(fs::exists(path_ + "-journal"));
}

}  // namespace
}  // namespace varnholt::db
