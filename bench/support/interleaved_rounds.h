#pragma once
// Measured code and its baseline timed alternately, one of each per benchmark iteration (a
// round; the order flips every round), so both see the same machine load. Reports the medians of
// both and the median of the per-round ratios; the benchmark's own time is the measured code's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace varnholt::bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Work>
double MillisecondsOf(Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Register the benchmark with ->UseManualTime(). Counters: ms and base_ms (medians), ratio.
template <typename Measured, typename Baseline>
void RunInterleaved(benchmark::State& state, Measured measured, Baseline baseline) {
    std::vector<double> times, baseTimes, ratios;
    bool baselineFirst = false;
    for (auto _ : state) {
        double base = 0;
        if (baselineFirst) base = MillisecondsOf(baseline);
        const double time = MillisecondsOf(measured);
        if (!baselineFirst) base = MillisecondsOf(baseline);
        baselineFirst = !baselineFirst;
        state.SetIterationTime(time / 1000.0);
        times.push_back(time);
        baseTimes.push_back(base);
        ratios.push_back(base > 0 ? time / base : 0);
    }
    state.counters["ms"] = Median(times);
    state.counters["base_ms"] = Median(baseTimes);
    state.counters["ratio"] = Median(ratios);
}

}  // namespace varnholt::bench
