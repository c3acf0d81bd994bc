// One frame of the tutorial overlay over an interface of 500 items with 20 tutorial markers, beside the
// marker search alone, and one drag-move event over the same tree. The frame must make and destroy no item:
// the counter "itemsMadePerFrame" stays 0.

#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"

#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionMoveObject.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace quarn;

constexpr int itemCount = 500;
constexpr int markerCount = 20;

// 25 panels of 20 items each, every 25th item a marker and every 50th a drop area for objects.
struct TMarkedInterface {
    TMarkedInterface()
    {
        window.resize(1280, 800);
        root = new QQuickItem(window.contentItem());
        root->setSize({ 1280, 800 });
        // Made after the root as its sibling, so it stacks above the root, and overlay items stay
        // out of a search that starts at the root.
        overlayParent = new QQuickItem(window.contentItem());
        overlayParent->setSize({ 1280, 800 });
        QQmlComponent dropArea(&engine);
        dropArea.setData("import \"qrc:/qmlcomponents\"\nQuarnObjectDropArea { width: 40; height: 30 }", QUrl());
        // Counts panels and their children alike: panel p takes number 20p and its children 20p+1
        // to 20p+19, so 25 panels reach 500.
        int made = 0;
        for (int panelIndex = 0; made < itemCount; ++panelIndex) {
            auto* panel = new QQuickItem(root);
            panel->setParentItem(root);
            panel->setPosition({ 50.0 * (panelIndex % 25), 0 });
            panel->setSize({ 50, 800 });
            ++made;
            for (int i = 0; i < 19 && made < itemCount; ++i, ++made) {
                QQuickItem* item = nullptr;
                // Hits 1, 26, 51 up to 476, which is 20 markers. None of these is a multiple of
                // 20, so no hit falls on a panel's number and gets lost.
                if (made % 25 == 1) {
                    auto* marker = new qmlcomponents::TTutorialMarkerQuickItem(panel);
                    marker->setMarkerID(made);
                    item = marker;
                } else if (made % 50 == 2) {
                    item = qobject_cast<QQuickItem*>(dropArea.create());
                    // An object from create() has no QObject parent, and setParentItem() sets only
                    // the visual one; this call gives the panel ownership.
                    item->setParent(panel);
                } else {
                    item = new QQuickItem(panel);
                }
                item->setParentItem(panel);
                item->setPosition({ 5, 40.0 * i });
                item->setSize({ 40, 30 });
            }
        }
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    QQuickItem* overlayParent = nullptr;
};

// Counts visual descendants at every depth, without the item itself.
int64_t itemsBelow(const QQuickItem* item)
{
    int64_t count = 0;
    for (const QQuickItem* child : item->childItems())
        count += 1 + itemsBelow(child);
    return count;
}

void BM_TutorialMarkerSearch(benchmark::State& state)
{
    TMarkedInterface scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(qmlcomponents::findTutorialMarkerItems(scene.root));
    state.counters["markers"] = double(qmlcomponents::findTutorialMarkerItems(scene.root).size());
}

void BM_TutorialOverlaySteadyFrame(benchmark::State& state)
{
    TMarkedInterface scene;
    gamewindow::TTutorialOverlayController overlay(&scene.engine, scene.overlayParent, scene.root, nullptr);
    overlay.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
    // The first update runs before the count below, so what it sets up is not charged to the
    // measured frames.
    overlay.updateOverlay();
    const int64_t itemsBefore = itemsBelow(scene.overlayParent);
    const auto figures = bench::runFramesCountingAllocations(state, [&] { overlay.updateOverlay(); });
    // The net growth of the tree as an average per frame: a single item left over already lifts it
    // above the goal of 0.
    const double itemsMade = double(itemsBelow(scene.overlayParent) - itemsBefore) / double(state.iterations() + 1);
    state.counters["markers"] = double(overlay.getOverlayItems().size());
    state.counters["itemsMadePerFrame"] = itemsMade;
    bench::reportGoal({ "tutorial overlay frame: items made", bench::EGoalBound::AtMost, 0, "items" }, itemsMade,
        bench::figureText(figures.microseconds, "us") + " a frame");
}

void BM_DragMoveOverMarkedInterface(benchmark::State& state)
{
    TMarkedInterface scene;
    scene.window.show();
    gamewindow::TDragAndDropController drag(scene.root, nullptr, nullptr, nullptr);
    drag.startDrag(nullptr,
        std::make_shared<input::TGameActionMoveObject>(
            nullptr, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), 1));
    int step = 0;
    for (auto _ : state) {
        // The centre of a child: column 2 and row 3 give (125, 135), inside the item spanning 105
        // to 145 by 120 to 150. As 25 and 19 share no factor, 475 steps visit every child once.
        const QPointF point(25.0 + 50.0 * (step % 25), 15.0 + 40.0 * (step % 19));
        // A move has no button that caused it; the held left button is what marks it as a drag.
        QMouseEvent move(QEvent::MouseMove, point, point, point, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.window, &move);
        ++step;
        state.PauseTiming();
        // sendEvent() delivers at once, inside the timing; events posted meanwhile are worked off
        // here, untimed, so they don't pile up over the iterations.
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_TutorialMarkerSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TutorialOverlaySteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMoveOverMarkedInterface)->Unit(benchmark::kMicrosecond);

} // namespace
