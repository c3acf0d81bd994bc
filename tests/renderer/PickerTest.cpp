#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "renderer/TWorldMapPicker.h"

#include <gtest/gtest.h>

namespace quarn::renderer::tests {

namespace {

std::shared_ptr<TSceneObject> pickable(const appearances::TAppearanceType& type)
{
    return std::make_shared<TSceneObject>(
        type, std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(1) });
}

// The world pixel of a point inside field (x, y) of floor z.
QPoint pointOver(int32_t x, int32_t y, int32_t z)
{
    return { (x + z) * 32 + 5, (y + z) * 32 + 5 };
}

} // namespace

class TWorldMapPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 5 }, { 18, 14, 3 }));
        scene.viewport->setCenterField({ 108, 106, 7 });
    }

    std::shared_ptr<creatures::TCreature> addCreature(uint32_t id, const worldmap::TWorldMapCoordinate& field)
    {
        auto creature = creatures::TCreature::create();
        creature->setId(id);
        creature->setPosition(field);
        creature->setOutfitInstance(std::make_shared<TSceneOutfit>(outfit, picture(2)));
        scene.creatures->addCreature(creature);
        scene.place(field, { pickable(ground), creature->getPlaceholder() });
        return creature;
    }

    TSceneSession scene;
    TWorldMapPicker picker { scene.volume, scene.provider, scene.storage };
    appearances::TAppearanceType ground = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    appearances::TAppearanceType unlookable = sceneType(2, [](appearances::TAppearanceType& t) {
        t.isGround = true;
        t.ignoreLook = true;
    });
    appearances::TAppearanceType common = sceneType(3);
    appearances::TAppearanceType outfit = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OUTFIT, 6);
};

TEST_F(TWorldMapPickerTest, ThePointFallsThroughToTheFirstLookableFloor)
{
    const QPoint point = pointOver(110, 108, 7);
    EXPECT_EQ(picker.getCandidateFields(point.x(), point.y()),
        (std::vector<worldmap::TWorldMapCoordinate> { { 112, 110, 5 }, { 111, 109, 6 }, { 110, 108, 7 } }));
    EXPECT_FALSE(picker.pickField(point.x(), point.y()).found);
    EXPECT_FALSE(picker.pick(point.x(), point.y()).has_value());

    scene.place({ 110, 108, 7 }, { pickable(ground), pickable(common) });
    // Above the render volume (a hidden roof): never picked.
    scene.place({ 113, 111, 4 }, { pickable(ground) });
    // Only things that are not looked at, and a field with no ground at all.
    scene.place({ 112, 110, 5 }, { pickable(unlookable) });
    scene.place({ 111, 109, 6 }, { pickable(common) });
    const auto picked = picker.pickField(point.x(), point.y());
    ASSERT_TRUE(picked.found);
    EXPECT_EQ(picked.coordinate, worldmap::TWorldMapCoordinate(110, 108, 7));
    EXPECT_EQ(picked.field, scene.storage->getField({ 110, 108, 7 }));

    scene.place({ 111, 109, 6 }, { pickable(ground) });
    EXPECT_EQ(picker.pickField(point.x(), point.y()).coordinate, worldmap::TWorldMapCoordinate(111, 109, 6));
}

TEST_F(TWorldMapPickerTest, PickResult)
{
    const auto item = pickable(common);
    scene.place({ 111, 109, 6 }, { pickable(ground), item });
    const QPoint point = pointOver(111, 109, 6);
    const auto result = picker.pick(point.x(), point.y());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->field, worldmap::TWorldMapCoordinate(111, 109, 6));
    EXPECT_EQ(result->playerFloorField, worldmap::TWorldMapCoordinate(110, 108, 7));
    // No light map: full lightness.
    EXPECT_EQ(result->lightness, 255);
    EXPECT_EQ(result->lookInstance.first, 1);
    EXPECT_EQ(result->lookInstance.second, item);
    EXPECT_EQ(result->creaturePlaceholder.second, nullptr);

    const auto creature = addCreature(7, { 104, 104, 7 });
    scene.options->setBoolOption(config::EClientOption::LightEffectsEnabled, true);
    scene.options->setFloatOption(config::EClientOption::LightAmbientLevel, 0.0F);
    scene.options->setRendererIndex(1);
    scene.light->setAmbientLight({ 0, QColor(0, 0, 0) });
    scene.provider->update();
    const auto onCreature = picker.pick(pointOver(104, 104, 7).x(), pointOver(104, 104, 7).y());
    ASSERT_TRUE(onCreature.has_value());
    EXPECT_EQ(onCreature->lightness, 0);
    EXPECT_EQ(onCreature->creaturePlaceholder.first, 1);
    EXPECT_EQ(onCreature->creaturePlaceholder.second, creature->getPlaceholder());
}

TEST_F(TWorldMapPickerTest, CreaturesArePickedWhereTheyAreDrawn)
{
    const auto first = addCreature(1, { 105, 105, 7 });
    const auto second = addCreature(2, { 106, 106, 7 });
    // Lifted by 16 pixels, the second creature is drawn over part of the first one's field.
    second->getPlaceholder()->setElevationOffset(16);
    addCreature(3, { 110, 110, 6 });
    const auto pickAt = [this](int32_t x, int32_t y) { return picker.pickCreature(QPoint(x + 7 * 32, y + 7 * 32)); };
    // Both drawn here: the first in the storage's order wins.
    EXPECT_EQ(pickAt(105 * 32 + 20, 105 * 32 + 20), first->getPlaceholder());
    EXPECT_EQ(pickAt(106 * 32 + 10, 106 * 32 + 10), second->getPlaceholder());
    // The second creature's own field, below its drawn square.
    EXPECT_EQ(pickAt(106 * 32 + 20, 106 * 32 + 20), nullptr);
    // Creatures on other floors are never picked.
    EXPECT_EQ(picker.pickCreature(pointOver(110, 110, 6)), nullptr);
    EXPECT_EQ(pickAt(110 * 32 + 5, 110 * 32 + 5), nullptr);
}

// A creature stepping out of the view stands on its new field beyond the player's area at once, yet it is drawn inside
// the view for the whole step: it is picked where it is drawn. Stepping into the view, it is picked from the start.
TEST_F(TWorldMapPickerTest, ACreatureSteppingOutOfOrIntoTheViewIsPickedWhereItIsDrawn)
{
    constexpr int south = 4;
    constexpr int north = 0;
    // The view's lowest row is 106 + 5 = 111.
    scene.place({ 108, 111, 7 }, { pickable(ground) });
    scene.place({ 110, 111, 7 }, { pickable(ground) });
    const auto leaving = addCreature(4, { 108, 112, 7 });
    leaving->startMovement({ 1000, 1600, { 108, 111, 7 }, south, 0, 0 });
    const auto coming = addCreature(5, { 110, 111, 7 });
    coming->startMovement({ 1000, 1600, { 110, 112, 7 }, north, 0, 0 });
    for (const int64_t now : { 1100, 1300, 1500 }) {
        SCOPED_TRACE(now);
        for (const auto& creature : { leaving, coming }) {
            creature->advance(now);
            const worldmap::TWorldMapSubfieldCoordinate drawn = creature->getDisplacedSubfieldPosition();
            ASSERT_LE(drawn.y, 111 * 32 + 31 - 4) << "drawn inside the view";
            EXPECT_EQ(picker.pickCreature(QPoint(drawn.x + 7 * 32 + 16, drawn.y + 7 * 32 + 2)), creature->getPlaceholder());
        }
    }
}

} // namespace quarn::renderer::tests
