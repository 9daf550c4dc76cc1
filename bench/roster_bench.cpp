// The roster and loading a character over files of real saved characters (1,000 and 10,000 by
// default; VARNHOLT_BENCH_COUNTS for others), each against the plain SQLite C API doing the same
// reads, interleaved round by round:
// - RefreshRoster with the list repainted, against the roster's query for its first block of rows
//   (what the refresh reads) over a connection kept open, as the campaign keeps its own;
// - RefreshRoster and every row read through the list's model (fetched to the end), against the
//   roster's query over every row;
// - type-to-find: RefreshRoster and the list's keyboard search for the first letters of the last
//   name in the roster, against the C API reading what it needs: the first block, the number of
//   names before the letters, the first row from there, and the block of rows that holds it;
// - LoadCharacter of the character with the most skill rows, against reading its rows (the
//   character, its race and profession, its categories, skills, talents and flaws, money and
//   items) column by column.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QListView>

#include <string>

#include "app/frm_main.h"
#include "app/roster_model.h"
#include "db/character_roster.h"
#include "db/character_store.h"
#include "model/character.h"
#include "support/bench_fixture.h"
#include "support/interleaved_rounds.h"
#include "support/test_database.h"

namespace {

using namespace varnholt;

// Steps every row of the prepared statement reading every column; the bytes seen.
size_t StepAll(sqlite3_stmt* rows) {
    // The sum mixes text lengths with plain integer values, so a row holding 7 and "Anna" adds 7 +
    // 4 = 11. It is there to give the reads a result that is used, not to measure the data.
    size_t seen = 0;
    const int columns = sqlite3_column_count(rows);
    while (sqlite3_step(rows) == SQLITE_ROW)
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(rows, i) == SQLITE_TEXT) {
                // Text is fetched before its length: this call settles the UTF-8 form, and
                // sqlite3_column_bytes then gives the size of that form.
                sqlite3_column_text(rows, i);
                seen += static_cast<size_t>(sqlite3_column_bytes(rows, i));
            } else {
                // NULL reads as 0 here and a real number loses its fraction. A negative value
                // wraps in the unsigned sum, which does no harm to a total that is only kept
                // alive.
                seen += static_cast<size_t>(sqlite3_column_int64(rows, i));
            }
        }
    return seen;
}

// A read-only connection of the C API, open for the whole benchmark.
struct RawConnection {
    explicit RawConnection(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~RawConnection() { sqlite3_close(db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    sqlite3* db = nullptr;
};

size_t RawQuery(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr);
    const size_t seen = StepAll(rows);
    sqlite3_finalize(rows);
    return seen;
}

size_t RawLoad(const std::string& path, int64_t id, int64_t race, int64_t profession) {
    const std::pair<const char*, int64_t> reads[] = {
        {"SELECT * FROM Characters WHERE IDCharacter = ?", id},
        {"SELECT * FROM Races WHERE IDRace = ?", race},
        {"SELECT * FROM Professions WHERE IDProfession = ?", profession},
        {"SELECT * FROM Characters_Skill_Categories WHERE IDCharacter = ? ORDER BY IDSkillCat", id},
        {"SELECT * FROM Characters_Skills WHERE IDCharacter = ? ORDER BY IDSkill, rowid", id},
        {"SELECT * FROM Characters_Traits WHERE IDCharacter = ? ORDER BY rowid", id},
        {"SELECT * FROM Characters_Money WHERE IDCharacter = ? ORDER BY rowid", id},
        {"SELECT * FROM Characters_Items WHERE IDCharacter = ? ORDER BY rowid", id},
    };
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    size_t seen = 0;
    for (const auto& [sql, key] : reads) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &rows, nullptr);
        sqlite3_bind_int64(rows, 1, key);
        seen += StepAll(rows);
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return seen;
}

void BM_RefreshRosterRepainted(benchmark::State& state) {
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), static_cast<int>(state.range(0)));
    const RawConnection raw(path);
    const std::string firstBlock =
        std::string(db::kRosterQuery) + " LIMIT " + std::to_string(app::RosterModel::kBlockRows);
    model::Character character;
    app::frmMain roster(testing::OpenCampaign(), character);
    roster.show();
    QApplication::processEvents();
    auto* list = roster.findChild<QListView*>("lstCharacters");
    size_t seen = 0;
    bench::RunInterleaved(
        state,
        [&] {
            roster.RefreshRoster();
            list->viewport()->repaint();
        },
        [&] { seen += RawQuery(raw.db, firstBlock); });
    benchmark::DoNotOptimize(seen);
    state.counters["rows"] = list->model()->rowCount();
}

void BM_RefreshRosterEveryRowRead(benchmark::State& state) {
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), static_cast<int>(state.range(0)));
    const RawConnection raw(path);
    model::Character character;
    app::frmMain roster(testing::OpenCampaign(), character);
    auto* model = roster.findChild<QListView*>("lstCharacters")->model();
    size_t seen = 0;
    bench::RunInterleaved(
        state,
        [&] {
            roster.RefreshRoster();
            while (model->canFetchMore({})) model->fetchMore({});
            for (int row = 0; row < model->rowCount(); ++row)
                seen += static_cast<size_t>(model->index(row, 0).data().toString().size());
        },
        [&] { seen += RawQuery(raw.db, db::kRosterQuery); });
    benchmark::DoNotOptimize(seen);
    state.counters["rows"] = model->rowCount();
}

void BM_TypeToFind(benchmark::State& state) {
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), static_cast<int>(state.range(0)));
    const RawConnection raw(path);
    const std::string block = " LIMIT " + std::to_string(app::RosterModel::kBlockRows);
    const std::string firstBlock = std::string(db::kRosterQuery) + block;
    std::string last;
    {
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(raw.db, "SELECT Name FROM Characters ORDER BY Name COLLATE NOCASE DESC LIMIT 1", -1, &row,
                           nullptr);
        if (sqlite3_step(row) == SQLITE_ROW) last = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        sqlite3_finalize(row);
    }
    const std::string prefix = last.substr(0, 6);
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    model::Character character;
    app::frmMain roster(testing::OpenCampaign(), character);
    roster.show();
    QApplication::processEvents();
    auto* list = roster.findChild<QListView*>("lstCharacters");
    size_t seen = 0;
    int found = 0;
    bench::RunInterleaved(
        state,
        [&] {
            roster.RefreshRoster();
            list->keyboardSearch(QString());  // a new search, not the letters of the round before
            list->keyboardSearch(QString::fromStdString(prefix));
            list->viewport()->repaint();
            found = list->currentIndex().row();
        },
        [&] {
            seen += RawQuery(raw.db, firstBlock);
            seen += RawQuery(raw.db, "SELECT COUNT(*) FROM Characters WHERE Name < " + quoted(prefix));
            seen +=
                RawQuery(raw.db, "SELECT IDCharacter, Name, Revision FROM Characters WHERE Name >= " + quoted(prefix) +
                                     " ORDER BY Name COLLATE NOCASE, IDCharacter LIMIT 1");
            seen += RawQuery(raw.db,
                             firstBlock.substr(0, firstBlock.size() - block.size()) + block + " OFFSET " +
                                 std::to_string(found / app::RosterModel::kBlockRows * app::RosterModel::kBlockRows));
        });
    benchmark::DoNotOptimize(seen);
    state.counters["found_row"] = found;
    state.counters["rows_known"] = list->model()->rowCount();
}

void BM_LoadCharacter(benchmark::State& state) {
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), static_cast<int>(state.range(0)));
    const int32_t id = bench::LargestCharacter(path);
    model::Character loaded;
    db::LoadCharacter(*testing::Connect(), loaded, id);
    const int64_t race = loaded.Race.IDRace, profession = loaded.Profession.IDProfession;
    size_t seen = 0;
    bench::RunInterleaved(
        state,
        [&] {
            db::LoadCharacter(*testing::Connect(), loaded, id);
            benchmark::DoNotOptimize(loaded.Skills.data());
        },
        [&] { seen += RawLoad(path, id, race, profession); });
    benchmark::DoNotOptimize(seen);
    state.counters["skills"] = static_cast<double>(loaded.Skills.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    using Benchmark = void (*)(benchmark::State&);
    const std::pair<const char*, Benchmark> benchmarks[] = {
        {"BM_RefreshRosterRepainted", BM_RefreshRosterRepainted},
        {"BM_RefreshRosterEveryRowRead", BM_RefreshRosterEveryRowRead},
        {"BM_TypeToFind", BM_TypeToFind},
        {"BM_LoadCharacter", BM_LoadCharacter}};
    for (const auto& [name, function] : benchmarks) {
        auto* registered = benchmark::RegisterBenchmark(name, function);
        for (int64_t count : bench::BenchCounts()) registered->Arg(count);
        registered->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
