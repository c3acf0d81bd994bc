// The sidebar minimap panel in a real window with Mesa's OpenGL: explored tiles at their pixels at every zoom, and
// the panel with the crosshair, a marker whose icon comes from the marker picture strip and its floor slider. The
// panel's picture is kept as minimap-panel.png in the test's build directory.

#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/minimap/TMinimapController.h"
#include "gamewindow/minimap/TMinimapMarkerOverlayController.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerController.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "shared/ImageProviders.h"
#include "support/EventLoopWait.h"

#include "../../gamewindow/minimap/MinimapDrawingTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include "QuarnBuildPaths.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace quarn::gamewindow {
namespace {

class TPlayerSession : public game::IGameSession {
public:
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
};

TEST(MinimapOpenGL, EachFieldIsDrawnAtItsPixelsAtEveryZoom)
{
    minimaptest::expectTilesAtTheirPixelsForEveryZoom("minimap-opengl.png");
}

class MinimapPanelWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    MinimapPanelWindow()
        : TDialogWindowTest(QSize(200, 160))
    {
    }
};

TEST_F(MinimapPanelWindow, ThePanelShowsTheExploredTilesTheCrosshairAMarkerAndItsFloorSliderStepsByClicks)
{
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(QUARN_BINARY_DIR "/bin/graphics_resources.rcc")));
    shared::registerImageProviders(&engine);

    QQmlComponent component(&engine, QUrl(QString::fromLatin1(TMinimapController::panelUrl)));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    item->setParentItem(window.contentItem());
    TContextMenuController::instance() = std::make_shared<TContextMenuController>(&engine, window.contentItem(), nullptr);
    // A right click opens the context menu.
    auto mouseMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    mouseMapper->insertScheme(1, { { 6, Qt::RightButton, Qt::NoModifier, { 2 } } });
    mouseMapper->selectScheme(1, 0);
    TMinimapController controller(mouseMapper);
    controller.attachQuickItem(item);
    const auto tiles = std::make_shared<minimap::TMinimapTileStorage>();
    const auto markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    controller.setMinimapStorages(tiles, markers, nullptr);
    const auto session = std::make_shared<TPlayerSession>();
    session->player->setPosition({ 256, 256, 7 });
    controller.setGameSession(session);
    // The rose's centre centres the panel on the player.
    QQuickItem* rose = find(item, QStringLiteral("minimapRose"));
    ASSERT_NE(rose, nullptr);
    ASSERT_NO_FATAL_FAILURE(waitForLayout());
    ASSERT_NE(controller.visibleArea()->getCentre(), session->player->getPosition());
    click(rose);
    EXPECT_EQ(controller.visibleArea()->getCentre(), session->player->getPosition());
    // Explored only now: the tiles around the panel's first view, far from here, are dropped when it moves. The
    // tile storage tells the client so; here the test does.
    minimaptest::exploreCheckerTiles(*tiles);
    controller.onMinimapDataChanged();
    const worldmap::TWorldMapCoordinate markerField(270, 250, 7);
    markers->setMarker({ markerField, 3, QStringLiteral("Moss cairn"), QDateTime::currentDateTimeUtc() });

    auto* shown = controller.markerOverlay()->shownMarker(markerField);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([shown] { return shown->item() != nullptr; }));
    QTest::qWait(200);
    const QImage picture = minimaptest::grabbed(window);
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("minimap-panel.png")));

    auto* minimapItem = item->findChild<QQuickItem*>(QStringLiteral("minimap"));
    ASSERT_NE(minimapItem, nullptr);
    const auto& area = *controller.visibleArea();
    // A field well away from the crosshair and the marker shows its colour.
    const QPoint fieldPixel = area.fieldToPixel(240, 270);
    const QPointF scenePoint = minimapItem->mapToScene(fieldPixel);
    EXPECT_EQ(picture.pixelColor(scenePoint.toPoint()), minimaptest::checkerColorOf(240, 270));
    EXPECT_TRUE(minimapItem->property("crosshairVisible").toBool());

    // The marker's icon is tile 3 of the marker strip, shown smaller than drawn (the scaling blurs it a little).
    const QRectF markerRect
        = shown->item()->mapRectToScene(QRectF(0, 0, shown->item()->width(), shown->item()->height()));
    const QImage icons(QStringLiteral(":/images/minimap/markers.png"));
    const auto marker = [&](int icon) { return icons.copy(icon * icons.height(), 0, icons.height(), icons.height()); };
    EXPECT_GT(gamewindowuitest::pictureShare(picture, markerRect.toAlignedRect(), marker(3), 30), 0.6);
    EXPECT_LT(gamewindowuitest::pictureShare(picture, markerRect.toAlignedRect(), marker(2), 30), 0.3)
        << "not another icon";
    const QPoint markerCentre = area.fieldToPixel(markerField.x, markerField.y);
    EXPECT_EQ(markerRect.center().toPoint(), minimapItem->mapToScene(markerCentre).toPoint());

    // Real pointer input: over the marker its entries, beside it the map's.
    const auto menuLines = [] {
        QStringList lines;
        for (QObject* object : TContextMenuController::instance()->getEntries())
            lines << qobject_cast<TContextMenuEntryItem*>(object)->getText();
        return lines;
    };
    // A click beside the menu closes it.
    const auto closeMenu = [&] {
        QQuickItem* menu = find(window.contentItem(), QStringLiteral("contextMenu"));
        ASSERT_TRUE(menu && menu->isVisible());
        const QRect menuArea = sceneRect(menu);
        const QPoint corners[] = { { 2, 2 }, { window.width() - 3, 2 }, { 2, window.height() - 3 },
            { window.width() - 3, window.height() - 3 } };
        const auto beside = std::find_if(
            std::begin(corners), std::end(corners), [&](const QPoint& corner) { return !menuArea.contains(corner); });
        ASSERT_NE(beside, std::end(corners));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, *beside);
        EXPECT_FALSE(menu->isVisible());
    };
    const QPoint onMarker = markerRect.center().toPoint();
    QTest::mouseMove(&window, onMarker);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return item->findChild<QQuickItem*>(QStringLiteral("minimapMarkerOverlay"))
                   ->property("infoOfCurrentlyHoveredMinimapMarker")
                   .value<QObject*>()
            != nullptr;
    })) << "the marker under the pointer is known";
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, onMarker);
    EXPECT_EQ(menuLines(), (QStringList { QStringLiteral("context_edit_mark"), QStringLiteral("context_delete_mark") }));
    ASSERT_NO_FATAL_FAILURE(closeMenu());
    const QPoint besideMarker = minimapItem->mapToScene(area.fieldToPixel(240, 270)).toPoint();
    QTest::mouseMove(&window, besideMarker);
    QTest::qWait(50);
    QTest::mouseClick(&window, Qt::RightButton, Qt::NoModifier, besideMarker);
    EXPECT_EQ(menuLines(), QStringList { QStringLiteral("context_create_mark") });
    ASSERT_NO_FATAL_FAILURE(closeMenu());

    // The floor slider: a click in its groove below the handle turns to the floor below, one above it to the floor
    // above, never further; the handle is dragged to any floor; and the slider follows the floors the panel turns to.
    auto* slider = item->findChild<QQuickItem*>(QStringLiteral("floorSlider"));
    auto* handle = item->findChild<QQuickItem*>(QStringLiteral("layerHandle"));
    ASSERT_TRUE(slider && handle);
    ASSERT_EQ(controller.currentLayer(), 7);
    const auto handleCentre
        = [&] { return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint(); };
    const QPoint grooveTop = slider->mapToScene(QPointF(slider->width() / 2, 2)).toPoint();
    const QPoint grooveBottom = slider->mapToScene(QPointF(slider->width() / 2, slider->height() - 2)).toPoint();
    const int handleAtSeven = handleCentre().y();
    // The map names the floor it shows, counted from the ground floor.
    auto* floorName = item->findChild<QQuickItem*>(QStringLiteral("minimapFloorName"));
    ASSERT_NE(floorName, nullptr);
    EXPECT_TRUE(floorName->isVisible());
    EXPECT_EQ(floorName->property("text").toString(), qtTrId("minimap_floor_ground"));
    const std::pair<QPoint, int> clicks[] = { { grooveBottom, 8 }, { grooveBottom, 9 }, { grooveTop, 8 } };
    for (const auto& [point, layer] : clicks) {
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_EQ(controller.currentLayer(), layer);
        EXPECT_EQ(slider->property("currentLayer").toInt(), layer);
        EXPECT_EQ(floorName->property("text").toString(), qtTrId("minimap_floor_below").arg(layer - 7));
    }
    EXPECT_GT(handleCentre().y(), handleAtSeven) << "the handle shows the deeper floor lower";
    QPoint pointer = handleCentre();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, pointer);
    while (pointer.y() > grooveTop.y()) {
        pointer.ry() -= 4;
        QTest::mouseMove(&window, pointer);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, grooveTop);
    EXPECT_EQ(controller.currentLayer(), 0) << "dragged to the top";
    session->player->setPosition({ 256, 256, 5 });
    ASSERT_TRUE(testsupport::waitUntil([&] { return controller.currentLayer() == 5; }));
    EXPECT_EQ(slider->property("currentLayer").toInt(), 5) << "the slider follows the player's floor";
    EXPECT_EQ(floorName->property("text").toString(), qtTrId("minimap_floor_above").arg(2));
    EXPECT_LT(handleCentre().y(), handleAtSeven);
    controller.releaseQuickItem();
    TContextMenuController::instance().reset();
}

} // namespace
} // namespace quarn::gamewindow
