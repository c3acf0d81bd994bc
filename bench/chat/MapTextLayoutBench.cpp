// The layout of what is drawn over the map on its own, for a crowd: 145 creatures on the fields of the view, each
// name wider than a field above its health bar, under the four fixed texts and ten speeches. Per frame: the overlays
// hand it the bars and the boxes where everything asks to be, and it places the texts and then the names. In a frame
// where nothing moved it lays out nothing and allocates nothing (the goal); beside it a frame in which every creature
// walked a pixel, laid out anew. And a server's crowd: eight creatures on each of the view's 165 fields, 1,320 names,
// against one on each field, 165 names, every creature walking, measured in turns: eight times the names may take at
// most ten times as long (the layout follows the crowd, not its square).

#include "chat/text/TMapTextLayout.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"
#include "support/SmokeRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using quarn::chat::TMapTextLayout;
using quarn::chat::TSpeechBubbleBox;

constexpr int crowd = 145;
constexpr double mapWidth = 480;
constexpr double mapHeight = 352;

// The creatures stand `perField` to a field on the view's 15 by 11 fields, row by row, from the north-west; their
// names are 70 to 110 pixels wide and stand over their fields, inside the map.
std::vector<TSpeechBubbleBox> crowdNames(int count = crowd, int perField = 1)
{
    std::vector<TSpeechBubbleBox> names;
    for (int index = 0; index < count; ++index) {
        const int column = index / perField % 15;
        const int row = index / perField / 15;
        const double width = 70 + 10 * (index % 5);
        names.push_back({ static_cast<uint32_t>(index), std::max(0.0, 32.0 * column + 16 - width / 2),
            std::max(0.0, 32.0 * row - 17), width, 15 });
    }
    return names;
}

// Each creature's health bar, under its name.
std::vector<TSpeechBubbleBox> crowdBars(int count = crowd, int perField = 1)
{
    std::vector<TSpeechBubbleBox> bars;
    for (int index = 0; index < count; ++index) {
        const int column = index / perField % 15;
        const int row = index / perField / 15;
        bars.push_back({ static_cast<uint32_t>(index), 32.0 * column + 3, std::max(16.0, 32.0 * row - 1), 27, 4 });
    }
    return bars;
}

std::vector<TSpeechBubbleBox> crowdTexts()
{
    std::vector<TSpeechBubbleBox> texts { { 0, 140, 320, 200, 16 }, { 1, 100, 160, 280, 32 }, { 2, 150, 176, 180, 16 },
        { 3, 160, 72, 160, 16 } };
    for (uint32_t speech = 0; speech < 10; ++speech)
        texts.push_back({ 4 + speech, 32.0 * (speech + 2) - 60, 32.0 * (speech % 4 + 2) - 30, 140, 30 });
    return texts;
}

struct TCrowdFrame {
    // What the overlays hand the layout each frame, kept for its room as they keep theirs.
    void operator()()
    {
        texts = askedTexts;
        names = askedNames;
        layout.setBars(askedBars);
        layout.placeTexts(mapWidth, mapHeight, texts);
        layout.placeNames(mapWidth, mapHeight, names);
        benchmark::DoNotOptimize(names.data());
    }

    // Every creature a pixel east, and back to where it began after a field.
    void walk()
    {
        const double shift = ++step % 32 == 0 ? -31 : 1;
        for (auto& name : askedNames)
            name.x += shift;
        for (auto& bar : askedBars)
            bar.x += shift;
        (*this)();
    }

    TMapTextLayout layout;
    std::vector<TSpeechBubbleBox> askedTexts = crowdTexts();
    std::vector<TSpeechBubbleBox> askedNames = crowdNames();
    std::vector<TSpeechBubbleBox> askedBars = crowdBars();
    std::vector<TSpeechBubbleBox> texts;
    std::vector<TSpeechBubbleBox> names;
    int step = 0;
};

void MapTextLayoutCrowdStandingStill(benchmark::State& state)
{
    TCrowdFrame frame;
    const auto figures = quarn::bench::runFramesCountingAllocations(state, frame);
    quarn::bench::reportGoal({ "map text layout, 145 creatures, a frame where nothing moved: allocations",
                                 quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations);
    quarn::bench::reportGoal({ "map text layout, 145 creatures, a frame where nothing moved: time",
                                 quarn::bench::EGoalBound::None, 0, "us" },
        figures.microseconds);
}
BENCHMARK(MapTextLayoutCrowdStandingStill)->Unit(benchmark::kMicrosecond);

void MapTextLayoutCrowdWalking(benchmark::State& state)
{
    TCrowdFrame frame;
    const auto figures = quarn::bench::runFramesCountingAllocations(state, [&frame] { frame.walk(); });
    quarn::bench::reportGoal({ "map text layout, 145 creatures, a frame where every creature walked: allocations",
                                 quarn::bench::EGoalBound::AtMost, 0, "allocations" },
        figures.allocations);
    quarn::bench::reportGoal({ "map text layout, 145 creatures, a frame where every creature walked: time",
                                 quarn::bench::EGoalBound::None, 0, "us" },
        figures.microseconds);
}
BENCHMARK(MapTextLayoutCrowdWalking)->Unit(benchmark::kMicrosecond);

void MapTextLayoutEightToAField(benchmark::State& state)
{
    TCrowdFrame eight;
    eight.askedNames = crowdNames(8 * 165, 8);
    eight.askedBars = crowdBars(8 * 165, 8);
    TCrowdFrame one;
    one.askedNames = crowdNames(165, 1);
    one.askedBars = crowdBars(165, 1);
    for (auto _ : state)
        eight.walk();
    const int runs = quarn::bench::smokeOr(50, 1);
    const auto ratio = quarn::bench::interleavedThreadCpuRatio(
        [&eight, runs] {
            for (int run = 0; run < runs; ++run)
                eight.walk();
        },
        [&one, runs] {
            for (int run = 0; run < runs; ++run)
                one.walk();
        });
    quarn::bench::reportRatios(state, { { "eight_over_one_to_a_field", ratio } });
    quarn::bench::reportRatioGoal({ "map text layout, 1,320 names (8 to a field) / 165 (1 to a field), all walking",
                                      quarn::bench::EGoalBound::AtMost, 10, "x" },
        ratio, "ms");
}
BENCHMARK(MapTextLayoutEightToAField)->Unit(benchmark::kMicrosecond);

} // namespace
