// The analysers' shortened figure texts of 100,000 values spread from 0 to 10^18, signed and as rates, beside
// writing the same values once with the English locale, which every variant of a figure starts from.

#include "shared/TextFormatters.h"

#include "support/InterleavedRatio.h"
#include "support/SmokeRun.h"

#include <QLocale>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<int64_t> spreadValues()
{
    const int count = quarn::bench::smokeOr(100000, 100);
    std::vector<int64_t> values;
    values.reserve(count);
    // Geometric steps, so that every thousands level gets its share.
    double value = 1.0;
    const double step = std::pow(1e18, 1.0 / count);
    for (int i = 0; i < count; ++i, value *= step)
        values.push_back(static_cast<int64_t>(value) - 1);
    return values;
}

void BM_AnalyserFigureTexts(benchmark::State& state)
{
    const std::vector<int64_t> values = spreadValues();
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    const auto figures = [&] {
        for (const int64_t value : values) {
            benchmark::DoNotOptimize(shared::getSignedAbbreviatedInt64Strings(value, true));
            benchmark::DoNotOptimize(shared::getAbbreviatedDoubleStrings(static_cast<double>(value)));
        }
    };
    for (auto _ : state)
        figures();

    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        figures,
        [&] {
            for (const int64_t value : values) {
                benchmark::DoNotOptimize(english.toString(qlonglong(value)));
                benchmark::DoNotOptimize(english.toString(static_cast<double>(value), 'f', 0));
            }
        },
        1);
    quarn::bench::reportRatios(state, { { "ratio_to_english_locale", ratio } });
}

BENCHMARK(BM_AnalyserFigureTexts)->Unit(benchmark::kMillisecond);

} // namespace
