// Reconciling the scene-graph nodes with a frame's draw commands, as every renderer item does
// each frame: an unchanged frame, one where a tenth of the sprites change their node class
// (highlight on and off), and one where a fifth of the sprites come and go. The reference in
// the same run builds every node afresh for the same tree. Allocations are counted per frame.

#include "BenchWindow.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "renderer/TQSGScenegraphDrawCommandsNode.h"
#include "renderer/TScenegraphDrawCommandWithChilds.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteScenegraphDrawCommand.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;
using TTree = std::unique_ptr<renderer::IScenegraphDrawCommand>;

constexpr int spritesPerGroup = 10;
const QString benchSheet = QStringLiteral("bench-sheet.bmp");

// The software window's texture provider and a decoded synthetic sheet, for one benchmark.
struct TBenchScene {
    TBenchScene()
    {
        syntheticassets::TSyntheticInstallation::TSpritesheet sheet;
        sheet.firstSpriteId = 1;
        sheet.lastSpriteId = 144;
        sheet.bmp = true;
        manager = std::make_shared<sprites::TSpritesheetManager>(
            std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(), std::make_shared<sprites::TSpritesheetCache>(4));
        manager->storeDecompressedSpritesheet(
            benchSheet, std::make_shared<QImage>(syntheticassets::TSyntheticInstallation::spritesheetImage(sheet)));
        provider = std::make_unique<renderer::TSpriteTextureProvider>(
            &renderbench::softwareBenchWindow(), std::make_shared<sprites::TSpriteResolver>(manager));
    }

    std::shared_ptr<sprites::TSpritesheetManager> manager;
    std::unique_ptr<renderer::TSpriteTextureProvider> provider;
};

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand> benchSprite(int index, int highlight)
{
    sprites::TSpritesheetMetadata metadata;
    metadata.spritesheetId = benchSheet;
    metadata.firstSpriteId = 1;
    metadata.lastSpriteId = 144;
    auto info = std::make_unique<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        sprites::makeSpriteFromSpritesheetMetadata(1 + index % 144, metadata, true), QRect(0, 0, 32, 32));
    auto command = std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
        std::move(info), QRect((index % 40) * 32, (index / 40) * 32, 32, 32));
    command->setHighlight(highlight);
    return command;
}

// Groups of ten sprites under one root group. `highlightEvery`: every n-th sprite highlighted
// (0: none); `emptyGroupEvery`: every n-th group left without its sprites (0: none).
TTree makeTree(int sprites, int highlightEvery, int emptyGroupEvery)
{
    auto root = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
    for (int groupIndex = 0; groupIndex * spritesPerGroup < sprites; ++groupIndex) {
        auto group = std::make_unique<renderer::TScenegraphDrawCommandWithChilds>();
        if (emptyGroupEvery == 0 || groupIndex % emptyGroupEvery != 0) {
            for (int i = groupIndex * spritesPerGroup; i < (groupIndex + 1) * spritesPerGroup && i < sprites; ++i)
                group->addChild(benchSprite(i, highlightEvery != 0 && i % highlightEvery == 0 ? 1 : 0));
        }
        root->addChild(std::move(group));
    }
    return root;
}

void reportAllocations(benchmark::State& state, int64_t allocations)
{
    state.counters["allocations_per_frame"]
        = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// Alternates between two trees on one root node (the same tree twice for an unchanged frame).
void synchronizeAlternating(benchmark::State& state, TTree first, TTree second)
{
    TBenchScene scene;
    renderer::TQSGScenegraphDrawCommandsNode root(scene.provider.get());
    root.synchronize(first);
    root.synchronize(second);
    bool even = true;
    const int64_t before = bench::countedHeapAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.synchronize(even ? first : second));
        even = !even;
    }
    reportAllocations(state, bench::countedHeapAllocations() - before);
}

// Beside its own time, how many times faster than building every node afresh an unchanged frame is, both measured
// here in thread CPU time (the goal: at least ten times).
void BM_SynchronizeUnchanged(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    const TTree first = makeTree(sprites, 0, 0);
    const TTree second = makeTree(sprites, 0, 0);
    TBenchScene scene;
    renderer::TQSGScenegraphDrawCommandsNode root(scene.provider.get());
    root.synchronize(first);
    root.synchronize(second);
    bool even = true;
    const int64_t before = bench::countedHeapAllocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(root.synchronize(even ? first : second));
        even = !even;
    }
    reportAllocations(state, bench::countedHeapAllocations() - before);
    // Two unchanged frames against two rebuilds, so that both sides alternate their trees alike.
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] {
            for (const TTree* tree : { &first, &second }) {
                renderer::TQSGScenegraphDrawCommandsNode fresh(scene.provider.get());
                fresh.synchronize(*tree);
            }
        },
        [&] {
            root.synchronize(first);
            root.synchronize(second);
        });
    state.counters["unchanged_us"] = ratio.reference * 1000.0 / 2;
    state.counters["rebuild_us"] = ratio.figure * 1000.0 / 2;
    bench::reportRatios(state, { { "times_faster", ratio } });
    bench::reportRatioGoal(
        { "rebuild / unchanged frame, " + std::to_string(sprites) + " sprites", bench::EGoalBound::AtLeast, 10, "x" },
        ratio, "ms");
}

void BM_SynchronizeTenthChangesClass(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    synchronizeAlternating(state, makeTree(sprites, 0, 0), makeTree(sprites, 10, 0));
}

void BM_SynchronizeFifthShrinksAndGrows(benchmark::State& state)
{
    const int sprites = static_cast<int>(state.range(0));
    synchronizeAlternating(state, makeTree(sprites, 0, 0), makeTree(sprites, 0, 5));
}

// The reference: every frame empties the root and builds all its nodes anew.
void BM_RebuildEveryNode(benchmark::State& state)
{
    const TTree tree = makeTree(static_cast<int>(state.range(0)), 0, 0);
    TBenchScene scene;
    {
        renderer::TQSGScenegraphDrawCommandsNode warm(scene.provider.get());
        warm.synchronize(tree);
    }
    const int64_t before = bench::countedHeapAllocations();
    for (auto _ : state) {
        renderer::TQSGScenegraphDrawCommandsNode root(scene.provider.get());
        benchmark::DoNotOptimize(root.synchronize(tree));
    }
    reportAllocations(state, bench::countedHeapAllocations() - before);
}

BENCHMARK(BM_SynchronizeUnchanged)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynchronizeTenthChangesClass)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SynchronizeFifthShrinksAndGrows)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildEveryNode)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
