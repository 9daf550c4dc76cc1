#pragma once
// The small talent and flaw tables of the talent rule and window tests: every degree covers
// rolls 1 to 100, as the rules data must, and a few entries say what they do.

#include "model/talent_rules.h"

namespace varnholt::testing {

model::TalentTables SmallTalentTables();

}  // namespace varnholt::testing
