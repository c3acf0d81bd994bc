/*
 * Shows the light map item in a real window and compares what reaches the screen with the map's
 * own image. One helper builds a lit scene and has the provider compute its map; the other opens
 * the window and takes screenshots. The item finds the map through the provider given to it, so
 * the scene must have been updated before the picture is taken. Both tests rely on the blue window
 * colour to tell unpainted pixels from painted ones.
 */
#include "SceneTestSupport.h"

#include "renderer/TLightmapPaintedItem.h"
#include "support/EventLoopWait.h"

#include <QQuickView>
#include <QScreen>

#include <gtest/gtest.h>

namespace quarn::renderer::tests {

namespace {

// A lit night scene: dark ground everywhere and one bright light in the middle.
struct TLitScene {
    TLitScene()
    {
        scene.options->setBoolOption(config::EClientOption::LightEffectsEnabled, true);
        scene.options->setFloatOption(config::EClientOption::LightAmbientLevel, 0.0F);
        scene.options->setFloatOption(config::EClientOption::LightAttenuationCloudsIndoor, 1.0F);
        scene.options->setRendererIndex(1);
        scene.light->setAmbientLight({ 0, QColor(0, 0, 0) });
        scene.viewport->setCenterField({ 109, 107, 7 });
        for (int32_t y = 100; y < 114; ++y)
            for (int32_t x = 100; x < 118; ++x)
                scene.place({ x, y, 7 }, { std::make_shared<TSceneObject>(ground,
                                             std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> {
                                                 picture(1) }) });
        // The lamp counts as ground itself, so it needs no ground object beneath it in the list.
        scene.place({ 109, 107, 7 }, { std::make_shared<TSceneObject>(lamp,
                                         std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> {
                                             picture(2) }) });
        // Builds the map once everything is placed. The tests take it from the provider without
        // another update.
        scene.provider->update();
    }

    TSceneSession scene;
    appearances::TAppearanceType ground = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    appearances::TAppearanceType lamp = sceneType(2, [](appearances::TAppearanceType& t) {
        t.isGround = true;
        // Brightness 5 gives full strength on the lamp's own field and falls by a fifth per field:
        // 255, 204, 153, 102, 51, 0.
        t.lightBrightness = 5;
        t.lightColor = QColor(Qt::white);
    });
};

// The item in a real window; what it painted is read back from the screen.
struct TLightmapWindow {
    TLightmapWindow()
    {
        // The lamp is white and the night black, so map pixels are grey and blue can only mean
        // that nothing was painted.
        view.setColor(QColor(0, 0, 255));
        view.resize(64, 64);
        item = new TLightmapPaintedItem();
        item->setSize(QSizeF(8, 8));
        item->setParentItem(view.contentItem());
        view.show();
        // A window that is not yet exposed or has no scene graph has nothing to read back.
        testsupport::waitUntil([this] { return view.isExposed() && view.isSceneGraphInitialized(); });
    }

    QImage shown()
    {
        // The condition never holds, so this simply lets the event loop run for the whole timeout
        // and pending updates get through.
        testsupport::waitUntil([] { return false; }, 50);
        // Called for its rendering only; its image is dropped, because the test wants what the
        // screen really shows.
        view.grabWindow();
        return view.screen()->grabWindow(view.winId()).toImage();
    }

    QQuickView view;
    TLightmapPaintedItem* item = nullptr;
};

} // namespace

TEST(TLightmapPaintedItemTest, PaintsTheNewestLightMapOnePixelPerField)
{
    TLitScene lit;
    const std::shared_ptr<TLightMap> map = lit.scene.provider->getLightMap();
    ASSERT_TRUE(map);
    // Taken before the window exists, so painting cannot influence the expected picture.
    const QImage expected = map->toImage();

    TLightmapWindow window;
    window.item->setRenderProvider(lit.scene.provider);
    const QImage shown = window.shown();
    // The item takes the size of the map, whatever it was given.
    EXPECT_EQ(window.item->size(), QSizeF(expected.size()));
    // The window may be larger than the map, but it must hold all of it, or the loops would read
    // outside the screenshot.
    ASSERT_GE(shown.width(), expected.width());
    ASSERT_GE(shown.height(), expected.height());
    bool lightAndDarkSeen[2] = { false, false };
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor want = QColor::fromRgba(expected.pixel(x, y));
            const QColor got = shown.pixelColor(x, y);
            // A difference of 1 is allowed for rounding on the way to the screen. The assertion
            // stops at the first wrong pixel instead of reporting hundreds.
            ASSERT_NEAR(got.red(), want.red(), 1) << x << "," << y;
            ASSERT_NEAR(got.green(), want.green(), 1) << x << "," << y;
            ASSERT_NEAR(got.blue(), want.blue(), 1) << x << "," << y;
            lightAndDarkSeen[want.red() > 128 ? 0 : 1] = true;
        }
    // The picture holds both the lamp's glow and the night around it.
    EXPECT_TRUE(lightAndDarkSeen[0]);
    EXPECT_TRUE(lightAndDarkSeen[1]);
}

TEST(TLightmapPaintedItemTest, WithoutASessionOrALightMapNothingIsPainted)
{
    TLightmapWindow window;
    // Pixel (2, 2) lies within the item's 8 × 8 area, so the window colour there means that the
    // item painted nothing.
    EXPECT_EQ(window.shown().pixelColor(2, 2), QColor(0, 0, 255));

    // Light effects off: the provider keeps no light map.
    TLitScene lit;
    lit.scene.options->setBoolOption(config::EClientOption::LightEffectsEnabled, false);
    lit.scene.provider->update();
    ASSERT_FALSE(lit.scene.provider->getLightMap());
    window.item->setRenderProvider(lit.scene.provider);
    EXPECT_EQ(window.shown().pixelColor(2, 2), QColor(0, 0, 255));
    // With no map to take a size from, the item keeps the one it was given.
    EXPECT_EQ(window.item->size(), QSizeF(8, 8));
}

} // namespace quarn::renderer::tests
