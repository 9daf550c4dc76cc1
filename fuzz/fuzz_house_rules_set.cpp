// The house-rules set reader: any files are read without fault; a set it accepts holds one value
// per column in every row and one per key column in every removal, and reads again the same.
// The input is a list of files, each a byte naming the file (0 the head, 1 the removal list, 2
// and on a rules table, 255 a file of no table) and its text up to the next byte 0x01.
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "db/database.h"
#include "rules/house_rules_set.h"
#include "rules/rules_tables.h"

namespace {

using namespace varnholt;

const rules::RulesSchema& Schema() {
    static const rules::RulesSchema schema = [] {
        std::ifstream in(VARNHOLT_RULES_SCHEMA, std::ios::binary);
        std::ostringstream sql;
        sql << in.rdbuf();
        db::Database database(":memory:", db::OpenMode::Create);
        database.execScript(sql.str());
        return rules::ReadRulesSchema(database);
    }();
    return schema;
}

std::string FileName(uint8_t code) {
    if (code == 0) return rules::kHouseRulesHeadFile;
    if (code == 1) return rules::kHouseRulesRemovalFile;
    const auto& tables = rules::RulesTables();
    if (code == 255) return "Notes.txt";
    return tables[(code - 2) % tables.size()].name + ".txt";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> files;
    size_t at = 0;
    while (at < size) {
        const uint8_t code = data[at++];
        size_t end = at;
        while (end < size && data[end] != 0x01) ++end;
        files[FileName(code)] = std::string(reinterpret_cast<const char*>(data + at), end - at);
        at = end + 1;
    }
    try {
        const rules::HouseRulesSet set = rules::ParseHouseRulesSet(files, Schema());
        if (set.name.empty() || set.version.empty()) __builtin_trap();
        for (const auto& [table, rows] : set.rows)
            for (const rules::HouseRow& row : rows)
                if (row.values.size() != Schema().at(table).size() || row.line < 1) __builtin_trap();
        for (const rules::HouseRemoval& removal : set.removals)
            if (removal.key.size() != rules::FindRulesTable(removal.table)->keyColumns.size()) __builtin_trap();
        const rules::HouseRulesSet again = rules::ParseHouseRulesSet(set.files, Schema());
        if (again.rows.size() != set.rows.size() || again.removals.size() != set.removals.size()) __builtin_trap();
    } catch (const rules::HouseRulesError& error) {
        if (error.problems().empty()) __builtin_trap();
        for (const rules::HouseRulesProblem& problem : error.problems())
            if (problem.problem.empty()) __builtin_trap();
    }
    return 0;
}
