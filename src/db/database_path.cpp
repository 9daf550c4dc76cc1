/*
 * Keeps one process-wide path in a function static, built on first use with a relative default.
 */
#include "db/database_path.h"

namespace varnholt::db {

namespace {
std::string& storedPath() {
    static std::string path = "tarvos.mdb";
    return path;
}
}  // namespace

const std::string& DatabasePath() { return storedPath(); }

void SetDatabasePath(std::string path) { storedPath() = std::move(path); }

}  // namespace varnholt::db
