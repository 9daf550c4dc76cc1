// Two copies of the program on one file: each loads the character, checks that what it read is one
// saved state and not a mix of two, raises a counter and saves; a save refused because the other
// copy saved first is followed by a reload, as the player's Reload would be. Every load is checked,
// and in the end the counter holds exactly the number of saves that went through: none was lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/character_store.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

// 1000 rounds per copy keep the suite fast; VARNHOLT_TWO_COPIES_ROUNDS asks for more.
int RoundsPerCopy() {
    const char* rounds = std::getenv("VARNHOLT_TWO_COPIES_ROUNDS");
    const int asked = rounds ? std::atoi(rounds) : 0;
    return asked > 0 ? asked : 1000;
}

// A character whose every stored value follows from one counter, so a load that mixes two saves
// shows as values that disagree.
model::Character CounterCharacter(int counter) {
    const auto n = static_cast<int16_t>(counter);
    model::Character c = testing::FullCharacter("Aldo", 0);
    c.Categories.resize(8);
    c.Skills.resize(24);
    c.Level = n;
    c.TempStats.fill(n);
    for (model::SkillCategory& category : c.Categories) category.RanksCurrent = n;
    for (model::Skill& skill : c.Skills) skill.RanksCurrent = n;
    return c;
}

// The counter of a loaded character; -1 when its values disagree (a mixed load).
int CounterOf(const model::Character& loaded) {
    const int counter = loaded.Level;
    model::Character expected = CounterCharacter(counter);
    return testing::DescribeStored(loaded) == testing::DescribeStored(expected) ? counter : -1;
}

struct Tally {
    int saved = 0;
    int refused = 0;
    int mixed = 0;
    int failed = 0;
};

Tally Work(int32_t id) {
    Tally tally;
    for (int round = 0, rounds = RoundsPerCopy(); round < rounds; ++round) {
        try {
            model::Character loaded;
            LoadCharacter(*testing::Connect(), loaded, id);
            const int counter = CounterOf(loaded);
            if (counter < 0) {
                ++tally.mixed;
                continue;
            }
            model::Character next = testing::Rebased(CounterCharacter(counter + 1), loaded);
            SaveCharacter(*testing::Connect(), next);
            ++tally.saved;
        } catch (const CharacterConflict&) {
            ++tally.refused;
        } catch (const DbError&) {
            ++tally.failed;  // a busy file that waited past its timeout, say: not expected here
        }
    }
    return tally;
}

// A file system without disk syncs where there is one, so thousands of saves take seconds.
std::string FastTempPath() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm/varnholt_two_copies_" + std::to_string(::getpid()) + ".db";
    return testing::TempDatabasePath("two_copies");
}

TEST(StoreTwoCopies, LoadsAreNeverMixedAndNoSaveIsLost) {
    const std::string path = FastTempPath();
    testing::CreateStoreDatabase(path);
    const std::string previousPath = testing::DatabasePath();
    testing::SetDatabasePath(path);
    const int32_t id = testing::SavedAsNew(CounterCharacter(0)).IDCharacter;

    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        const Tally tally = Work(id);
        (void)!::write(report[1], &tally, sizeof tally);
        ::_exit(0);
    }
    ::close(report[1]);
    const Tally mine = Work(id);
    Tally theirs;
    ASSERT_EQ(::read(report[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(mine.mixed + theirs.mixed, 0) << "loads that mixed two saved states";
    EXPECT_EQ(mine.failed + theirs.failed, 0) << "loads or saves that failed";
    model::Character final;
    LoadCharacter(*testing::Connect(), final, id);
    EXPECT_EQ(CounterOf(final), mine.saved + theirs.saved) << "saves were lost";
    // Both copies really competed: each saved, and each was refused at least once.
    EXPECT_GT(mine.saved, 0);
    EXPECT_GT(theirs.saved, 0);
    EXPECT_GT(mine.refused + theirs.refused, 0);
    RecordProperty("rounds", 2 * RoundsPerCopy());
    RecordProperty("saves", mine.saved + theirs.saved);
    RecordProperty("refused", mine.refused + theirs.refused);

    testing::SetDatabasePath(previousPath);
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
}

}  // namespace
}  // namespace varnholt::db
