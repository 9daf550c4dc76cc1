#pragma once
// Rules over the character's skill tables: buying and taking back ranks by skill type,
// the half-rank turn-over, bonus totals, variants and the spell-list costs.

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::model {

inline constexpr int32_t kFirstSpellListSkill = 186;
inline constexpr int32_t kLastSpellListSkill = 193;
inline constexpr int32_t kLanguageSkill = 68;
bool IsSpellListSkill(int32_t idSkill);

// A purchased rank by SkillType (restricted skills take half ranks); recomputes BonusRank.
void AddPurchasedRank(Skill& skill);
void TakeBackPurchasedRank(Skill& skill);
// One rank exactly, whatever the type (adolescence hobby ranks and granted ranks).
void AddWholeRank(Skill& skill, int16_t ranks = 1);
void AddCategoryRank(SkillCategory& category, int16_t ranks = 1);
void TakeBackCategoryRank(SkillCategory& category);

// The HalfRank a restricted skill stores at save: turned over when RanksNew is odd.
bool HalfRankToStore(const Skill& skill);
// Begins a new development step in memory as a save and reload would.
void BeginNewDevelopmentStep(Character& character);

int16_t CategoryTotalBonus(const SkillCategory& category);
int16_t SkillTotalBonus(const Skill& skill, int16_t categoryTotalBonus);

// Finds the variant named in text (Sp:"name") of skill id, or adds it as a copy of the
// template with the given type. Index in Skills, or -1 when there is no template.
int FindOrAddSpecificSkill(Character& character, int32_t id, uint8_t type, const std::string& text);
std::string SkillNameById(const Character& character, int32_t id);

// Fills character.SpellListCosts from the profession's Spell_User_Type and Realm.
void FillSpellListCosts(Character& character);
// Rank cost text for the next ranks of the spell-list skill at index s in Skills.
std::string SpellListRankCost(const Character& character, int s);
int16_t SpellListCountFactor(int count);

}  // namespace varnholt::model
