#pragma once
// The open campaign: one database file holding the rules and the saved characters, and the one
// connection every use case reads and writes it through. The application owns it and passes it
// by reference to the windows that need it; opening another file makes a new Campaign.

#include <memory>
#include <string>

#include "db/database.h"

namespace varnholt::session {

class Campaign {
public:
    // The file at path, whose start-up check and character-table upgrade have run. The
    // connection opens at the first use; an open the engine refuses is a DbError of that use,
    // and the next use tries again.
    explicit Campaign(std::string path);
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    // The file as it was named when opened.
    const std::string& path() const { return path_; }
    db::Database& database();

private:
    std::string path_;
    std::unique_ptr<db::Database> database_;
};

}  // namespace varnholt::session
