// Which spell-list skills a spell list becomes a variant of: the nine rules in order.

#include "model/spell_list_rules.h"

#include <gtest/gtest.h>

namespace varnholt::model {
namespace {

// The profession is number 7, so a row whose last value is 7 is the caster's own base list and 5
// is somebody else's. The eight skills 186 to 193 have no qualifier and act as the templates that
// variants are made from.
Character Caster(int16_t realm, int16_t spellUserType = 1, bool evil = false) {
    Character character;
    character.Profession.IDProfession = 7;
    character.Profession.Realm = realm;
    character.Profession.Spell_User_Type = spellUserType;
    character.Evil = evil;
    for (int32_t id = 186; id <= 193; ++id) character.Skills.push_back({.IDSkill = id, .Name = "Spell Lists"});
    return character;
}

TEST(SpellListRules, NineRulesInOrder) {
    struct Case {
        const char* what;
        Character character;
        SpellListRow list;
        std::vector<int32_t> targets;
    };
    // Holds 21 among the additional base lists, which matches the first value of the two rows
    // using this caster. Those rows then go to 193 instead of 190 or 191.
    Character chosen = Caster(4);
    chosen.ExtraBaseLists = {-1, 21, -1, -1};
    // A row reads id, name, realm and owner. The list's realm uses other codes than the caster's:
    // a caster of realm 4 owns lists of realm 0, and a caster of realm 8 owns those of realm 3.
    // Negative owners mark lists without a profession: -1 general, -2 the second general kind, -3
    // evil.
    const Case cases[] = {
        {"1+4: arcane general list, channelling caster", Caster(4), {1, "A", 3, -1}, {186, 189}},
        {"1+6: arcane general list, arcane caster", Caster(8), {1, "A", 3, -1}, {186, 191}},
        {"2: another profession's base list, other realm", Caster(4), {2, "B", 1, 5}, {187}},
        {"2: own profession's base list, other realm", Caster(4), {2, "B", 1, 7}, {187}},
        {"3: second general kind, other realm", Caster(4), {3, "C", 2, -2}, {188}},
        {"4: general list, other realm", Caster(4), {4, "D", 1, -1}, {189}},
        {"5: second general kind, own realm", Caster(4), {5, "E", 0, -2}, {190}},
        {"5: chosen as additional base list", chosen, {21, "E", 0, -2}, {193}},
        {"6: general list, own realm", Caster(4), {6, "F", 0, -1}, {191}},
        {"6: chosen as additional base list", chosen, {21, "F", 0, -1}, {193}},
        {"7: another profession's base list, own realm", Caster(4), {7, "G", 0, 5}, {192}},
        {"8: own profession's base list, own realm", Caster(4), {8, "H", 0, 7}, {193}},
        {"9: evil list, evil spell user, own realm", Caster(4, 1, true), {9, "I", 0, -3}, {193}},
        {"9: evil list, evil but realm chosen by player", Caster(4, 0, true), {9, "I", 0, -3}, {}},
        {"9: evil list, not evil", Caster(4), {9, "I", 0, -3}, {}},
        {"9: evil list, other realm", Caster(4, 1, true), {9, "I", 1, -3}, {}},
        // Realm 5 excludes Essence (1): lists of 0, 2 and 3 are its own.
        {"two-realm own: channelling", Caster(5), {10, "J", 0, -1}, {191}},
        {"two-realm own: arcane", Caster(5), {10, "J", 3, -1}, {186, 191}},
        {"two-realm other: essence", Caster(5), {10, "J", 1, -1}, {189}},
        {"realm code not listed counts as channelling", Caster(7), {10, "J", 0, -2}, {190}},
    };
    // Comparing whole vectors also fixes the order of the targets, so 186 must come before the
    // second skill.
    for (const Case& c : cases) EXPECT_EQ(SpellListTargets(c.character, c.list), c.targets) << c.what;
}

TEST(SpellListRules, VariantsAreAddedOncePerSkillAndNeedTheTemplate) {
    Character character = Caster(4);
    const SpellListRow arcane{1, "Wind Paths", 3, -1};
    AddSpellListVariants(character, arcane);
    AddSpellListVariants(character, arcane);
    // Eight templates plus the two variants for 186 and 189; the repeated call adds nothing. This
    // is an ASSERT because the next lines index entries 8 and 9.
    ASSERT_EQ(character.Skills.size(), 10u);
    EXPECT_EQ(character.Skills[8].IDSkill, 186);
    EXPECT_EQ(character.Skills[9].IDSkill, 189);
    EXPECT_EQ(character.Skills[9].Qualifier, "Wind Paths");
    EXPECT_EQ(character.Skills[9].SkillType, kNoSkillType);

    // Without the 192 template the list is not added.
    character.Skills.erase(character.Skills.begin() + 6);
    // Position 6 held skill 186 + 6 = 192, the only target of another profession's list in the own
    // realm. The count therefore stays at 10 - 1 = 9.
    AddSpellListVariants(character, {7, "Elsewhere", 0, 5});
    EXPECT_EQ(character.Skills.size(), 9u);
}

}  // namespace
}  // namespace varnholt::model
