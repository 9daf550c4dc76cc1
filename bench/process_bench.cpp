// Start-up and View/Update as whole processes on a real X server (bench/startup.sh starts Xvfb):
// from exec to the roster painted (the splash's OK taken once it is painted), against a same-Qt
// hello-world and against the start-up with no saved character, each round running the three in
// turn (the order rotating); and from View/Update pressed to the character window painted, for
// the character with the most skill rows; and the first character sheet of a run written to PDF
// (fonts loaded then). Fixtures: VARNHOLT_BENCH_DIR (made when missing).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/bench_fixture.h"
#include "support/first_paint.h"
#include "support/interleaved_rounds.h"
#include "support/process_run.h"

namespace {

using namespace varnholt;
using bench::ProgramBeside;

// Runs the program to its end; its "key value" lines, with "ms" the time from the spawn to the
// painted_ns it printed.
std::map<std::string, double> RunProbe(const std::vector<std::string>& args) {
    const bench::ProcessRun run = bench::RunProcess(args);
    std::map<std::string, double> values;
    if (!run.ok) return values;
    std::istringstream lines(run.out);
    std::string key;
    double value = 0;
    while (lines >> key >> value) values[key] = value;
    if (values.count("painted_ns")) values["ms"] = (values["painted_ns"] - static_cast<double>(run.startNs)) / 1e6;
    return values;
}

void BM_StartupProcess(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X server: run bench/startup.sh, which starts Xvfb");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const std::string empty = bench::CharacterFileIn(bench::BenchDir(), 0);
    const std::string full = bench::CharacterFileIn(bench::BenchDir(), count);
    const std::string opened = std::to_string(bench::LargestCharacter(full));
    const std::string hello = ProgramBeside("bench_hello_qt");
    const std::string probe = ProgramBeside("bench_startup_probe");

    std::vector<double> times, helloTimes, emptyTimes, vsHello, vsEmpty, viewTimes;
    int round = 0;
    for (auto _ : state) {
        std::map<std::string, double> runs[3];
        for (int i = 0; i < 3; ++i) {
            const int which = (i + round) % 3;
            runs[which] = which == 0   ? RunProbe({hello})
                          : which == 1 ? RunProbe({probe, empty})
                                       : RunProbe({probe, full, opened});
        }
        ++round;
        if (!runs[0].count("ms") || !runs[1].count("ms") || !runs[2].count("ms") || !runs[2].count("view_ms")) {
            state.SkipWithError("a process failed or never painted its window");
            return;
        }
        state.SetIterationTime(runs[2]["ms"] / 1000.0);
        times.push_back(runs[2]["ms"]);
        helloTimes.push_back(runs[0]["ms"]);
        emptyTimes.push_back(runs[1]["ms"]);
        vsHello.push_back(runs[2]["ms"] / runs[0]["ms"]);
        vsEmpty.push_back(runs[2]["ms"] / runs[1]["ms"]);
        viewTimes.push_back(runs[2]["view_ms"]);
    }
    state.counters["ms"] = bench::Median(times);
    state.counters["hello_ms"] = bench::Median(helloTimes);
    state.counters["empty_ms"] = bench::Median(emptyTimes);
    state.counters["vs_hello"] = bench::Median(vsHello);
    state.counters["vs_empty"] = bench::Median(vsEmpty);
    state.counters["view_ms"] = bench::Median(viewTimes);
    state.counters["characters"] = count;
}

void BM_FirstSheetProcess(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X server: run bench/startup.sh, which starts Xvfb");
        return;
    }
    bench::CharacterFileIn(bench::BenchDir(), 1000);
    const std::string sheet = ProgramBeside("sheet_bench");
    std::vector<double> times;
    for (auto _ : state) {
        std::map<std::string, double> run = RunProbe({sheet, "--first-sheet"});
        if (!run.count("first_sheet_ms")) {
            state.SkipWithError("the sheet process failed");
            return;
        }
        state.SetIterationTime(run["first_sheet_ms"] / 1000.0);
        times.push_back(run["first_sheet_ms"]);
    }
    state.counters["ms"] = bench::Median(times);
}
BENCHMARK(BM_FirstSheetProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    auto* startup = benchmark::RegisterBenchmark("BM_StartupProcess", BM_StartupProcess);
    for (int64_t count : bench::BenchCounts()) startup->Arg(count);
    startup->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
