#include "db/database.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace varnholt::db {

namespace {

std::string describe(const std::string& operation, const std::string& table, const std::string& message) {
    std::string text = operation;
    if (!table.empty()) text += " (" + table + ")";
    if (!message.empty()) text += ": " + message;
    return text;
}

constexpr int kBusyTimeoutMs = 3000;

}  // namespace

DbError::DbError(std::string operation, std::string table, std::string engineMessage, int code)
    : std::runtime_error(describe(operation, table, engineMessage)),
      operation_(std::move(operation)),
      table_(std::move(table)),
      engineMessage_(std::move(engineMessage)),
      code_(code) {}

Database::Database(const std::string& path, OpenMode mode) : path_(path) {
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
        case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
        case OpenMode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("open database " + path, "", message, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::execScript(const std::string& sql, const std::string& what) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DbError(what, "", message, rc);
    }
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

bool Database::tableExists(const std::string& table) {
    Statement query(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", "sqlite_master");
    query.bind(1, table);
    return query.next();
}

Statement::Statement(Database& db, std::string_view sql, std::string table) : db_(db), table_(std::move(table)) {
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()), 0, &stmt_, &tail);
    if (rc != SQLITE_OK) fail("prepare", rc);
    if (tail) {
        std::string_view rest(tail, static_cast<size_t>(sql.data() + sql.size() - tail));
        if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError("prepare", table_, "a statement must hold exactly one SQL statement");
        }
    }
    const int count = sqlite3_column_count(stmt_);
    columns_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) columns_.emplace_back(sqlite3_column_name(stmt_, i));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::fail(const std::string& operation, int code) const {
    throw DbError(operation, table_, sqlite3_errmsg(db_.handle()), code);
}

Statement& Statement::bind(int position, int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_, position, value);
    if (rc != SQLITE_OK) fail("bind value", rc);
    return *this;
}

Statement& Statement::bind(int position, double value) {
    const int rc = sqlite3_bind_double(stmt_, position, value);
    if (rc != SQLITE_OK) fail("bind value", rc);
    return *this;
}

Statement& Statement::bind(int position, const std::string& value) {
    const int rc = sqlite3_bind_text(stmt_, position, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail("bind value", rc);
    return *this;
}

Statement& Statement::bindNull(int position) {
    const int rc = sqlite3_bind_null(stmt_, position);
    if (rc != SQLITE_OK) fail("bind value", rc);
    return *this;
}

bool Statement::next() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail("read rows", rc);
}

void Statement::run() {
    const int rc = sqlite3_step(stmt_);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) fail("write", rc);
    sqlite3_reset(stmt_);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnIndex(const std::string& column) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (sqlite3_stricmp(columns_[i].c_str(), column.c_str()) == 0) return static_cast<int>(i);
    throw DbError("read column " + column, table_, "no such column");
}

bool Statement::isNull(const std::string& column) const {
    return sqlite3_column_type(stmt_, columnIndex(column)) == SQLITE_NULL;
}

void Statement::requireValue(int index, const std::string& column) const {
    if (sqlite3_column_type(stmt_, index) == SQLITE_NULL)
        throw DbError("read column " + column, table_, "the column is empty");
}

int64_t Statement::getInt64(const std::string& column) const {
    const int index = columnIndex(column);
    requireValue(index, column);
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(stmt_, index);
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(stmt_, index);
            if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
                throw DbError("read column " + column, table_, "the value is not a whole number");
            return static_cast<int64_t>(std::nearbyint(value));
        }
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            const std::string_view view(text ? text : "");
            int64_t value = 0;
            const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
            if (ec != std::errc() || end != view.data() + view.size() || view.empty())
                throw DbError("read column " + column, table_, "\"" + std::string(view) + "\" is not a whole number");
            return value;
        }
    }
}

namespace {
template <typename T>
T checkedNarrow(int64_t value, const std::string& column, const std::string& table) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw DbError("read column " + column, table, "the value " + std::to_string(value) + " is out of range");
    return static_cast<T>(value);
}
}  // namespace

int32_t Statement::getInt32(const std::string& column) const {
    return checkedNarrow<int32_t>(getInt64(column), column, table_);
}

int16_t Statement::getInt16(const std::string& column) const {
    return checkedNarrow<int16_t>(getInt64(column), column, table_);
}

uint8_t Statement::getByte(const std::string& column) const {
    return checkedNarrow<uint8_t>(getInt64(column), column, table_);
}

float Statement::getSingle(const std::string& column) const {
    const int index = columnIndex(column);
    requireValue(index, column);
    if (sqlite3_column_type(stmt_, index) == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const std::string_view view(text ? text : "");
        double value = 0;
        const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
        if (ec != std::errc() || end != view.data() + view.size() || view.empty())
            throw DbError("read column " + column, table_, "\"" + std::string(view) + "\" is not a number");
        return static_cast<float>(value);
    }
    return static_cast<float>(sqlite3_column_double(stmt_, index));
}

bool Statement::getYesNo(const std::string& column) const {
    const int index = columnIndex(column);
    if (sqlite3_column_type(stmt_, index) == SQLITE_NULL) return false;  // empty counts as No
    return getInt64(column) != 0;
}

std::string Statement::getText(const std::string& column) const {
    const int index = columnIndex(column);
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
}

Transaction::Transaction(Database& db) : db_(&db), active_(true) {
    db.execScript("BEGIN IMMEDIATE", "begin transaction");
}

Transaction::Transaction(Transaction&& other) noexcept : db_(other.db_), active_(other.active_) {
    other.active_ = false;
}

Transaction::~Transaction() {
    if (active_) sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_->execScript("COMMIT", "commit transaction");
    active_ = false;
}

}  // namespace varnholt::db
