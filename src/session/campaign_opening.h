#pragma once
// Opening a campaign file, at start-up and from the roster, and making a new one. The file is
// checked as the start-up checks it before anything writes to it; only a file that passed gets
// newer shipped rules and its character tables brought up to date. A refused file is left as it
// was, and the caller keeps the campaign it had.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/database_check.h"
#include "session/campaign.h"
#include "session/data_error.h"

namespace varnholt::session {

struct CampaignOpening {
    std::unique_ptr<Campaign> campaign;  // the open campaign; null when the file was refused
    std::string problem;                 // why it was refused, in the start-up's words
    // Journals beside the file that were not its own and were moved aside, told in words.
    std::vector<std::string> notices;
    // The character tables could not be brought up to date: the campaign opens all the same
    // (each save tries again and reports its own failure).
    std::optional<DataError> upgradeFailure;
    // The shipped rules could not be brought in: the campaign opens with the rules it had.
    std::optional<DataError> rulesMergeFailure;
};

// Checks the file at path (journals beside it that are not its own are moved aside first, as at
// start-up) and opens it as the campaign. origin says who chose it: the advice for a file that
// is no Varnholt database differs. A file that passed the checks takes the rules of the rules
// database shippedRules where they are newer (MergeShippedRulesInto; none when empty), then
// has its character tables brought up to date.
CampaignOpening OpenCampaignFile(const std::string& path, db::DatabaseOrigin origin, const std::string& shippedRules);

// Makes a new campaign file at path from the rules of the database file rulesSource: its rules
// tables and rules version, and empty character tables. Nothing is made at path when it fails,
// and a file already there is never replaced. Empty, or why it could not be made.
std::string MakeCampaignFile(const std::string& path, const std::string& rulesSource);

}  // namespace varnholt::session
