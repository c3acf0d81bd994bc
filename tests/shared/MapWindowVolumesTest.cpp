/*
 * Checks the map window of 18 by 14 fields around a centre, and the columns, rows and floors at
 * its edges. Each row of a table names a volume function, a centre and the corner and extent it
 * must return. Two further tests look at the full window from the inside, through the index of a
 * field and through containment. In all of them the window is sheared: with each floor up, where
 * floor numbers fall, x and y grow by one.
 */
#include "VolumeExpectations.h"

#include "shared/MapWindowVolumes.h"

#include <gtest/gtest.h>

using namespace quarn::worldmap;

namespace {

using TVolumeFunction = TWorldMapCuboid (*)(const TWorldMapCoordinate&);

// The corner is the field with the lowest x, y and floor, given on the volume's top floor and so
// already shifted by the shearing.
struct TWindowCase {
    const char* function;
    TVolumeFunction volumeOf;
    TWorldMapCoordinate centre;
    TWorldMapCoordinate corner;
    TWorldMapExtent extent;
};

// Expands to two initialisers, the name as text and the function's address, so the name in a
// failure message cannot differ from the function called.
#define VOLUME_FUNCTION(name) #name, &name

// On the centre's own floor the corner lies 8 fields left and 6 up, and each floor above adds one
// to both. For the centre 100, 100, 7 and floor 0 that is 100 - 8 + 7 = 99 and 100 - 6 + 7 = 101.
// The right column adds 17 to x, the bottom row 13 to y. Empty volumes come in two forms, and the
// rows tell them apart: all zero, or 18 by 14 with no floors.
const TWindowCase windowCases[] = {
    // Ground floor: all eight surface floors, the corner on floor 0.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 7 }, { 99, 101, 0 }, { 18, 14, 8 } },
    { VOLUME_FUNCTION(getLeftColumnVolume), { 100, 100, 7 }, { 99, 101, 0 }, { 1, 14, 8 } },
    { VOLUME_FUNCTION(getRightColumnVolume), { 100, 100, 7 }, { 116, 101, 0 }, { 1, 14, 8 } },
    { VOLUME_FUNCTION(getTopRowVolume), { 100, 100, 7 }, { 99, 101, 0 }, { 18, 1, 8 } },
    { VOLUME_FUNCTION(getBottomRowVolume), { 100, 100, 7 }, { 99, 114, 0 }, { 18, 1, 8 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 7 }, { 99, 101, 0 }, { 18, 14, 6 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 7 }, { 92, 94, 7 }, { 0, 0, 0 } },
    // Above the ground floor nothing new comes into view vertically.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 5 }, { 97, 99, 0 }, { 18, 14, 8 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 5 }, { 97, 99, 0 }, { 0, 0, 0 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 5 }, { 90, 92, 7 }, { 0, 0, 0 } },
    // First floor underground: floors 6 to 10; going down brings 8 to 10.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 8 }, { 94, 96, 6 }, { 18, 14, 5 } },
    { VOLUME_FUNCTION(getRightColumnVolume), { 100, 100, 8 }, { 111, 96, 6 }, { 1, 14, 5 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 8 }, { 94, 96, 6 }, { 18, 14, 1 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 8 }, { 92, 94, 8 }, { 18, 14, 3 } },
    // Deeper: one new floor at the top or the bottom.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 10 }, { 94, 96, 8 }, { 18, 14, 5 } },
    { VOLUME_FUNCTION(getBottomRowVolume), { 100, 100, 10 }, { 94, 109, 8 }, { 18, 1, 5 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 10 }, { 94, 96, 8 }, { 18, 14, 1 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 10 }, { 90, 92, 12 }, { 18, 14, 1 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 13 }, { 90, 92, 15 }, { 18, 14, 1 } },
    // The deepest floors cut the window at floor 15.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 14 }, { 94, 96, 12 }, { 18, 14, 4 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 14 }, { 94, 96, 12 }, { 18, 14, 1 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 14 }, { 91, 93, 15 }, { 0, 0, 0 } },
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 15 }, { 94, 96, 13 }, { 18, 14, 3 } },
    { VOLUME_FUNCTION(getLeftColumnVolume), { 100, 100, 15 }, { 94, 96, 13 }, { 1, 14, 3 } },
    { VOLUME_FUNCTION(getBottomFloorVolume), { 100, 100, 15 }, { 92, 94, 15 }, { 0, 0, 0 } },
    // A centre below the deepest floor keeps only the floors down to 15 that exist.
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 16 }, { 94, 96, 14 }, { 18, 14, 2 } },
    { VOLUME_FUNCTION(getFullMapVolume), { 100, 100, 20 }, { 94, 96, 18 }, { 18, 14, 0 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 17 }, { 94, 96, 15 }, { 18, 14, 1 } },
    { VOLUME_FUNCTION(getTopFloorVolume), { 100, 100, 20 }, { 94, 96, 18 }, { 18, 14, 0 } },
};

#undef VOLUME_FUNCTION

} // namespace

TEST(MapWindowVolumes, CornersAndExtentsAroundTheCentre)
{
    for (const TWindowCase& c : windowCases)
        EXPECT_TRUE(isVolume(c.volumeOf(c.centre), c.corner, c.extent)) << c.function << " of " << c.centre;
}

// The index must undo the shearing. For floor 7 the corner is 99, 101 on floor 0, so plain
// subtraction gives column 1 and row -1; the seven floors between add 7 to each, which makes 8 and
// 6.
TEST(MapWindowVolumes, OnTheCentresFloorTheCentreSitsInColumn8AndRow6)
{
    for (const TWorldMapCoordinate& centre :
        { TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(100, 100, 3), TWorldMapCoordinate(100, 100, 12) }) {
        const TWorldMapCuboid window = getFullMapVolume(centre);
        const auto index = window.calculateIndexForWorldMapCoordinateByRowFirstAndSkyToGroundIncludingShearing(centre);
        // The index is dereferenced below, so the test has to stop here when there is none.
        ASSERT_TRUE(index.has_value()) << centre;
        const size_t floorSize = 18 * 14;
        // The remainder drops the whole floors above the centre, whose number differs between the
        // centres, and leaves 6 * 18 + 8 = 116.
        EXPECT_EQ(*index % floorSize, 6u * 18u + 8u) << centre;
    }
}

// Both ends are inclusive: 92 + 17 = 109 and 94 + 13 = 107. The outside fields lie one step beyond
// each of the four sides.
TEST(MapWindowVolumes, OnTheGroundFloorTheWindowRunsFrom92To109And94To107)
{
    const TWorldMapCuboid window = getFullMapVolume({ 100, 100, 7 });
    const struct {
        TWorldMapCoordinate field;
        bool inside;
    } cases[] = {
        { { 92, 94, 7 }, true },
        { { 109, 107, 7 }, true },
        { { 91, 94, 7 }, false },
        { { 110, 94, 7 }, false },
        { { 92, 93, 7 }, false },
        { { 92, 108, 7 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.containsWorldMapCoordinate(c.field), c.inside) << c.field;
}
