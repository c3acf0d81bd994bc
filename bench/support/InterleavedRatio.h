#pragma once
// Ratios that reproduce on a shared machine: a measured path and its reference are measured in turns, a few
// repetitions of each, and the ratio is the median of the repetitions' own ratios, with their spread beside it. One
// run of each says more about the other programs on the machine than about these two.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarn::bench {

// The repetitions behind a ratio (a smoke run makes one).
constexpr int ratioRepetitions = 5;
// A ratio whose repetitions spread wider than this share of it says so.
constexpr double wideRatioSpread = 0.2;

struct TRatio {
    double figure = 0; // the measured path's median
    double reference = 0; // the reference's median
    double ratio = 0; // the median of the repetitions' figure / reference
    double spread = 0; // (largest - smallest ratio of a repetition) / ratio
    int repetitions = 0;

    bool isWide() const { return spread > wideRatioSpread; }
};

// From figures taken in pairs, each beside its reference (equal counts, at least one pair).
TRatio ratioOfPairs(const std::vector<double>& figures, const std::vector<double>& references);

// The thread CPU time of `measured` against `reference`: each repetition runs the one `runs` times and then the other
// as often and keeps each one's least time, in milliseconds.
TRatio interleavedThreadCpuRatio(
    const std::function<void()>& measured, const std::function<void()>& reference, int runs = 3);

// The counters `name` (the ratio) and `name`_spread_pct for each ratio; the label, after `label`, names each ratio
// whose spread is wide.
void reportRatios(
    benchmark::State& state, const std::vector<std::pair<std::string, TRatio>>& ratios, const std::string& label = {});

// The middle value (the mean of the two middle ones for an even count); `values` must not be empty.
double medianOf(std::vector<double> values);

double threadCpuMilliseconds();
// The least thread CPU time of `runs` runs (one in a smoke run), for a figure that has no reference beside it.
double leastThreadCpuMilliseconds(const std::function<void()>& run, int runs);

} // namespace quarn::bench
