/*
 * Measures two pieces of work in turns and condenses the pairs into one ratio with its spread.
 * interleavedThreadCpuRatio collects each side's least CPU time per repetition, ratioOfPairs takes
 * the medians, and reportRatios puts the result into the benchmark's counters and label. Callers
 * with timings of their own can start at ratioOfPairs.
 */
#include "support/InterleavedRatio.h"

#include "support/SmokeRun.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

namespace quarn::bench {

// Taken by value because sorting would otherwise reorder the caller's pairs. For 1, 2, 4 and 9 the
// result is 3.
double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double threadCpuMilliseconds()
{
    // This clock advances only while the calling thread runs, so work that is handed to other
    // threads isn't counted.
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double leastThreadCpuMilliseconds(const std::function<void()>& run, int runs)
{
    double least = std::numeric_limits<double>::max();
    for (int i = 0, n = smokeOr(runs, 1); i < n; ++i) {
        const double begin = threadCpuMilliseconds();
        run();
        least = std::min(least, threadCpuMilliseconds() - begin);
    }
    return least;
}

TRatio ratioOfPairs(const std::vector<double>& figures, const std::vector<double>& references)
{
    std::vector<double> ratios;
    // Each figure is divided by the reference of its own repetition; a reference of zero gives the
    // ratio 0 instead of a division by zero.
    for (std::size_t i = 0; i < figures.size() && i < references.size(); ++i)
        ratios.push_back(references[i] > 0 ? figures[i] / references[i] : 0);
    TRatio result;
    result.repetitions = static_cast<int>(ratios.size());
    if (ratios.empty())
        return result;
    result.figure = medianOf(figures);
    result.reference = medianOf(references);
    result.ratio = medianOf(ratios);
    const auto [smallest, largest] = std::minmax_element(ratios.begin(), ratios.end());
    // Ratios of 1.8, 2.0 and 2.1 have the median 2.0 and the spread 0.3 / 2.0 = 0.15, which isn't
    // wide.
    result.spread = result.ratio > 0 ? (*largest - *smallest) / result.ratio : 0;
    return result;
}

TRatio interleavedThreadCpuRatio(
    const std::function<void()>& measured, const std::function<void()>& reference, int runs)
{
    std::vector<double> figures;
    std::vector<double> references;
    for (int repetition = 0, n = smokeOr(ratioRepetitions, 1); repetition < n; ++repetition) {
        figures.push_back(leastThreadCpuMilliseconds(measured, runs));
        references.push_back(leastThreadCpuMilliseconds(reference, runs));
    }
    return ratioOfPairs(figures, references);
}

void reportRatios(
    benchmark::State& state, const std::vector<std::pair<std::string, TRatio>>& ratios, const std::string& label)
{
    std::string text = label;
    for (const auto& [name, ratio] : ratios) {
        state.counters[name] = ratio.ratio;
        state.counters[name + "_spread_pct"] = std::round(ratio.spread * 100);
        if (ratio.isWide())
            text += (text.empty() ? "" : "; ") + name + " spread "
                + std::to_string(static_cast<int>(std::round(ratio.spread * 100))) + " % > "
                + std::to_string(static_cast<int>(wideRatioSpread * 100)) + " %";
    }
    // With no text, a label set earlier stays.
    if (!text.empty())
        state.SetLabel(text);
}

} // namespace quarn::bench
