#pragma once
// Counts every heap allocation of a benchmark executable that links the replaced global
// operator new of CountedHeapAllocations.cpp, so a benchmark can report allocations per frame.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

namespace quarn::bench {

int64_t countedHeapAllocations();
// Those of the calling thread only: a program's other threads (its pools, the sound device's) allocate in between.
int64_t countedHeapAllocationsOfThisThread();

// What the measured frames took on average: the wall time and the heap allocations of one frame.
struct TFrameFigures {
    double microseconds = 0;
    double allocations = 0;
};

// Runs `frame` once to settle, then once per benchmark iteration, and reports the heap allocations per frame as
// the counter "allocations_per_frame".
template <typename Frame> TFrameFigures runFramesCountingAllocations(benchmark::State& state, Frame&& frame)
{
    frame();
    int64_t frames = 0;
    const int64_t allocationsBefore = countedHeapAllocations();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    TFrameFigures figures;
    if (frames > 0) {
        figures.microseconds = elapsed / static_cast<double>(frames);
        figures.allocations
            = static_cast<double>(countedHeapAllocations() - allocationsBefore) / static_cast<double>(frames);
    }
    state.counters["allocations_per_frame"] = figures.allocations;
    return figures;
}

} // namespace quarn::bench
