// What refreshing the marker overlay costs when the minimap moves by one field: 1,000 markers, 100 of them in view,
// every shown marker's item kept; beside the plain set difference of shown and wanted coordinates that any refresh
// has to make.

#include "MinimapBenchApplication.h"

#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "shared/ImageProviders.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <set>

namespace {

using quarn::worldmap::TWorldMapCoordinate;

struct TMarkerOverlayScene {
    TMarkerOverlayScene()
    {
        quarn::minimapbench::ensureMinimapBenchApplication();
        quarn::shared::registerImageProviders(&engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\nItem { property QtObject infoOfCurrentlyHoveredMinimapMarker: null }", QUrl());
        overlayItem.reset(qobject_cast<QQuickItem*>(component.create()));
        // 100 markers in a 10 by 10 grid inside the 100 by 100 fields in view, 900 far away.
        area->setPixelSize(100, 100);
        area->setCentre({ 1050, 1050, 7 });
        for (int i = 0; i < 1000; ++i) {
            const TWorldMapCoordinate field = i < 100 ? TWorldMapCoordinate(1005 + (i % 10) * 9, 1005 + (i / 10) * 9, 7)
                                                      : TWorldMapCoordinate(3000 + i, 3000, 7);
            markers->setMarker({ field, static_cast<uint8_t>(i % 20), QStringLiteral("Waymark"), QDateTime() });
        }
        overlay = std::make_unique<quarn::minimap::TMinimapMarkerOverlayController>(
            overlayItem.get(), std::make_shared<quarn::minimap::TMinimapMarkerRenderProvider>(area, markers), area);
        overlay->refreshMinimapMarkers();
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> overlayItem;
    std::shared_ptr<quarn::minimap::TMinimapVisibleArea> area = std::make_shared<quarn::minimap::TMinimapVisibleArea>();
    std::shared_ptr<quarn::minimap::TMinimapMarkerStorage> markers
        = std::make_shared<quarn::minimap::TMinimapMarkerStorage>();
    std::unique_ptr<quarn::minimap::TMinimapMarkerOverlayController> overlay;
};

void BM_MarkerOverlayRefreshAfterAOneFieldMove(benchmark::State& state)
{
    TMarkerOverlayScene scene;
    int direction = 1;
    for (auto _ : state) {
        direction = -direction;
        scene.area->moveHorizontally(direction);
        scene.overlay->refreshMinimapMarkers();
    }
    state.counters["shown"] = static_cast<double>(scene.overlay->shownMarkerCount());
}

// The same coordinates as plain sets: which shown ones stay and which wanted ones are new.
void BM_MarkerCoordinateSetDifferenceReference(benchmark::State& state)
{
    TMarkerOverlayScene scene;
    std::set<TWorldMapCoordinate> shown;
    for (const auto& marker : scene.markers->getAllMarkers())
        if (scene.area->containsWithMargin(marker->coordinate))
            shown.insert(marker->coordinate);
    for (auto _ : state) {
        std::set<TWorldMapCoordinate> wanted;
        for (const auto& marker : scene.markers->getAllMarkers())
            if (scene.area->containsWithMargin(marker->coordinate))
                wanted.insert(marker->coordinate);
        std::vector<TWorldMapCoordinate> stale;
        std::set_difference(shown.begin(), shown.end(), wanted.begin(), wanted.end(), std::back_inserter(stale));
        benchmark::DoNotOptimize(stale);
    }
    state.counters["shown"] = static_cast<double>(shown.size());
}

BENCHMARK(BM_MarkerOverlayRefreshAfterAOneFieldMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarkerCoordinateSetDifferenceReference)->Unit(benchmark::kMicrosecond);

} // namespace
