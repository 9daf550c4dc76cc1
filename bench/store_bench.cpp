// Saving a full character as the character window's Save does, against the plain SQLite C API
// doing the same writes, interleaved round by round, on a copy of a file of 1,000 real saved
// characters (VARNHOLT_BENCH_DIR, made when missing):
// - the product rewrites a character of 291 skill rows through the campaign's connection;
// - the baseline, over a connection of its own kept open, rewrites another character of the same
//   rows with that character's own values: BEGIN IMMEDIATE, the stored revision and the name
//   looked up, the Characters row updated, every child table's rows deleted and inserted again
//   with statements prepared once per save, COMMIT.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "db/character_store.h"
#include "model/character.h"
#include "model/name_rules.h"
#include "model/stored_character.h"
#include "session/campaign.h"
#include "support/bench_fixture.h"
#include "support/interleaved_rounds.h"
#include "support/test_database.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Chooses the SQLite bind call from the column's stored type: text and the encoded text types go
// in as text, and what the switch does not name goes in as a whole number. position counts from 1,
// as SQLite's parameters do.
void BindRaw(sqlite3_stmt* statement, int position, model::StoredType type, const model::StoredValue& value) {
    using model::StoredType;
    switch (type) {
        case StoredType::Text:
        // An empty string becomes NULL here but stays an empty string in a Text column, so the two
        // types cannot share one bind call.
        case StoredType::OptionalText: {
            const std::string& text = model::StoredText(value);
            if (type == StoredType::OptionalText && text.empty())
                sqlite3_bind_null(statement, position);
            else
                sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return;
        }
        case StoredType::ProgressionText:
        case StoredType::RaceProgressionText:
        case StoredType::RankCostText: {
            // This string is a local that dies on return, so SQLITE_TRANSIENT is needed to make
            // SQLite take its own copy before the insert or update steps.
            const std::string text = model::StoredValueText(value);
            sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return;
        }
        default:
            sqlite3_bind_int64(statement, position, model::StoredWhole(value));
    }
}

// Joins the quoted column names in table order, so columns A and B give "A", "B". RawRewriteRows
// binds its values in this same order.
template <typename Record>
std::string ColumnList(const model::StoredTable<Record>& table) {
    std::string list;
    for (const auto& column : table.columns) list += std::string(list.empty() ? "" : ", ") + "\"" + column.name + "\"";
    return list;
}

// Placeholders(3) gives "?, ?, ?", and a count of 0 gives an empty string.
std::string Placeholders(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

// Replaces the rows one character has in a child table by deleting them and inserting the records
// again. It opens no transaction itself but runs inside the one RawSave began. With no records,
// the character is left with no rows in that table.
template <typename Record>
void RawRewriteRows(sqlite3* db, const model::StoredTable<Record>& table, const std::vector<Record>& records,
                    int64_t key) {
    sqlite3_stmt* clear = nullptr;
    sqlite3_prepare_v2(db, ("DELETE FROM \"" + std::string(table.name) + "\" WHERE IDCharacter = ?").c_str(), -1,
                       &clear, nullptr);
    sqlite3_bind_int64(clear, 1, key);
    sqlite3_step(clear);
    sqlite3_finalize(clear);
    sqlite3_stmt* insert = nullptr;
    // The extra placeholder is for IDCharacter, which the table's own column list does not supply:
    // 5 columns need 6 placeholders.
    const std::string sql = "INSERT INTO \"" + std::string(table.name) + "\" (IDCharacter, " + ColumnList(table) +
                            ") VALUES (" + Placeholders(table.columns.size() + 1) + ")";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    for (const Record& record : records) {
        sqlite3_bind_int64(insert, 1, key);
        // Parameter 1 holds the key, so column 0 binds to parameter 2, column 1 to parameter 3,
        // and so on.
        for (size_t i = 0; i < table.columns.size(); ++i)
            BindRaw(insert, static_cast<int>(i + 2), table.columns[i].type, table.columns[i].get(record));
        sqlite3_step(insert);
        // A stepped statement must be reset before new values can be bound, and this is what lets
        // one prepared insert serve every record.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// The writes of a save of character (row key), through the C API alone.
void RawSave(sqlite3* db, const model::Character& character, int64_t key) {
    // Takes the write lock before the revision is read, so no other connection can change the row
    // between that read and the update.
    Exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* find = nullptr;
    sqlite3_prepare_v2(db, "SELECT Revision, Name FROM Characters WHERE IDCharacter = ?", -1, &find, nullptr);
    sqlite3_bind_int64(find, 1, key);
    sqlite3_step(find);
    // Copied out before the finalize, after which the statement's columns can no longer be read.
    const int64_t revision = sqlite3_column_int64(find, 0);
    sqlite3_finalize(find);
    const std::string nameKey = model::NameKey(character.Name);
    sqlite3_stmt* taken = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM Characters WHERE NameKey = ? AND IDCharacter <> ?", -1, &taken, nullptr);
    sqlite3_bind_text(taken, 1, nameKey.data(), static_cast<int>(nameKey.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(taken, 2, key);
    sqlite3_step(taken);
    sqlite3_finalize(taken);

    const model::StoredTable<model::Character>& table = model::CharacterTable();
    std::string sql = "UPDATE Characters SET ";
    // Every column leaves a trailing comma, which is valid because Revision always follows.
    for (const auto& column : table.columns) sql += std::string("\"") + column.name + "\" = ?, ";
    sql += "Revision = ?, NameKey = ? WHERE IDCharacter = ?";
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &update, nullptr);
    // Runs on through all the binds, whose order must match the SQL text: with 3 columns, the
    // values take 1 to 3, the revision 4, the name key 5 and the IDCharacter 6.
    int position = 1;
    for (const auto& column : table.columns) BindRaw(update, position++, column.type, column.get(character));
    sqlite3_bind_int64(update, position++, revision + 1);
    sqlite3_bind_text(update, position++, nameKey.data(), static_cast<int>(nameKey.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, position, key);
    sqlite3_step(update);
    sqlite3_finalize(update);
    // The lambda is generic because each child table has its own record type, and each call
    // instantiates RawRewriteRows for that type.
    model::VisitStoredLists(character,
                            [&](const auto& child, const auto& records) { RawRewriteRows(db, child, records, key); });
    Exec(db, "COMMIT");
}

void BM_SaveCharacter(benchmark::State& state) {
    const std::string source = bench::CharacterFileIn(bench::BenchDir(), 1000);
    // The process id in the name keeps two runs at the same time from writing to one copy.
    const std::string path = (fs::path(bench::BenchDir()) / ("store-" + std::to_string(::getpid()) + ".mdb")).string();
    fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    testing::SetDatabasePath(path);
    const int32_t saved = bench::LargestCharacter(path);
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // Both connections write to this file, so a lock held by the other is waited for, up to 3
    // seconds, instead of failing at once.
    sqlite3_busy_timeout(raw, 3000);
    // Another character copied from the same one: the same rows, for the baseline to rewrite.
    sqlite3_stmt* copy = nullptr;
    // Looks above kMadeCharacters for a character with exactly as many skill rows as the saved
    // one, so that both sides write equally many: for 291 rows, only a character with 291 matches.
    sqlite3_prepare_v2(raw,
                       "SELECT IDCharacter FROM Characters_Skills WHERE IDCharacter > ? GROUP BY IDCharacter "
                       "HAVING COUNT(*) = (SELECT COUNT(*) FROM Characters_Skills WHERE IDCharacter = ?) LIMIT 1",
                       -1, &copy, nullptr);
    sqlite3_bind_int64(copy, 1, bench::kMadeCharacters);
    sqlite3_bind_int64(copy, 2, saved);
    const int32_t other = sqlite3_step(copy) == SQLITE_ROW ? sqlite3_column_int(copy, 0) : saved;
    sqlite3_finalize(copy);
    session::Campaign campaign(path);
    model::Character character, baseline;
    db::LoadCharacter(campaign.database(), character, saved);
    db::LoadCharacter(campaign.database(), baseline, other);
    // Reported side by side so that a difference in the rows the two sides rewrite shows in the
    // results.
    state.counters["skills"] = static_cast<double>(character.Skills.size());
    state.counters["baseline_skills"] = static_cast<double>(baseline.Skills.size());
    bench::RunInterleaved(
        state, [&] { db::SaveCharacter(campaign.database(), character); }, [&] { RawSave(raw, baseline, other); });
    sqlite3_close(raw);
    fs::remove(path);
}
// A fixed iteration count spares the library its trial runs to find one, so the file is copied and
// the characters are loaded once per repetition.
BENCHMARK(BM_SaveCharacter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
