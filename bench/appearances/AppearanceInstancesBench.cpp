// Appearance instances on the hot paths: the map handler makes one for every object of
// every field it reads, and every frame advances every shown instance's animation.

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quarn::appearances;

// Goes the way a real load goes: the appearances are serialised and handed to the manager as
// bytes, and the factory works on what the manager parsed from them.
std::shared_ptr<TAppearanceInstanceFactory> syntheticFactory()
{
    auto metadata = std::make_shared<quarn::sprites::TSpritesheetsMetadataManager>();
    // Each sheet covers 144 ids without gap or overlap: sheet 0 has 1 to 144, sheet 1 has 145 to
    // 288, and sheet 99 ends at 14400.
    for (uint32_t sheet = 0; sheet < 100; ++sheet)
        metadata->addSpritesheet(QStringLiteral("sprites-%1.bmp").arg(sheet), sheet * 144 + 1, sheet * 144 + 144, 0);
    const std::string bytes = quarn::syntheticassets::TSyntheticAssetSet::appearances().SerializeAsString();
    auto manager = std::make_shared<TAppearancesManager>();
    manager->loadAppearances(QByteArray(bytes.data(), static_cast<int>(bytes.size())), metadata);
    return std::make_shared<TAppearanceInstanceFactory>(manager);
}

// An object of a 4 by 4 ground pattern with eight animation phases of 100 ms.
TAppearanceType animatedGround()
{
    TAppearanceTypeSpritesInfo spritesInfo;
    spritesInfo.patternWidth = 4;
    spritesInfo.patternHeight = 4;
    // One sprite for each cell of the pattern in each phase: 16 cells times 8 phases make ids 1 to
    // 128.
    for (uint32_t sprite = 1; sprite <= 4 * 4 * 8; ++sprite)
        spritesInfo.sprites.push_back(quarn::sprites::makeSpriteFromSpritesheetInfo(sprite, QRect(0, 0, 32, 32)));
    spritesInfo.hasAnimation = true;
    spritesInfo.animation.phases.assign(8, { 100, 100 });
    // The totals are set by hand and have to follow the phases: 8 times 100 is 800.
    spritesInfo.animation.totalMinimumDuration = 800;
    spritesInfo.animation.totalMaximumDuration = 800;
    TAppearanceType type;
    type.insertFrameGroup(EFrameGroup::OBJECT_INITIAL, spritesInfo);
    return type;
}

void createObjectInstances(benchmark::State& state)
{
    const auto factory = syntheticFactory();
    int32_t x = 0;
    for (auto _ : state) {
        // Every pass asks for another x, so the instances do not all stand on one field. The
        // instance leaves scope within the pass, so letting go of it is timed too.
        auto instance = factory->createObjectInstance(100, { x++, 0, 7 }, {});
        benchmark::DoNotOptimize(instance->getCurrentSpriteInfo());
    }
}

void createCumulativeObjectInstances(benchmark::State& state)
{
    const auto factory = syntheticFactory();
    uint8_t count = 0;
    for (auto _ : state) {
        // The count is a uint8_t and wraps from 255 to 0, so a long run goes through all 256
        // counts again and again, zero included.
        auto instance = factory->createCumulativeObjectInstance(100, count++, {});
        benchmark::DoNotOptimize(instance->getCurrentSpriteInfo());
    }
}

// One frame of 16 ms for a screen's worth of animated objects.
void advanceInstances(benchmark::State& state)
{
    const TAppearanceType ground = animatedGround();
    std::vector<std::unique_ptr<TPatternObjectAppearanceInstance>> instances;
    for (int32_t index = 0; index < state.range(0); ++index)
        instances.push_back(std::make_unique<TPatternObjectAppearanceInstance>(
            ground, quarn::worldmap::TWorldMapCoordinate(index, index / 4, 7), TAnimationInfo { index * 7 }));
    int64_t now = 0;
    for (auto _ : state) {
        // Time runs on over all iterations and never goes back. At 16 ms a frame, a phase of 100
        // ms lasts six or seven frames, so most calls fall within a phase.
        now += 16;
        for (auto& instance : instances)
            benchmark::DoNotOptimize(instance->advance(now));
    }
    // Counts single advances, not frames, so the reported rate stays comparable if the number of
    // instances changes.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

} // namespace

BENCHMARK(createObjectInstances);
BENCHMARK(createCumulativeObjectInstances);
// 660 instances: four for each field of a view of 15 by 11.
BENCHMARK(advanceInstances)->Arg(15 * 11 * 4);
