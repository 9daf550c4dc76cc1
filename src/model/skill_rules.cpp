/*
 * Keeps rank counts and the bonus derived from them in step as ranks are bought, granted or taken
 * back, and prices spell-list ranks. RanksNew counts the purchases of the current step and
 * RanksCurrent holds the resulting ranks, so each change to RanksCurrent here is followed by a new
 * BonusRank. BeginNewDevelopmentStep settles half ranks and then clears the purchase counts.
 * FillSpellListCosts must run before SpellListRankCost, which only reads the table it leaves in
 * the character.
 */
#include "model/skill_rules.h"

#include <algorithm>
#include <limits>

#include "model/progression.h"

namespace varnholt::model {
namespace {

using CostBands = std::array<std::array<const char*, 8>, 5>;

// Spell-list rank costs by band of ranks held (0-4, 5-9, 10-14, 15-19, 20-24) and by
// spell-list skill (IDSkill 186 to 193), one table per kind of spell user.
constexpr CostBands kPureHybridCosts = {{
    {"6/6", "10/10", "6/6", "5/5", "4/4/4", "4/4/4", "12/12", "3/3/3"},
    {"8/8", "12", "8/8", "6/6", "4/4/4", "4/4/4", "16/16", "3/3/3"},
    {"10/10", "25", "10/10", "8/8", "4/4/4", "4/4/4", "18", "3/3/3"},
    {"12", "40", "12", "10/10", "4/4/4", "4/4/4", "25", "3/3/3"},
    {"25", "60", "25", "12", "8/8", "6/6/6", "40", "4/4/4"},
}};
constexpr CostBands kPureCosts = {{
    {"6/6", "50", "20", "10/10", "4/4/4", "4/4/4", "8/8", "3/3/3"},
    {"8/8", "70", "25", "12", "4/4/4", "4/4/4", "10/10", "3/3/3"},
    {"10/10", "90", "40", "25", "4/4/4", "4/4/4", "12", "3/3/3"},
    {"12", "110", "60", "40", "4/4/4", "4/4/4", "25", "3/3/3"},
    {"25", "130", "80", "60", "8/8", "6/6/6", "40", "3/3/3"},
}};
constexpr CostBands kSemiCosts = {{
    {"5/5", "60", "25", "12", "4/4/4", "4/4/4", "10/10", "3/3/3"},
    {"6/6", "80", "40", "25", "6/6/6", "4/4/4", "12", "3/3/3"},
    {"8/8", "100", "60", "40", "8/8", "6/6/6", "25", "3/3/3"},
    {"10/10", "120", "80", "60", "10/10", "8/8", "40", "3/3/3"},
    {"12", "140", "100", "80", "25", "12", "60", "3/3/3"},
}};
constexpr CostBands kNonHybridCosts = {{
    {"12", "60", "25", "12", "16/16", "11/11", "25", "6/6/6"},
    {"25", "80", "40", "25", "18", "11/11", "40", "7/7/7"},
    {"40", "100", "60", "40", "25", "12", "60", "7/7/7"},
    {"60", "120", "80", "60", "40", "18", "80", "7/7/7"},
    {"80", "140", "100", "80", "60", "25", "100", "8/8/8"},
}};
constexpr CostBands kNonCosts = {{
    {"12", "80", "45", "30", "10/10", "8/8", "25", "6/6/6"},
    {"25", "100", "60", "60", "12", "8/8", "40", "6/6/6"},
    {"40", "120", "80", "80", "25", "12", "60", "6/6/6"},
    {"60", "140", "100", "100", "40", "18", "80", "6/6/6"},
    {"80", "160", "120", "120", "60", "25", "100", "6/6/6"},
}};

constexpr int kBandWidth = 5;
// Index of the last band in the source tables. The character's table has one row more, because
// SpellListRankCost also reads the row after the current band.
constexpr int kLastPricedBand = 4;

// Adds as int and then limits the result to 0 to 32767, so a count neither wraps nor turns
// negative: 2 and -3 give 0.
int16_t ClampedSum(int a, int b) {
    const int sum = std::clamp(a + b, 0, static_cast<int>(std::numeric_limits<int16_t>::max()));
    return static_cast<int16_t>(sum);
}

// BonusRank is derived from RanksCurrent and the progression, so it goes stale unless this runs
// after a change to either.
void UpdateBonus(Skill& skill) { skill.BonusRank = RankBonus(skill.ProgSkill, skill.RanksCurrent); }
void UpdateBonus(SkillCategory& category) {
    category.BonusRank = RankBonus(category.ProgCategory, category.RanksCurrent);
}

// Ranks a purchase of this type brings (restricted skills are handled apart).
int16_t RanksPerPurchase(uint8_t type) {
    switch (type) {
        case kOccupational:
            return 3;
        case kEveryman:
            return 2;
        default:
            return 1;
    }
}

// Whether the restricted purchase that brings RanksNew to ranksNew completes a whole rank.
bool CompletesWholeRank(bool halfRank, int ranksNew) {
    const bool even = ranksNew % 2 == 0;
    return halfRank ? !even : even;
}

std::string Joined(int16_t a, int16_t b) { return std::to_string(a) + "/" + std::to_string(b); }
std::string Joined(int16_t a, int16_t b, int16_t c) { return Joined(a, b) + "/" + std::to_string(c); }

}  // namespace

// Both ends are included. SpellListRankCost relies on this range to turn the id into a column from
// 0 to 7.
bool IsSpellListSkill(int32_t idSkill) {
    return idSkill >= spell_list_skill::kFirst && idSkill <= spell_list_skill::kLast;
}

void AddPurchasedRank(Skill& skill) {
    // Counted first, because the restricted test below expects the number of this purchase: the
    // second one, with no stored half, tests 2 and adds the rank.
    skill.RanksNew = ClampedSum(skill.RanksNew, 1);
    if (skill.SkillType == kRestricted) {
        if (CompletesWholeRank(skill.HalfRank, skill.RanksNew)) skill.RanksCurrent = ClampedSum(skill.RanksCurrent, 1);
    } else {
        skill.RanksCurrent = ClampedSum(skill.RanksCurrent, RanksPerPurchase(skill.SkillType));
    }
    UpdateBonus(skill);
}

void TakeBackPurchasedRank(Skill& skill) {
    if (skill.RanksNew <= 0) return;
    if (skill.SkillType == kRestricted) {
        // Tested while RanksNew still counts the purchase being undone, so the answer matches the
        // one given when it was bought. With no stored half and RanksNew 2 the whole rank goes;
        // lowering RanksNew first would test 1 and leave the rank behind.
        if (CompletesWholeRank(skill.HalfRank, skill.RanksNew)) skill.RanksCurrent = ClampedSum(skill.RanksCurrent, -1);
    } else {
        skill.RanksCurrent = ClampedSum(skill.RanksCurrent, -RanksPerPurchase(skill.SkillType));
    }
    skill.RanksNew = ClampedSum(skill.RanksNew, -1);
    UpdateBonus(skill);
}

void AddWholeRank(Skill& skill, int16_t ranks) {
    skill.RanksCurrent = ClampedSum(skill.RanksCurrent, ranks);
    UpdateBonus(skill);
}

void AddCategoryRank(SkillCategory& category, int16_t ranks) {
    category.RanksCurrent = ClampedSum(category.RanksCurrent, ranks);
    UpdateBonus(category);
}

void PurchaseCategoryRank(SkillCategory& category) {
    category.RanksNew = ClampedSum(category.RanksNew, 1);
    AddCategoryRank(category, 1);
}

void TakeBackCategoryRank(SkillCategory& category) {
    // Without this stop, ranks that were granted or held before the step could be taken away as if
    // they had just been bought.
    if (category.RanksNew <= 0) return;
    category.RanksNew = ClampedSum(category.RanksNew, -1);
    AddCategoryRank(category, -1);
}

// An even number of half ranks adds up to whole ones and leaves the stored half as it was. With a
// stored half and RanksNew 3, purchases 1 and 3 each complete a rank, so no half remains and the
// result is false.
bool HalfRankToStore(const Skill& skill) {
    if (skill.SkillType == kRestricted && skill.RanksNew % 2 != 0) return !skill.HalfRank;
    return skill.HalfRank;
}

// A HalfRank flag left on a skill of another type is reported as false here, whereas
// HalfRankToStore would pass it through.
bool HalfRankAsStored(const Skill& skill) { return skill.SkillType == kRestricted && HalfRankToStore(skill); }

void BeginNewDevelopmentStep(Character& character) {
    for (Skill& skill : character.Skills) {
        // Must come before RanksNew is cleared, since the turn-over depends on whether that count
        // is odd. RanksCurrent already includes the completed ranks and stays as it is.
        if (skill.SkillType == kRestricted) skill.HalfRank = HalfRankToStore(skill);
        skill.RanksNew = 0;
    }
    for (SkillCategory& category : character.Categories) category.RanksNew = 0;
    character.DevelopedSpellLists.clear();
}

int16_t CategoryTotalBonus(const SkillCategory& category) {
    return static_cast<int16_t>(category.BonusProf + category.BonusStat + category.BonusRank + category.BonusSpec +
                                category.BonusRace + category.BonusTrait);
}

// The caller passes the category's total, normally from CategoryTotalBonus, so a change to a
// category's bonus reaches its skills only when their totals are worked out again.
int16_t SkillTotalBonus(const Skill& skill, int16_t categoryTotalBonus) {
    return static_cast<int16_t>(skill.BonusRank + skill.BonusItem + categoryTotalBonus + skill.BonusSpec +
                                skill.BonusProf + skill.BonusRace + skill.BonusTrait);
}

int FindOrAddSpecificSkill(Character& character, int32_t id, uint8_t type, const std::string& text) {
    // Sp:"name": the name lies between the opening quote (fourth character) and the last one.
    const std::string name = text.size() >= 5 ? text.substr(4, text.size() - 5) : std::string();
    auto& skills = character.Skills;
    for (size_t i = 0; i < skills.size(); ++i)
        if (skills[i].IDSkill == id && skills[i].Qualifier == name) return static_cast<int>(i);
    for (size_t i = 0; i < skills.size(); ++i) {
        // The template is the entry of this id with an empty Qualifier; other variants are passed
        // over so that their own ranks are not copied.
        if (skills[i].IDSkill != id || !skills[i].Qualifier.empty()) continue;
        Skill variant = skills[i];  // the template's ranks, bonuses, progression and cost as they are now
        variant.Qualifier = name;
        variant.SkillType = type;
        variant.HalfRank = false;
        // Growing Skills can move its elements, so references and pointers into it may no longer
        // hold after this call. The returned index remains usable.
        skills.push_back(std::move(variant));
        return static_cast<int>(skills.size() - 1);
    }
    return -1;
}

std::string SkillNameById(const Character& character, int32_t id) {
    const int i = FindSkillIndex(character, id);
    return i < 0 ? std::string() : character.Skills[static_cast<size_t>(i)].Name;
}

void FillSpellListCosts(Character& character) {
    SpellListCostTable& table = character.SpellListCosts;
    // Cleared first so that no price from an earlier fill survives. A column left empty has no
    // cost text, and RankIsForSale refuses an empty text.
    for (auto& band : table) band.fill(std::string());
    const int16_t type = character.Profession.Spell_User_Type;
    // Only the sum of Mentalism and Essence, 3, selects the hybrid tables; other realm codes use
    // the plain ones. Type 2 has a single table whatever the realm.
    const bool hybrid = character.Profession.Realm == realm_code::kMentalismEssence;
    const CostBands* source = nullptr;
    switch (type) {
        case 3:
            source = hybrid ? &kPureHybridCosts : &kPureCosts;
            break;
        case 2:
            source = &kSemiCosts;
            break;
        case 1:
            source = hybrid ? &kNonHybridCosts : &kNonCosts;
            break;
        default:
            break;
    }
    if (source != nullptr) {
        for (size_t band = 0; band < source->size(); ++band)
            for (size_t c = 0; c < 8; ++c) table[band][c] = (*source)[band][c];
    } else if (type == 0) {
        // Each band costs one more multiple of the skill's own first rank cost; a skill that is
        // missing or costs nothing gets no costs, so its ranks are not for sale.
        for (size_t c = 0; c < 8; ++c) {
            // Column c belongs to skill 186 + c, the same order as in the fixed tables and in
            // SpellListRankCost.
            const int s = FindSkillIndex(character, spell_list_skill::kFirst + static_cast<int32_t>(c));
            const int first = s < 0 ? 0 : character.Skills[static_cast<size_t>(s)].RankCost[0];
            // A first cost of 4 fills the bands with "4", "8", "12", "16" and "20". These texts
            // have one part, so a second rank in the same step is not for sale.
            if (first <= 0) continue;
            for (size_t band = 0; band <= kLastPricedBand; ++band)
                table[band][c] = std::to_string(static_cast<int32_t>(band + 1) * first);
        }
    }
    // Spell lists go on past 25 ranks at the cost of the 20-24 band, so the last band is a copy.
    table[kLastPricedBand + 1] = table[kLastPricedBand];
}

// The parts of a cost price the next three ranks, which may cross into the following band, so the
// text can mix two rows. With own closed lists of a semi user, 2 ranks give "4/4/4", 3 give
// "4/4/6" and 4 give "4/6/6", the sixes coming from the 5-9 band.
std::string SpellListRankCost(const Character& character, int s) {
    if (s < 0 || s >= static_cast<int>(character.Skills.size())) return {};
    const Skill& skill = character.Skills[static_cast<size_t>(s)];
    if (!IsSpellListSkill(skill.IDSkill)) return {};
    const auto column = static_cast<size_t>(skill.IDSkill - spell_list_skill::kFirst);
    // Negative ranks count as 0, which keeps the band index from going below the table.
    const int ranks = std::max<int>(skill.RanksCurrent, 0);
    // From 25 ranks on, every rank is priced as in the 20-24 band.
    const int band = std::min(ranks / kBandWidth, kLastPricedBand);
    // With 28 ranks the division gives 5, past the last band, so rest becomes 0 and the 20-24 text
    // is returned unmixed.
    const int rest = ranks / kBandWidth > kLastPricedBand ? 0 : ranks % kBandWidth;
    const std::string& a = character.SpellListCosts[static_cast<size_t>(band)][column];
    const std::string& b = character.SpellListCosts[static_cast<size_t>(band) + 1][column];
    // Up to rest 2, all three next ranks start inside the current band. An empty column also ends
    // here; going on would build a text of zeros instead of the empty one callers expect.
    if (rest <= 2 || a.empty()) return a;
    const int16_t a0 = RankCostPart(a, 0);
    const int16_t b1 = RankCostPart(b, 1);
    const int16_t b2 = RankCostPart(b, 2);
    if (rest == 3) {
        const int16_t a1 = RankCostPart(a, 1);
        // The third rank falls in the next band. If that band sells no third rank, the part is
        // dropped: a pure user's own closed list at 18 ranks meets "4/4/4" and "8/8" and gets
        // "4/4".
        return b2 != 0 ? Joined(a0, a1, b2) : Joined(a0, a1);
    }
    // Only the first rank still belongs to the current band, so parts two and three come from the
    // next. The same list at 19 ranks gets "4/8", and a next band with one part leaves just the
    // first price.
    if (b2 != 0) return Joined(a0, b1, b2);
    if (b1 != 0) return Joined(a0, b1);
    return std::to_string(a0);
}

// The factor steps up at the sixth and eleventh list: 5 lists give 1, 6 give 2 and 11 give 4. A
// count of 0 falls through to 1, so the price is left unchanged.
int16_t SpellListCountFactor(int count) {
    if (count >= 1 && count <= 5) return 1;
    if (count >= 6 && count <= 10) return 2;
    if (count >= 11 && count <= 1000) return 4;
    return 1;
}

}  // namespace varnholt::model
