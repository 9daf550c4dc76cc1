/*
 * Brings the character tables of a database up to the columns the model describes, and turns
 * stored values into statement parameters. CompleteStoredTables walks the character table and each
 * stored list, and CompleteTable compares the column names present with those described, adding
 * what is absent and removing nothing. The remaining functions help with writing and reading rows:
 * placeholder lists, binding by stored type, and the error for unreadable text.
 */
#include "db/stored_rows.h"

#include <set>

namespace varnholt::db {

namespace {

// Names come back in lower case because SQLite ignores ASCII case in column names. A table that
// does not exist gives an empty set, not an error.
std::set<std::string> ColumnsOf(Database& database, const std::string& table) {
    Statement columns(database, "SELECT lower(name) AS name FROM pragma_table_info(?)", table);
    columns.bind(1, table);
    std::set<std::string> names;
    while (columns.next()) names.insert(columns.getText("name"));
    return names;
}

// Changes A to Z only, as SQLite's built-in lower() does, so that both sides of the comparison in
// CompleteTable are folded alike.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A child table of an older file that lacks it is created; a table lacking a column gets it.
template <typename Record>
void CompleteTable(Database& database, const model::StoredTable<Record>& table, bool childTable) {
    const std::string name = table.name;
    // Only child tables are created here. If the character table itself is absent, the ALTER TABLE
    // below fails with an error instead.
    if (childTable && !database.tableExists(name)) {
        std::string sql = "CREATE TABLE \"" + name + "\" (IDCharacter INTEGER NOT NULL";
        for (const auto& column : table.columns)
            sql += ", \"" + std::string(column.name) + "\" " + model::StoredColumnDeclaration(column.type);
        database.execScript(sql + ")", "create the table " + name);
        database.execScript("CREATE INDEX IF NOT EXISTS \"" + name + "_IDCharacter\" ON \"" + name + "\" (IDCharacter)",
                            "index the table " + name);
        // A table just created has every described column, so there is nothing left to compare.
        return;
    }
    const std::set<std::string> present = ColumnsOf(database, name);
    for (const auto& column : table.columns) {
        if (present.count(Lower(column.name))) continue;
        database.execScript("ALTER TABLE \"" + name + "\" ADD COLUMN \"" + column.name + "\" " +
                                model::StoredColumnDeclaration(column.type),
                            "add the column " + std::string(column.name) + " to " + name);
    }
}

}  // namespace

// Placeholders(3) gives "?, ?, ?", and 0 gives an empty text.
std::string Placeholders(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

// The column's type decides how the value is bound: whole numbers and codes as integers, the rest
// as text. The switch has no default, so a StoredType without a case here would bind nothing.
void BindStored(Statement& statement, int position, model::StoredType type, const model::StoredValue& value) {
    using model::StoredType;
    switch (type) {
        case StoredType::Int16:
        case StoredType::Int32:
        case StoredType::Byte:
        case StoredType::StatCode:
        case StoredType::YesNo:
            statement.bind(position, model::StoredWhole(value));
            return;
        case StoredType::Text:
            statement.bind(position, model::StoredText(value));
            return;
        case StoredType::OptionalText:
            // An empty optional text is stored as NULL, while a plain Text column keeps the empty
            // text.
            if (model::StoredText(value).empty())
                statement.bindNull(position);
            else
                statement.bind(position, model::StoredText(value));
            return;
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText:
        case StoredType::RankCostText:
            statement.bind(position, model::StoredValueText(value));
            return;
    }
}

// Never returns normally: it throws a DbError that quotes the text, with what completing the
// sentence "is not ...".
void BadStoredText(const std::string& table, const std::string& row, const std::string& column, std::string_view text,
                   const char* what) {
    throw DbError("read stored text", table,
                  "row " + row + ", column " + column + ": \"" + std::string(text) + "\" is not " + what);
}

void CompleteStoredTables(Database& database) {
    CompleteTable(database, model::CharacterTable(), false);
    // An empty character is enough, because the visit is only for the table descriptions and the
    // records passed along are ignored.
    const model::Character none;
    model::VisitStoredLists(none, [&](const auto& table, const auto&) { CompleteTable(database, table, true); });
}

}  // namespace varnholt::db
