#pragma once
// Newer shipped rules into a campaign file: the one way the start-up and every opening of a
// campaign bring them in, so that house rules in force are kept.

#include <string>

namespace varnholt::session {

// Brings the rules of the rules database at shippedPath into the campaign file at path, in one
// transaction: without house rules they replace its rules (db::MergeShippedRules); under house
// rules in force the set is merged over them again (rules::MergeShippedRulesUnderHouseRules).
// Nothing is written when shippedPath is not there or is the campaign file itself, when they are
// its rules already, when they come from an older Varnholt than its rules, or when the file is of
// a newer version. Run only on a file that passed the start-up check. Returns what the player is
// told (a house-rules set that no longer fits them: the file keeps its rules), else empty. Throws
// DataError.
std::string MergeShippedRulesInto(const std::string& path, const std::string& shippedPath);

}  // namespace varnholt::session
