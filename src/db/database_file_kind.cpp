/*
 * Sorts database paths in two ways: SpecialFileKind asks the file system, while IsEngineName looks
 * only at the text.
 */
#include "db/database_file_kind.h"

#include <filesystem>

namespace varnholt::db {

namespace fs = std::filesystem;

std::string SpecialFileKind(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);  // follows links
    // A failed status query gives empty too, so an empty answer does not prove that the path can
    // be opened.
    if (error || !fs::exists(status) || fs::is_regular_file(status)) return {};
    switch (status.type()) {
        case fs::file_type::fifo:
            return "a named pipe";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::directory:
            return "a folder";
        default:
            return "not an ordinary file";
    }
}

// rfind with start 0 matches only a prefix.
bool IsEngineName(const std::string& path) { return path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0; }

}  // namespace varnholt::db
