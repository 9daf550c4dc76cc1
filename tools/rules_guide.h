#pragma once
// The generated parts of the players' guide (docs/rules.md): the long per-item tables drawn from
// a built rules database and the program's own rules, so the guide cannot drift from them.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "db/database.h"

namespace varnholt::tools {

class GuideError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every generated section by name, in Markdown.
std::map<std::string, std::string> GuideSections(db::Database& database);

// The guide with the text between each "<!-- generated: name -->" and the next
// "<!-- end generated -->" replaced by the section of that name. Throws GuideError for a marker
// without its end, a name without a section, or a section the guide never places.
std::string UpdateGuide(const std::string& guide, const std::map<std::string, std::string>& sections);

// The claims of the guide's prose that no generated section writes, checked against the rules:
// one text per claim the data breaks.
std::vector<std::string> GuideClaimProblems(db::Database& database);

// The source file of Training_Packages_Costs with every cost at the value model's price.
std::string PackageCostsSource(db::Database& database);

}  // namespace varnholt::tools
