// The guide generator's lookups and its Markdown helpers.
#include <cstdio>

#include "guide_internal.h"
#include "model/character.h"
#include "model/progression.h"

namespace varnholt::tools::guide {

namespace {

// Provides the lookups and text helpers that the section builders share. The GuideData constructor
// fills its maps once from the rules tables; in NamesBy a repeated key keeps the name of the last
// row. GuideData holds a reference to the rules, not a copy, so the rules must outlive it. Number
// is the common reader for keys and filters, and the functions after the GuideData methods turn
// codes, numbers and tables into text without changing any state.
std::map<int64_t, std::string> NamesBy(const TableRows& table, const std::string& key, const std::string& name) {
    std::map<int64_t, std::string> names;
    for (const Row& row : table.rows) names[GuideData::Number(row, key)] = row[name].text;
    return names;
}

// Pipes would split a Markdown cell.
std::string Cell(const std::string& text) {
    std::string cell;
    for (const char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

}  // namespace

GuideData::GuideData(const RulesData& rules_) : rules(rules_), values(validation::ReadValueRules(rules_)) {
    raceName = NamesBy(rules["Races"], "IDRace", "Name");
    professionName = NamesBy(rules["Professions"], "IDProfession", "Name");
    skillName = NamesBy(rules["Skills"], "IDSkill", "Skill_Name");
    // Category names are stored in two parts, so NamesBy cannot read them and CategoryDisplayName
    // builds the name from both.
    for (const Row& row : rules["Skill_Categories"].rows)
        categoryName[Number(row, "IDSkillCat")] =
            validation::CategoryDisplayName(row["Skill_Cat_Name_A"].text, row["Skill_Cat_Name_B"].text);
    for (const Row& row : rules["Skills"].rows) {
        skillCategory[Number(row, "IDSkill")] = Number(row, "Skill_Category");
        // The flag is compared as text: "1" is true, and anything else, including an empty cell,
        // is false.
        skillMultiple[Number(row, "IDSkill")] = row["Multiple"].text == "1";
    }
}

int64_t GuideData::Number(const Row& row, const std::string& column) {
    const validation::Cell& cell = row[column];
    // Null is tested before parsing, and text that does not parse also ends as 0, so callers
    // cannot tell either case from a stored 0.
    if (cell.null) return 0;
    return validation::ParseWhole(cell.text).value_or(0);
}

// A key of 0 also finds rows whose cell is empty or not a number, because Number reads those as 0.
// The result points at the rules' own rows and must not be used after they are gone.
std::vector<const Row*> GuideData::RowsWhere(const std::string& table, const std::string& column, int64_t key) const {
    std::vector<const Row*> found;
    for (const Row& row : rules[table].rows)
        if (Number(row, column) == key) found.push_back(&row);
    return found;
}

std::string GuideData::SkillText(int64_t skill) const {
    const auto found = skillName.find(skill);
    return found == skillName.end() ? "skill " + std::to_string(skill) : found->second;
}

std::string GuideData::CategoryText(int64_t category) const {
    const auto found = categoryName.find(category);
    return found == categoryName.end() ? "category " + std::to_string(category) : found->second;
}

// Callers must give each row as many cells as the header, since the lengths are not compared.
// Header and body cells both go through Cell, so a pipe in a name does not start a new column.
std::string MarkdownTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                          const std::vector<bool>& rightAligned) {
    std::string text = "|";
    for (const std::string& cell : header) text += " " + Cell(cell) + " |";
    text += "\n|";
    // Columns beyond the end of rightAligned get the plain marker, so the default empty vector is
    // valid. For two columns, {true, false} gives "|---:|---|".
    for (size_t i = 0; i < header.size(); ++i) text += i < rightAligned.size() && rightAligned[i] ? "---:|" : "---|";
    text += "\n";
    for (const std::vector<std::string>& row : rows) {
        text += "|";
        for (const std::string& cell : row) text += " " + Cell(cell) + " |";
        text += "\n";
    }
    return text;
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        // The last word is joined by "and" and earlier ones by commas: two words give "a and b". A
        // single word stands alone, and an empty list gives empty text.
        if (i > 0) text += i + 1 == words.size() ? " and " : ", ";
        text += words[i];
    }
    return text;
}

std::string Signed(int64_t value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

std::string ProgressionText(const std::string& text) {
    // Text that is not a progression is shown as stored, so the parser below gets only text that
    // passed this test.
    if (!model::IsProgressionText(text)) return text;
    std::string shown;
    for (const float value : model::ParseProgression(text)) {
        char number[16];
        // %g drops trailing zeros, so 6.0 shows as "6" and 1.5 as "1.5". At six significant
        // digits, a float fits in the 16 characters.
        std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
        shown += (shown.empty() ? "" : " · ") + std::string(number);
    }
    return shown;
}

std::string StatSetText(int64_t codes, const std::string& separator) {
    static const char* abbreviations[] = {"Ag", "Co", "Me", "Re", "SD", "Em", "In", "Pr", "Qu", "St"};
    std::string text;
    // Bit i stands for abbreviations[i], so the array must keep the model's stat order. Code 5 has
    // bits 0 and 2 set and gives "Ag, Me" with the default separator; code 0 gives empty text.
    for (int i = 0; i < model::kStatCount; ++i)
        if (codes & (int64_t{1} << i)) text += (text.empty() ? "" : separator) + abbreviations[i];
    return text;
}

// The codes are bit sums of 1 Mentalism, 2 Essence, 4 Channelling and 8 Arcane, so 6 is Essence
// plus Channelling. A sum without a case, such as 7, is shown as "realm 7".
std::string RealmText(int64_t realmCode) {
    switch (realmCode) {
        case 0:
            return "chosen by the player";
        case 1:
            return "Mentalism";
        case 2:
            return "Essence";
        case 3:
            return "Mentalism and Essence";
        case 4:
            return "Channelling";
        case 5:
            return "Mentalism and Channelling";
        case 6:
            return "Essence and Channelling";
        case 8:
            return "Arcane";
        default:
            return "realm " + std::to_string(realmCode);
    }
}

std::string SpellUserKind(int64_t type) {
    switch (type) {
        case 0:
            return "no spells";
        case 1:
            return "single-realm spell user";
        case 2:
            return "hybrid";
        case 3:
            return "pure spell user";
        default:
            return "type " + std::to_string(type);
    }
}

std::string VariantName(const std::string& modifier) { return validation::SpecificSkillName(modifier); }

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace varnholt::tools::guide
