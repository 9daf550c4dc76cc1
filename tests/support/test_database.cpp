/*
 * Keeps one database path for the whole process and opens connections and campaigns on the file it
 * names at that moment.
 */
#include "support/test_database.h"

#include <sys/stat.h>

#include <vector>

namespace varnholt::testing {

namespace {
std::string& storedPath() {
    static std::string path = "tarvos.mdb";
    return path;
}
}  // namespace

const std::string& DatabasePath() { return storedPath(); }

void SetDatabasePath(std::string path) { storedPath() = std::move(path); }

std::unique_ptr<db::Database> Connect() { return std::make_unique<db::Database>(DatabasePath()); }

std::unique_ptr<session::Campaign> OpenCampaign() { return std::make_unique<session::Campaign>(DatabasePath()); }

session::Campaign& TestCampaign() {
    static std::vector<std::unique_ptr<session::Campaign>> opened;
    static std::string openedPath;
    static ino_t openedFile = 0;
    struct stat info {};
    // The inode number reveals a file that was recreated under an unchanged path; 0 means stat
    // found none.
    const ino_t file = ::stat(DatabasePath().c_str(), &info) == 0 ? info.st_ino : 0;
    if (opened.empty() || openedPath != DatabasePath() || openedFile != file) {
        // Growing the vector moves only the pointers, so references returned earlier stay valid.
        opened.push_back(OpenCampaign());
        openedPath = DatabasePath();
        openedFile = file;
    }
    return *opened.back();
}

}  // namespace varnholt::testing
