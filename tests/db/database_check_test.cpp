/*
 * Builds one complete database and a series of broken files, and checks the text
 * CheckRulesDatabase returns for each: empty for a usable file, otherwise a message that quotes
 * the path and describes the fault. Every test works in its own temporary folder, and makeDatabase
 * supplies the healthy file that most of the damage cases then cut short or overwrite.
 */
#include "db/database_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "db/database.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

class DatabaseCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs out of each other's folder.
        dir = fs::temp_directory_path() / ("varnholt_check_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "tarvos.mdb").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A database holding every required table except those named in skip.
    void makeDatabase(const std::vector<std::string>& skip) {
        // One dummy column per table is enough, as the check accepts these tables. The connection
        // closes on return, so the cases damage a finished file.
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
        {"text file", [&] { std::ofstream(path) << "Name|Level\nAldo|3\n"; }, "not a database"},
        {"empty file", [&] { std::ofstream{path}; }, "is empty"},
        {"empty SQLite file", [&] { Database(path, OpenMode::Create).execScript("PRAGMA user_version = 1"); },
         "lacks the tables Races, Professions"},
        {"no Talents table", [&] { makeDatabase({"Talents"}); }, "lacks the table Talents."},
        {"a folder", [&] { fs::create_directory(path); }, "is a folder"},
        {"truncated to half",
         [&] {
             // The header lies in the half that remains, so the file still looks like SQLite and
             // the loss has to be noticed further in.
             makeDatabase({});
             fs::resize_file(path, fs::file_size(path) / 2);
         },
         "damaged"},
        {"a page overwritten with garbage",
         [&] {
             makeDatabase({});
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With SQLite's default page size of 4096, offset 12288 is the start of the fourth
             // page; the header stays intact.
             file.seekp(4096 * 3);
             for (int i = 0; i < 4096; ++i) file.put(static_cast<char>((i * 37 + 11) & 0xff));
         },
         "damaged"},
        {"header overwritten with garbage",
         [&] {
             makeDatabase({});
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // Opening for both reading and writing keeps the old content, so only the first bytes
             // change, among them the signature by which SQLite knows its files.
             file << "this is no longer a database header";
         },
         "not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder case leaves a directory at this path and others leave a file; remove_all
        // clears either, or nothing.
        fs::remove_all(path);
        c.make();
        const std::string problem = CheckRulesDatabase(path);
        EXPECT_NE(problem.find("\"" + path + "\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
    }
}

TEST_F(DatabaseCheckTest, UnreadableFileIsReported) {
    makeDatabase({});
    fs::permissions(path, fs::perms::none);
    // Permission bits do not stop root, so the fault cannot be staged there.
    if (std::ifstream(path)) GTEST_SKIP() << "running with rights that read any file";
    EXPECT_NE(CheckRulesDatabase(path).find("cannot be read"), std::string::npos);
    fs::permissions(path, fs::perms::owner_all);
}

}  // namespace
}  // namespace varnholt::db
