#pragma once
// Which spell-list skills (186..193) a spell list becomes a variant of, from the list's realm
// and kind and the character's realm, profession, Evil flag and additional base lists.

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"

namespace varnholt::model {

// A single-realm character has an own RealmIndex; a two-realm one has an excluded RealmIndex.
struct SpellRealmSetting {
    bool twoRealm = false;
    int16_t realmIndex = 0;
};
SpellRealmSetting SpellRealmSettingOf(int16_t realmCode);
// Whether a list of this RealmIndex is in the character's own realm.
bool IsOwnRealm(const SpellRealmSetting& setting, int16_t listRealm);

// One row of Spell_Lists.
struct SpellListRow {
    int32_t IDSpell = 0;
    std::string Name;
    int16_t Realm = 0;  // RealmIndex
    int16_t Type = 0;   // > 0 a profession's base list; -1, -2 general lists; -3 evil lists
};

// The spell-list skills the list goes under, one per rule that holds, in rule order.
std::vector<int32_t> SpellListTargets(const Character& character, const SpellListRow& list);

// Adds the list as a variant (SkillType 3) of each target skill that has a template; a variant
// of the same name already there is kept, not added twice.
void AddSpellListVariants(Character& character, const SpellListRow& list);

}  // namespace varnholt::model
