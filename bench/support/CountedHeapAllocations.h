#pragma once
// Counts every heap allocation of a benchmark executable that links the replaced global
// operator new of CountedHeapAllocations.cpp, so a benchmark can report allocations per frame.

#include <benchmark/benchmark.h>
#include <cstdint>

namespace quarn::bench {

int64_t countedHeapAllocations();

// Runs `frame` once to settle, then once per benchmark iteration, and reports the heap allocations per frame as
// the counter "allocations_per_frame".
template <typename Frame>
void runFramesCountingAllocations(benchmark::State& state, Frame&& frame)
{
    frame();
    int64_t frames = 0;
    const int64_t allocationsBefore = countedHeapAllocations();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocations_per_frame"]
        = static_cast<double>(countedHeapAllocations() - allocationsBefore) / static_cast<double>(frames);
}

} // namespace quarn::bench
