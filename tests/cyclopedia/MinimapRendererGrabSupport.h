#pragma once
// Draws the synthetic map through a "MinimapRenderer" item in a window and checks its pixels: the map's picture, the
// background beyond the map's edge and, as explored map, the fields of a walk. Shared by the software
// scene graph's suite and the OpenGL one under Xvfb.

#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "minimap/TMinimapManager.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "renderer/IMinimapTileImageSource.h"
#include "renderer/QmlContextProperties.h"
#include "renderer/TSpriteResolver.h"
#include "renderer/TSpriteTextureProvider.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "worldmap/TWorldMapCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::minimaprendertest {

inline const QColor staticPictureColour(40, 90, 50);
inline const QColor walkedColour(220, 30, 30);

// Explored tiles with the fields 32000 to 32010 of row 31000 walked, all else unexplored (black).
class TWalkedTiles : public renderer::IMinimapTileImageSource {
public:
    QImage getMinimapTileImage(const worldmap::TWorldMapCoordinate& tileOrigin, int32_t) override
    {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        for (int x = 32000; x <= 32010; ++x)
            if (x >= tileOrigin.x && x < tileOrigin.x + 256 && 31000 >= tileOrigin.y && 31000 < tileOrigin.y + 256)
                image.setPixelColor(x - tileOrigin.x, 31000 - tileOrigin.y, walkedColour);
        return image;
    }
};

// What the window shows. The offscreen platform reads back what the software scene graph last drew.
inline QImage grabbedMap(QQuickWindow& window)
{
    QImage picture = window.grabWindow();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        picture = window.screen()->grabWindow(window.winId()).toImage();
    return picture.convertToFormat(QImage::Format_RGB32);
}

inline void expectTheMapPicturesAndTheWalkedFields(const char* pictureName)
{
    auto markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    auto staticData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(markers);
    staticData->loadMapAsset(
        QByteArray::fromStdString(syntheticassets::TSyntheticAssetSet::mapData().SerializeAsString()));
    auto manager = std::make_shared<minimap::TMinimapManager>(staticData);
    auto spritesheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
        std::make_shared<sprites::TSpritesheetCache>(8));
    // The minimap picture of the synthetic map: one pixel per field over its 512 × 512 fields.
    auto picture = std::make_shared<QImage>(512, 512, QImage::Format_ARGB32_Premultiplied);
    picture->fill(staticPictureColour);
    spritesheets->storeDecompressedSpritesheet(QStringLiteral("minimap-31744-30720-7.png"), picture);
    auto resolver = std::make_shared<sprites::TSpriteResolver>(spritesheets);
    resolver->setMinimapTileImageSource(std::make_shared<TWalkedTiles>());

    QQmlEngine engine;
    QQuickWindow window;
    window.resize(256, 256);
    renderer::TSpriteTextureProvider textures(&window, resolver);
    engine.rootContext()->setContextProperty(qmlcomponents::spriteTextureProviderProperty, &textures);
    engine.rootContext()->setContextProperty(qmlcomponents::minimapManagerProperty, manager.get());
    auto* item = new qmlcomponents::TMinimapRendererQuickItem(window.contentItem());
    QQmlEngine::setContextForObject(item, engine.rootContext());
    item->setSize(QSizeF(256, 256));
    static_cast<QQmlParserStatus*>(item)->classBegin();
    static_cast<QQmlParserStatus*>(item)->componentComplete();
    item->setShowAreaCaptions(false);
    item->setTileType(qmlcomponents::TMinimapRendererQuickItem::Minimap);
    // 8 pixels per field; the view's top left at field (32240, 30990): the map ends 16 fields (128 pixels) in.
    const auto camera = item->getRenderInfoStorage()->getCamera();
    camera->setScaleKeepingPoint(0.25F);
    camera->setViewportOrigin({ 32240 * 32, 30990 * 32, 7 });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));

    // The map's minimap picture up to its edge, the minimap's background beyond it.
    QImage minimap;
    testsupport::waitUntil([&] {
        minimap = grabbedMap(window);
        return minimap.pixelColor(64, 64) == staticPictureColour && minimap.pixelColor(200, 200) == QColor(51, 102, 153);
    });
    EXPECT_EQ(minimap.pixelColor(64, 64), staticPictureColour);
    EXPECT_EQ(minimap.pixelColor(200, 200), QColor(51, 102, 153));
    minimap.save(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(pictureName)));

    // The explored map: the walked fields in their colour, the rest unexplored.
    item->setTileType(qmlcomponents::TMinimapRendererQuickItem::LocalMinimap);
    camera->setViewportOrigin({ 31990 * 32, 30990 * 32, 7 });
    const QPoint walked((32005 - 31990) * 8 + 4, (31000 - 30990) * 8 + 4);
    QImage explored;
    testsupport::waitUntil([&] {
        explored = grabbedMap(window);
        return explored.pixelColor(walked) == walkedColour;
    });
    EXPECT_EQ(explored.pixelColor(walked), walkedColour);
    EXPECT_EQ(explored.pixelColor(walked + QPoint(0, 16)), QColor(Qt::black)) << "two fields off the walk";
    EXPECT_EQ(explored.pixelColor(walked + QPoint(8 * 8, 0)), QColor(Qt::black)) << "past the walk's end";
    window.hide();
}

} // namespace quarn::minimaprendertest
