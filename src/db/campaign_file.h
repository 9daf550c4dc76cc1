#pragma once
// A new campaign file: the rules of a rules database and its character tables, without a
// character.

#include <string>

namespace varnholt::db {

// Writes at path (a file that is not there yet) the character tables of rulesSource, empty, then
// its rules tables and rules version (MergeShippedRules), and brings the character tables up to
// this version. Throws DbError; what was written at path is then the caller's to remove.
void WriteEmptyCampaign(const std::string& path, const std::string& rulesSource);

}  // namespace varnholt::db
