// A database path that names a named pipe, a device or a folder is refused before it is opened:
// opening a pipe would wait for a writer for ever, so start-up would hang without a window.
#include "db/database_file_kind.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "db/database.h"
#include "db/database_check.h"
#include "support/store_fixture.h"

namespace varnholt::db {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DatabaseFileKind, PipesDevicesAndFoldersAreRefusedBeforeOpening) {
    const std::string pipe = testing::TempDatabasePath("pipe");
    const std::string folder = testing::TempDatabasePath("folder");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    ::alarm(20);  // a hang ends the test run instead of stalling it
    struct Case {
        std::string path;
        std::string kind;
    };
    const Case cases[] = {{pipe, "a named pipe"}, {"/dev/null", "a device"}, {folder, "a folder"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SpecialFileKind(c.path), c.kind);
        const std::string problem = CheckRulesDatabase(c.path);
        EXPECT_TRUE(Contains(problem, "\"" + c.path + "\" is " + c.kind)) << problem;
        for (const OpenMode mode : {OpenMode::ReadOnly, OpenMode::ReadWrite}) {
            try {
                Database database(c.path, mode);
                ADD_FAILURE() << "opened";
            } catch (const DbError& error) {
                EXPECT_TRUE(Contains(error.what(), c.kind)) << error.what();
            }
        }
    }
    ::alarm(0);
    // An ordinary file, a missing one and the engine's own names are no special files.
    const std::string ordinary = testing::TempDatabasePath("ordinary");
    testing::CreateStoreDatabase(ordinary);
    for (const std::string& path : {ordinary, ordinary + ".missing"}) EXPECT_EQ(SpecialFileKind(path), "");
    EXPECT_TRUE(IsEngineName(":memory:"));
    EXPECT_TRUE(IsEngineName("file:" + pipe + "?vfs=unix"));
    EXPECT_FALSE(IsEngineName(ordinary));
    fs::remove(pipe);
    fs::remove(folder);
    fs::remove(ordinary);
}

}  // namespace
}  // namespace varnholt::db
