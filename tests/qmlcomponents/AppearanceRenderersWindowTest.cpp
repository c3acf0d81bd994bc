// Both appearance renderers in one window, drawn by whichever scene graph the platform runs:
// the software one offscreen, and Mesa's OpenGL in the ui tests.
#include "AppearanceRendererScene.h"

#include <gtest/gtest.h>

namespace quarn::qmlcomponents::tests {
namespace {

// The ui tests build this file too; their suite name keeps the two runs apart in CTest.
#ifndef QUARN_APPEARANCE_WINDOW_SUITE
#define QUARN_APPEARANCE_WINDOW_SUITE AppearanceRenderersWindow
#endif

TEST(QUARN_APPEARANCE_WINDOW_SUITE, ShowsObjectsAndOutfitsWhereTheyBelong)
{
    using TScene = TAppearanceRendererScene;
    TScene scene;
    QQuickItem* root = scene.load(QStringLiteral(R"(Item {
        width: 128; height: 128
        AppearanceInstanceRenderer {
            width: 128; height: 64; cameraPosition: Qt.point(-32, -32)
            appearanceInstances: [
                OutfitAppearanceInstance { typeid: %1 },
                ObjectAppearanceInstance { typeid: %2; position: Qt.point(64, 0) }
            ]
        }
        SingleObjecAppearanceInstanceRenderer { y: 64; width: 32; height: 32; typeid: %3 }
        SingleObjecAppearanceInstanceRenderer { x: 32; y: 64; width: 32; height: 32; typeid: %4 }
    })")
                                      .arg(TScene::ratOutfitId)
                                      .arg(TScene::swordId)
                                      .arg(2854)
                                      .arg(TScene::largeBannerId));
    ASSERT_NE(root, nullptr) << qPrintable(scene.lastError);

    struct TExpected {
        const char* what;
        QRect area;
        uint32_t spriteId;
    };
    // The rat faces south (third column); the sword lies on field (2, 0), shifted by the camera.
    const TExpected shown[] = {
        { "outfit", QRect(0, 0, 64, 64), scene.firstSpriteOf(appearances::EAppearanceKind::OUTFIT, TScene::ratOutfitId) + 2 },
        { "object in the list", QRect(96, 32, 32, 32), scene.firstSpriteOf(appearances::EAppearanceKind::OBJECT, TScene::swordId) },
        { "single object", QRect(0, 64, 32, 32), scene.firstSpriteOf(appearances::EAppearanceKind::OBJECT, 2854) },
        { "shrunk single object", QRect(32, 64, 32, 32),
            scene.firstSpriteOf(appearances::EAppearanceKind::OBJECT, TScene::largeBannerId) },
    };
    QImage picture;
    ASSERT_TRUE(scene.renderUntil([&] {
        picture = scene.grab();
        return !picture.isNull() && picture.pixelColor(100, 40) != QColor(Qt::white);
    }));
    for (const TExpected& expected : shown) {
        SCOPED_TRACE(expected.what);
        const QColor color = scene.spriteColorOverWhite(expected.spriteId);
        for (const QPoint corner : { expected.area.topLeft(), expected.area.topRight(), expected.area.bottomLeft(),
                 expected.area.bottomRight(), expected.area.center() })
            TScene::expectPixel(picture, corner, color);
    }
    for (const QPoint empty : { QPoint(80, 10), QPoint(80, 48), QPoint(100, 100), QPoint(10, 110), QPoint(64, 64) })
        TScene::expectPixel(picture, empty, Qt::white);
}

} // namespace
} // namespace quarn::qmlcomponents::tests

#undef QUARN_APPEARANCE_WINDOW_SUITE
