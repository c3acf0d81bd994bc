// The map overlays' share of a steady frame: the creature HUDs of a hundred creatures, rising
// numbers on thirty fields and twenty texts (the four fixed areas, ten speech bubbles and six NPC
// bubbles), each overlay refreshing the QML items it made earlier. Counted: the heap allocations
// and the QML items made per frame (the goal is none). Beside it the HUD render provider alone.

#include "BenchWindow.h"
#include "SyntheticFullView.h"
#include "support/CountedHeapAllocations.h"
#include "support/GoalReport.h"

#include "chat/text/TTextOverlayRenderProvider.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TNumericEffecstItemController.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleController.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "syntheticworld/SyntheticAppearances.h"
#include "syntheticworld/TWorldModelSession.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

using namespace quarn;

// Hands the overlays the providers they ask a session for. Apart from the camera, the pointers
// stay null until the scene fills them, which has to happen before the session is given to an
// overlay.
class TOverlayBenchSession : public game::IGameSession {
public:
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return viewport; }
    std::shared_ptr<worldmap::TRenderVolumeProvider> getRenderVolumeProvider() const override { return volume; }
    std::shared_ptr<worldmap::TWorldMapCamera> getWorldMapCamera() const override { return camera; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return storage; }
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return numbers;
    }
    std::shared_ptr<renderer::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override { return huds; }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override { return texts; }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return textStorage; }

    std::shared_ptr<worldmap::TWorldMapViewport> viewport;
    std::shared_ptr<worldmap::TRenderVolumeProvider> volume;
    std::shared_ptr<worldmap::TWorldMapCamera> camera = std::make_shared<worldmap::TWorldMapCamera>();
    std::shared_ptr<worldmap::TWorldMapStorage> storage;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> numbers;
    std::shared_ptr<renderer::TCreatureHUDRenderProvider> huds;
    std::shared_ptr<chat::TTextStorage> textStorage;
    std::shared_ptr<chat::TTextOverlayRenderProvider> texts;
};

// Asynchronously created QML items advance only while their incubation controller is driven. Here
// the scene drives it by hand, up to 5 milliseconds a step, so that creation happens during the
// set-up.
class TBenchIncubation : public QQmlIncubationController {
public:
    void step() { incubateFor(5); }
};

// The synthetic world's full view with its overlays over a 480 x 352 map, every item made.
struct TOverlayBenchScene {
    // The order of the steps matters: the world and its providers come first, then the numbers and
    // texts, then the QML engine and contexts, then the session for the overlays, and last the
    // frames that make the items.
    TOverlayBenchScene()
        : window(renderbench::softwareBenchWindow())
        , clock(std::make_shared<::shared::TClockService>(0))
        , world(clock, syntheticworld::makeSyntheticInstanceFactory())
    {
        renderbench::enterSyntheticFullView(world, { 11, 4, 100, false }, 0);
        for (const auto& option : { config::EClientOption::CreatureHudEnabled, config::EClientOption::CreatureShowName,
                 config::EClientOption::CreatureShowHealth, config::EClientOption::CreatureShowMarks,
                 config::EClientOption::PlayerHudEnabled, config::EClientOption::PlayerShowName,
                 config::EClientOption::PlayerShowHealth, config::EClientOption::PlayerShowMana })
            options->setBoolOption(option, true);

        session->viewport = world.viewport;
        session->storage = world.storage;
        session->volume = std::make_shared<worldmap::TRenderVolumeProvider>(world.viewport, world.storage);
        session->volume->update();
        session->camera->setViewportOrigin(world.viewport->getTopLeftVisibleSubfield());
        session->camera->updateViewportMatrices();
        renderProvider = std::make_shared<renderer::TWorldMapRenderProvider>(session->volume, world.storage,
            world.creatures, world.light, world.effects, options,
            std::make_shared<appearances::TAppearanceInstanceTracker>(
                std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>()),
            clock);
        // The HUD provider below is built on this render provider, which is therefore created and
        // brought up to date first.
        renderProvider->update();
        session->huds = std::make_shared<renderer::TCreatureHUDRenderProvider>(
            world.storage, world.creatures, world.viewport, renderProvider, playerData, options);
        session->numbers = std::make_shared<effects::TNumericalEffectRenderProvider>(world.effects, world.storage);
        session->textStorage = std::make_shared<chat::TTextStorage>(clock, 10, 9);
        session->texts = std::make_shared<chat::TTextOverlayRenderProvider>(session->textStorage);
        // Writes into the session's text storage, so it has to follow the creation of that
        // storage.
        addNumbersAndTexts();

        // The controller is installed before an overlay gets its session, so items incubated from
        // then on are driven by the scene's own steps.
        engine.setIncubationController(&incubation);
        // Items constructed in C++ have no QML context of their own. With the engine's root
        // context set, qmlContext() and qmlEngine() can find the engine from the pane and, below,
        // from both overlays.
        QQmlEngine::setContextForObject(&pane, engine.rootContext());
        // This sets the visual parent and not the owner: the pane remains a member of the scene
        // and leaves the window when it is destroyed.
        pane.setParentItem(window.contentItem());
        pane.setSize(QSizeF(480, 352));
        QQmlEngine::setContextForObject(numberOverlay, engine.rootContext());
        QQmlEngine::setContextForObject(bubbleOverlay, engine.rootContext());
        numberOverlay->setSize(pane.size());
        bubbleOverlay->setSize(pane.size());
        hudOverlay.setGameSession(session);
        numberOverlay->setGameSession(session);
        bubbleOverlay->initialize();
        bubbleOverlay->setGameSession(session);
        makeAllItems();
    }

    void addNumbersAndTexts()
    {
        const auto centre = world.viewport->getCenterField();
        // Spreads the numbers over two rows of fifteen fields, so that no two share a field. For i
        // = 17 the offsets are x = -7 + 2 = -5 and y = -5 + 1 * 4 = -1, with the value 117.
        for (int i = 0; i < 30; ++i)
            world.effects->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
                worldmap::TWorldMapCoordinate(centre.x - 7 + i % 15, centre.y - 5 + i / 15 * 4, centre.z), 100 + i,
                QColor(220, 30, 30), 0));
        auto& texts = *session->textStorage;
        texts.setStatusMessage("You are hungry.", Qt::white, false);
        texts.setCentreMessage("You see a rusty lantern.", Qt::white, false);
        texts.addGameMessage("The gate opens at dawn.", Qt::white);
        texts.addPrivateMessage("Orvella", "Meet me at the well.", Qt::cyan);
        // Each speech has its own speaker, words and field, which keeps the ten apart. For i = 4
        // the field lies at x - 2 and y - 2 from the centre.
        for (int i = 0; i < 10; ++i)
            texts.addSpeech(QStringLiteral("Speaker %1").arg(i), chat::ESpeechVolume::Bark,
                QStringLiteral("Words of speaker number %1.").arg(i), Qt::yellow,
                { centre.x - 6 + i, centre.y - 3 + i % 3, centre.z });
        // The bubble is added with its field first, and the text then refers to it by the same
        // name. The six stand two fields apart, from x - 5 to x + 5.
        for (int i = 0; i < 6; ++i) {
            const QString npc = QStringLiteral("Keeper %1").arg(i);
            texts.addNpcSpeechBubble(npc, Qt::cyan, { centre.x - 5 + 2 * i, centre.y + 3, centre.z });
            texts.addNpcText(npc, "Ask me about the {tower}.");
        }
    }

    // The unit being measured, also used to warm the scene up. It neither steps the incubation nor
    // processes events, so the timed loop holds the three overlay refreshes alone.
    void frame()
    {
        hudOverlay.update();
        numberOverlay->updateNumericalEffects();
        bubbleOverlay->updateBubbles();
    }

    // A controller can exist before its item does, so a null item means that creation is still
    // under way. A bubble also counts as unfinished while its calculated width is negative. An
    // overlay without controllers passes; the benchmark reports the controller counts beside this
    // result.
    bool allItemsMade() const
    {
        for (const auto& entry : hudOverlay.getControllers())
            if (!entry.second->getItem())
                return false;
        for (const auto& entry : numberOverlay->getControllers())
            if (!entry.second->getItem())
                return false;
        for (const auto* controller : bubbleOverlay->getAllControllers())
            if (!controller->getItem() || controller->getCalculatedSize().width() < 0)
                return false;
        return true;
    }

    void makeAllItems()
    {
        QElapsedTimer waited;
        waited.start();
        // A frame comes first so that the overlays can set up their controllers and request items;
        // the incubation step and the events then move those requests on. The body runs before the
        // first check, which would otherwise see empty controller lists. After 20 seconds the wait
        // ends even if items are missing.
        do {
            frame();
            incubation.step();
            QCoreApplication::processEvents();
        } while (!allItemsMade() && waited.elapsed() < 20000);
        // Five more frames follow the last item, so that late reactions to finished items fall in
        // the set-up and not in the counted frames.
        for (int settle = 0; settle < 5; ++settle) {
            frame();
            QCoreApplication::processEvents();
        }
    }

    // Counts direct children only, not the items nested inside them. The pane's children include
    // the two overlays themselves, a constant that drops out because the benchmark uses the
    // difference between two counts.
    int itemCount() const
    {
        return static_cast<int>(
            pane.childItems().size() + numberOverlay->childItems().size() + bubbleOverlay->childItems().size());
    }

    QQuickWindow& window;
    // Members are initialized in the order of declaration, and the world takes the clock, so the
    // clock has to stay ahead of it.
    std::shared_ptr<::shared::IClockService> clock;
    syntheticworld::TWorldModelSession world;
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<renderer::TWorldMapRenderProvider> renderProvider;
    std::shared_ptr<TOverlayBenchSession> session = std::make_shared<TOverlayBenchSession>();
    // Destruction runs in reverse, so the HUD overlay goes before the pane it points to, and the
    // pane with its child items goes before the engine. Keep this order when adding members.
    QQmlEngine engine;
    TBenchIncubation incubation;
    QQuickItem pane;
    // Owned by the pane through the parent passed here, so the scene must not delete these two
    // pointers. The pane has to be declared before them because their construction uses it.
    worldmap::TNumericalEffectOverlayQuickItem* numberOverlay = new worldmap::TNumericalEffectOverlayQuickItem(&pane);
    worldmap::TSpeechBubbleOvelayQuickItem* bubbleOverlay = new worldmap::TSpeechBubbleOvelayQuickItem(&pane);
    worldmap::TCreatureHUDOverlayController hudOverlay { &pane };
};

void overlayFrame(benchmark::State& state)
{
    // The library may call this function several times while settling on an iteration count. Each
    // call builds and warms its own scene ahead of the timed loop.
    TOverlayBenchScene scene;
    const int itemsBefore = scene.itemCount();
    // Read last before the loop, so that neither the scene's construction nor the item count adds
    // to it.
    const int64_t allocationsBefore = bench::countedHeapAllocations();
    for (auto _ : state)
        scene.frame();
    const double frames = static_cast<double>(state.iterations());
    // The count is read again before the counters and goals are filled in, since those allocate
    // themselves. The division keeps fractions: 500 allocations in 1000 frames give 0.5, which
    // already misses a goal of zero.
    const double allocations = static_cast<double>(bench::countedHeapAllocations() - allocationsBefore) / frames;
    state.counters["allocations_per_frame"] = allocations;
    // A total for the whole run, unlike the allocations, which are per frame.
    state.counters["items_created"] = scene.itemCount() - itemsBefore;
    bench::reportGoal(
        { "map overlays frame: items made", bench::EGoalBound::AtMost, 0, "items" }, scene.itemCount() - itemsBefore);
    bench::reportGoal({ "map overlays frame: allocations", bench::EGoalBound::AtMost, 0, "allocations" }, allocations);
    state.counters["huds"] = static_cast<double>(scene.hudOverlay.getControllers().size());
    state.counters["number_fields"] = static_cast<double>(scene.numberOverlay->getControllers().size());
    state.counters["texts"] = static_cast<double>(scene.bubbleOverlay->getAllControllers().size());
    // Shows 0 when the set-up ran out of time or an item is no longer complete, in which case the
    // other figures describe a partly built scene.
    state.counters["all_items_made"] = scene.allItemsMade() ? 1 : 0;
}
BENCHMARK(overlayFrame)->Unit(benchmark::kMicrosecond);

void creatureHUDProviderAlone(benchmark::State& state)
{
    // The full scene is needed although one provider is measured: it supplies the creatures,
    // options and render provider, and its warm-up frames have already run.
    TOverlayBenchScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.session->huds->getCreatureHUDInfos());
}
BENCHMARK(creatureHUDProviderAlone)->Unit(benchmark::kMicrosecond);

} // namespace
