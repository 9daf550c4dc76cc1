// Files written in a batch with one sync: each is whole or as before, and no temporary is left.
#include "session/whole_files.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using varnholt::session::WholeFileBatch;

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class WholeFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("whole_files_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "a folder.txt");
        std::ofstream(folder_ / "old.txt") << "the old text";
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(WholeFilesTest, EachFileIsWrittenOrLeftAsItWas) {
    WholeFileBatch batch;
    EXPECT_EQ(batch.add((folder_ / "new.txt").string(), "new"), "");
    EXPECT_EQ(batch.add((folder_ / "old.txt").string(), "replaced"), "");
    EXPECT_EQ(batch.add((folder_ / "a folder.txt").string(), "x"), "a folder of that name is there");
    EXPECT_EQ(batch.add((folder_ / "missing" / "x.txt").string(), "x"),
              "the folder " + (folder_ / "missing").string() + " does not exist");
    // Nothing is in place before the commit.
    EXPECT_EQ(Contents(folder_ / "old.txt"), "the old text");
    EXPECT_EQ(batch.commit(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Contents(folder_ / "new.txt"), "new");
    EXPECT_EQ(Contents(folder_ / "old.txt"), "replaced");
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_EQ(entry.path().string().find(".part-"), std::string::npos) << entry.path();
        ++entries;
    }
    EXPECT_EQ(entries, 3u);
}

TEST_F(WholeFilesTest, ABatchNotCommittedLeavesNothing) {
    {
        WholeFileBatch batch;
        EXPECT_EQ(batch.add((folder_ / "old.txt").string(), "replaced"), "");
    }
    EXPECT_EQ(Contents(folder_ / "old.txt"), "the old text");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

}  // namespace
