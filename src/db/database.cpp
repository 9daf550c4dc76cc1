/*
 * Opens SQLite connections, prepares and steps statements on them, converts column values with
 * range checks and guards transactions. A Statement is prepared in its constructor, bound by
 * position and then stepped with next or run; its column readers work only while hasRow_ says the
 * last step stopped on a row. Readers by name resolve an index and pass it to the readers by
 * position, and the narrower integer types go through getInt64. Failures leave as DbError.
 * Statements and transactions refer to their Database, which must outlive them.
 */
#include "db/database.h"

#include <sqlite3.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "db/database_file_kind.h"
#include "model/shown_text.h"

namespace varnholt::db {

namespace {

// One line, control characters escaped: a name holding a NUL would otherwise end what() there.
std::string describe(const std::string& operation, const std::string& table, const std::string& message) {
    // Empty parts are left out. With all three the text reads like "read column Name (table
    // Characters): the column is empty".
    std::string text = operation;
    if (!table.empty()) text += " (table " + table + ")";
    if (!message.empty()) text += ": " + message;
    return model::EscapedText(text);
}

// How long an engine call may keep retrying while another connection holds a lock, before it fails
// with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 3000;

// What running a statement does, from its first keyword, so an error can say so.
std::string verbOf(std::string_view sql) {
    // Skips blanks and opening parentheses, then takes letters up to the first other character:
    // "INSERT INTO Characters ..." gives INSERT and so "insert into".
    const size_t start = sql.find_first_not_of(" \t\r\n(");
    if (start == std::string_view::npos) return "run statement";
    size_t end = start;
    while (end < sql.size() && std::isalpha(static_cast<unsigned char>(sql[end]))) ++end;
    std::string word(sql.substr(start, end - start));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word == "SELECT" || word == "WITH" || word == "PRAGMA") return "read";
    if (word == "INSERT" || word == "REPLACE") return "insert into";
    if (word == "UPDATE") return "update";
    if (word == "DELETE") return "delete from";
    return "run statement";
}

// Folds ASCII letters only, whatever the locale, as SQLite does for column names. The keys of
// columnsByName_ and the names looked up in it must both pass through here, or lookups miss.
std::string FoldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The base class is initialised before the members, so describe reads the three strings before
// they are moved from.
DbError::DbError(std::string operation, std::string table, std::string engineMessage, int code, std::string path)
    : std::runtime_error(describe(operation, table, engineMessage)),
      operation_(std::move(operation)),
      table_(std::move(table)),
      engineMessage_(std::move(engineMessage)),
      code_(code),
      path_(std::move(path)) {}

// A constructor that throws gets no destructor call, so each failure after the open closes the
// handle itself.
Database::Database(const std::string& path, OpenMode mode) : path_(path) {
    // Refused before the engine opens it: opening a named pipe would wait for ever.
    if (!IsEngineName(path))
        if (const std::string kind = SpecialFileKind(path); !kind.empty())
            throw DbError("open database " + path, "", "the path names " + kind + ", not a database file", 0, path);
    // URI names ("file:...?vfs=...") let tests open a file through a fault-injecting VFS; a
    // plain path, which never starts with "file:", opens as before.
    int flags = SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_URI;
    switch (mode) {
        // NOLINTNEXTLINE(bugprone-branch-clone): read-only opens for writing on purpose, as said below.
        case OpenMode::ReadOnly:
            // Opened for writing where the file allows it, but refusing every write (query_only
            // below): a journal left by a save cut off by a failing disk or a crash is then rolled
            // back by the first reader, where a truly read-only opening would refuse to read.
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::ReadWrite:
            // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty
            // database.
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
    }
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // It is null only when SQLite could not allocate one, and then the text comes from the
        // code alone.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("open database " + path, "", message, rc, path);
    }
    // From here on, codes carry the detailed cause in their upper bits; whoever compares
    // DbError::code() with a primary code must mask the low byte first.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (mode == OpenMode::ReadOnly &&
        sqlite3_exec(db_, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("open database " + path + " for reading", "", message, code, path);
    }
}

// The v2 form accepts a connection that still has unfinalised statements and frees it once the
// last of them is gone.
Database::~Database() { sqlite3_close_v2(db_); }

// Stops at the first statement that fails. Those before it keep their effect unless the caller
// holds a transaction that is rolled back.
void Database::execScript(const std::string& sql, const std::string& what) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied into the string before being freed.
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DbError(what, "", message, rc, path_);
    }
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

// Counts the rows of the latest completed INSERT, UPDATE or DELETE on this connection; a SELECT in
// between does not alter it.
int Database::changes() const { return sqlite3_changes(db_); }

// SQLite switches autocommit off from BEGIN until COMMIT or ROLLBACK, so 0 means a transaction is
// open.
bool Database::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool Database::hasColumn(const std::string& table, const std::string& column) const {
    // Looks in the main database only. A missing table gives false just as a missing column does.
    return sqlite3_table_column_metadata(db_, "main", table.c_str(), column.c_str(), nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

bool Database::tableExists(const std::string& table) {
    // Views and indexes are listed in sqlite_master too, so the type is part of the condition.
    Statement query(*this, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                    "sqlite_master");
    query.bind(1, table);
    return query.next();
}

Statement::Statement(Database& db, std::string_view sql, std::string table)
    : db_(db), table_(std::move(table)), verb_(verbOf(sql)) {
    const char* tail = nullptr;
    // The length is passed along, so the view need not end in a NUL.
    const int rc = sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()), 0, &stmt_, &tail);
    if (rc != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db.handle());
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError("prepare to " + verb_, table_, message, rc, db_.path());
    }
    // Blank text or a lone comment prepares without error but leaves no statement.
    if (!stmt_) throw DbError("prepare", table_, "the SQL text holds no statement");
    if (tail) {
        // What follows the first statement may be only blanks and semicolons: "SELECT 1; " passes,
        // while "SELECT 1; SELECT 2" leaves " SELECT 2" and is refused. SQLite would otherwise
        // ignore the second one silently.
        std::string_view rest(tail, static_cast<size_t>(sql.data() + sql.size() - tail));
        if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw DbError("prepare", table_, "a statement must hold exactly one SQL statement");
        }
    }
    // A statement that returns no rows, such as an UPDATE, has no columns, and both name tables
    // stay empty.
    const int count = sqlite3_column_count(stmt_);
    columns_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        columns_.emplace_back(sqlite3_column_name(stmt_, i));
        columnsByName_.emplace(FoldCase(columns_.back()), i);  // the first of equal names wins
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Must directly follow the failed call, because sqlite3_errmsg describes the connection's latest
// one.
void Statement::fail(const std::string& operation, int code) const {
    throw DbError(operation, table_, sqlite3_errmsg(db_.handle()), code, db_.path());
}

// SQLite refuses to bind while a statement is in the middle of its rows. After next() stopped on a
// row, call reset() before binding again; run() has already rewound the statement.
Statement& Statement::bind(int position, int64_t value) {
    const int rc = sqlite3_bind_int64(stmt_, position, value);
    if (rc != SQLITE_OK) fail("bind value " + std::to_string(position), rc);
    return *this;
}

Statement& Statement::bind(int position, double value) {
    const int rc = sqlite3_bind_double(stmt_, position, value);
    if (rc != SQLITE_OK) fail("bind value " + std::to_string(position), rc);
    return *this;
}

Statement& Statement::bind(int position, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be passed.
    // The explicit length keeps any NUL inside the value.
    const int rc = sqlite3_bind_text(stmt_, position, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail("bind value " + std::to_string(position), rc);
    return *this;
}

Statement& Statement::bindNull(int position) {
    const int rc = sqlite3_bind_null(stmt_, position);
    if (rc != SQLITE_OK) fail("bind value " + std::to_string(position), rc);
    return *this;
}

bool Statement::next() {
    const int rc = sqlite3_step(stmt_);
    hasRow_ = rc == SQLITE_ROW;
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return hasRow_;
    // The message is copied before the reset, which is another engine call and may replace it.
    const std::string message = sqlite3_errmsg(db_.handle());
    sqlite3_reset(stmt_);
    throw DbError(verb_, table_, message, rc, db_.path());
}

void Statement::run() {
    hasRow_ = false;
    const int rc = sqlite3_step(stmt_);
    // A row is accepted as well, but only one step is taken and the reset drops it.
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        const std::string message = sqlite3_errmsg(db_.handle());
        sqlite3_reset(stmt_);
        throw DbError(verb_, table_, message, rc, db_.path());
    }
    // Rewinding keeps the bound values, so a loop need only bind those that change.
    sqlite3_reset(stmt_);
}

int64_t Statement::runInsert() {
    run();
    // The key belongs to the connection's latest insert, so it is read before anything else can
    // insert.
    return db_.lastInsertId();
}

// The count is the connection's, not this statement's: read it before another statement writes. An
// UPDATE that matched no row gives 0.
int Statement::changes() const { return db_.changes(); }

void Statement::reset() {
    hasRow_ = false;
    sqlite3_reset(stmt_);
    // Parameters are NULL after this until bound again, unlike after run(), which keeps them.
    sqlite3_clear_bindings(stmt_);
}

// Needs no current row, so a loop can resolve its positions before the first next().
int Statement::columnIndex(const std::string& column) const {
    // Looked up by the name folded to lower case: rows read by name ask for every column of
    // every row, so this stays a hash lookup rather than a walk over the names.
    const auto found = columnsByName_.find(FoldCase(column));
    if (found != columnsByName_.end()) return found->second;
    throw DbError("read column " + column, table_, "no such column: " + column, 0, db_.path());
}

bool Statement::hasColumn(const std::string& column) const {
    for (const std::string& name : columns_)
        if (equalsNoCase(name, column)) return true;
    return false;
}

int Statement::readableIndex(const std::string& column) const {
    // The name is resolved first, so a misspelt column is reported as such even when there is no
    // row.
    const int index = columnIndex(column);
    requireRow(index);
    return index;
}

void Statement::requireRow(int index) const {
    // The bounds come first because columnName indexes without a check, and the message below uses
    // it.
    if (index < 0 || index >= static_cast<int>(columns_.size()))
        throw DbError("read column " + std::to_string(index), table_, "no such column position");
    // Reading a column without a current row is undefined in SQLite, so it is stopped here.
    if (!hasRow_) throw DbError("read column " + columnName(index), table_, "there is no current row");
}

// Expects requireRow to have passed for the same index.
void Statement::requireValue(int index) const {
    if (sqlite3_column_type(stmt_, index) == SQLITE_NULL)
        throw DbError("read column " + columnName(index), table_, "the column is empty");
}

bool Statement::isNull(const std::string& column) const { return isNull(readableIndex(column)); }
int32_t Statement::getInt32(const std::string& column) const { return getInt32(readableIndex(column)); }
int16_t Statement::getInt16(const std::string& column) const { return getInt16(readableIndex(column)); }
uint8_t Statement::getByte(const std::string& column) const { return getByte(readableIndex(column)); }
float Statement::getSingle(const std::string& column) const { return getSingle(readableIndex(column)); }
bool Statement::getYesNo(const std::string& column) const { return getYesNo(readableIndex(column)); }
std::string Statement::getText(const std::string& column) const { return getText(readableIndex(column)); }
int64_t Statement::getInt64(const std::string& column) const { return getInt64(readableIndex(column)); }

bool Statement::isNull(int index) const {
    requireRow(index);
    return sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

// Decides by the type stored in this row, since a SQLite column may hold different types from row
// to row. Whole numbers pass through, fractions are rounded, text must be a whole number, and null
// is an error.
int64_t Statement::getInt64(int index) const {
    requireRow(index);
    const std::string& column = columnName(index);
    // The type asked once: every engine call takes the connection's lock.
    switch (sqlite3_column_type(stmt_, index)) {
        case SQLITE_NULL:
            throw DbError("read column " + column, table_, "the column is empty");
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt_, index);
        case SQLITE_FLOAT: {
            // A fraction goes to the nearest whole number, ties to even (the default rounding mode).
            const double value = sqlite3_column_double(stmt_, index);
            // The limit lies a little under the int64_t maximum of about 9.22e18, so the cast
            // below cannot overflow.
            if (!std::isfinite(value) || std::fabs(value) > 9.0e18)
                throw DbError("read column " + column, table_, "the value is out of range");
            // So 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3.
            return static_cast<int64_t>(std::nearbyint(value));
        }
        default: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            const std::string_view view(text ? text : "");
            int64_t value = 0;
            // The whole text must be the number: "12" gives 12, while "12a", " 12", "12.0" and
            // empty text are refused.
            const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
            if (ec == std::errc::result_out_of_range)
                throw DbError("read column " + column, table_, "the value " + std::string(view) + " is out of range");
            if (ec != std::errc() || end != view.data() + view.size() || view.empty())
                throw DbError("read column " + column, table_, "\"" + std::string(view) + "\" is not a whole number");
            return value;
        }
    }
}

namespace {
template <typename T>
T checkedNarrow(int64_t value, const std::string& column, const std::string& table) {
    // Compared at 64 bits before the cast, which would otherwise wrap: for uint8_t 255 passes,
    // while 256 and -1 are refused.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw DbError("read column " + column, table, "the value " + std::to_string(value) + " is out of range");
    return static_cast<T>(value);
}
}  // namespace

int32_t Statement::getInt32(int index) const {
    return checkedNarrow<int32_t>(getInt64(index), columnName(index), table_);
}

int16_t Statement::getInt16(int index) const {
    return checkedNarrow<int16_t>(getInt64(index), columnName(index), table_);
}

uint8_t Statement::getByte(int index) const {
    return checkedNarrow<uint8_t>(getInt64(index), columnName(index), table_);
}

float Statement::getSingle(int index) const {
    requireRow(index);
    requireValue(index);
    const std::string& column = columnName(index);
    double value = 0;
    // Text is parsed here because SQLite's own conversion would turn "abc" into 0 and "1.5x" into
    // 1.5 without an error.
    if (sqlite3_column_type(stmt_, index) == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        const std::string_view view(text ? text : "");
        const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
        if (ec != std::errc() || end != view.data() + view.size() || view.empty())
            throw DbError("read column " + column, table_, "\"" + std::string(view) + "\" is not a number");
    } else {
        value = sqlite3_column_double(stmt_, index);
    }
    // from_chars also accepts "inf" and "nan", which are refused here, as is a double too large
    // for a float.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw DbError("read column " + column, table_, "the value is out of range");
    return static_cast<float>(value);
}

bool Statement::getYesNo(int index) const {
    requireRow(index);
    if (sqlite3_column_type(stmt_, index) == SQLITE_NULL) return false;  // empty counts as No
    if (sqlite3_column_type(stmt_, index) == SQLITE_TEXT) {
        const std::string_view text = getTextView(index);
        if (equalsNoCase(text, "Yes") || equalsNoCase(text, "True")) return true;
        if (equalsNoCase(text, "No") || equalsNoCase(text, "False")) return false;
    }
    // Takes numbers and all remaining text: "1" and -1 are Yes, 0 is No, 0.4 rounds to 0 and so is
    // No, and a word such as "maybe" is a DbError.
    return getInt64(index) != 0;
}

std::string Statement::getText(int index) const { return std::string(getTextView(index)); }

std::string_view Statement::getTextView(int index) const {
    requireRow(index);
    // The text is fetched before its size, because fetching may convert the value (a number
    // becomes text) and the size must be that of the converted form.
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    // Null reads as empty text, not as an error; isNull tells the two apart.
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, index))};
}

// If BEGIN fails, as it does inside an open transaction, the constructor throws and no destructor
// runs, so the outer transaction is not rolled back. A plain BEGIN takes no lock yet: the state a
// Read transaction sees is fixed by its first read.
Transaction::Transaction(Database& db, TransactionKind kind) : db_(&db), active_(true) {
    if (kind == TransactionKind::Write)
        db.execScript("BEGIN IMMEDIATE", "begin transaction");
    else
        db.execScript("BEGIN", "begin reading");
}

Transaction::Transaction(Transaction&& other) noexcept : db_(other.db_), active_(other.active_) {
    // Only one of the two objects may end the transaction, so the source gives up its claim.
    other.active_ = false;
}

Transaction::~Transaction() {
    // The result is ignored because a destructor should not throw, and SQLite may already have
    // rolled back after an error, in which case this ROLLBACK merely fails.
    if (active_) sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_->execScript("COMMIT", "commit transaction");
    // Reached only when COMMIT succeeded. If it throws, for instance because readers outlast the
    // busy timeout, active_ stays true and the destructor rolls back.
    active_ = false;
}

}  // namespace varnholt::db
