#pragma once
// The fixed codes and column names of the rules data, named once: the stat order and its column
// names, realm codes and indices, spell-list kinds and skills, and the category choice codes of
// training packages. The rules, the database reads and the validator all use these.

#include <array>
#include <cstdint>
#include <string_view>

namespace varnholt::model {

// The ten stats in the order of every stat array: Ag, Co, Me, Re, SD, Em, In, Pr, Qu, St.
inline constexpr int kStatCount = 10;
// Their abbreviations, which are also the suffixes of the Characters columns TempAg ... PotSt.
inline constexpr std::array<std::string_view, kStatCount> kStatAbbreviations{"Ag", "Co", "Me", "Re", "SD",
                                                                             "Em", "In", "Pr", "Qu", "St"};
// The Races columns of the race's stat modifiers, in stat order.
inline constexpr std::array<std::string_view, kStatCount> kRaceStatModColumns{
    "Mod_AG", "Mod_CO", "Mod_ME", "Mod_RE", "Mod_SD", "Mod_EM", "Mod_IN", "Mod_PR", "Mod_QU", "Mod_ST"};

// RealmCode (Characters.Realm, Professions.Realm_Power): one bit per realm; a two-realm
// profession has the sum of its two.
namespace realm_code {
inline constexpr int16_t kMentalism = 1;
inline constexpr int16_t kEssence = 2;
inline constexpr int16_t kChannelling = 4;
inline constexpr int16_t kArcane = 8;
inline constexpr int16_t kMentalismEssence = kMentalism + kEssence;
inline constexpr int16_t kMentalismChannelling = kMentalism + kChannelling;
inline constexpr int16_t kEssenceChannelling = kEssence + kChannelling;
}  // namespace realm_code

// RealmIndex (Spell_Lists.Realm, and the position of the race's power-point progressions).
namespace realm_index {
inline constexpr int16_t kChanneling = 0;
inline constexpr int16_t kEssence = 1;
inline constexpr int16_t kMentalism = 2;
inline constexpr int16_t kArcane = 3;
inline constexpr int kCount = 4;
}  // namespace realm_index
// The Races columns of the power-point progressions, by RealmIndex.
inline constexpr std::array<std::string_view, realm_index::kCount> kRacePowerPointColumns{
    "Skill_PP_Channeling", "Skill_PP_Essence", "Skill_PP_Mentalism", "Skill_PP_Arcane"};

// Spell_Lists.Type: a positive value is the IDProfession whose base list it is; these mark the
// general lists of a realm (the two kinds additional base lists are chosen from) and the lists
// of Evil spell users.
namespace spell_list_type {
inline constexpr int16_t kOpen = -1;
inline constexpr int16_t kClosed = -2;
inline constexpr int16_t kEvil = -3;
}  // namespace spell_list_type

// Fixed rows of the rules tables.
inline constexpr int32_t kLanguageSkill = 68;            // every language is a variant of it
inline constexpr int32_t kBodyDevelopmentCategory = 12;  // takes its progression from the race
// The categories the sheet's skill listing leaves out: they hold no skill and take no ranks.
inline constexpr std::array<int32_t, 2> kUnlistedCategories{35, 41};

// The eight spell-list skills; every spell list becomes a variant of one of them.
namespace spell_list_skill {
inline constexpr int32_t kFirst = 186;  // open lists of the Arcane realm
inline constexpr int32_t kOtherBase = 187;
inline constexpr int32_t kOtherClosed = 188;
inline constexpr int32_t kOtherOpen = 189;
inline constexpr int32_t kOwnClosed = 190;
inline constexpr int32_t kOwnOpen = 191;
inline constexpr int32_t kOtherProfessionBase = 192;
inline constexpr int32_t kOwnBase = 193;
inline constexpr int32_t kLast = kOwnBase;
inline constexpr int kCount = kLast - kFirst + 1;
}  // namespace spell_list_skill

// Training_Packages_Bonus_Ranks.IDRelevant codes of a category row that stand for a choice
// instead of one IDSkillCat.
namespace package_choice_code {
inline constexpr int32_t kPickMissileOrThrown = 8880;  // the player picks category 54 or 57
inline constexpr int32_t kPickMelee = 8881;            // 51, 52, 53 or 56
inline constexpr int32_t kFirstWeaponOrder = 9991;     // 9991 to 9997: the N-th weapon category
inline constexpr int32_t kLastWeaponOrder = 9997;      // of the character's WeaponOrder
inline constexpr int32_t kPickWeapon = 9998;           // any weapon category, 51 to 57
inline constexpr int32_t kPickWeaponOrUnarmed = 9999;  // 22, 23 or a weapon category
inline constexpr std::array<int32_t, 11> kAll{8880, 8881, 9991, 9992, 9993, 9994, 9995, 9996, 9997, 9998, 9999};
}  // namespace package_choice_code

constexpr bool IsPackageChoiceCode(int64_t code) {
    return code == package_choice_code::kPickMissileOrThrown || code == package_choice_code::kPickMelee ||
           (code >= package_choice_code::kFirstWeaponOrder && code <= package_choice_code::kPickWeaponOrUnarmed);
}

}  // namespace varnholt::model
