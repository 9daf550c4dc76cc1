#pragma once
// Rules over the character's skill tables: buying and taking back ranks by skill type,
// the half-rank turn-over, bonus totals, variants and the spell-list costs.

#include <cstdint>
#include <string>

#include "model/character.h"

namespace varnholt::model {

bool IsSpellListSkill(int32_t idSkill);

// A purchased rank by SkillType (restricted skills take half ranks); recomputes BonusRank.
// Taking back does nothing when no rank was bought in the step (RanksNew 0). Check
// RankIsForSale before buying.
void AddPurchasedRank(Skill& skill);
void TakeBackPurchasedRank(Skill& skill);
// Granted ranks (adolescence, hobby, language and bonus ranks): RanksCurrent changes by ranks
// (negative takes them away, never below 0) whatever the type; RanksNew is left alone.
void AddWholeRank(Skill& skill, int16_t ranks = 1);
void AddCategoryRank(SkillCategory& category, int16_t ranks = 1);
// A category rank bought in the step: RanksNew + 1 and RanksCurrent + 1. Taking back mirrors
// it and does nothing when RanksNew is 0. Check RankIsForSale before buying.
void PurchaseCategoryRank(SkillCategory& category);
void TakeBackCategoryRank(SkillCategory& category);

// The HalfRank a restricted skill stores at save: turned over when RanksNew is odd.
bool HalfRankToStore(const Skill& skill);
// The half rank a save stores and the sheet and files show: HalfRankToStore, held only by a
// restricted skill.
bool HalfRankAsStored(const Skill& skill);
// Begins a new development step in memory as a save and reload would.
void BeginNewDevelopmentStep(Character& character);

int16_t CategoryTotalBonus(const SkillCategory& category);
int16_t SkillTotalBonus(const Skill& skill, int16_t categoryTotalBonus);

// Finds the variant named in text (Sp:"name") of skill id, or adds it as a copy of the
// template with the given type. Index in Skills, or -1 when there is no template.
int FindOrAddSpecificSkill(Character& character, int32_t id, uint8_t type, const std::string& text);
std::string SkillNameById(const Character& character, int32_t id);

// Fills character.SpellListCosts from the profession's Spell_User_Type and Realm (call it
// before pricing spell lists for a character, and again for another character). Type 0 takes
// each column from part 0 of the RankCost of the first entry of that spell-list skill.
void FillSpellListCosts(Character& character);
// Rank cost text for the next ranks of the spell-list skill at index s in Skills; empty when s
// is no spell-list skill or its column has no costs. From 20 ranks on, every rank costs what
// the 20 to 24 band says, for 25 ranks and beyond as well.
std::string SpellListRankCost(const Character& character, int s);
// Price factor for the count of distinct spell-list skills developed in the step: 1, 2 or 4.
int16_t SpellListCountFactor(int count);

}  // namespace varnholt::model
