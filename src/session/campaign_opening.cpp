/*
 * Turns a path into an open Campaign by steps in a fixed order: file check, stray journals, rules
 * check, shipped rules merge, character tables. The first three can refuse the file, returning
 * early with problem set and campaign null; a DataError from the last two is only recorded and the
 * opening goes on. A new file is built under a temporary name and renamed into place.
 */
#include "session/campaign_opening.h"

#include <filesystem>
#include <utility>

#include "db/campaign_file.h"
#include "db/character_tables_upgrade.h"
#include "db/database_location.h"
#include "db/db_error_text.h"
#include "db/stray_journals.h"
#include "session/shipped_rules_merge.h"

namespace varnholt::session {

namespace fs = std::filesystem;

CampaignOpening OpenCampaignFile(const std::string& path, db::DatabaseOrigin origin, const std::string& shippedRules) {
    CampaignOpening opening;
    // Journals are set aside only beside a database: never beside a file of another kind.
    if (opening.problem = db::DatabaseFileProblem(path, origin); !opening.problem.empty()) return opening;
    // One journal that cannot be moved refuses the file, but the loop still finishes, so problem
    // tells of each such journal.
    std::string unmoved;
    for (const db::StrayJournal& journal : db::SetAsideStrayJournals(path)) {
        const std::string text = db::StrayJournalText(path, journal);
        if (journal.failure.empty())
            opening.notices.push_back(text);
        else
            unmoved += (unmoved.empty() ? "" : "\n\n") + text;
    }
    if (!unmoved.empty()) {
        opening.problem = unmoved;
        return opening;
    }
    if (opening.problem = db::CheckRulesDatabase(path, origin); !opening.problem.empty()) return opening;
    try {
        if (std::string notice = MergeShippedRulesInto(path, shippedRules); !notice.empty())
            opening.notices.push_back(std::move(notice));
    } catch (const DataError& error) {
        opening.rulesMergeFailure = error;
    }
    try {
        db::PrepareCharacterTables(path);
    } catch (const DataError& error) {
        opening.upgradeFailure = error;
    }
    // The constructor only stores the path, so this line opens no connection.
    opening.campaign = std::make_unique<Campaign>(path);
    return opening;
}

std::string MakeCampaignFile(const std::string& path, const std::string& rulesSource) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a missing target also counts as taken;
    // otherwise the rename below would replace it.
    if (fs::exists(fs::symlink_status(path, error)))
        return "The file \"" + path + "\" is already there: choose a new name for the campaign file.";
    if (std::string problem = db::CheckRulesDatabase(rulesSource); !problem.empty()) return problem;
    // Made under another name and renamed when whole, so a failure never leaves half a file.
    const std::string partial = path + ".partial";
    // Clears what an interrupted run may have left; a missing file is no error here.
    fs::remove(partial, error);
    try {
        db::WriteEmptyCampaign(partial, rulesSource);
    } catch (const DataError& failure) {
        fs::remove(partial, error);
        return "The campaign file \"" + path + "\" could not be made. " + db::DbErrorText(failure, failure.path());
    }
    fs::rename(partial, path, error);
    if (error) {
        fs::remove(partial, error);
        return "The campaign file \"" + path + "\" could not be made: " + error.message() + ".";
    }
    return {};
}

}  // namespace varnholt::session
