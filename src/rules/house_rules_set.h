#pragma once
// A game master's house rules: a folder of text tables in the format of data/rules/tables,
// holding only the rows added or changed, a removal list and the set's name and version.
// Read and checked here; merged with the shipped rules and applied by house_rules.h.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/rules_tables.h"

namespace varnholt::rules {

// The file that names the set (columns Name and Version, one row), and the removal list
// (columns Table and Row; Row as the problems name a row: "IDSkillCat=12, IDProfession=3").
inline constexpr const char* kHouseRulesHeadFile = "House_Rules.txt";
inline constexpr const char* kHouseRulesRemovalFile = "Removed.txt";
// The largest file a set may hold.
inline constexpr std::uintmax_t kHouseRulesFileLimit = std::uintmax_t{4} * 1024 * 1024;

// One problem of a set, placed in its file: the line (0 for the file as a whole) and the
// column's name (empty when no column is concerned). file is empty for a problem that no
// file holds (a saved character that needs a row, say).
struct HouseRulesProblem {
    std::string file;
    int line = 0;
    std::string column;
    std::string problem;
    std::string text() const;
};

// A set refused, with every problem found.
class HouseRulesError : public std::runtime_error {
public:
    explicit HouseRulesError(std::vector<HouseRulesProblem> problems);
    const std::vector<HouseRulesProblem>& problems() const { return problems_; }

private:
    std::vector<HouseRulesProblem> problems_;
};

// A value as the builder would store it by its column's declared type.
struct HouseValue {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
};

// A row of a set's table: its line and one value per column of the table, in table order.
struct HouseRow {
    int line = 0;
    std::vector<HouseValue> values;
};

struct HouseRemoval {
    std::string table;
    int line = 0;
    std::vector<HouseValue> key;  // one value per key column of the table
};

struct HouseRulesSet {
    std::string name;
    std::string version;
    std::map<std::string, std::vector<HouseRow>> rows;  // by table; each table's file is <table>.txt
    std::vector<HouseRemoval> removals;
    std::map<std::string, std::string> files;  // every file of the set as read, by name
};

// Reads the set from files (name -> content) against the rules tables of schema. Throws
// HouseRulesError naming every problem: a file that is no rules table, a file too large or not
// UTF-8, a header that is not the table's columns, a value its column cannot hold, a row whose
// key repeats another's, a removal that names no row, a missing or malformed head.
HouseRulesSet ParseHouseRulesSet(const std::map<std::string, std::string>& files, const RulesSchema& schema);

// Reads every file of the folder and parses them. Throws HouseRulesError (a folder that is
// missing or holds something other than files among them).
HouseRulesSet ReadHouseRulesSet(const std::string& folder, const RulesSchema& schema);

}  // namespace varnholt::rules
