/*
 * Checks which fields the viewport spans and which floors stay visible above the player. The
 * viewport turns a centre and a pixel size into a volume, getFirstVisibleFloor looks in the
 * storage for fields that cover the player, and TRenderVolumeProvider combines both when update()
 * is called. Tests put covering fields into the storage before they ask.
 */
#include "FieldTestTypes.h"
#include "support/TFakeClockService.h"

#include "worldmap/TRenderVolumeProvider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

class TViewportTest : public ::testing::Test {
protected:
    void SetUp() override { storage->setStoredVolume(TWorldMapCuboid({ 0, 0, 0 }, { 200, 200, 16 })); }

    void cover(const TWorldMapCoordinate& coordinate, const appearances::TAppearanceType& type)
    {
        storage->getOrCreateField(coordinate)->setAppearanceInstances({ instanceOf(type) });
    }

    TFieldTestTypes types;
    std::shared_ptr<TWorldMapStorage> storage = std::make_shared<TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TFakeClockService>());
    std::shared_ptr<TWorldMapViewport> viewport = std::make_shared<TWorldMapViewport>();
};

TEST_F(TViewportTest, FloorsFollowTheCentre)
{
    // From floor 7 upwards the volume holds floors 0 to 7. Below that it reaches two floors up and
    // two down, cut off at 8 and 15: floor 10 gives 8 to 12, floor 8 gives 8 to 10, and floor 15
    // gives 13 to 15.
    const struct {
        int32_t floor;
        int32_t first;
        int32_t count;
    } cases[] = { { 7, 0, 8 }, { 3, 0, 8 }, { 8, 8, 3 }, { 10, 8, 5 }, { 15, 13, 3 } };
    for (const auto& c : cases) {
        viewport->setCenterField({ 100, 100, c.floor });
        EXPECT_EQ(viewport->getVolume().highestTopLeftCoordinate.z, c.first) << c.floor;
        EXPECT_EQ(viewport->getVolume().extent.z, c.count) << c.floor;
    }
}

TEST_F(TViewportTest, SizeAndTopLeftVisiblePixel)
{
    QSignalSpy changes(viewport.get(), &TWorldMapViewport::worldMapVolumeChanged);
    viewport->setSizeInPixels(480, 352);
    // At 32 pixels a field, 480 by 352 is 15 by 11 fields, and the volume adds three each way. One
    // more pixel, 481, starts a sixteenth column and gives 19.
    EXPECT_EQ(viewport->getVolume().extent.x, 18);
    EXPECT_EQ(viewport->getVolume().extent.y, 14);
    EXPECT_EQ(changes.size(), 0);
    viewport->setCenter({ 1000, 1000, 7 });
    EXPECT_EQ(changes.size(), 1);
    const auto topLeft = viewport->getTopLeftVisibleSubfield();
    // 1000 - 7 * 32 = 776 and 1000 - 5 * 32 = 840. These lie in fields 24 and 26, and the volume
    // starts one field earlier, at 23 and 25.
    EXPECT_EQ(topLeft.x, 776);
    EXPECT_EQ(topLeft.y, 840);
    EXPECT_EQ(viewport->getVolume().highestTopLeftCoordinate, TWorldMapCoordinate(23, 25, 0));
    viewport->setCenter({ 1001, 1000, 7 });
    // The spy's count is cumulative. One pixel further the view still starts in field 24, so the
    // volume is the same and no signal is sent.
    EXPECT_EQ(changes.size(), 1);
    viewport->setSizeInPixels(481, 352);
    EXPECT_EQ(viewport->getVolume().extent.x, 19);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(TViewportTest, RoofsAndCeilingsHideTheFloorsAboveThem)
{
    const TWorldMapCoordinate player(100, 100, 7);
    EXPECT_EQ(getFirstVisibleFloor(*storage, player), 0);
    // A roof two floors up, drawn over the player.
    cover({ 102, 102, 5 }, types.ground);
    // The roof hides its own floor 5 and those above it, so the first visible floor is the one
    // below it, 6.
    EXPECT_EQ(getFirstVisibleFloor(*storage, player), 6);
    EXPECT_FALSE(isNotCoveredFromAbove(*storage, player, 0));
    EXPECT_TRUE(isNotCoveredFromAbove(*storage, player, 6));
    // A window on the roof keeps the floors above visible.
    const auto window = commonType(70, [](appearances::TAppearanceType& type) {
        type.isGround = true;
        type.dontHide = true;
    });
    // Replaces the roof's stack, so the window is now the sole thing on that field.
    cover({ 102, 102, 5 }, window);
    EXPECT_EQ(getFirstVisibleFloor(*storage, player), 0);
    // A roof diagonally above the neighbour to the east counts.
    cover({ 102, 101, 6 }, types.ground);
    // The neighbour is (101, 100, 7); one floor up and one field along both axes gives (102, 101,
    // 6). Covered from floor 6, the player sees floor 7 alone.
    EXPECT_EQ(getFirstVisibleFloor(*storage, player), 7);
    // Not when that neighbour holds a wall that blocks sight.
    const auto wall = commonType(71, [](appearances::TAppearanceType& type) { type.blocksSight = true; });
    cover({ 101, 100, 7 }, wall);
    EXPECT_EQ(getFirstVisibleFloor(*storage, player), 0);
}

TEST_F(TViewportTest, TheRenderVolumeStartsAtTheFirstVisibleFloor)
{
    TRenderVolumeProvider provider(viewport, storage);
    viewport->setCenterField({ 100, 100, 7 });
    provider.update();
    auto volume = provider.getRenderVolume();
    // Floor 0 is seven floors above the centre, so the projection shifts the corner by 7 on both
    // axes, to (99, 101, 0). Once the view starts at floor 7 the shift is 0 and the corner is (92,
    // 94, 7).
    EXPECT_EQ(volume.highestTopLeftCoordinate, TWorldMapCoordinate(100 - 8 + 7, 100 - 6 + 7, 0));
    EXPECT_EQ(volume.extent.z, 8);
    cover({ 101, 101, 6 }, types.ground);
    provider.update();
    volume = provider.getRenderVolume();
    EXPECT_EQ(volume.highestTopLeftCoordinate, TWorldMapCoordinate(100 - 8 + 0, 100 - 6 + 0, 7));
    EXPECT_EQ(volume.extent.z, 1);
    EXPECT_EQ(provider.getPlayerAreaFloor(), 7);
}

} // namespace quarn::worldmap::tests
