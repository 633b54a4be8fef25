#pragma once

// What all benchmarks share: a stopwatch, and one way to hold a figure against its target.

#include "base/time.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <initializer_list>

namespace duskhold::bench {

Millis timeOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The least of several timings: whatever else the machine is doing can only add to one.
struct Best {
    Millis time = Millis::max();

    void add(Millis timing) { time = std::min(time, timing); }
};

struct Target {
    const char* figure;
    double measured;
    double limit;
};

/// Ends the benchmark's line with each figure, its limit, and whether that was kept.
inline void report(benchmark::State& state, std::initializer_list<Target> targets) {
    std::string label;
    for (const auto& [figure, measured, limit] : targets)
        label +=
            fmt::format("| {:.2f} {} (at most {}: {}) ", measured, figure, limit, measured <= limit ? "met" : "MISSED");
    state.SetLabel(label);
}

/// For a benchmark that does its own repeating and timing.
inline void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace duskhold::bench
