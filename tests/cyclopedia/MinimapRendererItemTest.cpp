/*
 * Checks the minimap item in three settings: on its own, bound to a session whose options live in
 * memory, and inside a window where the scene graph draws it. The option tests follow a value from
 * a setter on the item into the character's option storage and the item's render info, counting
 * signals on the way. The window tests load synthetic map data first, then place the camera in
 * field coordinates and wait for frames, since captions are placed while a frame is prepared. The
 * last test compares drawn pixels.
 */
#include "minimap/render/TMinimapRendererQuickItem.h"

#include "MinimapRendererGrabSupport.h"

#include "config/TCharacterConfigurationManager.h"
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "game/IGameSession.h"
#include "minimap/TMinimapManager.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "qmlcomponents/QmlModule.h"
#include "qmlcomponents/TTooltipQuickItem.h"
#include "renderer/HighlightPulse.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TOpacityScenegraphDrawCommand.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "worldmap/TWorldMapCamera.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quarn::qmlcomponents::tests {
namespace {

using cyclopedia::TCyclopediaMapCharacterConfigurationStorage;

// The 20 entries of a marker filter with the given icons shown.
QList<bool> markerFilter(std::initializer_list<int> shown = {})
{
    // The result has one entry for each of the 20 icons, so it can be compared directly with the
    // item's filter. markerFilter({ 0, 7 }) is true at positions 0 and 7 and false at the other
    // 18; a number outside 0 to 19 has no effect.
    QList<bool> filter;
    for (int icon = 0; icon < 20; ++icon)
        filter.append(std::find(shown.begin(), shown.end(), icon) != shown.end());
    return filter;
}

// Hands out a real configuration manager wired to an options object that the tests can also reach
// directly, so a test sees both ends of a write made through the item.
class TMapTestSession : public game::IGameSession {
public:
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override
    {
        return configuration;
    }
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override { return map; }

    // Must stay declared before the configuration, whose initialiser reads this directory's path.
    // Members are destroyed in reverse order, so the folder is removed after the session has let
    // go of the manager.
    QTemporaryDir directory;
    std::shared_ptr<TCyclopediaMapCharacterConfigurationStorage> options
        = std::make_shared<TCyclopediaMapCharacterConfigurationStorage>();
    // Receives the options object declared above, so the two must keep their order; otherwise the
    // manager would be given a pointer that is not yet initialised.
    std::shared_ptr<config::TCharacterConfigurationManager> configuration
        = std::make_shared<config::TCharacterConfigurationManager>(
            std::make_shared<shared::TQuarnFileSystemHelper>(
                QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            options, nullptr);
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> map = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
};

// The item has no window or engine here, so these tests cover its properties and not its drawing.
// The session is created but not handed over: a test that needs it calls setGameSession itself.
class MinimapRendererItem : public ::testing::Test {
protected:
    TMinimapRendererQuickItem item;
    std::shared_ptr<TMapTestSession> session = std::make_shared<TMapTestSession>();
};

// Each setter gets a value that differs from what its getter reads without a session, so a write
// kept anywhere would show in the getter or in the signal count.
TEST_F(MinimapRendererItem, WithoutASessionTheOptionsReadOffAndWritesChangeNothing)
{
    QSignalSpy changed(&item, &TMinimapRendererQuickItem::propertyChanged);
    item.setShowNPCMarkers(true);
    item.setShowPassages(true);
    item.setShowHouses(true);
    item.setLevelSeparator(40);
    item.setMinimapMarkersFilter({ true, true });
    item.setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(item.getShowNPCMarkers());
    EXPECT_FALSE(item.getShowPassages());
    EXPECT_FALSE(item.getShowHouses());
    EXPECT_EQ(item.getLevelSeparator(), 0);
    EXPECT_EQ(item.getMinimapMarkersFilter(), markerFilter());
    EXPECT_EQ(item.getUserSelectedTileType(), TMinimapRendererQuickItem::Satellite);
}

TEST_F(MinimapRendererItem, OptionsAreWrittenThroughTheCharacterConfiguration)
{
    // Set before the session is handed over, so setGameSession has to take existing options into
    // the render info and not merely follow later changes.
    session->options->addSelectedMarker(1);
    session->options->addSelectedMarker(7);
    session->options->setShowPassageMarker(true);
    item.setGameSession(session);
    const auto renderInfos = item.getRenderInfoStorage();
    EXPECT_TRUE(renderInfos->getShowPassages()) << "taken over from the option";
    EXPECT_TRUE(renderInfos->getMinimapMarkersFilter()[7]);

    // Both spies start after the session is set, so the counts below leave out whatever the
    // handover itself emitted.
    QSignalSpy changed(&item, &TMinimapRendererQuickItem::propertyChanged);
    QSignalSpy saved(
        session->options.get(), &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    item.setShowNPCMarkers(true);
    EXPECT_TRUE(session->options->getShowNPCMarker());
    EXPECT_TRUE(renderInfos->getShowNPCMarkers());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_GE(changed.count(), 1);
    item.setShowNPCMarkers(true);
    // Counts as unchanged because houses are off in a fresh options object.
    item.setShowHouses(false);
    EXPECT_EQ(saved.count(), 1) << "unchanged values";

    // The item uses whole hundredths and the option a fraction: 50 is stored as 0.5 and reads back
    // as 50.
    item.setLevelSeparator(50);
    EXPECT_FLOAT_EQ(session->options->getShadingValue(), 0.5F);
    EXPECT_EQ(item.getLevelSeparator(), 50);
    EXPECT_EQ(saved.count(), 2);
    item.setLevelSeparator(50);
    EXPECT_EQ(saved.count(), 2);

    // Icon 0 on, icon 1 off, the others as they were.
    item.setMinimapMarkersFilter({ true, false });
    // A filter shorter than 20 entries touches the icons it covers and no others. Icons 1 and 7
    // were on; the two entries turn 0 on and 1 off, which leaves 0 and 7.
    const QList<bool> expected = markerFilter({ 0, 7 });
    EXPECT_EQ(item.getMinimapMarkersFilter(), expected);
    EXPECT_EQ(renderInfos->getMinimapMarkersFilter(), expected);
    // Each icon that changed is saved by itself, so two changes take the count from 2 to 4.
    EXPECT_EQ(saved.count(), 4);

    // The satellite view is the user's choice; choosing what is drawn already changes no option.
    changed.clear();
    // The stored choice is already the satellite view, so nothing is saved, yet propertyChanged is
    // still emitted once.
    item.setUserSelectedTileType(TMinimapRendererQuickItem::Satellite);
    EXPECT_EQ(saved.count(), 4);
    EXPECT_EQ(changed.count(), 1);
    item.setUserSelectedTileType(TMinimapRendererQuickItem::Minimap);
    // The choice is kept as a single flag, which is false for the minimap.
    EXPECT_FALSE(session->options->getSurfaceView());
    EXPECT_EQ(item.getUserSelectedTileType(), TMinimapRendererQuickItem::Minimap);

    // A configuration loaded for another character is followed at once.
    {
        // With the storage's signals blocked the item cannot follow these edits one by one. The
        // checks below then hold only if the loaded signal makes it read the options again. The
        // blocker ends with this scope and does not affect the configuration manager, which emits
        // that signal.
        const QSignalBlocker quiet(session->options.get());
        session->options->setShowPassageMarker(false);
        session->options->removeSelectedMarker(0);
        session->options->removeSelectedMarker(7);
    }
    emit session->configuration->configurationLoadedForCharacter();
    EXPECT_FALSE(renderInfos->getShowPassages());
    EXPECT_EQ(item.getMinimapMarkersFilter(), markerFilter());
}

TEST_F(MinimapRendererItem, ATileTypeOutsideTheThreeIsRefusedAndNothingThrows)
{
    QSignalSpy changed(&item, &TMinimapRendererQuickItem::tileTypeChanged);
    QSignalSpy others(&item, &TMinimapRendererQuickItem::propertyChanged);
    item.setTileType(TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(others.count(), 0) << "a binding of the tile type to the player's choice is not told of its own write";
    // Starts collecting after the valid write, so the three messages counted below belong to the
    // three refused values, one each.
    testsupport::TLogMessageCollector critical;
    for (int value : { 3, -1, 1000 })
        item.setTileType(static_cast<TMinimapRendererQuickItem::EMinimapTileType>(value));
    EXPECT_EQ(item.getTileType(), TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(critical.messages().size(), 3);
}

// The item in an offscreen window of its own engine, with the client's map data published as the client does.
class MinimapRendererItemInWindow : public ::testing::Test {
protected:
    // The type registration sits in a static, so it runs once per process although SetUp runs
    // before each test. The map data and the manager are in place before the item is completed and
    // the window shown.
    void SetUp() override
    {
        // The caption template imports the components' module for its tooltip.
        static const int tooltip = qmlRegisterType<TTooltipQuickItem>(
            qmlModuleName, qmlModuleMajorVersion, qmlModuleMinorVersion, "Tooltip");
        Q_UNUSED(tooltip)
        staticData->loadMapAsset(
            QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::mapData().SerializeAsString()));
        engine.rootContext()->setContextProperty(minimapManagerProperty, manager.get());
        window.resize(800, 600);
        // An item created with new has no QML context of its own, so it could not find the context
        // property without this call.
        QQmlEngine::setContextForObject(item, engine.rootContext());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(800, 600));
        // The QML engine makes these two calls for items it creates itself; here they have to be
        // made by hand, in this order.
        static_cast<QQmlParserStatus*>(item)->classBegin();
        static_cast<QQmlParserStatus*>(item)->componentComplete();
        window.show();
    }

    // The camera's top left at the field and its scale.
    void view(int32_t x, int32_t y, float scale)
    {
        // The camera counts 32 units per field, so field 31700 becomes 1014400. The origin is set
        // after the scale, so that the view's corner ends at the given field whatever the change
        // of scale did to it.
        const auto camera = item->getRenderInfoStorage()->getCamera();
        camera->setScaleKeepingPoint(scale);
        camera->setViewportOrigin({ static_cast<int32_t>(x * 32), static_cast<int32_t>(y * 32), 7 });
    }

    std::vector<uint16_t> captionsAfterPolish()
    {
        // Polish runs before the next frame; the captions are placed then.
        QSignalSpy frame(&window, &QQuickWindow::afterRendering);
        // An unchanged scene draws no frame by itself, so one is requested. The spy already exists
        // at this point and cannot miss it.
        window.update();
        testsupport::waitUntil([&] { return frame.count() > 0; });
        return item->getCaptionedAreaIds();
    }

    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> staticData
        = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(markers);
    // Declared before the engine and so destroyed after it, because the engine's root context
    // holds a plain pointer to the manager.
    std::shared_ptr<minimap::TMinimapManager> manager = std::make_shared<minimap::TMinimapManager>(staticData);
    QQmlEngine engine;
    QQuickWindow window;
    // Declared after the window because the initialiser uses the window's content item.
    TMinimapRendererQuickItem* item = new TMinimapRendererQuickItem(window.contentItem());
};

TEST_F(MinimapRendererItemInWindow, OneCaptionPerAreaInViewFadingWithTheScale)
{
    EXPECT_EQ(item->getRenderInfoStorage()->getCyclopediaMapStaticDataStorage(), staticData);
    // Between 1/32 and 1/16 both kinds show; the view reaches from 31700 to 32233 and 30700 to 31100.
    view(31700, 30700, 0.046875F);
    // A field is 32 * 0.046875 = 1.5 pixels wide here, so the 800 by 600 window covers about 533
    // by 400 fields. Ids 1 and 2 are areas, 10 to 12 are sub-areas.
    EXPECT_EQ(captionsAfterPolish(), (std::vector<uint16_t> { 1, 2, 10, 11, 12 }));
    // At 1/16 the areas' captions are gone, at 1/32 the sub-areas'.
    view(31700, 30700, 0.0625F);
    // The limits themselves already count as faded out: at exactly 0.0625 no area is captioned,
    // and at exactly 0.03125 no sub-area.
    EXPECT_EQ(captionsAfterPolish(), (std::vector<uint16_t> { 10, 11, 12 }));
    view(31700, 30700, 0.03125F);
    EXPECT_EQ(captionsAfterPolish(), (std::vector<uint16_t> { 1, 2 }));
    item->setShowAreaCaptions(false);
    EXPECT_TRUE(captionsAfterPolish().empty());
}

// A highlighted sub-area in view blinks with the client's pulse: each frame reads the pulse again, though nothing else
// changed. Without one the map asks for no frames.
TEST_F(MinimapRendererItemInWindow, AHighlightedSubAreaFollowsThePulseFromFrameToFrame)
{
    // The pulse is global, so its value is kept here and put back at the end; otherwise later
    // tests would start from 0.55.
    const float pulse = renderer::highlightPulseAlpha();
    const auto blinkingOpacity = [this] {
        // Reads the opacity by position: second child of the root, then second child of that. The
        // casts take these positions and types for granted, so a change to the order of the draw
        // commands must be carried over here.
        const auto& root = static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(*item->drawCommands());
        const auto& camera = static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(*root.getChildren().at(1));
        return static_cast<const renderer::TOpacityScenegraphDrawCommand&>(*camera.getChildren().at(1)).getOpacity();
    };
    QSignalSpy frames(&window, &QQuickWindow::afterRendering);
    const auto followsWithinFrames = [&](float value) {
        // Nothing in this lambda requests a frame. Two more frames after the change therefore show
        // that the item keeps asking for them itself while something blinks.
        renderer::setHighlightPulseAlpha(value);
        const int seen = frames.count();
        return testsupport::waitUntil([&] { return frames.count() >= seen + 2 && blinkingOpacity() == value; });
    };
    view(31700, 30700, 0.046875F);
    item->setShowZones(true);
    // Sub-area 10 lies in this view, as the caption test shows for the same origin and scale.
    item->getRenderInfoStorage()->setHighlightedAreaIds({ 10 });
    captionsAfterPolish();
    EXPECT_TRUE(followsWithinFrames(0.4F));
    EXPECT_TRUE(followsWithinFrames(0.55F));

    item->getRenderInfoStorage()->setHighlightedAreaIds({});
    captionsAfterPolish();
    const int still = frames.count();
    QTest::qWait(200);
    // One frame that was already on its way is tolerated. An item still blinking would add about
    // 12 in 200 ms at 60 frames a second.
    EXPECT_LE(frames.count(), still + 1);
    renderer::setHighlightPulseAlpha(pulse);
}

// Needs no fixture, since the helper builds its own engine, window and map data. The argument
// names the picture saved beside the test program.
TEST(MinimapRendererSoftware, TheMapPicturesAndTheWalkedFieldsAreDrawn)
{
    minimaprendertest::expectTheMapPicturesAndTheWalkedFields("minimap-renderer-software.png");
}

} // namespace
} // namespace quarn::qmlcomponents::tests
