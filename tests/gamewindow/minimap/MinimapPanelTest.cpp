// The sidebar minimap panel in its QML item: zoom, floors, the rose, drags and hotkeys move the view; the crosshair
// follows the player; clicks publish actions or open the context menu with the marker entries; the cyclopedia map
// button; the marker overlay keeps the items of markers near the view; and the "Minimap" item draws the tiles.

#include "MinimapDrawingTestSupport.h"
#include "client/QmlModuleRegistration.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/minimap/TMinimapController.h"
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerController.h"
#include "minimap/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace quarn::gamewindow {
namespace {

using worldmap::TWorldMapCoordinate;

// Owns the player through a shared pointer and hands it out as a weak one, so the player lives as
// long as the session or a test keeps it. Until enterSession has run, the weak pointer is empty.
class TPlayerSession : public game::IGameSession {
public:
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<creatures::TCreature> player;
};

// Left click publishes the smart click, right click opens the context menu.
std::shared_ptr<input::TMouseInputToGameActionMapper> makeMinimapMouseMapper()
{
    // The scheme has to be inserted before it can be selected. Its two rows differ in button and
    // action: a left click resolves to action 198, the type the click test expects to see
    // published, and a right click to action 2.
    auto mapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    mapper->insertScheme(
        1, { { 6, Qt::LeftButton, Qt::NoModifier, { 198 } }, { 6, Qt::RightButton, Qt::NoModifier, { 2 } } });
    mapper->selectScheme(1, 0);
    return mapper;
}

// Loads the panel's QML into a window, attaches the controller to it and records each published
// action. Tests drive the controller's handlers directly and read the result from the visible
// area, the QML properties or the spy.
class MinimapPanel : public ::testing::Test {
protected:
    MinimapPanel()
    {
        // Both registrations come before their first use: the QML types before the panel is
        // loaded, and the action's metatype before the spy, which stores signal arguments as
        // QVariant.
        client::registerQmlComponentTypes();
        input::registerGameActionMetaType();
        window.resize(300, 200);
        // The menu controller is reached through a shared instance that outlives this fixture, yet
        // it is given this fixture's engine and window. The destructor therefore has to reset it,
        // or the next test would find one tied to destroyed objects.
        TContextMenuController::instance()
            = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(TMinimapController::panelUrl)));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor. The error string tells why the QML failed to load.
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item)
            item->setParentItem(window.contentItem());
        controller.attachQuickItem(item);
        controller.setMinimapStorages(tiles, markers, nullptr);
        published = std::make_unique<QSignalSpy>(&controller, &TMinimapController::publishGameAction);
    }
    ~MinimapPanel() override
    {
        // The destructor body runs before any member is destroyed, so the panel item and the menu
        // are let go while the engine and the window still exist.
        controller.releaseQuickItem();
        TContextMenuController::instance().reset();
    }

    minimap::TMinimapQuickItem* minimapItem() const
    {
        // Looks the item up by its object name anywhere below the panel and gives null if there is
        // none.
        return controller.panelQuickItem()->findChild<minimap::TMinimapQuickItem*>(QStringLiteral("minimap"));
    }
    // This is the controller's own area, not a copy, so a test can move the view through it as
    // well as read it.
    minimap::TMinimapVisibleArea& area() const { return *controller.visibleArea(); }
    std::shared_ptr<input::IGameAction> publishedAction(int index) const
    {
        // Takes the first argument of the emission at this index. Check the count first, as an
        // index past the recorded emissions is out of range.
        return published->at(index).at(0).value<std::shared_ptr<input::IGameAction>>();
    }
    void enterSession(const TWorldMapCoordinate& position)
    {
        // The player gets its position before the session reaches the controller, so the
        // controller meets a player that already stands somewhere.
        session->player = creatures::TCreature::create();
        session->player->setPosition(position);
        controller.setGameSession(session);
    }
    // The shown menu's lines; untranslated here, so each line is its entry's text id.
    QStringList menuLines() const
    {
        QStringList lines;
        for (QObject* object : TContextMenuController::instance()->getEntries())
            lines << qobject_cast<TContextMenuEntryItem*>(object)->getText();
        return lines;
    }

    // Members are destroyed in reverse order: the spy goes before the controller it watches, and
    // the window and engine go last. Keep that in mind when adding or moving one.
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<minimap::TMinimapTileStorage> tiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<TPlayerSession> session = std::make_shared<TPlayerSession>();
    TMinimapController controller { makeMinimapMouseMapper() };
    std::unique_ptr<QSignalSpy> published;
};

// No session is set here, so the centre is the one the controller starts with. At the starting
// scale of one pixel per field the extent in fields equals the item's width in pixels, and a
// resize keeps the centre.
TEST_F(MinimapPanel, TheViewFollowsTheItemsSizeAroundItsStartingField)
{
    ASSERT_NE(minimapItem(), nullptr);
    EXPECT_EQ(area().getCentre(), TWorldMapCoordinate(32369, 32215, 7));
    EXPECT_EQ(area().getExtent().x, static_cast<int>(minimapItem()->width()));
    minimapItem()->setWidth(60);
    EXPECT_EQ(area().getExtent().x, 60);
    EXPECT_EQ(area().getCentre(), TWorldMapCoordinate(32369, 32215, 7));
    EXPECT_FALSE(tiles->getTiles().empty()) << "the tiles around the view are held";
}

TEST_F(MinimapPanel, ZoomStopsAtItsEndsAndTheRoseAndHotkeysScrollByTheScaledStep)
{
    // One click and what must hold after it: the direction, the new scale and the scroll step in
    // fields.
    struct TRow {
        bool in;
        float scale;
        int step;
    };
    // The step times the scale is 12 pixels in each row, for example 6 fields at scale 2 or 24 at
    // 0.5. The repeated rows click once more at scale 4 and at 0.5, where neither scale nor step
    // may change.
    for (const TRow& row : { TRow { true, 2, 6 }, TRow { true, 4, 3 }, TRow { true, 4, 3 }, TRow { false, 2, 6 },
             TRow { false, 1, 12 }, TRow { false, 0.5F, 24 }, TRow { false, 0.5F, 24 } }) {
        row.in ? controller.onZoomInButtonClicked() : controller.onZoomOutButtonClicked();
        EXPECT_FLOAT_EQ(area().getScaleFactor(), row.scale);
        EXPECT_EQ(controller.scrollStep(), row.step);
        const int x = area().getLowerCorner().x;
        // The rose goes right by one step, action 94 goes up by one and action 97 goes left by
        // one, so x ends each round where it began. y drifts upwards, which is why both corners
        // are read afresh in each round.
        controller.onMinimapRoseButtonClicked(1, 0);
        EXPECT_EQ(area().getLowerCorner().x, x + row.step);
        const int y = area().getLowerCorner().y;
        controller.handleGameAction(std::make_shared<input::TGameActionSimple>(94));
        EXPECT_EQ(area().getLowerCorner().y, y - row.step);
        controller.handleGameAction(std::make_shared<input::TGameActionSimple>(97));
        EXPECT_EQ(area().getLowerCorner().x, x);
    }
    // The table leaves the view at the smallest scale, 0.5, so action 92 has room to zoom in to 1
    // and action 93 brings it back.
    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(92));
    EXPECT_FLOAT_EQ(area().getScaleFactor(), 1);
    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(93));
    EXPECT_FLOAT_EQ(area().getScaleFactor(), 0.5F);
}

TEST_F(MinimapPanel, SlowDragsAddUpAndFloorsStayWithinTheMap)
{
    // Two zooms take the scale from 1 to 4, so a drag of one pixel is worth 0.25 fields. The first
    // drag alone rounds to no movement, and its remainder must be kept for the second.
    controller.onZoomInButtonClicked();
    controller.onZoomInButtonClicked();
    const int x = area().getLowerCorner().x;
    controller.onMinimapDragged(1, 0);
    EXPECT_EQ(area().getLowerCorner().x, x);
    controller.onMinimapDragged(1, 0);
    EXPECT_EQ(area().getLowerCorner().x, x + 1) << "0.25 + 0.25 rounds to one field";

    QSignalSpy layer(&controller, &TMinimapController::currentLayerChanged);
    // Floors run from 0 to 15, and values outside are clamped: 16 becomes 15 and -1 becomes 0.
    // Starting from floor 7, both calls change the floor, hence at least two signals.
    controller.setCurrentLayer(16);
    EXPECT_EQ(controller.currentLayer(), 15);
    controller.setCurrentLayer(-1);
    EXPECT_EQ(controller.currentLayer(), 0);
    EXPECT_GE(layer.count(), 2);
    // Floor numbers grow downwards. Action 90 goes up and has no effect on floor 0; action 91 and
    // the down button then lead to 1 and 2, and the up button back to 1.
    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(90));
    EXPECT_EQ(controller.currentLayer(), 0);
    controller.handleGameAction(std::make_shared<input::TGameActionSimple>(91));
    controller.onMoveDownButtonClicked();
    EXPECT_EQ(controller.currentLayer(), 2);
    controller.onMoveUpButtonClicked();
    EXPECT_EQ(controller.currentLayer(), 1);
    // The slider in the QML must show the same floor as the controller.
    EXPECT_EQ(controller.panelQuickItem()
                  ->findChild<QQuickItem*>(QStringLiteral("floorSlider"))
                  ->property("currentLayer")
                  .toInt(),
        1);
}

TEST_F(MinimapPanel, TheCrosshairShowsOnlyOnThePlayersFloorAndDarkOverBlue)
{
    enterSession({ 1000, 2000, 7 });
    controller.onCenterButtonClicked();
    auto* item = minimapItem();
    EXPECT_TRUE(item->property("crosshairVisible").toBool());
    // The expected pixel comes from the area itself, so the check holds whatever size the panel
    // gives the item.
    const QPoint pixel = area().fieldToPixel(1000, 2000);
    EXPECT_EQ(item->property("crosshairX").toInt(), pixel.x());
    EXPECT_EQ(item->property("crosshairY").toInt(), pixel.y());
    EXPECT_FALSE(item->property("crosshairIsDark").toBool());

    // The load of the player's tile is reported as failed before the field is written, so the blue
    // under the crosshair comes from setFieldData alone.
    tiles->loadingMinimapTileFailed(minimap::TMinimapTile::tileIdOf({ 1000, 2000, 7 }));
    tiles->setFieldData({ 1000, 2000, 7 }, QColor(0, 0, 255), 100, false, false);
    controller.onMinimapDataChanged();
    EXPECT_TRUE(item->property("crosshairIsDark").toBool());

    // The player stands on floor 7, so looking at floor 6 hides the crosshair.
    controller.setCurrentLayer(6);
    EXPECT_FALSE(item->property("crosshairVisible").toBool());

    // The view follows the player, floor included.
    session->player->setPosition({ 1010, 2000, 8 });
    // Lets queued events run before the view is read. The new position also replaces the floor 6
    // chosen by hand, because the view moves to the player's floor 8.
    QCoreApplication::processEvents();
    EXPECT_EQ(area().getCentre(), TWorldMapCoordinate(1010, 2000, 8));
    EXPECT_TRUE(item->property("crosshairVisible").toBool());
}

TEST_F(MinimapPanel, ClicksPublishTheResolvedActionOrOpenTheMenuWithTheMarkerEntries)
{
    area().setCentre({ 500, 500, 7 });
    controller.onMinimapClick(10, 10, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(published->count(), 1);
    EXPECT_EQ(publishedAction(0)->getType(), 198);

    // The count stays at one: a right click opens the menu instead of publishing. With no marker
    // under the click, creating one is the single entry.
    controller.onMinimapClick(10, 10, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(published->count(), 1);
    EXPECT_EQ(menuLines(), QStringList { QStringLiteral("context_create_mark") });

    // The marker is handed over directly and is not put into the storage, so the edit and delete
    // entries depend on the clicked marker alone.
    minimap::TMinimapMarkerQmlRenderInfo info;
    info.setMarker({ { 501, 502, 7 }, 4, QStringLiteral("Reed hut"), QDateTime::fromMSecsSinceEpoch(9, Qt::UTC) });
    controller.onMinimapMarkerClick(&info, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(
        menuLines(), (QStringList { QStringLiteral("context_edit_mark"), QStringLiteral("context_delete_mark") }));
}

TEST_F(MinimapPanel, TheCyclopediaMapButtonOpensTheMapAtThePlayerOnceKnown)
{
    // The first click comes before any session and the second after the player has entered, so the
    // two published actions differ just in what is known about the player.
    controller.onCyclopediaMapButtonClicked();
    enterSession({ 1234, 2345, 6 });
    controller.onCyclopediaMapButtonClicked();
    ASSERT_EQ(published->count(), 2);
    // The shared pointer returned here is gone at the end of the statement. The raw pointer stays
    // valid because the spy's recorded argument still holds the action.
    const auto* withoutPlayer = dynamic_cast<const input::TGameActionOpenCyclopedia*>(publishedAction(0).get());
    ASSERT_NE(withoutPlayer, nullptr);
    EXPECT_EQ(withoutPlayer->getOpenKind(), 4);
    EXPECT_TRUE(std::isnan(withoutPlayer->getMapScaleFactor())) << "no coordinate to show";
    const auto* withPlayer = dynamic_cast<const input::TGameActionOpenCyclopedia*>(publishedAction(1).get());
    ASSERT_NE(withPlayer, nullptr);
    EXPECT_EQ(withPlayer->getOpenKind(), 4);
    EXPECT_EQ(withPlayer->getCoordinate(), TWorldMapCoordinate(1234, 2345, 6));
    EXPECT_FLOAT_EQ(withPlayer->getMapScaleFactor(), 0.0625F);
}

TEST_F(MinimapPanel, MarkersNearTheViewKeepTheirItemsCentredOnTheirFields)
{
    area().setCentre({ 1050, 2050, 7 });
    // The fields are placed relative to the view's corner to pin the margin: a marker five fields
    // outside the left edge still counts as near, one at six does not.
    const TWorldMapCoordinate corner = area().getLowerCorner();
    const TWorldMapCoordinate fiveOut(corner.x - 5, corner.y + 10, 7);
    const TWorldMapCoordinate sixOut(corner.x - 6, corner.y + 10, 7);
    const TWorldMapCoordinate inside(corner.x + 20, corner.y + 30, 7);
    for (const auto& field : { fiveOut, sixOut, inside })
        markers->setMarker({ field, 2, QStringLiteral("Beacon"), QDateTime::fromMSecsSinceEpoch(1, Qt::UTC) });

    // No refresh is called after the markers are set; the overlay has to pick them up from the
    // storage by itself.
    auto* overlay = controller.markerOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->shownMarkerCount(), 2u);
    EXPECT_EQ(overlay->shownMarker(sixOut), nullptr);
    auto* shown = overlay->shownMarker(inside);
    ASSERT_NE(shown, nullptr);
    // The marker's entry exists at once, but its item may come later, so the test waits for it
    // before reading its position.
    ASSERT_TRUE(testsupport::waitUntil([shown] { return shown->item() != nullptr; }));
    const QPoint centre = area().fieldToPixel(inside.x, inside.y);
    EXPECT_EQ(shown->item()->position(), QPointF(centre.x() - 6, centre.y() - 6));
    EXPECT_EQ(shown->item()->parentItem()->objectName(), QStringLiteral("minimapMarkerOverlay"));
    EXPECT_EQ(shown->item()->property("symbol").toString(), QStringLiteral("image://minimap-markers/2"));

    // Moving away drops the item; coming back makes a new one.
    QPointer<QQuickItem> firstItem = shown->item();
    // Two clicks at scale 1 move the view 24 fields right. The marker at corner + 20 is then 4
    // fields outside and within the margin, so it keeps its item, while fiveOut lies 29 fields
    // outside and is dropped.
    controller.onMinimapRoseButtonClicked(1, 0);
    controller.onMinimapRoseButtonClicked(1, 0);
    EXPECT_EQ(overlay->shownMarker(fiveOut), nullptr);
    controller.onMinimapRoseButtonClicked(-1, 0);
    controller.onMinimapRoseButtonClicked(-1, 0);
    ASSERT_NE(overlay->shownMarker(fiveOut), nullptr);
    EXPECT_EQ(overlay->shownMarker(inside)->item() == firstItem.data(), true) << "a marker in view keeps its item";
}

TEST_F(MinimapPanel, AMarkerItemThatDoesNotCompileLeavesTheOverlayEmpty)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("BrokenMarker.qml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The width binding has no value, which is a QML syntax error, so the component cannot be
    // built. The file is closed next so that the text is on disk before the overlay loads it.
    file.write("import QtQuick 2.15\nItem { width: }\n");
    file.close();
    // A marker in the middle of the view gives the overlay something to show, so a count of zero
    // can be put down to the broken item.
    markers->setMarker({ area().getCentre(), 2, QStringLiteral("Beacon"), QDateTime() });

    // The collector must exist before the overlay does, or a message logged while the component
    // loads would be missed.
    testsupport::TLogMessageCollector log;
    auto* overlayItem = controller.panelQuickItem()->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"));
    minimap::TMinimapMarkerOverlayController overlay(overlayItem,
        std::make_shared<minimap::TMinimapMarkerRenderProvider>(controller.visibleArea(), markers),
        controller.visibleArea(), QUrl::fromLocalFile(path));
    overlay.refreshMinimapMarkers();
    EXPECT_EQ(overlay.shownMarkerCount(), 0u);
    EXPECT_TRUE(log.text().contains(QStringLiteral("minimap markers cannot be shown")));
}

// The item without its panel, for drawing: one polish and paint-node pass at a time.
class TMinimapItemUnderTest : public minimap::TMinimapQuickItem {
public:
    using TMinimapQuickItem::updatePaintNode;
    using TMinimapQuickItem::updatePolish;
};

// Lists the direct children in sibling order. The tree keeps ownership, and the test compares the
// pointers by address to tell a reused node from a new one.
std::vector<QSGNode*> childrenOf(QSGNode* node)
{
    std::vector<QSGNode*> children;
    for (QSGNode* child = node->firstChild(); child; child = child->nextSibling())
        children.push_back(child);
    return children;
}

TEST(MinimapQuickItem, AChangedTileGetsANewNodeWhileTheOthersAreReused)
{
    QQuickWindow window;
    window.resize(100, 100);
    auto* item = new TMinimapItemUnderTest;
    item->setParentItem(window.contentItem());
    item->setSize({ 100, 100 });
    window.show();
    ASSERT_TRUE(testsupport::waitUntil([&window] { return window.isExposed(); }));
    // Draws the window once so that its scene graph is up before the test calls updatePaintNode
    // itself.
    window.grabWindow();

    auto tiles = std::make_shared<minimap::TMinimapTileStorage>();
    auto area = std::make_shared<minimap::TMinimapVisibleArea>();
    area->setPixelSize(100, 100);
    // The four tiles meet at (256, 256), and a view of 100 pixels at scale 1 reaches about 50
    // fields to each side, so all four are visible.
    area->setCentre({ 256, 256, 7 });
    for (const auto& tileId : { minimap::TMinimapTileID(0, 0, 7), minimap::TMinimapTileID(256, 0, 7),
             minimap::TMinimapTileID(0, 256, 7), minimap::TMinimapTileID(256, 256, 7) })
        tiles->ensureTile(tileId);
    item->setProviders(std::make_shared<minimap::TMinimapRenderProvider>(tiles, area), area);

    item->updatePolish();
    // A null old node stands for the first pass, in which the item has to build the root and a
    // child for each tile.
    QSGNode* root = item->updatePaintNode(nullptr, nullptr);
    ASSERT_NE(root, nullptr);
    const std::vector<QSGNode*> first = childrenOf(root);
    ASSERT_EQ(first.size(), 4u);
    // The rectangle is in map fields, not in window pixels: this tile covers 256 fields each way
    // from (256, 256).
    EXPECT_EQ(static_cast<QSGImageNode*>(first[3])->rect(), QRectF(256, 256, 256, 256));

    // With 256 fields to a side, field (300, 10) belongs to tile (256, 0), third in tile-id order,
    // so just that node may be replaced.
    tiles->setFieldData({ 300, 10, 7 }, QColor(255, 0, 0), 9, false, false);
    item->updatePolish();
    EXPECT_EQ(item->updatePaintNode(root, nullptr), root) << "the root stays";
    const std::vector<QSGNode*> second = childrenOf(root);
    ASSERT_EQ(second.size(), 4u);
    // In tile-id order: (0, 0), (0, 256), (256, 0), (256, 256).
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_NE(second[2], first[2]) << "tile (256, 0) changed";
    EXPECT_EQ(static_cast<QSGImageNode*>(second[2])->rect(), QRectF(256, 0, 256, 256));
    EXPECT_EQ(second[3], first[3]);
    // The test obtained the root by calling updatePaintNode itself, so no scene graph will free
    // it. Deleting it takes its children along.
    delete root;
}

TEST(MinimapQuickItem, TheSoftwareSceneGraphDrawsEachFieldAtItsPixelsAtEveryZoom)
{
    minimaptest::expectTilesAtTheirPixelsForEveryZoom("minimap-software.png");
}

} // namespace
} // namespace quarn::gamewindow
