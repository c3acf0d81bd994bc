/*
 * Checks when a lookup cache over the map storage answers from a stored bit and when it asks its
 * callback again. The tests set the stored volume, build a cache, change fields and then compare
 * the log of questions with the ones expected. The callback writes that log, so clearing it
 * between steps separates the questions a change causes from those a lookup causes.
 */
#include "FieldTestTypes.h"
#include "support/TFakeClockService.h"

#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarn::worldmap::tests {

class TLookupCacheTest : public ::testing::Test {
protected:
    // The callback captures the fixture, so a cache made here must not outlive the test body that
    // holds it.
    std::shared_ptr<TCacheForWorldmapStorageLookupMembers> makeCache(std::vector<TWorldMapExtent> dependentOffsets)
    {
        return std::make_shared<TCacheForWorldmapStorageLookupMembers>(
            storage,
            [this](const TWorldMapCoordinate& coordinate) {
                asked.push_back(coordinate);
                return storage->hasGround(coordinate);
            },
            std::move(dependentOffsets));
    }

    // Replaces the whole stack with a single ground, which turns the callback's answer for this
    // field from false to true.
    void setGround(const TWorldMapCoordinate& coordinate)
    {
        storage->getOrCreateField(coordinate)->setAppearanceInstances({ instanceOf(types.ground) });
    }

    TFieldTestTypes types;
    std::shared_ptr<TWorldMapStorage> storage
        = std::make_shared<TWorldMapStorage>(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<testsupport::TFakeClockService>());
    // Coordinates in the order the callback was asked, with repeats kept, so a needless second
    // question shows up as an extra entry.
    std::vector<TWorldMapCoordinate> asked;
};

TEST_F(TLookupCacheTest, FieldsBelowTheCornerAreInsideAlongTheProjection)
{
    storage->setStoredVolume(TWorldMapCuboid({ 100, 100, 5 }, { 20, 20, 3 }));
    auto cache = makeCache({});
    const TWorldMapCuboid cached = cache->getCachedVolume();
    const TWorldMapCoordinate& corner = cached.highestTopLeftCoordinate;
    // The cached window slides west as it goes down: x - 1 lies outside on the corner's own floor
    // but inside one floor lower.
    const TWorldMapCoordinate belowWest(corner.x - 1, corner.y, corner.z + 1);
    asked.clear();
    setGround(belowWest);
    // Inside the cache, so its changes were asked at once; the call is answered from the bit.
    ASSERT_FALSE(asked.empty());
    // One change may be announced several times, so the check compares which field was asked and
    // leaves the number of questions open.
    EXPECT_EQ(asked, std::vector<TWorldMapCoordinate>(asked.size(), belowWest));
    asked.clear();
    EXPECT_TRUE((*cache)(belowWest));
    // West of the corner on its own floor: outside, false without asking.
    const TWorldMapCoordinate west(corner.x - 1, corner.y, corner.z);
    EXPECT_FALSE((*cache)(west));
    // Both upper bounds are exclusive: corner.z + extent.z is one floor past the last, and
    // corner.x + extent.x is one field past the eastern edge.
    EXPECT_FALSE((*cache)({ corner.x, corner.y, corner.z + cached.extent.z }));
    EXPECT_FALSE((*cache)({ corner.x + cached.extent.x, corner.y, corner.z }));
    EXPECT_TRUE(asked.empty());
}

TEST_F(TLookupCacheTest, ChangesRecomputeTheFieldAtOnceAndItsDependantsLater)
{
    storage->setStoredVolume(TWorldMapCuboid({ 100, 100, 7 }, { 20, 20, 1 }));
    // An offset leads from the changed field to the one whose answer depends on it: a change at
    // (105, 105, 7) plus (1, 0, 0) makes (106, 105, 7) stale.
    auto cache = makeCache({ TWorldMapExtent(1, 0, 0) });
    const TWorldMapCoordinate field(105, 105, 7);
    const TWorldMapCoordinate east(106, 105, 7);
    const TWorldMapCoordinate south(105, 106, 7);
    // These first lookups settle all three answers, so questions logged after the clear come from
    // the change alone.
    EXPECT_FALSE((*cache)(field));
    EXPECT_FALSE((*cache)(east));
    EXPECT_FALSE((*cache)(south));
    asked.clear();

    // The changed field is asked at once (on each announcement of the new stack), nothing else yet.
    setGround(field);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked, std::vector<TWorldMapCoordinate>(asked.size(), field));
    asked.clear();
    EXPECT_TRUE((*cache)(field));
    // The dependant east of it is asked again on its next call; the field south of it is not.
    EXPECT_FALSE((*cache)(east));
    EXPECT_FALSE((*cache)(south));
    EXPECT_EQ(asked, std::vector<TWorldMapCoordinate> { east });
}

TEST_F(TLookupCacheTest, AnsweringLeavesTheDependantsAnswersCurrent)
{
    // Two neighbours that depend on each other: asking one must not make the other stale.
    storage->setStoredVolume(TWorldMapCuboid({ 100, 100, 7 }, { 20, 20, 1 }));
    auto cache = makeCache({ TWorldMapExtent(1, 0, 0), TWorldMapExtent(-1, 0, 0) });
    const TWorldMapCoordinate field(105, 105, 7);
    const TWorldMapCoordinate east(106, 105, 7);
    // The offset (-1, 0, 0) makes the answer of `field` stale, while `east` itself is asked again
    // at once.
    setGround(east);
    asked.clear();
    // The first pass asks `field` once and the later passes ask nothing. If answering marked
    // dependants stale, the two neighbours would invalidate each other and the log would grow with
    // every frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE((*cache)(field));
        EXPECT_TRUE((*cache)(east));
    }
    EXPECT_EQ(asked, std::vector<TWorldMapCoordinate> { field });
}

TEST_F(TLookupCacheTest, ANewStoredVolumeMakesEveryAnswerStale)
{
    storage->setStoredVolume(TWorldMapCuboid({ 100, 100, 7 }, { 20, 20, 1 }));
    auto cache = makeCache({});
    setGround({ 105, 105, 7 });
    EXPECT_TRUE((*cache)({ 105, 105, 7 }));
    asked.clear();
    // The volume moves one column east. The field is still inside and keeps its ground, so the
    // answer stays true but has to be asked for again.
    storage->setStoredVolume(TWorldMapCuboid({ 101, 100, 7 }, { 20, 20, 1 }));
    EXPECT_TRUE((*cache)({ 105, 105, 7 }));
    EXPECT_EQ(asked, std::vector<TWorldMapCoordinate> { TWorldMapCoordinate(105, 105, 7) });
}

TEST_F(TLookupCacheTest, AnEmptyVolumeAnswersFalse)
{
    storage->setStoredVolume(TWorldMapCuboid({ 100, 100, 7 }, { 20, 20, 1 }));
    auto cache = makeCache({ TWorldMapExtent(1, 1, 1) });
    setGround({ 105, 105, 7 });
    // A height of 0 leaves no field inside, not even the corner (100, 100, 7) that is looked up
    // below.
    cache->rebuild(TWorldMapCuboid({ 100, 100, 7 }, { 20, 0, 1 }));
    asked.clear();
    EXPECT_FALSE((*cache)({ 105, 105, 7 }));
    EXPECT_FALSE((*cache)({ 100, 100, 7 }));
    // The signal is sent by hand so that the change path also meets the empty volume; it must not
    // reach the callback.
    emit storage->informationAtWorldMapCoordinateHasChanged({ 105, 105, 7 });
    EXPECT_TRUE(asked.empty());
}

} // namespace quarn::worldmap::tests
