#pragma once
// Whether a benchmark program runs only to show that it works (the test build's CTest run, which sets
// QUARN_BENCH_SMOKE): then the benchmarks pick small inputs and measure once, since no figure is read.

#include <cstddef>

namespace quarn::bench {

bool isSmokeRun();

// `full` for a real measurement, `smoke` for a smoke run.
template <typename T>
T smokeOr(T full, T smoke)
{
    return isSmokeRun() ? smoke : full;
}

} // namespace quarn::bench
