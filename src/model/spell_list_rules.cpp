#include "model/spell_list_rules.h"

#include <algorithm>

#include "model/skill_rules.h"

namespace varnholt::model {

SpellRealmSetting SpellRealmSettingOf(int16_t realmCode) {
    switch (realmCode) {
        case 1:
            return {false, 2};
        case 2:
            return {false, 1};
        case 8:
            return {false, 3};
        case 3:
            return {true, 0};
        case 5:
            return {true, 1};
        case 6:
            return {true, 2};
        default:
            return {false, 0};  // Channelling, and any code not listed
    }
}

bool IsOwnRealm(const SpellRealmSetting& setting, int16_t listRealm) {
    return setting.twoRealm ? listRealm != setting.realmIndex : listRealm == setting.realmIndex;
}

std::vector<int32_t> SpellListTargets(const Character& character, const SpellListRow& list) {
    const bool own = IsOwnRealm(SpellRealmSettingOf(character.Profession.Realm), list.Realm);
    const int16_t t = list.Type;
    const int32_t profession = character.Profession.IDProfession;
    const auto& extra = character.ExtraBaseLists;
    const bool chosenAsBase = std::any_of(extra.begin(), extra.end(), [&](int16_t id) { return id == list.IDSpell; });

    std::vector<int32_t> targets;
    if (t == -1 && list.Realm == 3) targets.push_back(186);
    if (t > 0 && !own) targets.push_back(187);
    if (t == -2 && !own) targets.push_back(188);
    if (t == -1 && !own) targets.push_back(189);
    if (t == -2 && own) targets.push_back(chosenAsBase ? 193 : 190);
    if (t == -1 && own) targets.push_back(chosenAsBase ? 193 : 191);
    if (t > 0 && t != profession && own) targets.push_back(192);
    if (t > 0 && t == profession && own) targets.push_back(193);
    if (character.Profession.Spell_User_Type != 0 && character.Evil && t == -3 && own) targets.push_back(193);
    return targets;
}

void AddSpellListVariants(Character& character, const SpellListRow& list) {
    const std::string text = "Sp:\"" + list.Name + "\"";
    for (int32_t skill : SpellListTargets(character, list))
        FindOrAddSpecificSkill(character, skill, kNoSkillType, text);
}

}  // namespace varnholt::model
