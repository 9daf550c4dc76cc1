#pragma once
// Reading the rows of one rules query into records, so that a value that cannot be used is
// reported naming its table and row, the same way for every rules reader.

#include <string>
#include <vector>

#include "db/database.h"
#include "db/skill_catalogue.h"

namespace varnholt::db {

// Steps select to its end; readRow(select) makes one record of the current row. A DbError while
// reading a row becomes BadRulesRow(select's table, rowName(select), ...).
template <typename ReadRow, typename RowName>
auto ReadRulesRows(Statement& select, ReadRow readRow, RowName rowName) {
    std::vector<decltype(readRow(select))> rows;
    while (select.next()) {
        try {
            rows.push_back(readRow(select));
        } catch (const DbError& error) {
            throw BadRulesRow(select.table(), rowName(select), error.what());
        }
    }
    return rows;
}

// For rows named by a fixed text (the key the query was bound to).
template <typename ReadRow>
auto ReadRulesRows(Statement& select, ReadRow readRow, const std::string& rowName) {
    return ReadRulesRows(select, readRow, [&](const Statement&) { return rowName; });
}

}  // namespace varnholt::db
