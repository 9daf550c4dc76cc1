/*
 * Keeps one lazily opened connection: when opening throws, database_ stays null, so the next call
 * retries.
 */
#include "session/campaign.h"

namespace varnholt::session {

Campaign::Campaign(std::string path) : path_(std::move(path)) {}

db::Database& Campaign::database() {
    if (!database_) database_ = std::make_unique<db::Database>(path_, db::OpenMode::ReadWrite);
    return *database_;
}

}  // namespace varnholt::session
