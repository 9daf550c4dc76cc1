#include "rules_validator.h"

namespace varnholt::tools {

// The full set of checks comes with the rules content.
std::vector<RulesViolation> ValidateRules(db::Database&) { return {}; }

}  // namespace varnholt::tools
