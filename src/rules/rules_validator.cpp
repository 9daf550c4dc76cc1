/*
 * Loads the rules tables of a database into memory as text cells and runs a fixed series of checks
 * over them, returning the violations found. ValidateRules fills one RulesData, which the checks
 * only read, and one Report, to which they add in turn; the violations are handed over at the end.
 * Report::number and ParseWhole turn cell text into bounded whole numbers, and RowKey names the
 * offending row from its table's key columns.
 */
#include "rules/rules_validator.h"

#include <charconv>

#include "rules/rules_tables.h"
#include "rules/validator_internal.h"

namespace varnholt::rules {

namespace validation {

namespace {

// Row::operator[] returns a reference, so its answer for an unknown column must outlive the call;
// this one shared cell does.
const Cell kEmptyCell{};

}  // namespace

const Cell& Row::operator[](const std::string& column) const {
    const auto found = cells.find(column);
    return found == cells.end() ? kEmptyCell : found->second;
}

RulesData::RulesData(db::Database& database) {
    for (const RulesTable& rulesTable : RulesTables()) {
        const std::string& name = rulesTable.name;
        // The entry is made before the existence test, so a table the database lacks is still
        // present with its name and keys but no rows, and operator[] finds it.
        TableRows& table = tables_[name];
        table.name = name;
        table.keyColumns = rulesTable.keyColumns;
        if (!database.tableExists(name)) continue;
        std::vector<std::string> columns;
        {
            db::Statement info(database, "SELECT name FROM pragma_table_info(?)", name);
            info.bind(1, name);
            while (info.next()) columns.push_back(info.getText("name"));
        }
        db::Statement select(database, "SELECT * FROM \"" + name + "\" ORDER BY rowid", name);
        while (select.next()) {
            Row row;
            for (const std::string& column : columns) {
                Cell cell;
                cell.null = select.isNull(column);
                if (!cell.null) cell.text = select.getText(column);
                row.cells[column] = std::move(cell);
            }
            table.rows.push_back(std::move(row));
        }
    }
}

// at() throws for a name outside RulesTables() instead of adding an entry.
const TableRows& RulesData::operator[](const std::string& table) const { return tables_.at(table); }

void Report::add(const std::string& table, const std::string& row, const std::string& column,
                 const std::string& problem) {
    violations_.push_back({table, row, column, problem});
}

void Report::add(const TableRows& table, const Row& row, const std::string& column, const std::string& problem) {
    add(table.name, RowKey(table, row), column, problem);
}

std::optional<int64_t> Report::number(const TableRows& table, const Row& row, const std::string& column, int64_t low,
                                      int64_t high, bool required) {
    // An empty cell is reported only when required, yet gives nullopt either way, so a caller must
    // not read nullopt as a reported error.
    const Cell& cell = row[column];
    if (cell.null) {
        if (required) add(table, row, column, "is empty");
        return std::nullopt;
    }
    const std::optional<int64_t> value = ParseWhole(cell.text);
    if (!value) {
        add(table, row, column, "\"" + cell.text + "\" is not a whole number");
        return std::nullopt;
    }
    if (*value < low || *value > high) {
        add(table, row, column,
            std::to_string(*value) + " lies outside " + std::to_string(low) + " to " + std::to_string(high));
        return std::nullopt;
    }
    return value;
}

std::string RowKey(const TableRows& table, const Row& row) {
    std::string key;
    for (const std::string& column : table.keyColumns) {
        if (!key.empty()) key += ", ";
        const Cell& cell = row[column];
        key += column + "=" + (cell.null ? std::string("(empty)") : cell.text);
    }
    return key;
}

std::optional<int64_t> ParseWhole(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // from_chars accepts no leading plus, so it is stepped over: "+5" gives 5.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const char* end = text.data() + text.size();
    int64_t value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character that does not fit, so "12a" fails on stop != end; a
    // number too large for 64 bits fails on ec.
    if (ec != std::errc() || stop != end || begin == end) return std::nullopt;
    return value;
}

}  // namespace validation

std::vector<RulesViolation> ValidateRules(db::Database& database) {
    const validation::RulesData data(database);
    validation::Report report;
    validation::CheckFormats(data, report);
    validation::CheckReferences(data, report);
    validation::CheckFixedIdentifiers(data, report);
    validation::CheckCoverage(data, report);
    validation::CheckNames(data, report);
    validation::CheckSkillTypeLogic(data, report);
    validation::CheckPackageValues(data, report);
    validation::CheckTalentDegrees(data, report);
    return report.take();
}

}  // namespace varnholt::rules
