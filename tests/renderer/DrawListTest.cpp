#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TEffectInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace quarn::renderer::tests {

namespace {

using TInstances = std::vector<std::shared_ptr<appearances::TAppearanceInstance>>;
using TNumbers = std::vector<uint32_t>;

std::shared_ptr<TSceneObject> shows(const appearances::TAppearanceType& type, uint32_t number, int size = 32)
{
    return std::make_shared<TSceneObject>(
        type, std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(number, size) });
}

// An effect or missile at a point of the map, showing one picture.
class TSceneEffect : public appearances::TEffectInstance {
public:
    TSceneEffect(const appearances::TAppearanceType& type, const worldmap::TWorldMapSubfieldCoordinate& position,
        uint32_t number)
        : TEffectInstance(type, worldmap::TWorldMapCoordinate(position.x / 32, position.y / 32, position.z),
            appearances::TAnimationInfo {})
        , m_position(position)
        , m_picture(picture(number))
    {
    }
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const override
    {
        return m_picture;
    }
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override { return m_position; }
    bool isFinished() const override { return false; }

private:
    worldmap::TWorldMapSubfieldCoordinate m_position;
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_picture;
};

// A plain map object whose current picture can move on between updates, as an animation's does.
class TSwitchingObject : public appearances::TWorldMapAppearanceInstance {
public:
    TSwitchingObject(const appearances::TAppearanceType& type, uint32_t number)
        : TWorldMapAppearanceInstance(type, appearances::TAnimationInfo {})
        , m_picture(picture(number))
    {
    }
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>& getCurrentSpriteInfo() const override
    {
        return m_picture;
    }
    void show(uint32_t number) { m_picture = picture(number); }

private:
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_picture;
};

} // namespace

class TDrawListTest : public ::testing::Test {
protected:
    // A creature on the map wearing an outfit that shows `number`.
    std::shared_ptr<creatures::TCreature> addCreature(uint32_t id, const worldmap::TWorldMapCoordinate& field,
        uint32_t number, const appearances::TAppearanceType& outfitType)
    {
        auto creature = creatures::TCreature::create();
        creature->setId(id);
        creature->setPosition(field);
        creature->setOutfitInstance(std::make_shared<TSceneOutfit>(outfitType, picture(number)));
        scene.creatures->addCreature(creature);
        scene.place(field, { shows(ground, number + 1000), creature->getPlaceholder() });
        return creature;
    }

    TSceneSession scene;
    appearances::TAppearanceType ground = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    appearances::TAppearanceType common = sceneType(2);
    appearances::TAppearanceType corpse = sceneType(3, [](appearances::TAppearanceType& t) { t.lyingObject = true; });
    appearances::TAppearanceType top = sceneType(4, [](appearances::TAppearanceType& t) { t.top = true; });
    appearances::TAppearanceType roof = sceneType(5, [](appearances::TAppearanceType& t) {
        t.isGround = true;
        t.allSpritesOpaque = true;
    });
    appearances::TAppearanceType outfit = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OUTFIT, 6);
};

TEST_F(TDrawListTest, EqualItemsKeepTheirOrder)
{
    scene.place({ 105, 105, 7 }, { shows(ground, 1), shows(common, 2), shows(common, 3) });
    // One instance with two pictures of equal keys: insertion order.
    scene.place({ 106, 105, 7 },
        { std::make_shared<TSceneObject>(common,
            std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> {
                picture(4), picture(5) }) });
    // Grounds along the anti-diagonals, then by x.
    scene.place({ 102, 102, 7 }, { shows(ground, 6) });
    scene.place({ 101, 103, 7 }, { shows(ground, 7) });
    scene.place({ 100, 105, 7 }, { shows(ground, 8) });
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 7, 6, 8, 1, 2, 3, 4, 5 }));
}

TEST_F(TDrawListTest, CreaturesAndTopsBesideALyingObjectAreDrawnAfterIt)
{
    scene.place({ 109, 110, 7 },
        { shows(ground, 1), shows(common, 2),
            std::make_shared<TSceneObject>(common,
                std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(3) }, true) });
    scene.place({ 110, 109, 7 }, { shows(ground, 7), shows(top, 6) });
    scene.place({ 110, 110, 7 }, { shows(ground, 4), shows(corpse, 5, 64) });
    // The common object left of the corpse stays on its field; the creature there and the top
    // object above the corpse follow it.
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 1, 7, 4, 2, 5, 3, 6 }));
}

TEST_F(TDrawListTest, BesideTwoLyingObjectsTheLastOnTheMapWins)
{
    // The top object at (109, 109) lies beside corpses on (109, 110) and (110, 110): it follows the second.
    scene.place({ 109, 109, 7 }, { shows(ground, 1), shows(top, 2) });
    scene.place({ 109, 110, 7 }, { shows(ground, 3), shows(corpse, 4, 64) });
    scene.place({ 110, 110, 7 }, { shows(ground, 5), shows(corpse, 6, 64) });
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 1, 3, 5, 4, 6, 2 }));
}

TEST_F(TDrawListTest, TopsSeatedOnOneLyingObjectKeepTheMapsOrder)
{
    // Both tops follow the corpse on (110, 110) with equal keys: the one first on the map is drawn first.
    scene.place({ 110, 109, 7 }, { shows(ground, 1), shows(top, 2) });
    scene.place({ 109, 110, 7 }, { shows(ground, 3), shows(top, 4) });
    scene.place({ 110, 110, 7 }, { shows(ground, 5), shows(corpse, 6, 64) });
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 3, 1, 5, 6, 4, 2 }));
}

TEST_F(TDrawListTest, EffectsAndMissilesFollowTheObjectsOfTheirFloor)
{
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 6 }, { 18, 14, 2 }));
    const auto effectType = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::EFFECT, 20);
    const auto missileType = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::MISSILE, 21);
    scene.place({ 105, 105, 7 }, { shows(ground, 1), shows(top, 2) });
    scene.place({ 112, 110, 7 }, { shows(ground, 3), shows(common, 4) });
    scene.place({ 104, 104, 6 }, { shows(ground, 5) });
    // A missile between two fields, then an effect on the field of the first objects.
    scene.effects->addEffect(std::make_shared<TSceneEffect>(
        missileType, worldmap::TWorldMapSubfieldCoordinate(105 * 32 + 10, 105 * 32 + 20, 7), 6));
    scene.effects->addEffect(
        std::make_shared<TSceneEffect>(effectType, worldmap::TWorldMapSubfieldCoordinate(105 * 32, 105 * 32, 7), 7));
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 1, 3, 2, 4, 7, 6, 5 }));
    // Drawn at its point inside the field.
    const auto& list = *scene.provider->getSpriteDrawCommandInfos();
    EXPECT_EQ(list[5].x, (7 + 105) * 32 + 10);
    EXPECT_EQ(list[5].y, (7 + 105) * 32 + 20);
    EXPECT_EQ(list[5].z, 7);
}

TEST_F(TDrawListTest, ALargeSceneStaysSortedAndComplete)
{
    // Eight floors of 18 x 14 fields with ten objects each: about 20,000 entries.
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 0 }, { 18, 14, 8 }));
    uint32_t number = 1;
    for (int32_t z = 0; z < 8; ++z)
        for (int32_t y = 100 - z; y < 114 - z; ++y)
            for (int32_t x = 100 - z; x < 118 - z; ++x) {
                TInstances stack { shows(ground, number++) };
                for (int item = 1; item < 10; ++item)
                    stack.push_back(shows(common, number++));
                scene.place({ x, y, z }, stack);
            }
    const TNumbers drawn = scene.drawnPictures();
    ASSERT_EQ(drawn.size(), std::size_t(8 * 18 * 14 * 10));
    EXPECT_EQ(std::set<uint32_t>(drawn.begin(), drawn.end()).size(), drawn.size());
    const auto& list = *scene.provider->getSpriteDrawCommandInfos();
    EXPECT_TRUE(
        std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.sortKey < b.sortKey; }));
    // Stack order within a field survives.
    for (std::size_t index = 1; index < list.size(); ++index) {
        if (list[index].x == list[index - 1].x && list[index].y == list[index - 1].y
            && list[index].z == list[index - 1].z) {
            ASSERT_LT(drawn[index - 1], drawn[index]) << index;
        }
    }
}

TEST_F(TDrawListTest, OpaqueRoofsHideWhatLiesBelow)
{
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 6 }, { 18, 14, 2 }));
    scene.place({ 105, 105, 6 }, { shows(roof, 1) });
    // Drawn on the same screen square as the roof.
    scene.place({ 104, 104, 7 }, { shows(ground, 2) });
    scene.place({ 105, 105, 7 }, { shows(ground, 3) });
    // Lifted off the grid: never hidden.
    scene.place({ 104, 103, 7 },
        { std::make_shared<TSceneObject>(common,
            std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(4) }, false, 8) });
    // On the grid but smaller than a square: always hidden.
    scene.place({ 106, 106, 7 },
        { shows(ground, 5),
            std::make_shared<TSceneObject>(common,
                std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(6, 16) },
                false, 16) });
    const TNumbers drawn = scene.drawnPictures();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2U), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 6U), 0);
    for (const uint32_t shown : { 1U, 3U, 4U, 5U })
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), shown), 1) << shown;
    EXPECT_EQ(scene.provider->getUnoccludedEntryCount(), 6U);
}

TEST_F(TDrawListTest, ALargePictureIsHiddenOnlyWhereRoofsCoverAllItsFields)
{
    // A 64-pixel picture on (105, 105, 7) takes the screen squares of the roofs on (105..106, 105..106, 6). The roof
    // on (105, 105, 6) comes after the picture's own field in the map's order.
    struct TCase {
        const char* roofs;
        std::vector<worldmap::TWorldMapCoordinate> roofFields;
        bool hidden;
    };
    const std::vector<TCase> cases {
        { "all four", { { 105, 105, 6 }, { 106, 105, 6 }, { 105, 106, 6 }, { 106, 106, 6 } }, true },
        { "all but the one on the same column and row", { { 106, 105, 6 }, { 105, 106, 6 }, { 106, 106, 6 } }, false },
        { "only the one on the same column and row", { { 105, 105, 6 } }, false },
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.roofs);
        scene = TSceneSession();
        scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 6 }, { 18, 14, 2 }));
        scene.place({ 105, 105, 7 }, { shows(common, 1, 64) });
        for (const auto& field : tested.roofFields)
            scene.place(field, { shows(roof, 2) });
        const TNumbers drawn = scene.drawnPictures();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1U), tested.hidden ? 0 : 1);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 2U), long(tested.roofFields.size()));
        EXPECT_EQ(scene.provider->getUnoccludedEntryCount(), tested.roofFields.size() + 1);
    }
}

TEST_F(TDrawListTest, AChangeBetweenTwoUpdatesShowsInTheSecond)
{
    const auto animated = std::make_shared<TSwitchingObject>(common, 2);
    // Two floors, the ground at (104, 104, 7) on the screen square of a roof at (105, 105, 6).
    const auto underARoofsPlace = [this] {
        scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 6 }, { 18, 14, 2 }));
        scene.place({ 104, 104, 7 }, { shows(ground, 2) });
    };
    const auto putUpRoof = [this] { scene.place({ 105, 105, 6 }, { shows(roof, 1) }); };
    struct TCase {
        const char* change;
        std::function<void()> before;
        std::function<void()> between;
        TNumbers first;
        TNumbers second;
    };
    const std::vector<TCase> cases {
        { "the thing's animation moves on",
            [&] {
                scene.place({ 105, 105, 7 }, { shows(ground, 1), animated });
            },
            [&] { animated->show(3); }, { 1, 2 }, { 1, 3 } },
        { "the roof is taken away",
            [&] {
                underARoofsPlace();
                putUpRoof();
            },
            [this] {
                scene.place({ 105, 105, 6 }, {});
            },
            { 1 }, { 2 } },
        { "a roof is put up", underARoofsPlace, putUpRoof, { 2 }, { 1 } },
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(tested.change);
        scene = TSceneSession();
        tested.before();
        EXPECT_EQ(scene.drawnPictures(), tested.first);
        tested.between();
        EXPECT_EQ(scene.drawnPictures(), tested.second);
    }
}

TEST_F(TDrawListTest, OccludersLeftOfAndAboveTheOrigin)
{
    // A large roof on the map's first field reaches into negative columns and rows.
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 0, 0, 0 }, { 18, 14, 2 }));
    scene.place({ 0, 0, 0 }, { shows(roof, 1, 64) });
    scene.place({ 16, 0, 1 }, { shows(ground, 2) });
    scene.place({ 0, 12, 1 }, { shows(ground, 3) });
    scene.place({ 0, 0, 1 }, { shows(ground, 4) });
    const TNumbers drawn = scene.drawnPictures();
    for (const uint32_t shown : { 1U, 2U, 3U, 4U })
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), shown), 1) << shown;
}

TEST_F(TDrawListTest, TargetHighlightsAndTheHighlightedInstance)
{
    const auto attacked = addCreature(11, { 103, 103, 7 }, 1, outfit);
    const auto followed = addCreature(12, { 104, 103, 7 }, 2, outfit);
    addCreature(13, { 105, 103, 7 }, 3, outfit);
    const auto highlightOf = [this](uint32_t number) {
        for (const auto& entry : *scene.provider->getSpriteDrawCommandInfos())
            if (const auto* shown = dynamic_cast<const TScenePicture*>(entry.spriteInfo.get()))
                if (shown->getNumber() == number)
                    return entry.highlight;
        return 99U;
    };
    scene.creatures->setAttackedCreature(11);
    scene.provider->update();
    EXPECT_EQ(highlightOf(1), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightAttacked);
    EXPECT_EQ(highlightOf(2), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightNone);
    scene.creatures->setFollowedCreature(12);
    scene.provider->update();
    EXPECT_EQ(highlightOf(1), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightNone);
    EXPECT_EQ(highlightOf(2), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightFollowed);

    scene.options->setBoolOption(config::EClientOption::GameWindowShowTargetHighlight, false);
    scene.provider->setHighlightedAppearanceInstance(followed->getPlaceholder().get());
    scene.provider->update();
    EXPECT_EQ(highlightOf(2), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightUnderMouse);
    EXPECT_EQ(highlightOf(3), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightNone);

    // While the context menu shows, the highlight stays where the menu was opened.
    bool menuVisible = true;
    scene.provider->setContextMenuVisibilityQuery([&menuVisible] { return menuVisible; });
    scene.provider->setHighlightedAppearanceInstance(attacked->getPlaceholder().get());
    scene.provider->update();
    EXPECT_EQ(highlightOf(1), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightNone);
    EXPECT_EQ(highlightOf(2), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightUnderMouse);
    menuVisible = false;
    scene.provider->setHighlightedAppearanceInstance(attacked->getPlaceholder().get());
    scene.provider->update();
    EXPECT_EQ(highlightOf(1), TAppearanceInstanceSpriteDrawCommandInfoCompact::HighlightUnderMouse);
}

TEST_F(TDrawListTest, HighlightedFieldBaseplate)
{
    const auto baseplates = [this] {
        std::vector<int> frames;
        for (const auto& entry : *scene.provider->getSpriteDrawCommandInfos())
            if (const auto* plate
                = dynamic_cast<const appearances::TWorldmapHighlightBaseplateSpriteInfo*>(entry.spriteInfo.get()))
                frames.push_back(plate->getFrameIndex());
        return frames;
    };
    scene.place({ 105, 105, 7 }, { shows(ground, 1), shows(common, 2) });
    scene.provider->setHighlightedField({ 105, 105, 7 });
    // 16 frames per second, 8 frames in the loop.
    const struct {
        int64_t milliseconds;
        int frame;
    } cases[] = { { 1000, 0 }, { 1250, 4 }, { 1437, 6 }, { 1500, 0 } };
    for (const auto& c : cases) {
        scene.clock->setNanoseconds(c.milliseconds * 1000000);
        scene.provider->update();
        EXPECT_EQ(baseplates(), std::vector<int> { c.frame }) << c.milliseconds;
    }
    // An effect-class sprite: after the field's objects.
    EXPECT_EQ(scene.drawnPictures(), (TNumbers { 1, 2, 0 }));

    // (0, 0, 0) means no field, even where the player stands.
    const auto player = creatures::TCreature::create();
    player->setId(1);
    player->setPosition({ 0, 0, 0 });
    scene.creatures->addCreature(player);
    scene.creatures->setPlayerId(1);
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 0, 0, 0 }, { 18, 14, 8 }));
    scene.provider->setHighlightedField({ 0, 0, 0 });
    scene.provider->update();
    EXPECT_TRUE(baseplates().empty());
    scene.provider->setHighlightedField({ 3, 3, 0 });
    scene.provider->clearHighlightedField();
    scene.provider->update();
    EXPECT_TRUE(baseplates().empty());
}

TEST_F(TDrawListTest, AnInvalidVolumeKeepsThePreviousList)
{
    scene.place({ 105, 105, 7 }, { shows(ground, 1) });
    EXPECT_EQ(scene.drawnPictures(), TNumbers { 1 });
    const auto published = scene.provider->getSpriteDrawCommandInfos();
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid());
    scene.place({ 106, 105, 7 }, { shows(ground, 2) });
    EXPECT_EQ(scene.drawnPictures(), TNumbers { 1 });
    EXPECT_EQ(scene.provider->getSpriteDrawCommandInfos(), published);
}

TEST_F(TDrawListTest, NearbyObjectTypesAreCountedByDistance)
{
    const auto player = creatures::TCreature::create();
    player->setId(1);
    player->setPosition({ 105, 105, 7 });
    scene.creatures->addCreature(player);
    scene.creatures->setPlayerId(1);
    const auto highest = sceneType(65535);
    scene.place({ 105, 105, 7 }, { shows(ground, 1), shows(highest, 2) });
    scene.place({ 108, 103, 7 }, { shows(ground, 3), shows(highest, 4) });
    scene.place({ 114, 105, 7 }, { shows(ground, 5), shows(highest, 6) });
    scene.place({ 115, 105, 7 }, { shows(ground, 7), shows(highest, 8) });
    scene.provider->update();
    const auto& counts = scene.provider->getNearbyObjectTypeCounts();
    EXPECT_EQ(counts[65535], (TWorldMapRenderProvider::TNearbyCounts { 1, 0, 0, 1, 0, 0, 0, 0, 0, 1 }));
    EXPECT_EQ(counts[1], (TWorldMapRenderProvider::TNearbyCounts { 1, 0, 0, 1, 0, 0, 0, 0, 0, 1 }));
    // Recounted from zero every frame.
    scene.place({ 108, 103, 7 }, { shows(ground, 3) });
    scene.provider->update();
    EXPECT_EQ(counts[65535], (TWorldMapRenderProvider::TNearbyCounts { 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 }));

    // Above ground a floor weighs as much as the sound settings say (3 fields).
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 6 }, { 18, 14, 2 }));
    scene.place({ 106, 105, 6 }, { shows(highest, 10) });
    scene.provider->update();
    EXPECT_EQ(counts[65535], (TWorldMapRenderProvider::TNearbyCounts { 1, 0, 0, 0, 1, 0, 0, 0, 0, 1 }));
    scene.place({ 106, 105, 6 }, {});

    // Underground only the player's own floor counts.
    player->setPosition({ 105, 105, 8 });
    scene.volume->setRenderVolume(worldmap::TWorldMapCuboid({ 100, 100, 7 }, { 18, 14, 2 }));
    scene.place({ 104, 104, 8 }, { shows(highest, 9) });
    scene.provider->update();
    EXPECT_EQ(counts[65535], (TWorldMapRenderProvider::TNearbyCounts { 0, 1, 0, 0, 0, 0, 0, 0, 0, 0 }));
}

} // namespace quarn::renderer::tests
