/*
 * Builds a small world, lets the render provider compute a frame, and reads colours back from its
 * light map to check which things give light. The fixture leaves floor 7 dark, so unless a test
 * turns on daylight, a channel above 0 comes from a light that the test added. The map is built in
 * the provider's update, which is why redAt() runs one before each reading; checks of another
 * channel right after it read that same map. The last test follows the map objects themselves from
 * one update to the next.
 */
#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <gtest/gtest.h>

namespace quarn::renderer::tests {

namespace {

std::shared_ptr<TSceneObject> lightTestObject(const appearances::TAppearanceType& type, uint32_t number)
{
    return std::make_shared<TSceneObject>(
        type, std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(number) });
}

} // namespace

// A dark night on the surface without minimum brightness or clouds: only the frame's lights show.
class TFrameLightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.options->setBoolOption(config::EClientOption::LightEffectsEnabled, true);
        scene.options->setFloatOption(config::EClientOption::LightAmbientLevel, 0.0F);
        // At 1.0 the cloud formula (shadow + 1) × (1 − level) + level gives 1 whatever the shadow
        // is, so the clock cannot change the results.
        scene.options->setFloatOption(config::EClientOption::LightAttenuationCloudsIndoor, 1.0F);
        scene.options->setFloatOption(config::EClientOption::LightLevelSeparatorLevel, 0.5F);
        // It has to be an index other than the software renderer's, for which the provider keeps
        // no light map.
        scene.options->setRendererIndex(1);
        scene.light->setAmbientLight({ 0, QColor(0, 0, 0) });
        // The centre lies 9 fields right of and 7 below (100, 100), the first of the 18 × 14
        // ground fields laid next.
        scene.viewport->setCenterField({ 109, 107, 7 });
        for (int32_t y = 100; y < 114; ++y)
            for (int32_t x = 100; x < 118; ++x)
                scene.place({ x, y, 7 }, { lightTestObject(ground, 1) });
    }

    // Puts a creature without light into both places the scene needs: the creature list, and the
    // field's objects by way of its placeholder. The returned pointer lets a test change the
    // creature between readings.
    std::shared_ptr<creatures::TCreature> addCreature(uint32_t id, const worldmap::TWorldMapCoordinate& field)
    {
        auto creature = creatures::TCreature::create();
        creature->setId(id);
        creature->setPosition(field);
        creature->setOutfitInstance(std::make_shared<TSceneOutfit>(outfit, picture(2)));
        scene.creatures->addCreature(creature);
        scene.place(field, { lightTestObject(ground, 1), creature->getPlaceholder() });
        return creature;
    }

    // Updates the provider first, so changes made since the last reading count. Without a light
    // map the result is -1, which keeps "no map" apart from 0, a dark field.
    int redAt(const worldmap::TWorldMapCoordinate& field)
    {
        scene.provider->update();
        const auto map = scene.provider->getLightMap();
        return map ? map->getColorAt(field).red() : -1;
    }

    TSceneSession scene;
    appearances::TAppearanceType ground = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    // This type gives no light itself; tests that need a shining outfit or mount change a copy.
    appearances::TAppearanceType outfit = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OUTFIT, 6);
};

TEST_F(TFrameLightTest, ThePlayerAlwaysSeesALittle)
{
    const auto player = addCreature(1, { 105, 105, 7 });
    scene.creatures->setPlayerId(1);
    addCreature(2, { 110, 105, 7 });
    EXPECT_EQ(redAt({ 110, 105, 7 }), 0);
    // Having the session's player id is not enough to glow. The light comes only with
    // markAsPlayer() below.
    EXPECT_EQ(redAt({ 105, 105, 7 }), 0);
    // Player characters get at least brightness 2 in white: 0.4 of full strength at the corner.
    player->markAsPlayer();
    EXPECT_EQ(redAt({ 105, 105, 7 }), 102);
    EXPECT_EQ(scene.provider->getLightMap()->getColorAt({ 105, 105, 7 }).blue(), 102);
    // A brighter own light is kept.
    player->setLight({ 8, QColor(0, 255, 0) });
    // The white minimum is not mixed into the creature's own green light: combined by maximum, red
    // would still read 102.
    EXPECT_EQ(redAt({ 105, 105, 7 }), 0);
    EXPECT_EQ(scene.provider->getLightMap()->getColorAt({ 105, 105, 7 }).green(), 255);
}

TEST_F(TFrameLightTest, FiendishMonstersGlow)
{
    const auto monster = addCreature(2, { 110, 105, 7 });
    monster->addIcon({ creatures::TCreatureIcon { 4 }, 1 });
    EXPECT_EQ(redAt({ 110, 105, 7 }), 0);
    // The icon of value 4 is still set, so one matching icon among several is enough. The glow is
    // again brightness 2: 2 / 5 × 255 = 102.
    monster->addIcon({ creatures::TCreatureIcon { 5 }, 1 });
    EXPECT_EQ(redAt({ 110, 105, 7 }), 102);
    // A player icon of the same value is not the fiendish mark.
    monster->clearIcons();
    monster->addIcon({ creatures::TPlayerIcon { 5 }, 1 });
    EXPECT_EQ(redAt({ 110, 105, 7 }), 0);
}

TEST_F(TFrameLightTest, OutfitAndMountLights)
{
    const auto rider = addCreature(2, { 110, 105, 7 });
    auto redOutfit = outfit;
    redOutfit.lightBrightness = 3;
    redOutfit.lightColor = QColor(255, 0, 0);
    auto blueMount = outfit;
    blueMount.lightBrightness = 3;
    blueMount.lightColor = QColor(0, 0, 255);
    rider->setOutfitInstance(std::make_shared<TSceneOutfit>(redOutfit, picture(2)));
    rider->setMountInstance(std::make_shared<TSceneOutfit>(blueMount, picture(3)));
    // Brightness 3 gives 3 / 5 × 255 = 153 on the creature's own field. The mount is set but not
    // ridden yet, so its blue must stay 0.
    EXPECT_EQ(redAt({ 110, 105, 7 }), 153);
    EXPECT_EQ(scene.provider->getLightMap()->getColorAt({ 110, 105, 7 }).blue(), 0);
    rider->setMounted(1);
    EXPECT_EQ(redAt({ 110, 105, 7 }), 153);
    // Once mounted, both lights count and combine per channel: red 153 from the outfit, blue 153
    // from the mount.
    EXPECT_EQ(scene.provider->getLightMap()->getColorAt({ 110, 105, 7 }).blue(), 153);
}

TEST_F(TFrameLightTest, HangableObjectsGiveLightOnlyWhenFixed)
{
    auto lamp = sceneType(30, [](appearances::TAppearanceType& t) {
        t.hangable = true;
        t.lightBrightness = 3;
        t.lightColor = QColor(255, 255, 255);
    });
    scene.place({ 108, 108, 7 }, { lightTestObject(ground, 1), lightTestObject(lamp, 3) });
    // Not on a hook: carried, not shining.
    EXPECT_EQ(redAt({ 108, 108, 7 }), 0);
    auto fixedLamp = lamp;
    fixedLamp.unmovable = true;
    scene.place({ 108, 108, 7 }, { lightTestObject(ground, 1), lightTestObject(fixedLamp, 3) });
    EXPECT_EQ(redAt({ 108, 108, 7 }), 153);
    // The torch is as movable as the first lamp but not hangable, so being fixed matters for
    // hangable objects only.
    auto torch = lamp;
    torch.hangable = false;
    scene.place({ 108, 108, 7 }, { lightTestObject(ground, 1), lightTestObject(torch, 3) });
    EXPECT_EQ(redAt({ 108, 108, 7 }), 153);
}

TEST_F(TFrameLightTest, NoLightMapWhenSwitchedOffOrInSoftware)
{
    // This asks for no particular brightness; it fails only on -1, when there is no map to lose in
    // the steps below.
    EXPECT_GE(redAt({ 108, 108, 7 }), 0);
    scene.options->setRendererIndex(TWorldMapRenderProvider::softwareRendererIndex);
    scene.provider->update();
    EXPECT_EQ(scene.provider->getLightMap(), nullptr);
    // Without a map each lightness query answers full brightness, so callers need no case of their
    // own for it.
    EXPECT_EQ(scene.provider->getLightnessAtField({ 108, 108, 7 }), 255);
    EXPECT_EQ(scene.provider->getInterpolatedLightnessAt({ 108 * 32, 108 * 32, 7 }), 255);
    scene.options->setRendererIndex(1);
    scene.provider->update();
    EXPECT_NE(scene.provider->getLightMap(), nullptr);
    EXPECT_EQ(scene.provider->getLightnessAtField({ 108, 108, 7 }), 0);
    scene.options->setBoolOption(config::EClientOption::LightEffectsEnabled, false);
    scene.provider->update();
    EXPECT_EQ(scene.provider->getLightMap(), nullptr);
}

TEST_F(TFrameLightTest, DaylightFallsThroughATranslucentGroundFloor)
{
    auto glass = sceneType(31, [](appearances::TAppearanceType& t) {
        t.isGround = true;
        t.translucent = true;
    });
    scene.light->setAmbientLight({ 255, QColor(200, 200, 200) });
    scene.viewport->setCenterField({ 109, 107, 8 });
    // The volume holds floor 8 alone. The pane on floor 7 lies outside it and must still let the
    // daylight in.
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 8 }, { 18, 14, 1 }));
    for (int32_t y = 100; y < 114; ++y)
        for (int32_t x = 100; x < 118; ++x)
            scene.place({ x, y, 8 }, { lightTestObject(ground, 1) });
    scene.place({ 105, 105, 7 }, { lightTestObject(glass, 2) });
    scene.provider->update();
    const auto map = scene.provider->getLightMap();
    ASSERT_NE(map, nullptr);
    const QColor daylight = scene.light->getEffectiveAmbientColor();
    // Guards the next comparison: with a black daylight, an unlit map would pass it too.
    EXPECT_GT(daylight.red(), 0);
    EXPECT_EQ(map->getColorAt({ 105, 105, 8 }), daylight);
    // The light falls straight down on the field with the same x and y and does not spread to its
    // neighbours.
    EXPECT_EQ(map->getColorAt({ 106, 105, 8 }).red(), 0);
    EXPECT_EQ(map->getColorAt({ 105, 106, 8 }).red(), 0);
}

TEST_F(TFrameLightTest, LightMapsAreReusedOnceReleased)
{
    scene.provider->update();
    // Only the address is kept. A shared pointer here would hold the map and change which one the
    // provider may reuse.
    const TLightMap* first = scene.provider->getLightMap().get();
    scene.provider->update();
    const TLightMap* second = scene.provider->getLightMap().get();
    // The map just shown is still held; the next build takes another one.
    EXPECT_NE(first, second);
    scene.provider->update();
    EXPECT_EQ(scene.provider->getLightMap().get(), first);
    // A map that a paint still holds is not written.
    const auto held = scene.provider->getLightMap();
    // The first update moves on to the other map. The second would return to the held one, as it
    // did above, if nothing held it.
    scene.provider->update();
    scene.provider->update();
    EXPECT_NE(scene.provider->getLightMap(), held);
}

} // namespace quarn::renderer::tests
