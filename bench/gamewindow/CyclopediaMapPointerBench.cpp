// The cyclopedia map tab under the pointer on the large synthetic map (12,000 sub-areas, 6,000 NPCs): a mouse move's
// hover (the tooltip text) and the click the mouse cursor resolves every 50 ms, beside the bare point query of the map
// renderer's storage at the same pixels, in one run.

#include "gamewindowui/cyclopedia/CyclopediaMapTestSupport.h"

#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"
#include "input/MouseControlTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "renderer/TResourceSpritesManager.h"
#include "support/GoalReport.h"
#include "worldmap/TWorldMapCamera.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

using namespace quarn;

// The tab over a 1,200 × 900 renderer item at half scale on the ground floor, in the middle of the large map, with
// every sub-area's mask white and the icons 20 pixels wide.
struct TLargeMapPointerScene {
    // The body wires members that are already built, and in a fixed order: schemes, map data and
    // masks, icon sheets and item size come first, then the tab gets its session and renderer, and
    // the camera is placed last.
    TLargeMapPointerScene()
    {
        for (const auto& [scheme, table] : input::mouseControlTables())
            mouseControl->insertScheme(scheme, table);
        mouseControl->selectScheme(1, 0);
        session->staticData->loadMapAsset(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::largeMapData().SerializeAsString()));
        // 120 * 100 gives the 12,000 sub-areas, so the mask names run from large-subarea-0.png to
        // large-subarea-11999.png.
        for (int index = 0; index < 120 * 100; ++index)
            cyclopediamaptest::resolveMapMask(*session->staticData,
                ("large-subarea-" + std::to_string(index) + ".png").c_str(), QSize(20, 20), 20);
        for (int32_t sheet = 2; sheet <= 9; ++sheet) {
            auto& entry = icons.getOrCreateResourceSpriteEntry(sheet);
            // One row of twenty icons, 20 pixels each, makes a sheet 400 by 20 pixels.
            entry.image = QImage(20 * 20, 20, QImage::Format_ARGB32);
            entry.iconWidth = 20;
            entry.iconHeight = 20;
            entry.name = QString(":/bench-sheet-%1.png").arg(sheet);
        }
        renderer->setSize(QSizeF(1200, 900));
        renderInfos()->setResourceSpritesManager(&icons);
        renderInfos()->setCyclopediaMapStaticDataStorage(session->staticData);
        session->player->setPosition({ 33200, 32000, 7 });
        tab.setCyclopediaMapStaticDataStorage(session->staticData);
        tab.setMinimapMarkerStorage(session->markers);
        tab.setGameSession(session);
        tab.setMinimapRendererQuickItem(renderer.get());
        // The tab centres on the player a moment later; let that happen before the camera is placed.
        QCoreApplication::processEvents();
        renderInfos()->getCamera()->setScaleKeepingPoint(0.5F);
        // The origin is in map units, 32 to a field. At half scale a field takes 16 pixels, so the
        // item shows 75 by 56.25 fields, x from 33160 to 33235 and y from 31970 to about 32026,
        // with the player's field inside.
        renderInfos()->getCamera()->setViewportOrigin({ 33160 * 32, 31970 * 32, 7 });
        // The fixed seed makes repeated runs of one build sample the same pixels. Both bounds of
        // the distributions are inclusive, hence 1199 and 899 for a 1200 by 900 item.
        std::mt19937 random(23);
        std::uniform_int_distribution<int> x(0, 1199);
        std::uniform_int_distribution<int> y(0, 899);
        for (int index = 0; index < 256; ++index)
            pixels.emplace_back(x(random), y(random));
    }
    // The body runs before any member is destroyed, so the tab is hidden while its renderer and
    // session still exist.
    ~TLargeMapPointerScene() { tab.hideDialogTab(); }

    const std::shared_ptr<minimap::TMinimapRenderInfoStorage>& renderInfos() const
    {
        return renderer->getRenderInfoStorage();
    }
    std::size_t query(const QPoint& pixel) const { return renderInfos()->getRenderInfosAt(pixel).size(); }
    void hover(const QPoint& pixel) { tab.hoverAtPixelCoordinate(pixel.x(), pixel.y()); }
    // What the mouse cursor's timer asks: the action a left click at the pixel would take.
    std::shared_ptr<input::IGameAction> resolveClick(const QPoint& pixel) const
    {
        // Building the candidates counts towards the click's cost. The action is only returned;
        // nothing here performs it.
        return mouseControl->resolveMouseClickAction(
            input::MOUSE_CONTROL_CYCLOPEDIA_MAP, Qt::LeftButton, 0, tab.buildClickCandidates(pixel.x(), pixel.y()));
    }

    QQmlEngine engine;
    QQuickItem dialogParent;
    sprites::TResourceSpritesManager icons;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl
        = std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<cyclopediamaptest::TCyclopediaMapTestSession> session
        = std::make_shared<cyclopediamaptest::TCyclopediaMapTestSession>();
    std::unique_ptr<qmlcomponents::TMinimapRendererQuickItem> renderer
        = std::make_unique<qmlcomponents::TMinimapRendererQuickItem>();
    // Declared after all it is given: its initialiser uses mouseControl, engine and dialogParent,
    // and reverse destruction order ends the tab before the renderer and icons it was handed by
    // plain pointer.
    gamewindow::TCyclopediaMapDialogController tab { mouseControl, &engine, &dialogParent };
    std::vector<QPoint> pixels;
};

void BM_CyclopediaMapPointerOnLargeMap(benchmark::State& state)
{
    TLargeMapPointerScene scene;
    // An untimed pass over the pixels first counts what lies under them, so that a scene with no
    // records or no clickable target fails instead of reporting fast times for empty work.
    std::size_t records = 0;
    std::size_t clicksWithAction = 0;
    std::size_t tooltips = 0;
    for (const QPoint& pixel : scene.pixels) {
        records += scene.query(pixel);
        clicksWithAction += scene.resolveClick(pixel) ? 1 : 0;
        scene.hover(pixel);
        tooltips += scene.tab.currentTooltip().isEmpty() ? 0 : 1;
    }
    if (records == 0 || clicksWithAction == 0) {
        state.SkipWithError("nothing lies under the sampled pixels");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        // The index wraps after the 256 pixels, so the timed loop keeps moving across the map as a
        // real pointer would.
        const QPoint& pixel = scene.pixels[next++ % scene.pixels.size()];
        scene.hover(pixel);
        benchmark::DoNotOptimize(scene.resolveClick(pixel));
    }
    const int runs = 3;
    // Turns milliseconds per pass over all pixels into microseconds per pixel: with 256 pixels the
    // factor is 3.90625, so a pass of 2.56 ms is 10 us each.
    const double perPixel = 1000.0 / static_cast<double>(scene.pixels.size());
    // Both comparisons below use this same reference over the same pixels, which keeps their
    // ratios comparable.
    const auto query = [&] {
        for (const QPoint& pixel : scene.pixels)
            benchmark::DoNotOptimize(scene.query(pixel));
    };
    const auto hover = bench::interleavedThreadCpuRatio(
        [&] {
            for (const QPoint& pixel : scene.pixels)
                scene.hover(pixel);
        },
        query, runs);
    const auto click = bench::interleavedThreadCpuRatio(
        [&] {
            for (const QPoint& pixel : scene.pixels)
                benchmark::DoNotOptimize(scene.resolveClick(pixel));
        },
        query, runs);
    const auto pixelCount = static_cast<double>(scene.pixels.size());
    state.counters["records_per_pixel"] = static_cast<double>(records) / pixelCount;
    state.counters["tooltip_share"] = static_cast<double>(tooltips) / pixelCount;
    // Each comparison times its own reference; the one reported here is the click's, the pair the
    // goal below also uses.
    state.counters["query_us"] = perPixel * click.reference;
    state.counters["hover_us"] = perPixel * hover.figure;
    state.counters["click_us"] = perPixel * click.figure;
    bench::reportRatios(state, { { "hover_ratio_to_query", hover }, { "click_ratio_to_query", click } });
    // Scaling a copy on both sides by the same factor leaves the ratio unchanged and gives the
    // goal's text per-pixel times. Only the click has a goal; the hover's ratio is just reported.
    auto clickPerPixel = click;
    clickPerPixel.figure *= perPixel;
    clickPerPixel.reference *= perPixel;
    bench::reportRatioGoal(
        { "cyclopedia map click / point query", bench::EGoalBound::AtMost, 3, "x" }, clickPerPixel, "us");
}
BENCHMARK(BM_CyclopediaMapPointerOnLargeMap)->Unit(benchmark::kMicrosecond);

} // namespace
