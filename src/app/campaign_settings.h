#pragma once
// What the windows remember of campaign files between runs, in the user's settings: the files
// opened last (newest first) for the roster's Recent menu, and the one the next start opens.

#include <QString>
#include <string>
#include <vector>

namespace varnholt::app {

std::vector<std::string> RecentCampaigns();
void SetRecentCampaigns(const std::vector<std::string>& recent);
// The file the last run opened cleanly; empty when none was recorded.
std::string LastCampaign();
// A file that opened cleanly: first of the recent files, and the one the next start opens.
void RememberCampaign(const std::string& path);

namespace test_hooks {
// Settings are read from and written to this file (tests keep the user's own untouched).
void SetSettingsFile(const QString& path);
}  // namespace test_hooks

}  // namespace varnholt::app
