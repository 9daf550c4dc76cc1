#pragma once
// Shared pieces of the guide generator: the rules rows with the lookups every section needs,
// and the Markdown table and list helpers.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/package_value.h"
#include "rules/validator_internal.h"

namespace varnholt::tools {
namespace validation = rules::validation;
}  // namespace varnholt::tools

namespace varnholt::tools::guide {

using validation::Row;
using validation::RulesData;
using validation::TableRows;

// The rules read once, with names by key.
struct GuideData {
    explicit GuideData(const RulesData& rules);

    const RulesData& rules;
    validation::ValueRules values;
    std::map<int64_t, std::string> raceName, professionName, categoryName, skillName;
    std::map<int64_t, int64_t> skillCategory;
    std::map<int64_t, bool> skillMultiple;

    // The value of a column as a whole number (0 when empty or not a number).
    static int64_t Number(const Row& row, const std::string& column);
    // Rows of a table whose column holds key, in table order.
    std::vector<const Row*> RowsWhere(const std::string& table, const std::string& column, int64_t key) const;
    // The name of a skill or a category ("skill 999" for one the rules lack).
    std::string SkillText(int64_t skill) const;
    std::string CategoryText(int64_t category) const;
};

// A Markdown table: a header row, an alignment row (numbers right-aligned) and the rows.
std::string MarkdownTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                          const std::vector<bool>& rightAligned = {});
// "a, b and c".
std::string JoinWords(const std::vector<std::string>& words);
// Numbers with an explicit sign: "+5", "-2", "0".
std::string Signed(int64_t value);
// A progression text shown as its five numbers: "0 · 6 · 4 · 2 · 1".
std::string ProgressionText(const std::string& text);
// "Ag + Co" for a sum of stat codes.
std::string StatSetText(int64_t codes, const std::string& separator = ", ");
// Realm code as words: "Essence and Channelling"; 0 "chosen by the player".
std::string RealmText(int64_t realmCode);
// Spell_User_Type as words.
std::string SpellUserKind(int64_t type);
// The variant name of a specific-skill text (Sp:"name").
std::string VariantName(const std::string& modifier);
// One decimal place: "12.5".
std::string OneDecimal(double value);

// The sections, by concern.
void AddStatSections(std::map<std::string, std::string>& sections);
void AddPeopleSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddProfessionSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddSkillSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddMagicSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddPackageSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddBackgroundSections(const GuideData& data, std::map<std::string, std::string>& sections);
void AddStatementSections(const GuideData& data, std::map<std::string, std::string>& sections);

}  // namespace varnholt::tools::guide
