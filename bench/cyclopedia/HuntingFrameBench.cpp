// One frame of the hunting analysers' six frame updates in a scripted fight (5 hits dealt and 3 taken per second
// from 20 sources, loot every 2 s, five minutes of damage taken already kept) beside the same storages idle, and
// the ~402 ms data step of the impact and damage input storages alone. Per-frame figures are the median and the
// 99th percentile of the frames measured.

#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace quarn;
using namespace quarn::cyclopedia;

constexpr int64_t start = 1'700'000'000'000;
constexpr int64_t frameMs = 16;
constexpr int sourceCount = 20;

struct TAnalysers {
    TAnalysers()
    {
        lootType.id = 6101;
        lootType.cumulative = true;
        lootType.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    }

    void frame(int64_t timeMs)
    {
        itemTracking.update(timeMs);
        gainWaste.update(timeMs);
        impact.update(timeMs);
        damageInput.update(timeMs);
        progress->update(timeMs);
        huntingSession.update(timeMs);
    }

    // Five minutes of damage taken at 20 hits a second: 6,000 recent events.
    void fillRecentDamage(int64_t nowMs)
    {
        for (int i = 0; i < 6000; ++i) {
            const int64_t at = nowMs - 300'000 + i * 50;
            damageInput.addDamageTaken({ 30, i % 12, QStringLiteral("Source %1").arg(i % sourceCount), at });
        }
    }

    // What the server reports between the last frame and this one.
    void fight(int64_t previousMs, int64_t timeMs)
    {
        const auto due = [previousMs, timeMs](int64_t periodMs) { return timeMs / periodMs != previousMs / periodMs; };
        if (due(200))
            impact.addDamage(120, 1, timeMs);
        if (due(333))
            damageInput.addDamageTaken({ 45, 2, QStringLiteral("Source %1").arg(timeMs / 333 % sourceCount), timeMs });
        if (due(2000)) {
            gainWaste.addLootedItem({ std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
                                          lootType, 3, appearances::TAnimationInfo {}),
                QStringLiteral("glimmer shard") });
            progress->onExperienceGained(40, 52, ::shared::TMilliseconds(timeMs));
            huntingSession.addKilledMonster(QStringLiteral("Mire Stalker"));
        }
    }

    appearances::TAppearanceType lootType;
    TItemTrackingStorage itemTracking { nullptr, nullptr, nullptr, nullptr, nullptr };
    TGainWasteStorage gainWaste { nullptr, nullptr };
    TImpactStorage impact;
    TDamageInputStorage damageInput;
    std::shared_ptr<TProgressStorage> progress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage huntingSession { progress };
};

// The counters, and the goal table's row (no goal is set: the figure only).
void reportPercentiles(benchmark::State& state, std::vector<double>& microseconds, const std::string& name)
{
    if (microseconds.empty())
        return;
    std::sort(microseconds.begin(), microseconds.end());
    const double median = microseconds[microseconds.size() / 2];
    const double p99 = microseconds[std::min(microseconds.size() - 1, microseconds.size() * 99 / 100)];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    bench::reportGoal(
        { name + ", p99", bench::EGoalBound::None, 0, "us" }, p99, bench::figureText(median, "us") + " median");
}

void runFrames(benchmark::State& state, bool fighting)
{
    TAnalysers analysers;
    int64_t now = start;
    analysers.frame(now);
    if (fighting)
        analysers.fillRecentDamage(now);
    std::vector<double> microseconds;
    for (auto _ : state) {
        const int64_t next = now + frameMs;
        const auto begin = std::chrono::steady_clock::now();
        if (fighting)
            analysers.fight(now, next);
        analysers.frame(next);
        const auto end = std::chrono::steady_clock::now();
        now = next;
        const double elapsed = std::chrono::duration<double, std::micro>(end - begin).count();
        microseconds.push_back(elapsed);
        state.SetIterationTime(elapsed / 1e6);
    }
    reportPercentiles(
        state, microseconds, fighting ? "hunting analysers frame in a fight" : "hunting analysers frame, idle");
}

void BM_HuntingAnalyserFrameInAFight(benchmark::State& state)
{
    runFrames(state, true);
}
BENCHMARK(BM_HuntingAnalyserFrameInAFight)->UseManualTime()->Iterations(bench::smokeOr<int64_t>(20'000, 50));

void BM_HuntingAnalyserFrameIdle(benchmark::State& state)
{
    runFrames(state, false);
}
BENCHMARK(BM_HuntingAnalyserFrameIdle)->UseManualTime()->Iterations(bench::smokeOr<int64_t>(20'000, 50));

// The step that ranks the damage sources and moves the histories on, every 402 ms.
void BM_HuntingAnalyserDataStep(benchmark::State& state)
{
    TAnalysers analysers;
    int64_t now = start;
    analysers.frame(now);
    analysers.fillRecentDamage(now);
    analysers.impact.addDamage(120, 1, now);
    std::vector<double> microseconds;
    for (auto _ : state) {
        now += 402;
        const auto begin = std::chrono::steady_clock::now();
        analysers.impact.onTriggerUpdateImpactData(now);
        analysers.damageInput.update(now);
        const auto end = std::chrono::steady_clock::now();
        // Twenty hits a second keep about 6,000 recent events.
        state.PauseTiming();
        for (int hit = 0; hit < 8; ++hit)
            analysers.damageInput.addDamageTaken({ 30, 1, QStringLiteral("Source %1").arg(hit), now });
        state.ResumeTiming();
        const double elapsed = std::chrono::duration<double, std::micro>(end - begin).count();
        microseconds.push_back(elapsed);
        state.SetIterationTime(elapsed / 1e6);
    }
    reportPercentiles(state, microseconds, "hunting analysers data step");
}
BENCHMARK(BM_HuntingAnalyserDataStep)->UseManualTime()->Iterations(bench::smokeOr<int64_t>(2'000, 20));

} // namespace
