// What a full map description costs the explored map: every field of the player's floor recorded into its tile,
// the fields without data filled in, and the floor changes that re-read a whole floor.

#include "minimap/TMinimapTileStorage.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "shared/MapWindowVolumes.h"
#include "shared/TClockService.h"
#include "worldmap/TWorldMapStorage.h"

#include "MinimapBenchApplication.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using quarn::worldmap::TWorldMapCoordinate;

using quarn::minimapbench::ensureMinimapBenchApplication;

// A full map window around the player, every field ground with a wall on every seventh, on a tile border so
// that the window spans four tiles.
struct TMinimapBenchWorld {
    TMinimapBenchWorld()
    {
        ensureMinimapBenchApplication();
        ground.isGround = true;
        ground.groundWaypoints = 150;
        ground.automapColor = QColor(0, 153, 51);
        wall.unpassable = true;
        wall.automapColor = QColor(102, 102, 102);
        const auto volume = quarn::worldmap::getFullMapVolume(centre);
        worldMap->setStoredVolume(volume);
        int count = 0;
        for (int32_t z = 0; z <= 7; ++z)
            for (int32_t x = centre.x - 20; x < centre.x + 20; ++x)
                for (int32_t y = centre.y - 20; y < centre.y + 20; ++y)
                    if (const auto field = worldMap->getOrCreateField({ x, y, z })) {
                        quarn::worldmap::TWorldMapField::TInstances instances { instance(ground) };
                        if (++count % 7 == 0)
                            instances.push_back(instance(wall));
                        field->setAppearanceInstances(instances);
                    }
        tiles.setWorldMapStorage(worldMap);
    }

    static std::shared_ptr<quarn::appearances::TObjectAppearanceInstance> instance(
        const quarn::appearances::TAppearanceType& type)
    {
        return std::make_shared<quarn::appearances::TObjectAppearanceInstance>(
            type, quarn::appearances::TAnimationInfo {});
    }

    TWorldMapCoordinate centre { 1024, 1024, 7 };
    std::shared_ptr<quarn::worldmap::TWorldMapStorage> worldMap = std::make_shared<quarn::worldmap::TWorldMapStorage>(
        std::make_shared<quarn::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<::shared::TClockService>(0));
    quarn::appearances::TAppearanceType ground
        = quarn::appearances::makeEmptyAppearanceType(quarn::appearances::EAppearanceKind::OBJECT, 1);
    quarn::appearances::TAppearanceType wall
        = quarn::appearances::makeEmptyAppearanceType(quarn::appearances::EAppearanceKind::OBJECT, 2);
    quarn::minimap::TMinimapTileStorage tiles;
};

// What the map handler asks of the explored map for one full map: the floor, the fields without data, then every
// field of the area it read.
void BM_RecordFullMapIntoTiles(benchmark::State& state)
{
    TMinimapBenchWorld world;
    std::vector<TWorldMapCoordinate> fields;
    for (const auto& entry : world.worldMap->getFields())
        fields.push_back(entry.first);
    world.tiles.setCurrentFloor(7);
    for (auto _ : state) {
        world.tiles.setCurrentFloor(7);
        world.tiles.updateFieldsWithoutData();
        for (const auto& field : fields)
            world.tiles.updateFieldIfOnCurrentFloor(field);
        world.tiles.onAsyncEmitTileChangedTimerTimeout();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(fields.size()));
}
BENCHMARK(BM_RecordFullMapIntoTiles);

// A floor change re-reads every stored field of the new floor.
void BM_ChangeFloorAndRereadIt(benchmark::State& state)
{
    TMinimapBenchWorld world;
    int32_t floor = 6;
    for (auto _ : state) {
        world.tiles.setCurrentFloor(floor);
        floor = floor == 6 ? 7 : 6;
    }
    world.tiles.onAsyncEmitTileChangedTimerTimeout();
}
BENCHMARK(BM_ChangeFloorAndRereadIt);

} // namespace
