// One frame of the world-map picture on a full view: the surface window of a 480 x 352
// viewport with its extra rows and columns, all eight floors, ten things per field, a hundred
// creatures and fifty effects and missiles. Measured in the steady state after a warm-up, with
// the heap allocations of a frame counted by the replaced global operator new; beside it the
// advance of the same world to the next frame, the draw list with the light map, and a
// reference loop that only reads each instance's current picture; and what the pointer finds there.

#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include "SyntheticFullView.h"
#include "game/TNextFrameUpdater.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/TWorldModelSession.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;

constexpr int frameMilliseconds = 16;

// The world as a session holds it, with the render provider on top.
struct TFullView {
    TFullView()
        : clock(std::make_shared<::shared::TClockService>(0))
        , session(clock, syntheticworld::makeSyntheticInstanceFactory())
    {
        renderbench::enterSyntheticFullView(session, { 11, 10, 100, true }, 50);
        options->setRendererIndex(1);
        volume = std::make_shared<worldmap::TRenderVolumeProvider>(session.viewport, session.storage);
        volume->update();
        provider = std::make_shared<renderer::TWorldMapRenderProvider>(volume, session.storage, session.creatures,
            session.light, session.effects, options,
            std::make_shared<appearances::TAppearanceInstanceTracker>(
                std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
            clock);
        using TUpdater = game::TNextFrameUpdater;
        updater = std::make_shared<TUpdater>(std::vector<TUpdater::TParticipant> {
            TUpdater::participant(session.storage, &worldmap::TWorldMapStorage::updateAnimations),
            TUpdater::participant(session.effects, &effects::TEffectStorage::advance),
            TUpdater::participant(session.light, &worldmap::TAmbientLightStorage::advanceToFrameTime),
        });
    }

    void setLightEffects(bool on) { options->setBoolOption(config::EClientOption::LightEffectsEnabled, on); }

    std::shared_ptr<::shared::IClockService> clock;
    syntheticworld::TWorldModelSession session;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<renderer::TWorldMapRenderProvider> provider;
    std::shared_ptr<game::TNextFrameUpdater> updater;
};

std::size_t readEveryCurrentPicture(const TFullView& view)
{
    const worldmap::TWorldMapCuboid volume = view.volume->getRenderVolume();
    std::size_t seen = 0;
    for (const auto& [coordinate, field] : view.session.storage->getFields()) {
        if (!volume.containsWorldMapCoordinate(coordinate))
            continue;
        for (const auto& instance : field->getAppearanceInstances())
            seen += instance->getCurrentSpriteInfo() ? 1 : 0;
    }
    return seen;
}

// Beside its own time, the draw list against the reference of reading every instance's current picture, both
// measured here in thread CPU time (the goal: at most five times the reference).
void measureUpdate(benchmark::State& state, bool lightEffects)
{
    TFullView view;
    view.setLightEffects(lightEffects);
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        view.provider->update();
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state)
        view.provider->update();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(bench::countedHeapAllocations() - allocationsBefore) / frames;
    state.counters["entries_before_occlusion"] = static_cast<double>(view.provider->getUnoccludedEntryCount());
    state.counters["entries_after_occlusion"] = static_cast<double>(view.provider->getSpriteDrawCommandInfos()->size());
    const auto ratio = bench::interleavedThreadCpuRatio(
        [&] { view.provider->update(); }, [&] { benchmark::DoNotOptimize(readEveryCurrentPicture(view)); });
    state.counters["drawList_ms"] = ratio.figure;
    state.counters["readPictures_ms"] = ratio.reference;
    bench::reportRatios(state, { { "ratio", ratio } });
    bench::reportRatioGoal({ lightEffects ? "draw list with light map / its floor" : "draw list / its floor",
                               bench::EGoalBound::AtMost, 5, "x" },
        ratio, "ms");
}

void drawList(benchmark::State& state)
{
    measureUpdate(state, false);
}
BENCHMARK(drawList)->Unit(benchmark::kMicrosecond);

void drawListWithLightMap(benchmark::State& state)
{
    measureUpdate(state, true);
}
BENCHMARK(drawListWithLightMap)->Unit(benchmark::kMicrosecond);

void advanceWorld(benchmark::State& state)
{
    TFullView view;
    int64_t now = 0;
    for (auto _ : state)
        view.updater->update(now += frameMilliseconds);
}
BENCHMARK(advanceWorld)->Unit(benchmark::kMicrosecond);

// What touching every instance's current picture costs, as a floor for the draw list.
void readCurrentPictures(benchmark::State& state)
{
    TFullView view;
    for (auto _ : state)
        benchmark::DoNotOptimize(readEveryCurrentPicture(view));
}
BENCHMARK(readCurrentPictures)->Unit(benchmark::kMicrosecond);

// The creature under the pointer, which the map window asks for every frame while the pointer rests on the map: a point
// over each field of the view in turn, on the same full view.
void pickCreature(benchmark::State& state)
{
    TFullView view;
    const renderer::TWorldMapPicker picker(view.volume, view.provider, view.session.storage);
    const worldmap::TWorldMapCuboid area = view.session.viewport->getPlayerAreaVolume();
    const worldmap::TWorldMapCoordinate& corner = area.highestTopLeftCoordinate;
    const int32_t fields = area.extent.x * area.extent.y;
    int32_t field = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const int32_t x = corner.x + field % area.extent.x + corner.z;
        const int32_t y = corner.y + field / area.extent.x + corner.z;
        found += picker.pickCreature(QPoint(x * 32 + 16, y * 32 + 16)) ? 1 : 0;
        field = (field + 1) % fields;
    }
    state.counters["creature_found_share"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(pickCreature)->Unit(benchmark::kMicrosecond);

} // namespace
