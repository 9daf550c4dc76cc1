// Guide sections on the professions: kind, realm and prime stats, the skill types and bonuses
// each grants, its cheap and dear categories, weapon costs and base spell lists.
#include <algorithm>

#include "guide_internal.h"
#include "model/progression.h"
#include "model/rules_codes.h"

namespace varnholt::tools::guide {

namespace {

constexpr int64_t kDevelopmentStats = 1 | 2 | 4 | 8 | 16;  // Ag, Co, Me, Re, SD give the DPs
// Both ends are included, which makes seven weapon categories. CostList leaves them out and
// ProfessionDetails prints their costs as a separate line.
constexpr int64_t kFirstWeapon = 51, kLastWeapon = 57;

std::string ProfessionTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const Row& profession : data.rules["Professions"].rows) {
        const int64_t primes = GuideData::Number(profession, "Prime_Stats");
        const int64_t type = GuideData::Number(profession, "Spell_User_Type");
        // The mask keeps the five lowest bits. Prime_Stats of 33 (32 + 1) leaves 1, so the last
        // column shows Ag alone; when no bit is left the cell reads "none".
        const std::string dp = StatSetText(primes & kDevelopmentStats);
        // For type 0 the realm passed on is 0, whatever Realm_Power holds.
        rows.push_back({profession["Name"].text, SpellUserKind(type),
                        RealmText(type == 0 ? 0 : GuideData::Number(profession, "Realm_Power")), StatSetText(primes),
                        dp.empty() ? "none" : dp});
    }
    return MarkdownTable({"Profession", "Kind", "Realm", "Prime stats", "Prime stats that give DPs"}, rows);
}

// Sorts a profession's skill type rows into one line per type and a last line for the choice
// group. The map is keyed by type code, so lines come out from Occupational to Ordinary, and a
// type without rows gets no line.
std::string TypeRowsText(const GuideData& data, int64_t profession) {
    static const char* words[] = {"Occupational", "Everyman", "Restricted", "Ordinary (not restricted)"};
    std::map<int64_t, std::vector<std::string>> byType;
    std::vector<std::string> group;
    int groupSize = 0;
    int64_t groupType = 0;
    for (const Row* row : data.RowsWhere("Skill_Type_Profession", "IDProfession", profession)) {
        const int64_t skill = GuideData::Number(*row, "IDSkill");
        // The type is used as an index into words, so it is held to 0 to 3: a 7 counts as 3 and a
        // -1 as 0. The explicit template argument lets the int literals stand beside an int64_t.
        const int64_t type = std::clamp<int64_t>(GuideData::Number(*row, "Type"), 0, 3);
        const std::string& modifier = (*row)["Modifier"].text;
        std::string name = data.SkillText(skill);
        if (const auto size = validation::ChoiceGroupSize(modifier)) {
            group.push_back(name);
            groupSize = *size;  // a group's size and type are those of its last row
            groupType = type;
            // Group members must not reach byType, or they would be listed a second time under
            // their type.
            continue;
        }
        // "Any" here means one kind the player names, unlike the hobby list of a people, where it
        // means every kind. The realm condition is matched by its exact text, and any other
        // modifier leaves the name bare.
        if (validation::IsSpecificSkillText(modifier))
            name += VariantName(modifier) == "Any" ? " (a kind you name)" : " (" + VariantName(modifier) + ")";
        else if (modifier == "?Rlm<>Chan")
            name += " (unless your realm is Channelling)";
        byType[type].push_back(name);
    }
    std::string text;
    for (const auto& [type, names] : byType) text += "- " + std::string(words[type]) + ": " + JoinWords(names) + ".\n";
    if (!group.empty())
        text += "- " + std::string(words[groupType]) + ", choose " + std::to_string(groupSize) +
                " of: " + JoinWords(group) + ".\n";
    return text;
}

std::string CostList(const GuideData& data, const validation::ProfessionCosts& costs, bool cheap) {
    std::vector<std::pair<int, int64_t>> ranked;  // first-rank price, category
    for (const auto& [category, cost] : costs.cost) {
        // Spell lists have their own tables, weapons are handed out, and the unlisted categories
        // hold nothing to buy.
        if (data.values.spellListCategories.count(category) || (category >= kFirstWeapon && category <= kLastWeapon) ||
            std::count(model::kUnlistedCategories.begin(), model::kUnlistedCategories.end(), category))
            continue;
        const int first = model::RankCostPart(cost, 0);
        if (cheap ? first <= 2 : first >= 8) ranked.emplace_back(first, category);
    }
    std::stable_sort(ranked.begin(), ranked.end());
    std::vector<std::string> names;
    names.reserve(ranked.size());
    for (const auto& [first, category] : ranked)
        names.push_back(data.CategoryText(category) + " " + costs.cost.at(category));
    return names.empty() ? "none" : JoinWords(names);
}

// Joins two sources: the raw tables for types, bonuses and spell lists, and the parsed costs in
// data.values for prices. The type lines come directly under the heading.
std::string ProfessionDetails(const GuideData& data, const Row& profession) {
    const int64_t id = GuideData::Number(profession, "IDProfession");
    std::string text = "### " + profession["Name"].text + "\n\n" + TypeRowsText(data, id);

    std::vector<std::string> bonuses;
    for (const Row* row : data.RowsWhere("Skill_Cat_Bonus_Profession", "IDProfession", id))
        bonuses.push_back(data.CategoryText(GuideData::Number(*row, "IDSkillCat")) + " " +
                          Signed(GuideData::Number(*row, "Bonus")));
    for (const Row* row : data.RowsWhere("Skill_Bonus_Profession", "IDProfession", id))
        bonuses.push_back(data.SkillText(GuideData::Number(*row, "IDSkill")) + " " +
                          Signed(GuideData::Number(*row, "Bonus")));
    if (!bonuses.empty()) text += "- Bonuses: " + JoinWords(bonuses) + ".\n";

    // The parsed costs are searched by id; a profession without an entry there gets no cost lines
    // at all.
    for (const validation::ProfessionCosts& costs : data.values.professions) {
        if (costs.id != id) continue;
        text += "- Cheap categories (first rank 1 or 2 DPs): " + CostList(data, costs, true) + ".\n";
        text += "- Dear categories (first rank 8 DPs or more): " + CostList(data, costs, false) + ".\n";
        std::vector<std::string> weapons;
        // Costs are listed in category order and equal ones are kept, since each is a separate
        // cost to hand out. A category with no cost is passed over, so there may be fewer than
        // seven.
        for (int64_t c = kFirstWeapon; c <= kLastWeapon; ++c)
            if (const auto found = costs.cost.find(c); found != costs.cost.end()) weapons.push_back(found->second);
        text += "- Weapon costs to hand out: " + JoinWords(weapons) + ".\n";
    }
    std::vector<std::string> lists;
    // The Type column is matched against the profession's id, so a list belongs to a profession
    // when its Type equals that id.
    for (const Row* row : data.RowsWhere("Spell_Lists", "Type", id)) lists.push_back((*row)["Name"].text);
    if (!lists.empty()) text += "- Base spell lists: " + JoinWords(lists) + ".\n";
    return text;
}

}  // namespace

// Both sections walk the Professions table, so the details follow the order of the summary table.
void AddProfessionSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["professions"] = ProfessionTable(data);
    std::string details;
    for (const Row& profession : data.rules["Professions"].rows)
        details += (details.empty() ? "" : "\n") + ProfessionDetails(data, profession);
    sections["profession-details"] = details;
}

}  // namespace varnholt::tools::guide
