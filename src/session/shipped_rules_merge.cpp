/*
 * Rules out a missing or identical shipped file first, then tries the plain merge, and opens the
 * campaign for the merge under house rules only when db::MergeShippedRules returns false. A
 * house-rules set that does not fit becomes the returned message, one line per problem; other
 * exceptions go on to the caller.
 */
#include "session/shipped_rules_merge.h"

#include <filesystem>

#include "db/database_location.h"
#include "model/shown_text.h"
#include "rules/house_rules.h"

namespace varnholt::session {

namespace fs = std::filesystem;

std::string MergeShippedRulesInto(const std::string& path, const std::string& shippedPath) {
    std::error_code error;
    // Attaching a file that is not there would make an empty one.
    if (shippedPath.empty() || !fs::is_regular_file(shippedPath, error)) return {};
    if (fs::equivalent(path, shippedPath, error)) return {};
    if (db::MergeShippedRules(shippedPath, path)) return {};
    try {
        db::Database campaign(path);
        rules::MergeShippedRulesUnderHouseRules(campaign, shippedPath);
    } catch (const rules::HouseRulesError& failure) {
        std::string lines;
        for (const rules::HouseRulesProblem& problem : failure.problems())
            lines += "\n" + model::EscapedText(problem.text());
        return "The rules of this version of Varnholt do not fit the house rules in force in " + path +
               ", so the file keeps the rules it had:" + lines;
    }
    return {};
}

}  // namespace varnholt::session
