// A save cut off by the sudden end of the program (a crash, a killed process, a power cut taken as
// such): a child process saves a full character again and again and is killed at random moments.
// After each kill the file must be sound and hold the character's old or new version, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "db/character_roster.h"
#include "db/character_store.h"
#include "db/database.h"
#include "db/database_check.h"
#include "support/store_fixture.h"
#include "support/test_database.h"

namespace varnholt::db {
namespace {

using testing::DescribeStored;
using testing::FullCharacter;

std::string IntegrityCheck(const std::string& path) {
    Database database(path);
    Statement check(database, "PRAGMA integrity_check");
    std::string result;
    while (check.next()) result += check.getText("integrity_check") + "\n";
    return result;
}

TEST(StoreCrash, SaveKilledAtRandomMomentsLeavesTheOldOrTheNewVersion) {
    const std::string path = testing::TempDatabasePath("crash");
    testing::CreateStoreDatabase(path);
    const std::string previousPath = testing::DatabasePath();
    testing::SetDatabasePath(path);
    const model::Character aldo = testing::SavedAsNew(FullCharacter("Aldo", 1));
    testing::SavedAsNew(FullCharacter("Berit", 5));
    const std::string versions[] = {DescribeStored(FullCharacter("Aldo", 1)), DescribeStored(FullCharacter("Aldo", 2))};
    const std::string berit = DescribeStored(FullCharacter("Berit", 5));

    std::mt19937 random(20261220);  // fixed seed: the same kill moments on every run
    std::uniform_int_distribution<int> delayMicroseconds(0, 60000);
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            const char byte = 1;
            (void)!::write(started[1], &byte, 1);
            try {
                model::Character current = testing::AsLoaded(FullCharacter("Aldo", 2), aldo.IDCharacter);
                for (int version = 2;; version = 3 - version) {
                    current = testing::Rebased(FullCharacter("Aldo", version), current);
                    SaveCharacter(*testing::Connect(), current);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(started[1]);
        char byte = 0;
        ASSERT_EQ(::read(started[0], &byte, 1), 1);
        ::close(started[0]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself (status " << status << ")";

        // As the next start of the program meets the file: its check, then the roster and a load.
        ASSERT_EQ(CheckRulesDatabase(path), "");
        ASSERT_EQ(IntegrityCheck(path), "ok\n");
        const std::vector<RosterEntry> roster = ReadRoster(*testing::Connect());
        ASSERT_EQ(roster.size(), 2u);
        model::Character loaded;
        LoadCharacter(*testing::Connect(), loaded, roster[0].idCharacter);
        const std::string stored = DescribeStored(loaded);
        ASSERT_TRUE(stored == versions[0] || stored == versions[1]) << "a mix of versions was saved:\n" << stored;
        LoadCharacter(*testing::Connect(), loaded, roster[1].idCharacter);
        ASSERT_EQ(DescribeStored(loaded), berit);
    }
    testing::SetDatabasePath(previousPath);
    std::remove(path.c_str());
    std::remove((path + "-journal").c_str());
}

}  // namespace
}  // namespace varnholt::db
