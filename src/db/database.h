#pragma once
// A small RAII wrapper over the SQLite C API: one connection, prepared statements that bind
// values by position, and a transaction guard. Every engine error becomes a DbError.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace varnholt::db {

// An engine error with what was being done (operation, table), the engine's own words and the
// file it happened to (empty for faults of the data read rather than of the file).
class DbError : public std::runtime_error {
public:
    DbError(std::string operation, std::string table, std::string engineMessage, int code = 0, std::string path = {});
    const std::string& operation() const { return operation_; }
    const std::string& table() const { return table_; }
    const std::string& engineMessage() const { return engineMessage_; }
    int code() const { return code_; }
    const std::string& path() const { return path_; }

private:
    std::string operation_;
    std::string table_;
    std::string engineMessage_;
    int code_;
    std::string path_;
};

enum class OpenMode { ReadWrite, ReadOnly, Create };

// One open database file; closed by the destructor. Not copyable.
class Database {
public:
    explicit Database(const std::string& path, OpenMode mode = OpenMode::ReadWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    const std::string& path() const { return path_; }

    // Runs SQL text without values (schema scripts, pragmas). Several statements allowed.
    void execScript(const std::string& sql, const std::string& what = "run script");
    int64_t lastInsertId() const;
    int changes() const;
    bool tableExists(const std::string& table);
    // Whether the table has the column (letter case aside), from the schema the connection holds,
    // without running a statement.
    bool hasColumn(const std::string& table, const std::string& column) const;
    // Whether a transaction is open (an engine error of some kinds rolls it back by itself).
    bool inTransaction() const;

private:
    sqlite3* db_ = nullptr;
    std::string path_;
};

// One prepared statement; finalised by the destructor. Binds by position (1-based),
// refuses SQL holding more than one statement.
class Statement {
public:
    Statement(Database& db, std::string_view sql, std::string table = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int position, int64_t value);
    Statement& bind(int position, int32_t value) { return bind(position, static_cast<int64_t>(value)); }
    Statement& bind(int position, int16_t value) { return bind(position, static_cast<int64_t>(value)); }
    Statement& bind(int position, uint8_t value) { return bind(position, static_cast<int64_t>(value)); }
    Statement& bind(int position, bool value) { return bind(position, static_cast<int64_t>(value ? 1 : 0)); }
    Statement& bind(int position, double value);
    Statement& bind(int position, float value) { return bind(position, static_cast<double>(value)); }
    Statement& bind(int position, const std::string& value);
    Statement& bind(int position, const char* value) { return bind(position, std::string(value)); }
    Statement& bindNull(int position);

    // Steps to the next row; false at the end of the rows.
    bool next();
    // Runs a statement that returns no rows (update, delete, insert) and resets it for reuse.
    void run();
    // Runs an INSERT and returns the key the database gave the new row.
    int64_t runInsert();
    // Rewinds the statement and clears its bound values.
    void reset();
    // Whether the last next() stopped on a row (columns can be read).
    bool hasRow() const { return hasRow_; }
    // Rows changed by the last run().
    int changes() const;

    // Columns of the current row, by name; a missing column is a DbError naming it. The numeric
    // readers refuse an empty value and a value outside the target type's range; isNull tells.
    bool isNull(const std::string& column) const;
    int32_t getInt32(const std::string& column) const;
    int16_t getInt16(const std::string& column) const;
    uint8_t getByte(const std::string& column) const;
    float getSingle(const std::string& column) const;
    bool getYesNo(const std::string& column) const;
    std::string getText(const std::string& column) const;
    int64_t getInt64(const std::string& column) const;

    // The same by position (0-based), for loops over many rows: resolve columnIndex once per
    // statement. Errors still name the column.
    bool isNull(int index) const;
    int32_t getInt32(int index) const;
    int16_t getInt16(int index) const;
    uint8_t getByte(int index) const;
    float getSingle(int index) const;
    bool getYesNo(int index) const;
    std::string getText(int index) const;
    // The text without a copy; valid until the next step, reset or the statement's end.
    std::string_view getTextView(int index) const;
    int64_t getInt64(int index) const;

    int columnIndex(const std::string& column) const;
    // Whether the statement's rows have this column (a file from an older version may lack one).
    bool hasColumn(const std::string& column) const;
    const std::string& table() const { return table_; }

private:
    [[noreturn]] void fail(const std::string& operation, int code) const;
    int readableIndex(const std::string& column) const;
    void requireRow(int index) const;
    void requireValue(int index) const;
    const std::string& columnName(int index) const { return columns_[static_cast<size_t>(index)]; }

    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string table_;
    std::string verb_;  // what stepping this statement does: "read", "insert into", "update" ...
    std::vector<std::string> columns_;
    std::unordered_map<std::string, int> columnsByName_;  // by the name in lower case
    bool hasRow_ = false;
};

// Write: takes the write lock at once (BEGIN IMMEDIATE), so the reads inside see what the
// writes replace. Read: every read inside sees one state of the file, however other
// connections write meanwhile; they wait for it to end (busy timeout) before they commit.
enum class TransactionKind { Write, Read };

// Begins a transaction; rolls it back in the destructor unless commit() ran. Move-only.
class Transaction {
public:
    explicit Transaction(Database& db, TransactionKind kind = TransactionKind::Write);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database* db_;
    bool active_;
};

}  // namespace varnholt::db
