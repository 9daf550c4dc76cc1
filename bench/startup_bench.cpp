// Start-up with 10,000 saved characters: from constructing the application to the roster
// window shown and painted (measured once, in-process), the roster window shown and painted
// again and again, RefreshRoster alone, and a baseline that runs the roster's query through
// SQLite alone.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QPaintEvent>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/frm_main.h"
#include "db/character_roster.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/database_path.h"
#include "model/character.h"
#include "rules_builder.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

// Builds one database for the process, times a single complete start by hand, and only then lets
// the library run its benchmarks. The order in main matters: the benchmarks rely on the database
// path set while preparing and on the QApplication that the timed start created. The first start
// cannot be repeated within a process, so its time is kept in a variable that a one-round
// benchmark merely reports. Painting is detected by an event filter while the event loop is run by
// hand.
constexpr int kCharacters = 10000;

std::string databasePath() {
    // Built once, so each caller gets the same path; the process id keeps two runs at the same
    // time apart.
    static const std::string path =
        (fs::temp_directory_path() / ("varnholt_startup_bench_" + std::to_string(::getpid()) + ".mdb")).string();
    return path;
}

// The shipped rules plus kCharacters saved characters with a spread of names.
void prepareDatabase() {
    // Clears a file left by an earlier process with the same id. A missing file is not an error
    // here.
    fs::remove(databasePath());
    tools::BuildRulesDatabase(VARNHOLT_RULES_DIR, databasePath());
    db::Database database(databasePath());
    // One transaction around the 10,000 inserts; without it SQLite would commit each row by
    // itself, which is far slower.
    db::Transaction transaction(database);
    db::Statement insert(database,
                         "INSERT INTO Characters (Name, IDRace, IDProfession, Level, Realm, ExtraBaseList1, "
                         "ExtraBaseList2, ExtraBaseList3, ExtraBaseList4, Evil, TempAg, TempCo, TempMe, TempRe, "
                         "TempSD, TempEm, TempIn, TempPr, TempQu, TempSt, PotAg, PotCo, PotMe, PotRe, PotSD, PotEm, "
                         "PotIn, PotPr, PotQu, PotSt, WeaponOrder, Appearance) VALUES (?, 1, 1, 1, 4, -1, -1, -1, -1, "
                         "0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, "
                         "'1234567', 50)",
                         "Characters");
    const char* syllables[] = {"ar", "bel", "cor", "dun", "el", "fen", "gar", "hal", "ith", "jor", "kel", "lor"};
    for (int i = 0; i < kCharacters; ++i) {
        std::string name;
        // Takes the three lowest base-12 digits of i, lowest first: 13 gives 1, 1, 0, so
        // "belbelar", and in the end "Belbelar 13". The syllables repeat after 12 * 12 * 12 = 1728
        // names, and the number added below keeps the names distinct.
        for (int k = i, parts = 0; parts < 3; k /= 12, ++parts) name += syllables[k % 12];
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        // The same prepared statement serves each row, and SQLite does not accept new bindings on
        // a statement that has been stepped and not reset.
        insert.reset();
        insert.bind(1, name + " " + std::to_string(i));
        insert.run();
    }
    transaction.commit();
    db::SetDatabasePath(databasePath());
}

// Shows the roster and returns once it has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        // The filter runs before the widget gets the event, so false is needed to let the painting
        // go ahead. By the time processEvents returns to the waiting loop, that paint has been
        // handled.
        return false;
    }
};

// The filter goes in before show() so that the first paint cannot be missed. Paint events arrive
// through the event loop, hence the loop that keeps processing them, for up to 5 ms a pass, until
// one has been seen.
void showAndPaint(app::frmMain& roster) {
    PaintWatch watch;
    roster.installEventFilter(&watch);
    roster.show();
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    roster.removeEventFilter(&watch);
}

std::chrono::steady_clock::time_point programStart;
// Written by main before the benchmarks run and read by the benchmark below.
double firstStartMs = 0;

void BM_FirstStartToRosterPainted(benchmark::State& state) {
    // The library expects seconds, so 250 ms is handed over as 0.25.
    for (auto _ : state) state.SetIterationTime(firstStartMs / 1000.0);
    state.counters["ms"] = firstStartMs;
}
BENCHMARK(BM_FirstStartToRosterPainted)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RosterShownAndPainted(benchmark::State& state) {
    model::Character character;
    for (auto _ : state) {
        // The check sits inside the loop because it is part of a start; its time counts, as does
        // building and destroying the roster.
        if (!db::CheckRulesDatabase(db::DatabasePath()).empty()) state.SkipWithError("database check failed");
        app::frmMain roster(character);
        showAndPaint(roster);
    }
}
BENCHMARK(BM_RosterShownAndPainted)->Unit(benchmark::kMillisecond);

void BM_RefreshRoster(benchmark::State& state) {
    model::Character character;
    app::frmMain roster(character);
    // The window is never shown here, so this leaves out the painting that the benchmark above
    // includes.
    for (auto _ : state) roster.RefreshRoster();
    state.counters["rows"] = roster.findChild<QListView*>("lstCharacters")->model()->rowCount();
}
BENCHMARK(BM_RefreshRoster)->Unit(benchmark::kMillisecond);

void BM_ReadRoster(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(db::ReadRoster());
}
BENCHMARK(BM_ReadRoster)->Unit(benchmark::kMillisecond);

// The roster's query through SQLite alone: open, prepare, step every row reading both columns.
void BM_RosterQueryBaseline(benchmark::State& state) {
    for (auto _ : state) {
        sqlite3* handle = nullptr;
        sqlite3_open_v2(databasePath().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, db::kRosterQuery, -1, &statement, nullptr);
        int64_t sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            sum += sqlite3_column_int(statement, 0);
            const unsigned char* name = sqlite3_column_text(statement, 1);
            // A NULL name comes back as a null pointer and adds 0; otherwise the first byte is
            // enough to make use of the text.
            sum += name ? name[0] : 0;
        }
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RosterQueryBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareDatabase();

    // The one-time start: application, start-up check, roster shown and painted.
    programStart = std::chrono::steady_clock::now();
    QApplication qtApp(argc, argv);
    {
        model::Character character;
        if (!db::CheckRulesDatabase(db::DatabasePath()).empty()) return 1;
        app::frmMain roster(character);
        showAndPaint(roster);
        // Taken while the roster is still open, so closing and destroying it are not counted.
        firstStartMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove(databasePath());
    return 0;
}
