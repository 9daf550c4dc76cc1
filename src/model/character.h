#pragma once
// The in-memory character and the records it holds. One Character is owned by the
// application and passed by reference to every window and rule that needs it.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/rules_codes.h"

namespace varnholt::model {

using StatArray = std::array<int16_t, kStatCount>;

// The stats' names as windows and the sheet show them, in stat order.
inline constexpr std::array<const char*, kStatCount> kStatNames = {
    "Agility", "Constitution", "Memory",   "Reasoning", "Self-Discipline",
    "Empathy", "Intuition",    "Presence", "Quickness", "Strength"};

// Five progression values p0..p4 (bonus at 0 ranks, then per rank in each band).
using Progression = std::array<float, 5>;

// Development-point cost of the first, second and third rank of one step.
using RankCostParts = std::array<int16_t, 3>;

// SkillType values.
enum : uint8_t { kOccupational = 0, kEveryman = 1, kRestricted = 2, kNoSkillType = 3 };

inline constexpr const char* kNotMultiple = "Not Multiple";

struct RaceRecord {
    std::string Name;
    int32_t IDRace = 0;
    StatArray StatMods{};
    int16_t RR_Mod_Essence = 0;
    int16_t RR_Mod_Channelling = 0;
    int16_t RR_Mod_Mentalism = 0;
    int16_t RR_Mod_Poison = 0;
    int16_t RR_Mod_Disease = 0;
    int16_t BG_Options = 0;
    std::string Skill_Body_Dev;
    // Indexed by RealmIndex: 0 Channelling, 1 Essence, 2 Mentalism, 3 Arcane.
    std::array<std::string, 4> SkillPP;
    int16_t Hobby_Ranks = 0;
    int16_t Soul_Departure = 0;
    std::string Recovery_Multiplier;
};

struct ProfessionRecord {
    std::string Name;
    int32_t IDProfession = 0;
    int16_t Prime_Stats = 0;
    int16_t Realm = 0;  // RealmCode
    int16_t Spell_User_Type = 0;
};

struct SkillCategory {
    int32_t IDSkillCat = 0;
    std::string Group;
    std::string Category;
    int16_t AppStat1 = 0;
    int16_t AppStat2 = 0;
    int16_t AppStat3 = 0;
    Progression ProgCategory{};
    Progression ProgSkill{};
    uint8_t SkillClass = 0;
    int16_t BonusProf = 0;
    int16_t BonusStat = 0;
    int16_t BonusRank = 0;
    int16_t BonusSpec = 0;
    int16_t BonusRace = 0;
    int16_t BonusTrait = 0;  // what talents and flaws give it (TraitBonuses), not stored
    RankCostParts RankCost{};
    int16_t RanksCurrent = 0;
    int16_t RanksNew = 0;
};

struct Skill {
    int32_t IDSkill = 0;
    int32_t IDSkillCat = 0;
    std::string Name;
    std::string Qualifier;  // "" template, "Not Multiple", or a variant's name
    Progression ProgSkill{};
    uint8_t SkillType = kNoSkillType;
    int16_t BonusRank = 0;
    int16_t BonusItem = 0;
    int16_t BonusSpec = 0;
    int16_t BonusProf = 0;
    int16_t BonusRace = 0;
    int16_t BonusTrait = 0;  // what talents and flaws give it (TraitBonuses), not stored
    RankCostParts RankCost{};
    int16_t RanksCurrent = 0;
    int16_t RanksNew = 0;
    bool HalfRank = false;
};

struct PackageRecord {
    int32_t IDPackage = 0;
    std::string Name;
    uint8_t Time = 0;
    std::string Money;
    std::string StatGains;
    bool Vocation = false;
    uint8_t Cost = 0;
};

// Where a gain came from: a background option in generation (Level 0, Package empty), or a
// training package bought at a level.
struct GainSource {
    std::string Package;
    int16_t Level = 0;
};

// A talent or a flaw the character took, as the rules give it: its name, degree ("Lesser",
// "Minor", "Major", "Greater") and what it does.
struct TraitRecord {
    bool Flaw = false;
    std::string Name;
    std::string Degree;
    std::string Effect;
};

// Money gained: an amount in the unit its source gives ("gp", "coins").
struct MoneyRecord {
    int32_t Amount = 0;
    std::string Unit;
    GainSource Source;
};

// A special item gained, as its source describes it.
struct ItemRecord {
    std::string Description;
    GainSource Source;
};

// The resistance rolls a talent or flaw can name.
enum class Resistance { Channelling, Essence, Mentalism, Poison, Disease, Fear };
inline constexpr int kResistanceCount = 6;

// What the character's talents and flaws add to its stats and resistance rolls (the skill and
// category parts are their BonusTrait); follows from Traits, not stored.
struct TraitFigures {
    StatArray Stats{};
    std::array<int16_t, kResistanceCount> Resistances{};
    int16_t EveryResistance = 0;  // every roll, the two- and three-realm ones too
};

// A language offered for allocation: index into Skills and its rank figure.
struct LanguageChoice {
    int16_t SkillIndex = 0;
    int16_t Ranks = 0;
};

// Rank-cost texts of the spell-list skills: six bands of ranks by eight skills (186..193).
using SpellListCostTable = std::array<std::array<std::string, 8>, 6>;

// The program-wide character. Lists are std::vector; their counts are their sizes.
struct Character {
    std::string Name;
    RaceRecord Race;
    ProfessionRecord Profession;
    StatArray TempStats{};
    StatArray PotStats{};
    uint8_t Appearance = 0;
    bool Evil = false;
    std::array<int16_t, 4> ExtraBaseLists{-1, -1, -1, -1};
    int16_t Level = 0;
    std::string WeaponOrder;
    std::vector<SkillCategory> Categories;
    std::vector<Skill> Skills;
    // What the character gained beyond its figures, in the order gained, and the player's notes.
    std::vector<TraitRecord> Traits;
    std::vector<MoneyRecord> Money;
    std::vector<ItemRecord> Items;
    std::string Notes;
    TraitFigures TraitBonuses;  // follows from Traits (ApplyTraitBonuses)

    // The stored row this copy was loaded from or last written to, and that row's revision then;
    // both 0 for a character never saved. The store refuses to write over a later revision.
    int32_t IDCharacter = 0;
    int64_t Revision = 0;

    // Working fields, not stored.
    std::vector<int32_t> ChoiceSkills;
    std::string ChoiceModifier;
    int16_t ChoiceType = 0;
    bool ChoiceByRace = false;
    int16_t LanguageRanksLeft = 0;
    int16_t BackgroundOptionsLeft = 0;
    std::vector<int32_t> HobbySkills;  // indices into Skills
    std::vector<LanguageChoice> LanguageChoices;
    std::vector<int16_t> SpecialBonusCategories;
    std::vector<int16_t> SpecialBonusSkills;
    std::vector<PackageRecord> PackageList;
    int16_t ChosenPackage = -1;
    bool NonVocationalBought = false;
    SpellListCostTable SpellListCosts;
    // Spell-list variants (indices into Skills) developed in the current step; their count prices the next list.
    std::vector<int32_t> DevelopedSpellLists;
};

// Index of the first category with this key, or -1.
int FindCategoryIndex(const Character& character, int32_t idSkillCat);

// The category a skill belongs to (first entry with its IDSkillCat), or nullptr.
const SkillCategory* CategoryOfSkill(const Character& character, const Skill& skill);
SkillCategory* CategoryOfSkill(Character& character, const Skill& skill);

// Index of the first skill with this key, or -1.
int FindSkillIndex(const Character& character, int32_t idSkill);

}  // namespace varnholt::model
