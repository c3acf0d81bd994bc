/*
 * Checks the placeholder that draws a creature on the map. It reads outfit, mount, marks and
 * movement from its creature and appends one render info for each layer, with the field and the
 * offset at which to draw it. Its advance carries the creature's step to the given time, so the
 * tests advance it first and look at the render infos afterwards. The placeholder does not keep
 * its creature alive.
 */
#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "syntheticworld/SyntheticAppearances.h"

#include <gtest/gtest.h>

namespace quarn::creatures::tests {

using appearances::TAppearanceInstanceRenderInfo;

// GoogleTest builds a new fixture for each test, so no outfit, mark or step carries over from one
// test to the next.
class TCreaturePlaceholderTest : public ::testing::Test {
protected:
    std::shared_ptr<appearances::TOutfitAppearanceInstance> outfit(uint16_t id)
    {
        return factory->createOutfitInstance(id, appearances::ECreatureLookDirection::SOUTH, {}, {});
    }

    // The placeholder appends to the list it is given, so each call starts with an empty one and
    // returns only the infos of that call.
    std::vector<TAppearanceInstanceRenderInfo> renderInfos(const worldmap::TWorldMapCoordinate& field)
    {
        std::vector<TAppearanceInstanceRenderInfo> infos;
        creature->getPlaceholder()->appendRenderInfos(field, infos);
        return infos;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = syntheticworld::makeSyntheticInstanceFactory();
    std::shared_ptr<TCreature> creature = TCreature::create();
};

// The order of drawing is fixed: the frame is layer 0, the mount layer 1 and the body layer 2, so
// that the body covers the others.
TEST_F(TCreaturePlaceholderTest, AMountedCreatureDrawsFrameMountAndBody)
{
    creature->setOutfitInstance(outfit(128));
    creature->setMountInstance(outfit(35));
    creature->setMounted(1);
    // Without a mark there would be no frame, and the list would start with the mount.
    creature->setTemporaryMark(Qt::red, 0);
    const auto infos = renderInfos({ 5, 6, 7 });
    // Ends the test on a wrong size, because the lines below index the list.
    ASSERT_EQ(infos.size(), 3u);
    for (uint8_t layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(infos[layer].layer, layer);
        EXPECT_EQ(infos[layer].creature, 1);
        EXPECT_EQ(infos[layer].appearanceType, &appearances::creaturePlaceholderAppearanceType());
        EXPECT_EQ(infos[layer].field, worldmap::TWorldMapCoordinate(5, 6, 7));
    }
    EXPECT_NE(std::dynamic_pointer_cast<const appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
                  infos[0].spriteInfo),
        nullptr);
    // No step has been started, so mount and body both use their idle pictures.
    EXPECT_EQ(infos[1].spriteInfo, creature->getMountInstance()->getIdleSpriteInfo());
    EXPECT_EQ(infos[2].spriteInfo, creature->getOutfitInstance()->getIdleSpriteInfo());
}

// At 25 of 100 ms the tween still counts from the field being left, 8 pixels past it. The
// placeholder gives the destination as the field all the same and moves the offset along: 8 - 32 =
// -24.
TEST_F(TCreaturePlaceholderTest, ACreatureBetweenTwoFieldsIsDrawnOnTheLaterOne)
{
    creature->setOutfitInstance(outfit(21));
    creature->setPosition({ 11, 10, 7 });
    creature->startMovement({ 0, 100, { 10, 10, 7 }, 2, 0, 0 });
    creature->getPlaceholder()->advance(25);
    const auto infos = renderInfos({ 11, 10, 7 });
    // There is no mark and no mount, so only the body is drawn.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].field, worldmap::TWorldMapCoordinate(11, 10, 7));
    EXPECT_EQ(infos[0].movementOffset.x, 8 - 32);
    EXPECT_EQ(infos[0].spriteInfo, creature->getOutfitInstance()->getMovingSpriteInfo());
}

// The grace keeps the walking pictures for 75 ms after a step, so that they do not flicker to idle
// between two steps. In this test it applies once the creature is a player and the grace is
// switched on.
TEST_F(TCreaturePlaceholderTest, TheOwnWalkingPicturesRunOnForTheGrace)
{
    creature->setOutfitInstance(outfit(21));
    const auto placeholder = creature->getPlaceholder();
    // Without frame and mount the body is the first entry. The placeholder is asked anew at each
    // call, so the result follows the last advance.
    const auto walkingPicture = [this] { return renderInfos({ 0, 0, 7 }).at(0).spriteInfo; };
    creature->setPosition({ 1, 0, 7 });
    creature->startMovement({ 0, 100, { 0, 0, 7 }, 2, 0, 0 });
    placeholder->advance(50);
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getMovingSpriteInfo());
    // A monster stops walking with its step.
    placeholder->advance(100);
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getIdleSpriteInfo());

    creature->markAsPlayer();
    placeholder->setWalkingGraceEnabled(true);
    // The creature still stands at x 1, the field this step leaves, so the step is played ahead of
    // its position.
    creature->startMovement({ 200, 300, { 1, 0, 7 }, 2, 0, 0 });
    placeholder->advance(299);
    // The step ends at 300. At 374 it is 74 ms past its end and the grace still holds; at 375 it
    // is used up.
    placeholder->advance(374);
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getMovingSpriteInfo());
    placeholder->advance(375);
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getIdleSpriteInfo());
    creature->setPosition({ 1, 1, 7 });
    creature->startMovement({ 400, 500, { 1, 0, 7 }, 4, 0, 0 });
    placeholder->advance(450);
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getMovingSpriteInfo());
    // After a reset the walking stops at once, grace or not.
    creature->resetMovement();
    EXPECT_EQ(walkingPicture(), creature->getOutfitInstance()->getIdleSpriteInfo());
}

// A placeholder may be held longer than its creature. All its methods called here must then still
// answer, with no infos and offsets of 0.
TEST_F(TCreaturePlaceholderTest, APlaceholderOutlivingItsCreatureDrawsNothing)
{
    const auto placeholder = creature->getPlaceholder();
    creature->setOutfitInstance(outfit(21));
    // The fixture holds the only owning pointer, so the creature is destroyed here.
    creature.reset();
    EXPECT_EQ(placeholder->getCreature(), nullptr);
    std::vector<TAppearanceInstanceRenderInfo> infos;
    placeholder->appendRenderInfos({ 1, 1, 7 }, infos);
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(placeholder->advance(10));
    EXPECT_EQ(placeholder->getMovementOffset().x, 0);
    EXPECT_EQ(placeholder->getOutfitDisplacement().z, 0);
}

// The elevation is not blended. It stays at the 4 of the field being left at 20 ms, and is the 12
// of the destination at 60 ms, past the middle of the step.
TEST_F(TCreaturePlaceholderTest, TheElevationFollowsTheStep)
{
    const auto placeholder = creature->getPlaceholder();
    creature->setPosition({ 1, 0, 7 });
    creature->startMovement({ 0, 100, { 0, 0, 7 }, 2, 4, 12 });
    placeholder->advance(20);
    EXPECT_EQ(placeholder->getEffectiveElevation(), 4);
    placeholder->advance(60);
    EXPECT_EQ(placeholder->getEffectiveElevation(), 12);
    placeholder->advance(100);
    EXPECT_EQ(placeholder->getElevationOffset(), 12);
    EXPECT_EQ(placeholder->getEffectiveElevation(), 12);
}

} // namespace quarn::creatures::tests

namespace quarn::creatures::tests {

// The pictures are compared by address: with the same colours the same object has to come back,
// and a new colour has to give a new one.
TEST_F(TCreaturePlaceholderTest, TheFramePictureIsMadeAgainOnlyWhenItsColoursChange)
{
    creature->setOutfitInstance(outfit(128));
    creature->setTemporaryMark(Qt::red, 0);
    // Holding the first picture keeps its address in use, so the later one cannot get the same
    // address by chance.
    const auto first = renderInfos({ 5, 6, 7 }).at(0).spriteInfo;
    EXPECT_EQ(renderInfos({ 5, 6, 7 }).at(0).spriteInfo, first);
    creature->setTemporaryMark(Qt::blue, 0);
    const auto changed = std::dynamic_pointer_cast<const appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
        renderInfos({ 5, 6, 7 }).at(0).spriteInfo);
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, first);
    EXPECT_EQ(changed->getColours(), creature->getWorldMapFrameColours());
    // The temporary mark is the last of the frame colours.
    EXPECT_EQ(changed->getColours().back(), QColor(Qt::blue));
}

} // namespace quarn::creatures::tests
