#pragma once
// The campaign files the player opened last, newest first, as the roster offers them again:
// at most kMaxRecentCampaigns, each once.

#include <cstddef>
#include <string>
#include <vector>

namespace varnholt::session {

inline constexpr size_t kMaxRecentCampaigns = 8;

// The list with path in front (taken out of where it stood before), cut to the most allowed.
std::vector<std::string> WithRecentCampaign(std::vector<std::string> recent, const std::string& path);

// The files of the list that are still there, and (in dropped) those that are not.
std::vector<std::string> ExistingCampaigns(const std::vector<std::string>& recent, std::vector<std::string>& dropped);

}  // namespace varnholt::session
