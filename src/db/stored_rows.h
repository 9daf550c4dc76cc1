#pragma once
// The character tables as model/stored_character defines them: the SQL of their inserts and
// updates, binding a record's columns, reading them back, and creating or completing a table
// of an older file.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "model/progression.h"
#include "model/stored_character.h"

namespace varnholt::db {

// The column names joined by ", ", each quoted ("Group" is an SQL word).
template <typename Record>
std::string StoredColumnList(const model::StoredTable<Record>& table) {
    std::string list;
    for (const auto& column : table.columns) list += (list.empty() ? "\"" : ", \"") + std::string(column.name) + "\"";
    return list;
}

// "?, ?, ?" for count values.
std::string Placeholders(size_t count);

// Binds one value as its column keeps it.
void BindStored(Statement& statement, int position, model::StoredType type, const model::StoredValue& value);

// Binds every column of the record from position first on; returns the next free position.
template <typename Record>
int BindStoredColumns(Statement& statement, int first, const model::StoredTable<Record>& table, const Record& record) {
    int position = first;
    for (const auto& column : table.columns) BindStored(statement, position++, column.type, column.get(record));
    return position;
}

// A stored text the model cannot read, named by table, row and column.
[[noreturn]] void BadStoredText(const std::string& table, const std::string& row, const std::string& column,
                                std::string_view text, const char* what);

// Reads one column of the current row; rowText names the row in an error. Nothing for a race
// progression column holding the marker: the caller takes the race's.
template <typename RowText>
std::optional<model::StoredValue> ReadStored(const Statement& row, int index, model::StoredType type,
                                             const std::string& table, const char* column, RowText rowText) {
    using model::StoredType;
    switch (type) {
        case StoredType::Int16:
        case StoredType::StatCode:
            return int64_t{row.getInt16(index)};
        case StoredType::Int32:
            return int64_t{row.getInt32(index)};
        case StoredType::Byte:
            return int64_t{row.getByte(index)};
        case StoredType::YesNo:
            return int64_t{row.getYesNo(index) ? 1 : 0};
        case StoredType::Text:
        case StoredType::OptionalText:  // NULL reads as ""
            return std::string(row.getTextView(index));
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText: {
            const std::string_view text = row.getTextView(index);
            if (type == StoredType::RaceProgressionText && text == model::kProgressionMarker) return std::nullopt;
            if (const auto values = model::ReadProgressionText(text)) return *values;
            BadStoredText(table, rowText(), column, text, "a progression");
        }
        case StoredType::RankCostText: {
            const std::string_view text = row.getTextView(index);
            if (const auto parts = model::ReadRankCostText(text)) return *parts;
            BadStoredText(table, rowText(), column, text, "a rank cost");
        }
    }
    return std::nullopt;
}

// Where each column of a table is in a statement's rows, found at the first row. A column a later
// version added may be missing (a file not yet upgraded, read-only): -1, the field keeps its default.
template <typename Record>
std::vector<int> StoredColumnIndices(const Statement& rows, const model::StoredTable<Record>& table) {
    std::vector<int> indices;
    for (const auto& column : table.columns)
        indices.push_back(column.fileVersion > 1 && !rows.hasColumn(column.name) ? -1 : rows.columnIndex(column.name));
    return indices;
}

// Creates the character tables an older file lacks and adds the columns its tables lack, each
// with the default its type gives older rows.
void CompleteStoredTables(Database& database);

}  // namespace varnholt::db
