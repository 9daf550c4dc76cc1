// Files written in a batch with one sync: each is whole or as before, and no temporary is left.
#include "session/whole_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/failing_disk.h"

namespace {

namespace fs = std::filesystem;
using varnholt::session::WholeFileBatch;
using varnholt::testing::FailingDisk;

// Stream buffer iterators take every byte, whitespace included. A missing file reads as an empty
// string.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class WholeFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders;
        // the folder is cleared first in case an earlier process with the same id left one behind.
        folder_ = fs::temp_directory_path() / ("whole_files_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        // Creates the test folder and, inside it, a directory with a file-like name, which a batch
        // must refuse to replace. With old.txt this makes two entries, the count the later checks
        // start from.
        fs::create_directories(folder_ / "a folder.txt");
        std::ofstream(folder_ / "old.txt") << "the old text";
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(WholeFilesTest, EachFileIsWrittenOrLeftAsItWas) {
    WholeFileBatch batch;
    // add() returns an empty string when it accepts a file and the reason when it does not; a
    // refusal leaves the rest of the batch usable.
    EXPECT_EQ(batch.add((folder_ / "new.txt").string(), "new"), "");
    EXPECT_EQ(batch.add((folder_ / "old.txt").string(), "replaced"), "");
    EXPECT_EQ(batch.add((folder_ / "a folder.txt").string(), "x"), "a folder of that name is there");
    EXPECT_EQ(batch.add((folder_ / "missing" / "x.txt").string(), "x"),
              "the folder " + (folder_ / "missing").string() + " does not exist");
    // Nothing is in place before the commit.
    EXPECT_EQ(Contents(folder_ / "old.txt"), "the old text");
    // The commit answers for accepted files only: four were added, two were refused, so two
    // results come back, both empty for success.
    EXPECT_EQ(batch.commit(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Contents(folder_ / "new.txt"), "new");
    EXPECT_EQ(Contents(folder_ / "old.txt"), "replaced");
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().string().find(".part-"), std::string::npos) << entry.path();
        ++entries;
    }
    // The three are the directory, old.txt and new.txt.
    EXPECT_EQ(entries, 3u);
}

TEST_F(WholeFilesTest, ABatchNotCommittedLeavesNothing) {
    {
        // The inner scope ends the batch without a commit, so its destructor has to clear up
        // whatever add() put in the folder before the entries are counted.
        WholeFileBatch batch;
        EXPECT_EQ(batch.add((folder_ / "old.txt").string(), "replaced"), "");
    }
    EXPECT_EQ(Contents(folder_ / "old.txt"), "the old text");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// A disk that fails to write or to sync: no file is put in place, an older one is kept, and no
// temporary is left; for one file and for a batch synced at once.
TEST_F(WholeFilesTest, AFailedWriteOrSyncLeavesEveryFileAsItWas) {
    const struct {
        FailingDisk::Fault fault;
        int error;
        const char* reason;
    } faults[] = {
        {FailingDisk::Fault::Write, ENOSPC, "the disk is full"},
        {FailingDisk::Fault::Sync, EIO, "the disk reported an error while writing"},
    };
    for (const auto& f : faults) {
        for (const size_t files : {1, 2}) {
            SCOPED_TRACE(std::string(f.reason) + ", files: " + std::to_string(files));
            std::vector<std::string> errors;
            {
                // The disk is declared before the batch and so outlives it: the batch also cleans
                // up while the fault is still on. Both are gone before the checks below.
                FailingDisk disk(folder_.string(), f.fault, f.error);
                WholeFileBatch batch;
                errors.push_back(batch.add((folder_ / "old.txt").string(), "replaced"));
                if (files == 2) errors.push_back(batch.add((folder_ / "new.txt").string(), "new"));
                for (const std::string& error : batch.commit()) errors.push_back(error);
            }
            // The fault may come out in add() or in commit(), so the results of both are gathered
            // and the reason is looked for anywhere among them.
            EXPECT_NE(std::find(errors.begin(), errors.end(), f.reason), errors.end());
            EXPECT_EQ(Contents(folder_ / "old.txt"), "the old text");
            EXPECT_FALSE(fs::exists(folder_ / "new.txt"));
            EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
        }
    }
    // With the last FailingDisk gone the same folder takes writes again, here through the function
    // for a single file.
    EXPECT_EQ(varnholt::session::WriteWholeFile((folder_ / "old.txt").string(), "written"), "");
    EXPECT_EQ(Contents(folder_ / "old.txt"), "written");
}

}  // namespace
