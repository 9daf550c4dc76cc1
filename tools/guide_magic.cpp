// Guide sections on magic: the spell lists by realm and kind, each profession's base lists, and
// the program's spell-list cost tables.
#include "guide_internal.h"
#include "model/character.h"
#include "model/progression.h"
#include "model/skill_rules.h"

namespace varnholt::tools::guide {

namespace {

// Builds the sections on which spell lists belong to each realm, which are tied to a profession,
// and what ranks in them cost. The list tables read the Type column in two ways: -1 to -3 pick
// common, guarded and evil lists, and a value equal to a profession's id picks its base lists.
// Costs for spell users come from running the model on a character with just type and realm set,
// and those for non-spell users from the category costs in the rules. Both kinds of cost table
// share SkillHeader, so their columns are the same eight skills, 186 to 193.
constexpr int32_t kFirstSpellListSkill = 186;
constexpr int kSpellListSkills = 8;
constexpr int kBands = 5;

// This index counts 0 to 3 and is not the realm code that RealmText reads: 1 is Essence here but
// Mentalism there. The two must not be mixed. An index out of range gives "?".
const char* RealmName(int64_t index) {
    static const char* names[] = {"Channelling", "Essence", "Mentalism", "Arcane"};
    return index >= 0 && index < 4 ? names[index] : "?";
}

// Both columns must match. With no matching list the result is empty, which leaves a blank cell in
// the table.
std::string ListsOf(const GuideData& data, int64_t realm, int64_t type) {
    std::vector<std::string> names;
    for (const Row& row : data.rules["Spell_Lists"].rows)
        if (GuideData::Number(row, "Realm") == realm && GuideData::Number(row, "Type") == type)
            names.push_back(row["Name"].text);
    return JoinWords(names);
}

std::string RealmListTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (int64_t realm = 0; realm < 4; ++realm)
        rows.push_back(
            {RealmName(realm), ListsOf(data, realm, -1), ListsOf(data, realm, -2), ListsOf(data, realm, -3)});
    return MarkdownTable({"Realm", "Common lists", "Guarded lists", "Evil lists"}, rows);
}

std::string BaseListTable(const GuideData& data) {
    std::vector<std::vector<std::string>> rows;
    for (const Row& profession : data.rules["Professions"].rows) {
        const int64_t id = GuideData::Number(profession, "IDProfession");
        std::vector<std::string> names;
        // The realm is printed after each list name, since the selection is by profession id alone
        // and does not restrict the realm.
        for (const Row* row : data.RowsWhere("Spell_Lists", "Type", id))
            names.push_back((*row)["Name"].text + " (" + RealmName(GuideData::Number(*row, "Realm")) + ")");
        // A profession that no list names as its Type gets no row at all.
        if (!names.empty()) rows.push_back({profession["Name"].text, JoinWords(names)});
    }
    return MarkdownTable({"Profession", "Base lists"}, rows);
}

std::vector<std::string> SkillHeader(const GuideData& data) {
    std::vector<std::string> header{"Ranks held"};
    for (int c = 0; c < kSpellListSkills; ++c) header.push_back(data.SkillText(kFirstSpellListSkill + c));
    return header;
}

// Each band spans five ranks: band 0 is "0–4" and band 4, the last one, is "20–24".
std::string Band(int band) { return std::to_string(5 * band) + "–" + std::to_string(5 * band + 4); }

// The program's table for a spell-user type and realm.
std::string CostTable(const GuideData& data, int16_t type, int16_t realm) {
    model::Character character;
    character.Profession.Spell_User_Type = type;
    character.Profession.Realm = realm;
    // The type and realm must be set before this call, because the model fills SpellListCosts from
    // them. The loops below then read it as band first, skill second.
    model::FillSpellListCosts(character);
    std::vector<std::vector<std::string>> rows;
    for (int band = 0; band < kBands; ++band) {
        std::vector<std::string> row{Band(band)};
        for (int c = 0; c < kSpellListSkills; ++c)
            row.push_back(character.SpellListCosts[static_cast<size_t>(band)][static_cast<size_t>(c)]);
        rows.push_back(row);
    }
    // One more flag than there are skills, to cover the leading band column.
    return MarkdownTable(SkillHeader(data), rows, std::vector<bool>(kSpellListSkills + 1, true));
}

// Non-spell users pay (band + 1) times the first number of the category's cost.
std::string NonCasterTable(const GuideData& data) {
    std::vector<std::string> header = SkillHeader(data);
    // The rows here are professions instead of rank bands, so the first heading is replaced. Just
    // the first band is tabulated, as the others are multiples of it: a first number of 4 means 4,
    // then 8, then 12.
    header[0] = "Profession (ranks 0–4)";
    std::vector<std::vector<std::string>> rows;
    for (const Row& profession : data.rules["Professions"].rows) {
        // Number gives 0 for an empty cell too, so a profession without a Spell_User_Type is
        // listed here.
        if (GuideData::Number(profession, "Spell_User_Type") != 0) continue;
        const int64_t id = GuideData::Number(profession, "IDProfession");
        std::vector<std::string> row{profession["Name"].text};
        for (const validation::ProfessionCosts& costs : data.values.professions) {
            if (costs.id != id) continue;
            for (int c = 0; c < kSpellListSkills; ++c) {
                const auto category = data.skillCategory.find(kFirstSpellListSkill + c);
                // The lookup takes two steps, skill to category and category to cost. A skill
                // without a category is given the end iterator of the cost map, so the single test
                // below prints a dash for either miss.
                const auto cost =
                    category == data.skillCategory.end() ? costs.cost.end() : costs.cost.find(category->second);
                row.push_back(cost == costs.cost.end() ? "-" : std::to_string(model::RankCostPart(cost->second, 0)));
            }
        }
        rows.push_back(row);
    }
    std::vector<bool> right(header.size(), true);
    right[0] = false;
    return MarkdownTable(header, rows, right);
}

}  // namespace

void AddMagicSections(const GuideData& data, std::map<std::string, std::string>& sections) {
    sections["spell-lists"] = RealmListTable(data);
    sections["base-lists"] = BaseListTable(data);
    std::string costs;
    // The program also holds tables for pure and single-realm spell users of the realm code 3,
    // which those kinds never have (their realm is a single one); these are the tables in use.
    const std::pair<const char*, std::pair<int16_t, int16_t>> tables[] = {
        {"Pure spell users", {3, 1}}, {"Hybrids", {2, 3}}, {"Single-realm spell users", {1, 1}}};
    // Each pair holds the spell user type and then the realm code, in CostTable's argument order.
    // Hybrids are type 2 with code 3, which joins two realms.
    for (const auto& [title, kind] : tables)
        costs += (costs.empty() ? "" : "\n") + std::string("**") + title + "**\n\n" +
                 CostTable(data, kind.first, kind.second);
    costs +=
        "\n**Non-spell users** (ranks 5–9 cost twice this, 10–14 three times, and so on)\n\n" + NonCasterTable(data);
    sections["spell-list-costs"] = costs;
}

}  // namespace varnholt::tools::guide
