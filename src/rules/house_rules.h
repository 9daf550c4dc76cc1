#pragma once
// House rules on a campaign file: merged over the shipped rules, checked by the rules validator
// and applied to the file's rules tables in one transaction, or removed again. The file keeps
// a copy of the shipped tables (Shipped_<table>) and the set's own texts while a set is in force.

#include <cstdint>
#include <string>

#include "db/database.h"
#include "rules/house_rules_set.h"

namespace varnholt::rules {

// The rules a campaign file works with.
struct RulesInForce {
    int64_t shippedVersion = 0;  // the rules builder's version of the shipped rules, for matching
    std::string shippedRelease;  // the Varnholt that shipped them ("1.0"), empty for older files
    bool houseRules = false;
    std::string houseName;
    std::string houseVersion;
    // "Shipped rules of Varnholt 1.0" or "Shipped rules of Varnholt 1.0 with the house rules
    // Northmarch 1.2"; rules from before the release was recorded give their version number
    // ("Shipped rules 123456789").
    std::string text() const;
};

RulesInForce ReadRulesInForce(db::Database& campaign);

// Replaces the house rules in force (if any) by set: the shipped rules with the set's removals,
// changes and additions, checked by the full rules validator, and refused while a saved
// character uses a row the change would remove. Throws HouseRulesError with every problem
// (placed in the set's files where a row of the set is concerned); nothing is written then.
void ApplyHouseRules(db::Database& campaign, const HouseRulesSet& set);

// A newer version's shipped rules (the rules database at shippedPath) for a campaign with house
// rules in force: in one transaction they replace the shipped rules and the set is merged over
// them and checked again; refused (HouseRulesError, nothing changed) when the set no longer fits
// them. False when no house rules are in force, they were merged over these shipped rules, they
// come from an older Varnholt than the file's rules (AttachedShippedRules::olderThanTarget), or
// the file is of a newer version (WrittenByNewerVersion).
bool MergeShippedRulesUnderHouseRules(db::Database& campaign, const std::string& shippedPath);

// For the rules builder, inside its transaction: the rules tables were just rebuilt from the
// shipped sources; they become the shipped copy and the set in force is merged over them again.
// Throws HouseRulesError. False when no house rules are in force.
bool MergeHouseRulesOverRebuiltRules(db::Database& campaign);

// Reads the set in folder and applies it. Throws HouseRulesError.
HouseRulesSet ApplyHouseRulesFolder(db::Database& campaign, const std::string& folder);

// Puts the shipped rules back in one transaction; refused (HouseRulesError naming each
// character and the rows it uses) while a saved character uses a row of the house rules.
// False when no house rules were in force.
bool RemoveHouseRules(db::Database& campaign);

}  // namespace varnholt::rules
