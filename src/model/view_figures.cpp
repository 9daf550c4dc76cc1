/*
 * Derives the numbers and texts shown for a character from its race, profession, stats, skills and
 * traits. ComputeViewFigures completes the stat totals first, because the resistance rolls, hits
 * and recovery rates are read from them, and adds the trait bonuses to the rolls in a second pass.
 * The helpers turn the profession's realm code into array indexes, a progression text or a
 * recovery bonus; a code they do not know gives an empty value or 0, not an error. Power points do
 * not use the totals computed here but ask StatBonus for the stats their category names.
 */
#include "model/view_figures.h"

#include <charconv>
#include <cmath>

#include "model/progression.h"
#include "model/stat_rules.h"

namespace varnholt::model {

namespace {

// Positions in the stat arrays. The numbering skips 2 and 3, so the values must stay explicit.
enum StatIndexes { Ag = 0, Co = 1, SD = 4, Em = 5, In = 6, Pr = 7 };

// RealmIndex of the race's power-point progressions.
enum RealmIndexes { kChanneling = 0, kEssence = 1, kMentalism = 2, kArcane = 3 };

// The order of the codes is not the order of the progressions in the race record, hence the
// explicit mapping. A pair code such as 6 gives nothing here.
std::optional<int> singleRealmIndex(int16_t realm) {
    switch (realm) {
        case 8:
            return kArcane;
        case 4:
            return kChanneling;
        case 2:
            return kEssence;
        case 1:
            return kMentalism;
        default:
            return std::nullopt;
    }
}

// A pair code is the sum of its two single codes: 6 is 4 + 2, channeling and essence. Single
// codes, 7 and 8 have no pair.
std::optional<std::pair<int, int>> realmPair(int16_t realm) {
    switch (realm) {
        case 6:
            return std::pair{kChanneling, kEssence};
        case 5:
            return std::pair{kChanneling, kMentalism};
        case 3:
            return std::pair{kEssence, kMentalism};
        default:
            return std::nullopt;
    }
}

// Divides as float so that the fraction survives until the rounding: 7 reaches RoundByTenths as
// 3.5, where an integer division would already have dropped it to 3.
int16_t half(int value) { return RoundByTenths(static_cast<float>(value) / 2.0f); }

std::optional<std::string> ppProgressionText(const Character& character) {
    const RaceRecord& race = character.Race;
    const int16_t realm = character.Profession.Realm;
    // Type 2 needs a pair code and the other types a single one. A mismatch, such as type 2 with
    // code 4, yields no progression text.
    if (character.Profession.Spell_User_Type == 2) {
        const auto pair = realmPair(realm);
        if (!pair) return std::nullopt;
        const Progression first = ParseProgression(race.SkillPP[static_cast<size_t>(pair->first)]);
        const Progression second = ParseProgression(race.SkillPP[static_cast<size_t>(pair->second)]);
        Progression smaller{};
        // The two progressions are combined entry by entry, not chosen as a whole, so the result
        // may mix both.
        for (size_t k = 0; k < smaller.size(); ++k) smaller[k] = SmallerOf(first[k], second[k]);
        return DisplayProgression(smaller);
    }
    const auto index = singleRealmIndex(realm);
    if (!index) return std::nullopt;
    return DisplayProgression(ParseProgression(race.SkillPP[static_cast<size_t>(*index)]));
}

// Reads finished totals, so the stats must be filled in before the call. Pair codes average two
// stats and code 8 averages three: totals of 5, 6 and 7 hand 18 / 3 = 6 to the rounding.
int16_t realmRecoveryBonus(int16_t realm, const std::array<StatFigures, kStatCount>& stats) {
    const int in = stats[In].total, em = stats[Em].total, pr = stats[Pr].total;
    switch (realm) {
        case 4:
            return static_cast<int16_t>(in);
        case 2:
            return static_cast<int16_t>(em);
        case 1:
            return static_cast<int16_t>(pr);
        case 6:
            return half(in + em);
        case 5:
            return half(in + pr);
        case 3:
            return half(em + pr);
        case 8:
            return RoundByTenths(static_cast<float>(em + pr + in) / 3.0f);
        default:
            return 0;
    }
}

// The name must match exactly, and the first match wins. The result points into character.Skills,
// so it holds only while that list is unchanged; null means there is no such skill.
const Skill* firstSkillNamed(const Character& character, const std::string& name) {
    for (const Skill& skill : character.Skills)
        if (skill.Name == name) return &skill;
    return nullptr;
}

const SkillCategory* firstCategoryInGroup(const Character& character, const std::string& group) {
    for (const SkillCategory& category : character.Categories)
        if (category.Group == group) return &category;
    return nullptr;
}

}  // namespace

std::optional<std::string> RealmText(int16_t realmCode) {
    switch (realmCode) {
        case 1:
            return "Mentalism";
        case 2:
            return "Essence";
        case 3:
            return "Essence/Mentalism";
        case 4:
            return "Channelling";
        case 5:
            return "Channelling/Mentalism";
        case 6:
            return "Channelling/Essence";
        case 8:
            return "Arcane";
        default:
            return std::nullopt;
    }
}

std::string GeneralNumber(double value) {
    // Whole values print without a decimal point, and -0.0 comes out as 0. The bound keeps the
    // cast within the range of long long.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    char buffer[64];
    // Narrowing to float hides binary noise: to_chars writes the shortest digits that identify the
    // float, so 0.1 + 0.2 prints as 0.3. The fixed format keeps exponents out.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

ViewFigures ComputeViewFigures(const Character& character) {
    ViewFigures figures;
    const RaceRecord& race = character.Race;
    for (int i = 0; i < kStatCount; ++i) {
        StatFigures& stat = figures.stats[static_cast<size_t>(i)];
        stat.temp = character.TempStats[static_cast<size_t>(i)];
        stat.potential = character.PotStats[static_cast<size_t>(i)];
        stat.basic = BasicStatBonus(stat.temp);
        stat.racial = race.StatMods[static_cast<size_t>(i)];
        stat.special = character.TraitBonuses.Stats[static_cast<size_t>(i)];  // talents and flaws
        stat.total = static_cast<int16_t>(stat.basic + stat.racial + stat.special);
    }
    // Usable only after the loop above, since it reads the totals stored there.
    auto B = [&](int index) { return static_cast<int>(figures.stats[static_cast<size_t>(index)].total); };

    figures.realmText = RealmText(character.Profession.Realm);
    const int chan = race.RR_Mod_Channelling, ess = race.RR_Mod_Essence, ment = race.RR_Mod_Mentalism;
    // A single realm's roll counts its stat three times; a combined roll adds one total per realm
    // and the race modifiers of its realms. With In 6, Em 4, chan 5 and ess -5, rrChanneling is 23
    // and rrChanEss is 10.
    figures.rrChanneling = static_cast<int16_t>(3 * B(In) + chan);
    figures.rrEssence = static_cast<int16_t>(3 * B(Em) + ess);
    figures.rrMentalism = static_cast<int16_t>(3 * B(Pr) + ment);
    figures.rrChanEss = static_cast<int16_t>(B(In) + B(Em) + chan + ess);
    figures.rrChanMent = static_cast<int16_t>(B(In) + B(Pr) + chan + ment);
    figures.rrEssMent = static_cast<int16_t>(B(Em) + B(Pr) + ess + ment);
    figures.rrArcane = static_cast<int16_t>(B(Em) + B(In) + B(Pr) + chan + ess + ment);
    figures.rrPoison = static_cast<int16_t>(3 * B(Co) + race.RR_Mod_Poison);
    figures.rrDisease = static_cast<int16_t>(3 * B(Co) + race.RR_Mod_Disease);
    figures.poisonDiseaseText = std::to_string(figures.rrPoison) + "/" + std::to_string(figures.rrDisease);
    // Unlike the other rolls, fear has no race modifier.
    figures.rrFear = static_cast<int16_t>(3 * B(SD));
    // Talents and flaws: a roll they name, and every roll.
    const TraitFigures& traits = character.TraitBonuses;
    const auto trait = [&](Resistance resistance) { return traits.Resistances[static_cast<size_t>(resistance)]; };
    const auto add = [&](int16_t& roll, int bonus) {
        roll = static_cast<int16_t>(roll + bonus + traits.EveryResistance);
    };
    add(figures.rrChanneling, trait(Resistance::Channelling));
    add(figures.rrEssence, trait(Resistance::Essence));
    add(figures.rrMentalism, trait(Resistance::Mentalism));
    // Combined rolls take only the bonus that applies to every roll: a trait naming Essence does
    // not raise rrChanEss.
    add(figures.rrChanEss, 0);
    add(figures.rrChanMent, 0);
    add(figures.rrEssMent, 0);
    add(figures.rrArcane, 0);
    add(figures.rrPoison, trait(Resistance::Poison));
    add(figures.rrDisease, trait(Resistance::Disease));
    add(figures.rrFear, trait(Resistance::Fear));
    // Must follow the add calls, because the text is a copy of the numbers and does not change
    // with them.
    figures.poisonDiseaseText = std::to_string(figures.rrPoison) + "/" + std::to_string(figures.rrDisease);

    figures.recoveryMultiplierText = race.Recovery_Multiplier + "x";
    figures.bodyDevProgressionText = DisplayProgression(ParseProgression(race.Skill_Body_Dev));
    figures.ppDevProgressionText = ppProgressionText(character);

    figures.exhaustionPoints = static_cast<int16_t>(40 + 3 * B(Co));

    // With Co 5 and SD 3 this starts at 10 + 10 + 3 = 23. A missing Body Development skill or
    // category adds nothing.
    int hits = 10 + 2 * B(Co) + B(SD);
    if (const Skill* body = firstSkillNamed(character, "Body Development")) hits += body->BonusRank;
    if (const SkillCategory* bodyGroup = firstCategoryInGroup(character, "Body Development"))
        hits += bodyGroup->BonusProf;
    figures.concussionHits = static_cast<int16_t>(hits);

    // The stat part and BonusProf need the category, while the skill's rank bonus counts even
    // without it. Type 2 averages the category's first two stats; other types use the first alone.
    int power = 0;
    if (const SkillCategory* ppGroup = firstCategoryInGroup(character, "Power Point Development")) {
        const int first = StatBonus(character, ppGroup->AppStat1);
        power =
            character.Profession.Spell_User_Type == 2 ? half(first + StatBonus(character, ppGroup->AppStat2)) : first;
        power += ppGroup->BonusProf;
    }
    if (const Skill* ppSkill = firstSkillNamed(character, "Power Point Development")) power += ppSkill->BonusRank;
    figures.powerPoints = static_cast<int16_t>(power);

    figures.hitsPerHourResting = half(B(Co));
    figures.hitsPerSleepCycle = static_cast<int16_t>(2 * B(Co));
    // Set before the two rates below, which derive from it: a bonus of 8 gives 16 per sleep cycle.
    figures.realmStatBonus = realmRecoveryBonus(character.Profession.Realm, figures.stats);
    figures.ppPerHourResting = half(figures.realmStatBonus);
    figures.ppPerSleepCycle = static_cast<int16_t>(2 * figures.realmStatBonus);
    return figures;
}

}  // namespace varnholt::model
