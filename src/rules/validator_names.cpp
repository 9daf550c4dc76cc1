// Names as players see them: every name the sheet's skill listing prints fits its width, and
// spell lists of different owners share no word, so no two read alike.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "model/browser_logic.h"
#include "model/listing_width.h"
#include "rules/validator_internal.h"

namespace varnholt::rules::validation {

namespace {

constexpr int32_t kLanguageSkill = 68;
constexpr int32_t kFirstSpellListSkill = 186;
constexpr int32_t kLastSpellListSkill = 193;

std::optional<int64_t> Value(const Row& row, const std::string& column) {
    const Cell& cell = row[column];
    return cell.null ? std::nullopt : ParseWhole(cell.text);
}

// The listing prints the display name: Name alone, or Name (Qualifier) for a variant.
std::string PrintedName(const std::string& name, const std::string& qualifier) {
    model::Skill skill;
    skill.Name = name;
    skill.Qualifier = qualifier;
    return model::SkillDisplayName(skill);
}

// Reports a printed name longer than the listing's width on the row that makes it.
void RequireFits(Report& report, const TableRows& table, const Row& row, const std::string& column,
                 const std::string& printed) {
    const int length = model::TextLength(printed);
    if (length > model::kListedNameWidth)
        report.add(table, row, column,
                   "prints as \"" + printed + "\", " + std::to_string(length) +
                       " characters; the sheet's listing prints " + std::to_string(model::kListedNameWidth));
}

// The words of a name that tell it apart, each cut to a rough stem (without a possessive 's, a
// plural s and an -ing) so that "Warding Sigils" and "Sigil Wards" meet; "of" and "the" left out.
std::set<std::string> Words(const std::string& name) {
    const auto cut = [](std::string& word, const std::string& ending, size_t keep) {
        if (word.size() >= ending.size() + keep &&
            word.compare(word.size() - ending.size(), ending.size(), ending) == 0)
            word.resize(word.size() - ending.size());
    };
    std::set<std::string> words;
    std::istringstream in(name);
    std::string word;
    while (in >> word) {
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        cut(word, "'s", 1);
        cut(word, "s", 3);
        cut(word, "ing", 3);
        if (word != "of" && word != "the") words.insert(word);
    }
    return words;
}

void CheckSkillNames(const RulesData& data, const std::map<int64_t, std::string>& names, Report& report) {
    const TableRows& skills = data["Skills"];
    for (const Row& row : skills.rows)
        if (row["Multiple"].text != "1") RequireFits(report, skills, row, "Skill_Name", row["Skill_Name"].text);

    // Variants the rules name: specific-skill texts of types and hobbies ("Any" is the player's).
    const std::pair<const char*, const char*> variantTables[] = {
        {"Skill_Type_Race", "Modifier"}, {"Skill_Type_Profession", "Modifier"}, {"Skill_Hobby_Race", "Qualifier"}};
    for (const auto& [name, column] : variantTables) {
        const TableRows& table = data[name];
        for (const Row& row : table.rows) {
            const Cell& text = row[column];
            const auto skill = Value(row, "IDSkill");
            if (text.null || !IsSpecificSkillText(text.text) || !skill || !names.count(*skill)) continue;
            const std::string variant = SpecificSkillName(text.text);
            if (variant != "Any") RequireFits(report, table, row, column, PrintedName(names.at(*skill), variant));
        }
    }
    const TableRows& languages = data["Language_Race"];
    if (names.count(kLanguageSkill))
        for (const Row& row : languages.rows)
            RequireFits(report, languages, row, "Modifier",
                        PrintedName(names.at(kLanguageSkill), row["Modifier"].text));
}

// A spell list may become a variant of any spell-list skill, so it must fit under the longest.
void CheckSpellListNames(const RulesData& data, const std::map<int64_t, std::string>& names, Report& report) {
    std::string longest;
    for (int32_t id = kFirstSpellListSkill; id <= kLastSpellListSkill; ++id)
        if (const auto found = names.find(id);
            found != names.end() && model::TextLength(found->second) > model::TextLength(longest))
            longest = found->second;
    const TableRows& lists = data["Spell_Lists"];
    std::map<std::string, std::pair<const Row*, std::string>> wordOwners;  // word -> first list, its owner
    for (const Row& row : lists.rows) {
        const std::string& name = row["Name"].text;
        if (!longest.empty()) RequireFits(report, lists, row, "Name", PrintedName(longest, name));
        // The owner: the profession of a base list, else the realm and kind.
        const std::string owner = row["Type"].text.rfind('-', 0) == 0
                                      ? "realm " + row["Realm"].text + " kind " + row["Type"].text
                                      : "profession " + row["Type"].text;
        for (const std::string& word : Words(name)) {
            const auto [at, added] = wordOwners.emplace(word, std::make_pair(&row, owner));
            if (!added && at->second.second != owner)
                report.add(lists, row, "Name",
                           "\"" + name + "\" shares the word \"" + word + "\" with \"" +
                               (*at->second.first)["Name"].text + "\" (" + RowKey(lists, *at->second.first) +
                               "); lists of different owners read apart");
        }
    }
}

}  // namespace

void CheckNames(const RulesData& data, Report& report) {
    std::map<int64_t, std::string> names;
    for (const Row& row : data["Skills"].rows)
        if (const auto id = Value(row, "IDSkill")) names.emplace(*id, row["Skill_Name"].text);
    CheckSkillNames(data, names, report);
    CheckSpellListNames(data, names, report);
}

}  // namespace varnholt::rules::validation
