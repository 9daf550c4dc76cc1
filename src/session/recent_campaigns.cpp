/*
 * Keeps the list of recently opened campaigns as plain strings: paths are compared letter by
 * letter, so two spellings of one file count as two entries.
 */
#include "session/recent_campaigns.h"

#include <algorithm>
#include <filesystem>

namespace varnholt::session {

std::vector<std::string> WithRecentCampaign(std::vector<std::string> recent, const std::string& path) {
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (recent.size() > kMaxRecentCampaigns) recent.resize(kMaxRecentCampaigns);
    return recent;
}

std::vector<std::string> ExistingCampaigns(const std::vector<std::string>& recent, std::vector<std::string>& dropped) {
    std::vector<std::string> kept;
    for (const std::string& path : recent) {
        // A path that cannot be examined counts as gone, since the error_code overload gives false
        // instead of throwing.
        std::error_code error;
        (std::filesystem::is_regular_file(path, error) ? kept : dropped).push_back(path);
    }
    return kept;
}

}  // namespace varnholt::session
