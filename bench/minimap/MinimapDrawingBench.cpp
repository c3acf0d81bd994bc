// What one frame of the sidebar minimap costs the scene graph: the "Minimap" item's polish and paint-node update with
// 4 and 16 tiles in view, all unchanged (every node reused) or with one tile changed since the last frame (one image
// node and texture made anew), beside the least such a frame can do: appending the same cached nodes to the root.
// The figures are for the scene graph back-end the program runs with (see MinimapBenchMain.cpp).

#include "MinimapBenchApplication.h"

#include "minimap/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGTransformNode>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using quarn::minimap::TMinimapTileID;

// The item with its two drawing steps callable from here, on the GUI thread of the basic render loop.
class TBenchMinimapItem : public quarn::minimap::TMinimapQuickItem {
public:
    using TMinimapQuickItem::updatePaintNode;
    using TMinimapQuickItem::updatePolish;
};

// A window whose scene graph has started, with the item showing `side` by `side` explored tiles.
struct TMinimapDrawingScene {
    explicit TMinimapDrawingScene(int side)
    {
        quarn::minimapbench::ensureMinimapBenchApplication();
        window.resize(64, 64);
        item = new TBenchMinimapItem;
        item->setParentItem(window.contentItem());
        item->setSize({ 64, 64 });
        window.show();
        window.grabWindow();
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                tiles->ensureTile(TMinimapTileID(x * 256, y * 256, 7));
                tiles->setFieldData({ x * 256 + 3, y * 256 + 3, 7 }, QColor(255, 0, 0), 90, false, false);
            }
        // Four pixels per field would need 1024 pixels per tile: show the tiles at half a pixel per field.
        area->zoomOut();
        area->setPixelSize(side * 128, side * 128);
        area->setCentre({ side * 128, side * 128, 7 });
        item->setProviders(std::make_shared<quarn::minimap::TMinimapRenderProvider>(tiles, area), area);
        frame();
    }
    ~TMinimapDrawingScene() { delete root; }

    void frame()
    {
        item->updatePolish();
        root = item->updatePaintNode(root, nullptr);
    }

    QQuickWindow window;
    TBenchMinimapItem* item = nullptr;
    std::shared_ptr<quarn::minimap::TMinimapTileStorage> tiles
        = std::make_shared<quarn::minimap::TMinimapTileStorage>();
    std::shared_ptr<quarn::minimap::TMinimapVisibleArea> area = std::make_shared<quarn::minimap::TMinimapVisibleArea>();
    QSGNode* root = nullptr;
};

void BM_MinimapFrameUnchanged(benchmark::State& state)
{
    TMinimapDrawingScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.frame();
        benchmark::DoNotOptimize(scene.root);
    }
    state.counters["tiles"] = static_cast<double>(scene.root->childCount());
}

void BM_MinimapFrameOneTileChanged(benchmark::State& state)
{
    TMinimapDrawingScene scene(static_cast<int>(state.range(0)));
    int colour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        colour = 1 - colour;
        scene.tiles->setFieldData({ 10, 10, 7 }, colour ? QColor(0, 0, 255) : QColor(0, 255, 0), 90, false, false);
        state.ResumeTiming();
        scene.frame();
        benchmark::DoNotOptimize(scene.root);
    }
    state.counters["tiles"] = static_cast<double>(scene.root->childCount());
}

// The floor under every frame: the cached nodes appended to the root again.
void BM_MinimapFrameCachedNodeListReference(benchmark::State& state)
{
    TMinimapDrawingScene scene(static_cast<int>(state.range(0)));
    std::vector<QSGNode*> nodes;
    for (QSGNode* child = scene.root->firstChild(); child; child = child->nextSibling())
        nodes.push_back(child);
    for (auto _ : state) {
        scene.root->removeAllChildNodes();
        for (QSGNode* node : nodes)
            scene.root->appendChildNode(node);
        benchmark::DoNotOptimize(scene.root);
    }
    state.counters["tiles"] = static_cast<double>(nodes.size());
}

// 2 by 2 and 4 by 4 tiles.
BENCHMARK(BM_MinimapFrameUnchanged)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapFrameOneTileChanged)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimapFrameCachedNodeListReference)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
