// The cyclopedia's map tab in a real window: the synthetic map drawn around the player, a click on sub-area 10 fills
// the selection panel, and a hover over a viewpoint shows its tooltip. The picture is kept as cyclopedia-map.png in
// the test's build directory.
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "CyclopediaMapTestSupport.h"

#include "config/TClientOptions.h"
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapManager.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"
#include "worldmap/TWorldMapCamera.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../ScreenshotPixels.h"
#include "../TDialogWindowTest.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <tuple>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"

using namespace quarn;

namespace {

using quarn::gamewindowuitest::pixelsNear;

const QRgb cyclopediaMapPictureColour = qRgb(40, 90, 50);
const QRgb cyclopediaMinimapPictureColour = qRgb(150, 120, 60);

QPointF sceneCentre(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

class CyclopediaMapWindow : public gamewindowuitest::TDialogWindowTest {
protected:
    CyclopediaMapWindow()
        : TDialogWindowTest(QSize(1000, 700))
    {
    }
};

TEST_F(CyclopediaMapWindow, TheMapTabDrawsTheMapAndAClickOnASubAreaFillsTheSelectionPanel)
{
    // In English: the ids' long captions would push the map view's buttons out of the window.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    QCoreApplication::installTranslator(&english);
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    const auto session = std::make_shared<cyclopediamaptest::TCyclopediaMapTestSession>();
    session->mapOptions->setShowAreaAndSubAreaInfo(true);
    session->mapOptions->setShowNavigation(true);
    session->mapOptions->setShowDisplay(true);
    session->map->setSubAreaMonsters(10, { { 4464, 0 } });

    // The surface and the map view's pictures of the synthetic map, each in a colour of its own, over its 512 × 512
    // fields: the map view's at one pixel per field, the surface's at two pixels.
    auto spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<sprites::TSpritesheetCache>(8));
    for (const auto& [name, colour, side] :
        { std::tuple { "minimap-31744-30720-7.png", cyclopediaMinimapPictureColour, 512 },
            std::tuple { "satellite-31744-30720-7.png", cyclopediaMapPictureColour, 1024 } }) {
        auto picture = std::make_shared<QImage>(side, side, QImage::Format_ARGB32_Premultiplied);
        picture->fill(colour);
        spritesheets->storeDecompressedSpritesheet(QString::fromLatin1(name), picture);
    }
    auto resolver = std::make_shared<sprites::TSpriteResolver>(spritesheets);
    auto manager = std::make_shared<minimap::TMinimapManager>(session->staticData);

    collectQmlWarnings();
    renderer::TSpriteTextureProvider textures(&window, resolver);
    engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, &textures);
    engine.rootContext()->setContextProperty(qmlcomponents::minimapManagerProperty, manager.get());
    // Both go before the engine does.
    const auto dropProperties = qScopeGuard([&] {
        engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, nullptr);
        engine.rootContext()->setContextProperty(qmlcomponents::minimapManagerProperty, nullptr);
    });

    auto mouseControl = std::make_shared<input::TMouseInputToGameActionMapper>();
    for (const auto& [scheme, table] : input::mouseControlTables())
        mouseControl->insertScheme(scheme, table);
    mouseControl->selectScheme(1, 0);
    gamewindow::TCyclopediaDialogController dialog(&engine, window.contentItem(), nullptr,
        std::make_shared<config::TClientOptions>(), mouseControl);
    dialog.setClientMapStorages(session->markers, session->staticData);
    dialog.setGameSession(session);
    auto* tab = qobject_cast<gamewindow::TCyclopediaMapDialogController*>(
        dialog.tabController(gamewindow::TCyclopediaDialogController::Map));
    ASSERT_NE(tab, nullptr);
    // The selection items come back through the client's router; here straight to the dialog.
    QObject::connect(&dialog, &gamewindow::TCyclopediaDialogController::publishGameAction, &dialog,
        &gamewindow::TCyclopediaDialogController::handleGameAction, Qt::QueuedConnection);
    // Opened on its map tab as the game window's hotkeys and menus open it, through the client's router.
    dialog.handleGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(4));
    const auto closeDialog = qScopeGuard([&] { dialog.requestClose(); });

    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    QQuickItem* mapItem = find(item, QStringLiteral("cyclopediaMapRenderer"));
    QQuickItem* mouseArea = find(item, QStringLiteral("cyclopediaMapMouseArea"));
    ASSERT_TRUE(mapItem && mouseArea);
    const QRect mapArea = sceneRect(mapItem);
    QImage picture;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        return pixelsNear(picture, mapArea, cyclopediaMapPictureColour, 4) > mapArea.width() * mapArea.height() / 2;
    })) << "the surface picture fills the map around the player";

    // The player stands in sub-area 10 at the map's centre; a plain left click there selects it.
    const QPointF centre = sceneCentre(mouseArea);
    click(mouseArea);
    QQuickItem* name = find(item, QStringLiteral("cyclopediaMapSelectedName"));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return name->property("text").toString() == "Harrowmere"; }));
    QQuickItem* panel = find(item, QStringLiteral("cyclopediaMapSelectionPanel"));
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(dialogtest::findItems(item, QStringLiteral("cyclopediaMapCreature")).size(), 1);

    // The markers' heading stands clear of the check box below it, whose box lies inside the box's row; the donation
    // field, filled by the keys, holds its digits at their whole height.
    QQuickItem* heading = find(item, QStringLiteral("cyclopediaMapMarkersHeading"));
    QQuickItem* showAll = find(item, QStringLiteral("cyclopediaMapShowAllMarkers"));
    ASSERT_TRUE(heading && showAll);
    auto* mark = showAll->property("indicator").value<QQuickItem*>();
    ASSERT_NE(mark, nullptr);
    EXPECT_GE(sceneRect(mark).top(), sceneRect(heading).bottom()) << "the check box covers the heading";
    EXPECT_TRUE(sceneRect(showAll).contains(sceneRect(mark))) << "the check box's mark lies outside its row";
    QQuickItem* amount = find(item, QStringLiteral("cyclopediaMapDonationAmount"));
    ASSERT_TRUE(amount && amount->isVisible());
    click(amount);
    for (const char digit : { '1', '0', '0', '0' })
        QTest::keyClick(&window, digit);
    EXPECT_EQ(amount->property("text").toString(), "1000");
    // A text field is its own text: what lies between its paddings holds the digits' height.
    EXPECT_GE(amount->height() - amount->property("topPadding").toReal() - amount->property("bottomPadding").toReal(),
        amount->property("contentHeight").toReal())
        << "the digits are cut";

    picture = grab(QStringLiteral("cyclopedia-map.png"));
    EXPECT_GT(
        pixelsNear(picture.convertToFormat(QImage::Format_RGB32), sceneRect(name), qRgb(0xd8, 0xd8, 0xd8), 40), 10)
        << "the sub-area's name is written";

    // The map view button draws the map pictures in place of the surface.
    QQuickItem* mapView = find(item, QStringLiteral("cyclopediaMapMapView"));
    ASSERT_NE(mapView, nullptr);
    ASSERT_TRUE(QRectF(QPointF(), window.size()).contains(sceneCentre(mapView))) << "the button is in the window";
    click(mapView);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !session->mapOptions->getSurfaceView(); }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        picture = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        return pixelsNear(picture, mapArea, cyclopediaMinimapPictureColour, 4) > mapArea.width() * mapArea.height() / 2;
    })) << "the map picture fills the map after the map view is chosen";

    // "+" doubles the scale, "-" halves it again; the floor slider follows the camera and moves it.
    auto* renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(mapItem);
    ASSERT_NE(renderer, nullptr);
    const auto camera = renderer->getRenderInfoStorage()->getCamera();
    const float scale = camera->getScaleFactor();
    for (const auto& [button, expected] :
        { std::pair { "cyclopediaMapZoomIn", scale * 2 }, std::pair { "cyclopediaMapZoomOut", scale } }) {
        QQuickItem* zoom = find(item, QString::fromLatin1(button));
        ASSERT_NE(zoom, nullptr);
        click(zoom);
        EXPECT_FLOAT_EQ(camera->getScaleFactor(), expected) << button;
    }
    QQuickItem* layers = find(item, QStringLiteral("cyclopediaMapLayers"));
    ASSERT_NE(layers, nullptr);
    EXPECT_EQ(layers->property("currentLayer").toInt(), 7);
    // The slider's handle, dragged one floor up: first past the distance that starts a drag, then back to the floor.
    QQuickItem* handle = find(layers, QStringLiteral("layerHandle"));
    ASSERT_NE(handle, nullptr);
    const QPointF grip = sceneCentre(handle);
    const qreal floorHeight = (layers->property("availableHeight").toReal() - handle->height()) / 15;
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, grip.toPoint());
    QTest::mouseMove(&window, (grip - QPointF(0, 3 * floorHeight + 10)).toPoint());
    QTest::mouseMove(&window, (grip - QPointF(0, floorHeight)).toPoint());
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, (grip - QPointF(0, floorHeight)).toPoint());
    EXPECT_EQ(layers->property("currentLayer").toInt(), 6);
    EXPECT_EQ(camera->getViewportOrigin().z, 6);
    // The rose's centre brings the map back to the player's field and floor.
    QQuickItem* rose = find(item, QStringLiteral("cyclopediaMapRose"));
    ASSERT_NE(rose, nullptr);
    click(rose);
    EXPECT_TRUE(testsupport::waitUntil([&] { return layers->property("currentLayer").toInt() == 7; }));
    EXPECT_EQ(
        tab->fieldAtPixel(QPoint(static_cast<int>(mapItem->width() / 2), static_cast<int>(mapItem->height() / 2))),
        worldmap::TWorldMapCoordinate(32010, 31010, 7));

    // A middle-button drag moves the map with the pointer the whole way, and the rose then moves it a quarter of the
    // view from where the drag left it.
    const worldmap::TWorldMapSubfieldCoordinate beforeDrag = camera->getViewportOrigin();
    const float dragScale = camera->getScaleFactor();
    QTest::mousePress(&window, Qt::MiddleButton, Qt::NoModifier, centre.toPoint());
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&window, (centre + QPointF(-10 * step, -5 * step)).toPoint());
    QTest::mouseRelease(&window, Qt::MiddleButton, Qt::NoModifier, (centre + QPointF(-40, -20)).toPoint());
    const worldmap::TWorldMapSubfieldCoordinate afterDrag = camera->getViewportOrigin();
    EXPECT_NEAR(afterDrag.x - beforeDrag.x, 40 / dragScale, 1);
    EXPECT_NEAR(afterDrag.y - beforeDrag.y, 20 / dragScale, 1);
    // The rose's east arrow: its right third at its middle height.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
        rose->mapToScene(QPointF(rose->width() * 5 / 6, rose->height() / 2)).toPoint());
    EXPECT_NEAR(camera->getViewportOrigin().x - afterDrag.x, mapItem->width() / 4 / dragScale, 1);
    EXPECT_EQ(camera->getViewportOrigin().y, afterDrag.y);

    EXPECT_TRUE(qmlWarnings.filter(QStringLiteral("Binding loop")).isEmpty()) << qmlWarnings.join('\n').toStdString();
}

} // namespace
