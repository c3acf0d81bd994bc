// The two frame-rate counters run once per prepared frame; their cost per
// frame on the real clock.

#include "reporting/TFPSCounter.h"
#include "reporting/TSlidingFPSCounter.h"
#include "shared/TClockService.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FPSCounterStartNewFrame(benchmark::State& state)
{
    systemsurvey::TFPSCounter counter(std::make_shared<shared::TClockService>(0));
    for (auto _ : state)
        counter.startNewFrame();
    benchmark::DoNotOptimize(counter.averageFPS());
}

void BM_SlidingFPSCounterCountFrame(benchmark::State& state)
{
    systemsurvey::TSlidingFPSCounter counter(1000, std::make_shared<shared::TClockService>(0));
    for (auto _ : state)
        counter.countFrame();
    benchmark::DoNotOptimize(counter.framesPerSecond());
}

} // namespace

BENCHMARK(BM_FPSCounterStartNewFrame);
BENCHMARK(BM_SlidingFPSCounterCountFrame);
