/*
 * Sorts a spell list under the character's spell-list skills and adds it there as a named variant.
 * The profession's realm code becomes a SpellRealmSetting, IsOwnRealm uses that to tell own lists
 * from foreign ones, and SpellListTargets combines the answer with the list's type to pick the
 * skills. AddSpellListVariants passes each target to FindOrAddSpecificSkill, so the templates of
 * those skills must already be in the character's table.
 */
#include "model/spell_list_rules.h"

#include <algorithm>

#include "model/rules_codes.h"
#include "model/skill_rules.h"

namespace varnholt::model {

SpellRealmSetting SpellRealmSettingOf(int16_t realmCode) {
    switch (realmCode) {
        case realm_code::kMentalism:
            return {false, realm_index::kMentalism};
        case realm_code::kEssence:
            return {false, realm_index::kEssence};
        case realm_code::kArcane:
            return {false, realm_index::kArcane};
        // A two-realm profession: every realm but the one left out is its own.
        case realm_code::kMentalismEssence:
            return {true, realm_index::kChanneling};
        case realm_code::kMentalismChannelling:
            return {true, realm_index::kEssence};
        case realm_code::kEssenceChannelling:
            return {true, realm_index::kMentalism};
        default:
            return {false, realm_index::kChanneling};  // Channelling, and any code not listed
    }
}

bool IsOwnRealm(const SpellRealmSetting& setting, int16_t listRealm) {
    // realmIndex changes its meaning with twoRealm: the one realm that is own, or the one that is
    // not. For the Mentalism and Essence pair it holds Channeling, so a Mentalism list is own and
    // a Channeling list is not.
    return setting.twoRealm ? listRealm != setting.realmIndex : listRealm == setting.realmIndex;
}

std::vector<int32_t> SpellListTargets(const Character& character, const SpellListRow& list) {
    const bool own = IsOwnRealm(SpellRealmSettingOf(character.Profession.Realm), list.Realm);
    const int16_t t = list.Type;
    const int32_t profession = character.Profession.IDProfession;
    const auto& extra = character.ExtraBaseLists;
    const bool chosenAsBase = std::any_of(extra.begin(), extra.end(), [&](int16_t id) { return id == list.IDSpell; });

    using namespace spell_list_skill;
    constexpr int16_t kOpen = spell_list_type::kOpen, kClosed = spell_list_type::kClosed;
    std::vector<int32_t> targets;
    // The rules below are separate tests, not a chain, so one list can land under several skills:
    // an open Arcane list goes under kFirst and also under an open-list skill or, if chosen as a
    // base list, under kOwnBase.
    if (t == kOpen && list.Realm == realm_index::kArcane) targets.push_back(kFirst);
    if (t > 0 && !own) targets.push_back(kOtherBase);
    if (t == kClosed && !own) targets.push_back(kOtherClosed);
    if (t == kOpen && !own) targets.push_back(kOtherOpen);
    // A general list of the own realm that the player chose as an additional base list moves to
    // kOwnBase instead of its usual skill.
    if (t == kClosed && own) targets.push_back(chosenAsBase ? kOwnBase : kOwnClosed);
    if (t == kOpen && own) targets.push_back(chosenAsBase ? kOwnBase : kOwnOpen);
    // Own-realm base lists take exactly one of these two rules, depending on whether the type
    // equals the character's profession id.
    if (t > 0 && t != profession && own) targets.push_back(kOtherProfessionBase);
    if (t > 0 && t == profession && own) targets.push_back(kOwnBase);
    if (character.Profession.Spell_User_Type != 0 && character.Evil && t == spell_list_type::kEvil && own)
        targets.push_back(kOwnBase);
    return targets;
}

void AddSpellListVariants(Character& character, const SpellListRow& list) {
    // Builds the quoted form that FindOrAddSpecificSkill cuts the name out of. Its -1 for a target
    // without a template is ignored, so that target gains nothing.
    const std::string text = "Sp:\"" + list.Name + "\"";
    for (int32_t skill : SpellListTargets(character, list))
        FindOrAddSpecificSkill(character, skill, kNoSkillType, text);
}

}  // namespace varnholt::model
