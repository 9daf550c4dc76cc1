// The whole character sheet (page one and the skill listing pages) written to a PDF file, for the
// saved character with the most skill rows, once the fonts are loaded. With --first-sheet it
// instead writes one sheet in a fresh process, prints "first_sheet_ms <ms>" and ends: the first
// sheet of a run, which process_bench times on a real X server.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "db/character_store.h"
#include "model/character.h"
#include "print/character_sheet.h"
#include "support/bench_fixture.h"
#include "support/test_database.h"

namespace {

using namespace varnholt;

model::Character LargestSavedCharacter() {
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), 1000);
    model::Character character;
    db::LoadCharacter(*testing::Connect(), character, bench::LargestCharacter(path));
    return character;
}

QString SheetPath() { return QDir::temp().filePath(QStringLiteral("varnholt_sheet_bench.pdf")); }

double WriteSheetMs(const model::Character& character) {
    const auto start = std::chrono::steady_clock::now();
    const QString problem = print::SaveCharacterSheetPdf(character, SheetPath());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return problem.isEmpty() ? ms : -1;
}

void BM_SheetToPdf(benchmark::State& state) {
    const model::Character character = LargestSavedCharacter();
    WriteSheetMs(character);  // loads the fonts
    for (auto _ : state) {
        const double ms = WriteSheetMs(character);
        if (ms < 0) {
            state.SkipWithError("the sheet could not be written");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["skills"] = static_cast<double>(character.Skills.size());
}
BENCHMARK(BM_SheetToPdf)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const bool firstSheet = argc > 1 && std::strcmp(argv[1], "--first-sheet") == 0;
    if (!firstSheet && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    if (firstSheet) {
        const model::Character character = LargestSavedCharacter();
        const double ms = WriteSheetMs(character);
        std::printf("first_sheet_ms %.3f\n", ms);
        return ms < 0 ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(SheetPath());
    return 0;
}
