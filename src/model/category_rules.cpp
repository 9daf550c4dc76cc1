/*
 * Derives what a skill category owes to the character: its applicable stats, its stat and rank
 * bonuses, and the progression it takes from the race. The profession's realm code drives both
 * halves, once through a table of stat codes and once through indices into the race's power-point
 * texts. DeriveCategoryFields sets the stats before the bonus that reads them. RaceProgression
 * checks the source texts, then parses what RaceSkillProgression makes of them.
 */
#include "model/category_rules.h"

#include "model/progression.h"
#include "model/rules_codes.h"
#include "model/stat_rules.h"

namespace varnholt::model {

namespace {

// Stat codes are one bit per stat, 1 shifted by its position in stat order: Empathy is at position
// 5, so 1 << 5 = 32.
constexpr int16_t kEm = 32, kIn = 64, kPr = 128;

// RealmIndex values making up a RealmCode, ascending; empty for a code that names no realm.
std::vector<int> RealmIndicesOf(int16_t realmCode) {
    switch (realmCode) {
        case realm_code::kMentalism:
            return {realm_index::kMentalism};
        case realm_code::kEssence:
            return {realm_index::kEssence};
        case realm_code::kChannelling:
            return {realm_index::kChanneling};
        // Arcane has a progression column of its own, so it gives one index although
        // RealmCategoryStats gives it three stats.
        case realm_code::kArcane:
            return {realm_index::kArcane};
        case realm_code::kMentalismEssence:
            return {realm_index::kEssence, realm_index::kMentalism};
        case realm_code::kMentalismChannelling:
            return {realm_index::kChanneling, realm_index::kMentalism};
        case realm_code::kEssenceChannelling:
            return {realm_index::kChanneling, realm_index::kEssence};
        default:
            return {};
    }
}

}  // namespace

std::array<int16_t, 3> RealmCategoryStats(int16_t realmCode) {
    switch (realmCode) {
        case realm_code::kMentalism:
            return {kPr, 0, 0};
        case realm_code::kEssence:
            return {kEm, 0, 0};
        case realm_code::kMentalismEssence:
            return {kEm, kPr, 0};
        case realm_code::kChannelling:
            return {kIn, 0, 0};
        case realm_code::kMentalismChannelling:
            return {kIn, kPr, 0};
        case realm_code::kEssenceChannelling:
            return {kIn, kEm, 0};
        case realm_code::kArcane:
            return {kIn, kEm, kPr};
        default:
            return {0, 0, 0};
    }
}

bool IsRealmStatCategory(int32_t idSkillCat) { return idSkillCat == 28 || (idSkillCat >= 34 && idSkillCat <= 42); }

int16_t CategoryStatBonus(const Character& character, const SkillCategory& category) {
    const int sum12 = StatBonus(character, category.AppStat1) + StatBonus(character, category.AppStat2);
    // The test is on Spell_User_Type, not on the realm code, so a two-realm code with another type
    // gets the plain sum below. With bonuses 4 and 3, type 2 passes 3.5 to the rounding.
    if (IsRealmStatCategory(category.IDSkillCat) && character.Profession.Spell_User_Type == 2) {
        // Two-realm spell users average the two realm stats; the third is not used.
        return RoundByTenths(static_cast<float>(sum12) / 2.0f);
    }
    return static_cast<int16_t>(sum12 + StatBonus(character, category.AppStat3));
}

// Uses the AppStat codes already in each category; after a change of realm, DeriveCategoryFields
// has to set those first.
void RefreshCategoryStatBonuses(Character& character) {
    for (SkillCategory& category : character.Categories) category.BonusStat = CategoryStatBonus(character, category);
}

std::vector<RaceProgressionSource> RaceProgressionSources(const Character& character, const SkillCategory& category) {
    if (category.IDSkillCat == kBodyDevelopmentCategory) return {{"Skill_Body_Dev", character.Race.Skill_Body_Dev}};
    std::vector<RaceProgressionSource> sources;
    for (int index : RealmIndicesOf(character.Profession.Realm))
        sources.push_back({std::string(kRacePowerPointColumns[static_cast<size_t>(index)]),
                           character.Race.SkillPP[static_cast<size_t>(index)]});
    return sources;
}

std::string RaceSkillProgression(const Character& character, const SkillCategory& category) {
    const std::vector<RaceProgressionSource> sources = RaceProgressionSources(character, category);
    if (sources.empty()) return "0:0:0:0:0";
    if (sources.size() == 1) return sources.front().text;
    std::string text;
    for (int k = 0; k < 5; ++k) {
        if (k > 0) text += ':';
        // The choice is made per position, so the result can mix both realms: 6 and 5 against 7
        // and 3 gives 6 and 3. Two sources are the maximum RealmIndicesOf yields.
        text += std::to_string(SmallerOf(ProgressionPart(sources[0].text, k), ProgressionPart(sources[1].text, k)));
    }
    return text;
}

Progression RaceProgression(const Character& character, const SkillCategory& category) {
    // Each source is checked before merging, because the merge always joins five parts and would
    // hide a malformed text.
    for (const RaceProgressionSource& source : RaceProgressionSources(character, category))
        if (!IsProgressionText(source.text))
            throw BadRulesData(
                "Races", "IDRace " + std::to_string(character.Race.IDRace),
                source.column + " \"" + source.text + "\" is not a progression (five numbers joined by \":\")");
    return ParseProgression(RaceSkillProgression(character, category));
}

// Profession, stats, ProgCategory and RanksCurrent must be filled in before this call.
void DeriveCategoryFields(const Character& character, SkillCategory& category) {
    if (IsRealmStatCategory(category.IDSkillCat)) {
        const std::array<int16_t, 3> stats = RealmCategoryStats(character.Profession.Realm);
        category.AppStat1 = stats[0];
        category.AppStat2 = stats[1];
        category.AppStat3 = stats[2];
    }
    category.BonusStat = CategoryStatBonus(character, category);
    category.BonusRank = RankBonus(category.ProgCategory, category.RanksCurrent);
}

}  // namespace varnholt::model
