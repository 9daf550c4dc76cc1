#pragma once
// Shared pieces of the rules validator: the rules rows read once into memory, the report
// that collects violations, and the parsers of the stored text formats.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "rules/rules_validator.h"

namespace varnholt::rules::validation {

// One value as stored; an empty (NULL) value has null set.
struct Cell {
    bool null = true;
    std::string text;
};

struct Row {
    std::map<std::string, Cell> cells;
    const Cell& operator[](const std::string& column) const;
};

struct TableRows {
    std::string name;
    std::vector<std::string> keyColumns;
    std::vector<Row> rows;  // in table order
};

// Every rules table, read in table order (rowid order).
class RulesData {
public:
    explicit RulesData(db::Database& database);
    const TableRows& operator[](const std::string& table) const;

private:
    std::map<std::string, TableRows> tables_;
};

// Collects violations; reads typed values, reporting those that do not parse.
class Report {
public:
    void add(const std::string& table, const std::string& row, const std::string& column, const std::string& problem);
    void add(const TableRows& table, const Row& row, const std::string& column, const std::string& problem);

    // The value as a whole number within [low, high]; an empty, malformed or out-of-range
    // value is reported (when required or present) and gives nullopt.
    std::optional<int64_t> number(const TableRows& table, const Row& row, const std::string& column, int64_t low,
                                  int64_t high, bool required = true);

    std::vector<RulesViolation> take() { return std::move(violations_); }

private:
    std::vector<RulesViolation> violations_;
};

// "IDSkillCat=12, IDProfession=3": the row's key as the table's key columns give it.
std::string RowKey(const TableRows& table, const Row& row);

// Whole number (optional sign, digits only); nullopt otherwise.
std::optional<int64_t> ParseWhole(const std::string& text);

// Stored text formats.
inline constexpr const char* kRaceProgressionMarker = "X:X:X:X:X";
bool IsProgressionText(const std::string& text);  // five numbers joined by ":"
std::optional<std::vector<float>> ProgressionValues(const std::string& text);
bool IsRankCostText(const std::string& text);                 // one to three positive whole numbers joined by "/"
bool IsSpecificSkillText(const std::string& text);            // Sp:"name", name not empty
std::string SpecificSkillName(const std::string& text);       // the name of a specific-skill text
std::optional<int> ChoiceGroupSize(const std::string& text);  // "C" n "F" ...: n >= 1

// Money: "N-" (N whole, "0-" no money), or "10" / "100" followed by "OE" (open-ended rolls).
enum class MoneyKind { None, UpTo, OpenTen, OpenPercent };
std::optional<MoneyKind> ParseMoney(const std::string& text);

// StatGains: "0", or first ":" second with first "RS" or a stat set (1-1023) and second a
// stat set or 0.
struct StatGainsText {
    bool none = false;
    bool realmStats = false;
    int first = 0;
    int second = 0;
};
std::optional<StatGainsText> ParseStatGains(const std::string& text);

// Display name of a category: Group, or Group + " · " + Category when Category is not "-".
std::string CategoryDisplayName(const std::string& group, const std::string& category);
// Case-insensitive (ASCII) comparison of two UTF-8 texts: <0, 0 or >0.
int CompareNoCase(const std::string& a, const std::string& b);

bool IsSingleStatCode(int64_t code);

// The checks, by concern.
void CheckFormats(const RulesData& data, Report& report);
void CheckReferences(const RulesData& data, Report& report);
void CheckFixedIdentifiers(const RulesData& data, Report& report);
void CheckCoverage(const RulesData& data, Report& report);
void CheckNames(const RulesData& data, Report& report);           // printed widths, distinct spell lists
void CheckSkillTypeLogic(const RulesData& data, Report& report);  // conditions, occupations, restrictions
void CheckPackageValues(const RulesData& data, Report& report);   // price band, per-level caps
void CheckTalentDegrees(const RulesData& data, Report& report);   // no degree milder than one below

}  // namespace varnholt::rules::validation
