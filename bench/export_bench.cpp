// Batch export and import as whole processes over files of real saved characters, each against
// its baseline, interleaved round by round (the order flips every round):
// - `varnholt --export --all` of 100, 1,000 and 10,000 characters (VARNHOLT_BENCH_EXPORT_COUNTS)
//   into a folder (replacing the files of the round before), against `sqlite3 <file> .dump` of the
//   same file into a file, which writes every row as text too; and the time per character, and
//   the processor time of both (which the disk's other work on a shared machine does not change);
// - `varnholt --import` of the 1,000 files of such an export into a file without characters (a
//   fresh copy each round, made outside the timing), against the export of those 1,000.
// Fixtures: VARNHOLT_BENCH_DIR (made when missing). Needs the sqlite3 program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/bench_fixture.h"
#include "support/interleaved_rounds.h"
#include "support/process_run.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

std::vector<std::string> ExportArguments(const std::string& database, const std::string& folder) {
    return {bench::ProgramBeside("varnholt"), "--database", database, "--export", "--all", "-o", folder, "--overwrite"};
}

void BM_ExportAgainstDump(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = bench::CharacterFileIn(bench::BenchDir(), count);
    const std::string folder = (fs::path(bench::BenchDir()) / ("export-" + std::to_string(count))).string();
    const std::string dump = (fs::path(bench::BenchDir()) / ("dump-" + std::to_string(count) + ".sql")).string();
    bool failed = false;
    std::vector<double> cpu, baseCpu;
    bench::RunInterleaved(
        state,
        [&] {
            const bench::ProcessRun run = bench::RunProcess(ExportArguments(path, folder));
            failed |= !run.ok;
            cpu.push_back(run.cpuMs);
        },
        [&] {
            const bench::ProcessRun run = bench::RunProcess({"sqlite3", path, ".dump"}, dump);
            failed |= !run.ok;
            baseCpu.push_back(run.cpuMs);
        });
    if (failed) state.SkipWithError("the export or sqlite3 failed (is the sqlite3 program installed? disk space?)");
    // The processor time alone, which the disk's other work does not change.
    state.counters["cpu_ms"] = bench::Median(cpu);
    state.counters["base_cpu_ms"] = bench::Median(baseCpu);
    state.counters["cpu_ratio"] = bench::Median(cpu) / bench::Median(baseCpu);
    state.counters["ms_per_character"] = state.counters["ms"] / count;
    state.counters["characters"] = count;
    fs::remove_all(folder);
    fs::remove(dump);
}

void BM_ImportAgainstExport(benchmark::State& state) {
    constexpr int kCount = 1000;
    const fs::path dir = bench::BenchDir();
    const std::string full = bench::CharacterFileIn(dir.string(), kCount);
    const std::string empty = bench::CharacterFileIn(dir.string(), 0);
    const std::string folder = (dir / "import-files").string();
    const std::string target = (dir / "import-target.mdb").string();
    if (!bench::RunProcess(ExportArguments(full, folder)).ok) {
        state.SkipWithError("the export failed");
        return;
    }
    std::vector<std::string> import = {bench::ProgramBeside("varnholt"), "--database", target, "--import"};
    for (const auto& entry : fs::directory_iterator(folder)) import.push_back(entry.path().string());
    std::sort(import.begin() + 4, import.end());

    std::vector<double> times, exportTimes, ratios;
    bool exportFirst = false, failed = false;
    for (auto _ : state) {
        fs::copy_file(empty, target, fs::copy_options::overwrite_existing);
        double exportMs = 0;
        if (exportFirst) exportMs = bench::RunProcess(ExportArguments(full, folder)).ms;
        const bench::ProcessRun imported = bench::RunProcess(import);
        if (!exportFirst) exportMs = bench::RunProcess(ExportArguments(full, folder)).ms;
        exportFirst = !exportFirst;
        failed |= !imported.ok || imported.out.find("Imported") == std::string::npos;
        state.SetIterationTime(imported.ms / 1000.0);
        times.push_back(imported.ms);
        exportTimes.push_back(exportMs);
        ratios.push_back(imported.ms / exportMs);
    }
    if (failed) state.SkipWithError("the import failed");
    state.counters["ms"] = bench::Median(times);
    state.counters["base_ms"] = bench::Median(exportTimes);
    state.counters["ratio"] = bench::Median(ratios);
    state.counters["files"] = static_cast<double>(import.size() - 4);
    fs::remove_all(folder);
    fs::remove(target);
}
BENCHMARK(BM_ImportAgainstExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

std::vector<int64_t> ExportCounts() {
    const char* text = std::getenv("VARNHOLT_BENCH_EXPORT_COUNTS");
    std::vector<int64_t> counts;
    std::stringstream list(text && *text ? text : "100,1000,10000");
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) counts.push_back(std::stoll(item));
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    for (int64_t count : ExportCounts())
        benchmark::RegisterBenchmark("BM_ExportAgainstDump", BM_ExportAgainstDump)
            ->Arg(count)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(count >= 10000  ? 6
                         : count >= 1000 ? 12
                                         : 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
