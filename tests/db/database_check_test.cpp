/*
 * Runs CheckRulesDatabase against files built on disk and judges it by the text it returns: empty
 * for a usable database, otherwise a message that quotes the path. The fixture gives each test its
 * own folder and a path in it where no file exists yet, so a test first makes the file it needs.
 * Faulty files come from a table of cases that all go through the same loop. The missing read
 * right needs its own test, because the check must then run as a user who is not root, and its
 * answer comes back through a pipe.
 */
#include "db/database_check.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "db/database.h"
#include "support/store_fixture.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

class DatabaseCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's folders.
        dir = fs::temp_directory_path() / ("varnholt_check_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "tarvos.mdb").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A database holding every required table except those named in skip.
    void makeDatabase(const std::vector<std::string>& skip) {
        // Each table gets a single dummy column, so a file made here can satisfy a check of table
        // names but holds no rules data.
        Database database(path, OpenMode::Create);
        for (const std::string& table : RequiredTables())
            if (std::find(skip.begin(), skip.end(), table) == skip.end())
                database.execScript("CREATE TABLE \"" + table + "\" (x INTEGER)");
    }

    fs::path dir;
    std::string path;
};

TEST_F(DatabaseCheckTest, AcceptsACompleteDatabase) {
    makeDatabase({});
    EXPECT_EQ(CheckRulesDatabase(path), "");
}

TEST_F(DatabaseCheckTest, NamesThePathAndTheFault) {
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string words;
    };
    const Case cases[] = {
        {"missing file", [] {}, "was not found"},
        {"text file", [&] { std::ofstream(path) << "Name|Level\nAldo|3\n"; }, "is not a Varnholt database file."},
        {"empty file", [&] { std::ofstream{path}; }, "is empty"},
        {"SQLite file of another program", [&] { Database(path, OpenMode::Create).execScript("CREATE TABLE t (x)"); },
         "holds none of Varnholt's tables"},
        {"no Talents table", [&] { makeDatabase({"Talents"}); }, "lacks the table Talents."},
        {"a folder", [&] { fs::create_directory(path); }, "is a folder"},
        {"truncated to half",
         [&] {
             makeDatabase({});
             // The first half keeps the SQLite header, so the file still looks like a database and
             // the fault lies in the pages that are gone.
             fs::resize_file(path, fs::file_size(path) / 2);
         },
         "damaged"},
        {"a page overwritten with garbage",
         [&] {
             makeDatabase({});
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With 4096-byte pages this is the start of the fourth page, so the header and the
             // schema's first page stay intact. The first byte written is 0 * 37 + 11 = 11, which
             // is not a valid SQLite b-tree page type.
             file.seekp(4096 * 3);
             for (int i = 0; i < 4096; ++i) file.put(static_cast<char>((i * 37 + 11) & 0xff));
         },
         "damaged"},
        {"header overwritten with garbage",
         [&] {
             makeDatabase({});
             // Opening with both in and out keeps the existing content; out alone would truncate
             // the file and leave only the text.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file << "this is no longer a database header";
         },
         "is not a Varnholt database file"},
        {"character tables of a newer version",
         [&] {
             makeDatabase({});
             testing::MarkWrittenByNewerVersion(path);
         },
         "was written by a newer version of Varnholt (9.4): it keeps its characters in a form this version "
         "(" VARNHOLT_VERSION ") cannot read. Open it with Varnholt 9.4 or later."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, and makeDatabase would fail on tables left by the case before.
        // remove_all also clears the folder that one case puts there.
        fs::remove_all(path);
        c.make();
        const std::string problem = CheckRulesDatabase(path);
        EXPECT_NE(problem.find("\"" + path + "\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
    }
}

// The check as a user without the right to read the file. Root reads any file, so under root
// (as in CI) it runs in a child process that has given up root for the user nobody.
std::string CheckedWithoutReadRight(const std::string& path) {
    if (::geteuid() != 0) return CheckRulesDatabase(path);
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        constexpr uid_t kNobody = 65534;
        std::string problem = "could not give up root";
        // The order matters: setgroups and setgid need root's rights, which setuid gives up for
        // good.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            problem = CheckRulesDatabase(path);
        // The child leaves through _exit so that it does not run the exit handlers or flush the
        // buffers it copied from the test process.
        const ssize_t written = ::write(channel[1], problem.data(), problem.size());
        ::_exit(written == static_cast<ssize_t>(problem.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string problem;
    char buffer[512];
    // Read returns 0 only once every write end is closed, which is why the parent closed its own
    // copy first. Draining the pipe before waitpid also keeps a child with a long message from
    // blocking.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        problem.append(buffer, static_cast<size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return problem;
}

TEST_F(DatabaseCheckTest, UnreadableFileIsReported) {
    makeDatabase({});
    fs::permissions(path, fs::perms::owner_write);
    fs::permissions(dir, fs::perms::all);  // the folder stays open to nobody
    const std::string problem = CheckedWithoutReadRight(path);
    EXPECT_NE(problem.find("\"" + path + "\" cannot be read: permission was refused."), std::string::npos) << problem;
    fs::permissions(path, fs::perms::owner_all);
}

}  // namespace
}  // namespace varnholt::db
