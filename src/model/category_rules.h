#pragma once
// Category rules shared by construction, loading and stat changes: realm-stat categories,
// the category stat bonus and the race's skill progressions.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/rules_data_error.h"

namespace varnholt::model {

// Categories 28 and 34..42 take their applicable stats from the realm.
bool IsRealmStatCategory(int32_t idSkillCat);
// Applicable stats of a realm-stat category (realm 8: In, Em, Pr), the same when the table is
// built, loaded and imported, so a stored character reads back exactly as it was written.
std::array<int16_t, 3> RealmCategoryStats(int16_t realmCode);

int16_t CategoryStatBonus(const Character& character, const SkillCategory& category);
// Recomputes BonusStat of every category (after the stats changed).
void RefreshCategoryStatBonuses(Character& character);

// The skill progression text a marked ("X:X:X:X:X") category takes from the race.
// Category 12 takes Skill_Body_Dev; any other takes the power-point progression of the
// character's realm, and for a two-realm code the smaller of the two realms' values per
// position (whatever the Spell_User_Type). No realm gives 0:0:0:0:0.
std::string RaceSkillProgression(const Character& character, const SkillCategory& category);

// A Races column (and its text) that RaceSkillProgression reads for this category, so callers
// can check those texts and name the column when one does not parse.
struct RaceProgressionSource {
    std::string column;
    std::string text;
};
std::vector<RaceProgressionSource> RaceProgressionSources(const Character& character, const SkillCategory& category);

// The progression a marked category takes from the race, its Races texts checked first:
// a text that is no progression throws BadRulesData naming the race and the column.
Progression RaceProgression(const Character& character, const SkillCategory& category);

// Sets what a category's stored fields and the character determine: the applicable stats of a
// realm-stat category, BonusStat and BonusRank. Construction, loading and import all call it.
void DeriveCategoryFields(const Character& character, SkillCategory& category);

}  // namespace varnholt::model
