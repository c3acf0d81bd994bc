#pragma once
// Draws four explored tiles in a checkerboard of 8 by 8 red and blue field blocks through a "Minimap" item in a
// window and checks, at every zoom level, that each sampled pixel shows the colour of the field it maps to. Shared by
// the software scene graph's suite and the OpenGL one under Xvfb.

#include "minimap/TMinimapQuickItem.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "support/EventLoopWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::minimaptest {

inline QColor checkerColorOf(int x, int y)
{
    return (x / 8 + y / 8) % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 0, 255);
}

// Holds the tiles of (0..511, 0..511) on floor 7 in the storage, all explored in the checkerboard, as if read from
// disk.
inline void exploreCheckerTiles(minimap::TMinimapTileStorage& tiles)
{
    for (const int originX : { 0, 256 })
        for (const int originY : { 0, 256 }) {
            const minimap::TMinimapTileID tileId(originX, originY, 7);
            tiles.ensureTile(tileId);
            minimap::TMinimapTile saved(tileId);
            for (int y = 0; y < minimap::TMinimapTile::size; ++y)
                for (int x = 0; x < minimap::TMinimapTile::size; ++x)
                    saved.setColor({ originX + x, originY + y, 7 }, checkerColorOf(originX + x, originY + y));
            tiles.loadingMinimapTileSucceeded(saved);
        }
}

// What the window shows. The offscreen platform reads back what the software scene graph last drew.
inline QImage grabbed(QQuickWindow& window)
{
    QImage picture = window.grabWindow();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        picture = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return picture;
}

// Samples a grid of pixels away from the field edges of the item's view at each zoom level.
inline void expectTilesAtTheirPixelsForEveryZoom(const char* pictureName)
{
    QQuickWindow window;
    window.resize(128, 128);
    auto* item = new minimap::TMinimapQuickItem(window.contentItem());
    item->setSize({ 128, 128 });
    const auto tiles = std::make_shared<minimap::TMinimapTileStorage>();
    exploreCheckerTiles(*tiles);
    const auto area = std::make_shared<minimap::TMinimapVisibleArea>();
    area->setPixelSize(128, 128);
    area->setCentre({ 256, 256, 7 });
    item->setProviders(std::make_shared<minimap::TMinimapRenderProvider>(tiles, area), area);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));

    // Start at the smallest scale: 0.5, 1, 2 and 4 pixels per field.
    area->zoomOut();
    for (int level = -1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        if (level > -1)
            area->zoomIn();
        area->setCentre({ 257, 255, 7 });
        item->refresh();
        QTest::qWait(50);
        const QImage picture = grabbed(window);
        if (level == 0)
            picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(pictureName)));
        int checked = 0;
        for (int py = 3; py < 128; py += 9)
            for (int px = 3; px < 128; px += 9) {
                // The middle of the pixel, so that its field is never in doubt.
                const auto field = area->pixelToField(px + 0.5, py + 0.5);
                const auto left = area->pixelToField(px, py + 0.5);
                const auto right = area->pixelToField(px + 0.999, py + 0.5);
                // At half a pixel per field a pixel shows one of two fields: sample only where both agree.
                if (checkerColorOf(left.x, left.y) != checkerColorOf(right.x, right.y))
                    continue;
                EXPECT_EQ(picture.pixelColor(px, py), checkerColorOf(field.x, field.y))
                    << "pixel " << px << "," << py << " field " << field.x << "," << field.y;
                ++checked;
            }
        EXPECT_GT(checked, 150);
    }
}

} // namespace quarn::minimaptest
