/*
 * Checks a box of map fields given by a corner and an extent, with an exclusive second corner. The
 * tests cover clipping against boxes and floor ranges, validity, and the mapping between fields
 * and running indices. In that mapping the area moves one field west and north with each floor
 * down, so containment and both index orders must apply the same shift.
 */
#include "VolumeExpectations.h"

#include "shared/TWorldMapCuboid.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using quarn::worldmap::TWorldMapCoordinate;
using quarn::worldmap::TWorldMapCuboid;
using quarn::worldmap::TWorldMapExtent;

TEST(TWorldMapCuboid, DefaultIsTheEmptyVolume)
{
    EXPECT_TRUE(isVolume(TWorldMapCuboid(), { 0, 0, 0 }, { 0, 0, 0 }));
    EXPECT_TRUE(isVolume(TWorldMapCuboid::initWorldMapVolume(), { 0, 0, 0 }, { 0, 0, 0 }));
}

TEST(TWorldMapCuboid, SecondCornerIsTheCornerPlusTheExtent)
{
    // 99 + 18 = 117, 101 + 14 = 115 and 0 + 8 = 8, so the second corner is one past the last field
    // in each direction.
    const TWorldMapCuboid volume({ 99, 101, 0 }, { 18, 14, 8 });
    EXPECT_EQ(volume.lowestBottomRightCoordinate, TWorldMapCoordinate(117, 115, 8));
}

TEST(TWorldMapCuboid, IntersectKeepsTheCommonPart)
{
    const TWorldMapCuboid box({ 10, 20, 0 }, { 10, 10, 8 });
    // The common part runs from the larger of the two corners to the smaller of the two ends. In
    // the first row, x goes from 15 to 20, y from 20 to 22 and z from 5 to 8, which gives the
    // extent 5, 2, 3.
    const struct {
        TWorldMapCuboid other;
        TWorldMapCoordinate corner;
        TWorldMapExtent extent;
    } cases[] = {
        // Overlapping in every direction.
        { { { 15, 12, 5 }, { 10, 10, 10 } }, { 15, 20, 5 }, { 5, 2, 3 } },
        // Wholly inside.
        { { { 12, 22, 1 }, { 2, 2, 2 } }, { 12, 22, 1 }, { 2, 2, 2 } },
        // Touching along an edge: a corner without fields, not the empty volume.
        { { { 20, 20, 0 }, { 5, 5, 8 } }, { 20, 20, 0 }, { 0, 5, 8 } },
        // Apart along x.
        { { { 21, 20, 0 }, { 5, 5, 8 } }, { 0, 0, 0 }, { 0, 0, 0 } },
        // Apart along z only.
        { { { 10, 20, 9 }, { 10, 10, 3 } }, { 0, 0, 0 }, { 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isVolume(box.intersect(c.other), c.corner, c.extent)) << c.other.highestTopLeftCoordinate;
        // Swapping the operands must not change the result.
        EXPECT_TRUE(isVolume(c.other.intersect(box), c.corner, c.extent)) << c.other.highestTopLeftCoordinate;
    }
}

TEST(TWorldMapCuboid, IntersectDoesNotWrapNearTheEndOfTheRange)
{
    constexpr int32_t largest = std::numeric_limits<int32_t>::max();
    // Corner plus extent passes the largest 32-bit value here. An end wrapped to a negative number
    // would look smaller than the other box's end and make the overlap vanish.
    const TWorldMapCuboid farEast({ largest - 5, 0, 0 }, { 10, 10, 1 });
    EXPECT_TRUE(isVolume(farEast.intersect(TWorldMapCuboid({ largest - 2, 0, 0 }, { 1, 1, 1 })),
        { largest - 2, 0, 0 }, { 1, 1, 1 }));
}

TEST(TWorldMapCuboid, FloorRangeVolumeKeepsTheFloorsAndTheNonNegativeFields)
{
    const TWorldMapCuboid volume({ -3, 5, 4 }, { 10, 10, 8 });
    // The volume holds floors 4 to 11, and the request covers 6 to 8. The three columns at x = -3
    // to -1 are cut off, so x starts at 0 and the width drops from 10 to 7.
    EXPECT_TRUE(isVolume(volume.makeFloorRangeVolume(6, 3), { 0, 5, 6 }, { 7, 10, 3 }));
    // Floors 0 to 4 are requested, and only floor 4 belongs to the volume.
    EXPECT_TRUE(isVolume(volume.makeFloorRangeVolume(0, 5), { 0, 5, 4 }, { 7, 10, 1 }));
    EXPECT_TRUE(isVolume(volume.makeFloorRangeVolume(13, 2), { 0, 0, 0 }, { 0, 0, 0 }));
}

TEST(TWorldMapCuboid, ValidWhenItHoldsFieldsAndNoCornerComponentIsNegative)
{
    const struct {
        TWorldMapCuboid volume;
        bool valid;
    } cases[] = {
        { TWorldMapCuboid(), false },
        { { { 99, 101, 0 }, { 18, 14, 8 } }, true },
        { { { 0, 0, 0 }, { 1, 1, 1 } }, true },
        { { { -1, 5, 5 }, { 18, 14, 1 } }, false },
        { { { 5, 5, 5 }, { 18, 0, 1 } }, false },
        { { { 5, 5, 5 }, { 18, 14, -1 } }, false },
        // 65536 x 65536 fields are 0 in 32 bits.
        { { { 0, 0, 0 }, { 65536, 65536, 1 } }, false },
        // Every component counts, not the key order in which x decides first.
        { { { 5, -1, 7 }, { 1, 1, 1 } }, false },
        { { { 5, 5, -1 }, { 1, 1, 2 } }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.volume.isWorldMapVolumeValid(), c.valid)
            << c.volume.highestTopLeftCoordinate << " " << c.volume.extent;
}

TEST(TWorldMapCuboid, CountsFieldsColumnByColumnFromTheHighestFloorDownAlongTheProjection)
{
    const TWorldMapCuboid volume({ 10, 20, 5 }, { 3, 2, 2 });
    // A floor has 3 * 2 = 6 fields and y runs fastest. Index 11 is floor 1 with remainder 5, thus
    // column 2 and row 1; shifted by one for the floor, that is x = 10 + 2 - 1 = 11 and y = 20 + 1
    // - 1 = 20.
    const struct {
        uint32_t index;
        TWorldMapCoordinate field;
    } cases[] = {
        { 0, { 10, 20, 5 } },
        { 1, { 10, 21, 5 } },
        { 2, { 11, 20, 5 } },
        { 5, { 12, 21, 5 } },
        { 6, { 9, 19, 6 } },
        { 11, { 11, 20, 6 } },
        // Past the last field the count starts over.
        { 12, { 10, 20, 5 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(c.index),
            c.field)
            << c.index;
}

TEST(TWorldMapCuboid, AVolumeWithoutFieldsHasNoFieldToCount)
{
    // Starting over past the last field needs at least one field, so a zero or negative component
    // has to throw even for index 0.
    for (const TWorldMapExtent& extent : { TWorldMapExtent(0, 0, 0), TWorldMapExtent(18, 0, 8),
             TWorldMapExtent(18, 14, 0), TWorldMapExtent(-1, 14, 8) }) {
        const TWorldMapCuboid volume({ 1, 1, 1 }, extent);
        EXPECT_THROW(volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(0),
            std::out_of_range)
            << extent;
    }
}

TEST(TWorldMapCuboid, ContainsAFieldWhenItsProjectionOntoTheHighestFloorLiesInside)
{
    const TWorldMapCuboid volume({ 10, 20, 5 }, { 3, 2, 2 });
    // Here x runs fastest. Field 11, 20, 6 is one floor down, so it projects back to 12, 21:
    // column 2, row 1, floor 1, giving 1 * 6 + 1 * 3 + 2 = 11.
    const struct {
        TWorldMapCoordinate field;
        bool inside;
        // Compared only for fields inside; in the other rows the 0 has no meaning.
        size_t index;
    } cases[] = {
        { { 10, 20, 5 }, true, 0 },
        { { 12, 20, 5 }, true, 2 },
        { { 10, 21, 5 }, true, 3 },
        { { 12, 21, 5 }, true, 5 },
        // One floor down the area lies one field further west and north.
        { { 9, 20, 6 }, true, 9 },
        { { 9, 19, 6 }, true, 6 },
        { { 11, 20, 6 }, true, 11 },
        { { 12, 20, 6 }, false, 0 },
        { { 13, 20, 5 }, false, 0 },
        { { 10, 22, 5 }, false, 0 },
        { { 10, 20, 4 }, false, 0 },
        { { 8, 18, 7 }, false, 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(volume.containsWorldMapCoordinate(c.field), c.inside) << c.field;
        const auto index
            = volume.calculateIndexForWorldMapCoordinateByRowFirstAndSkyToGroundIncludingShearing(c.field);
        EXPECT_EQ(index.has_value(), c.inside) << c.field;
        if (index) {
            EXPECT_EQ(*index, c.index) << c.field;
        }
    }
}

TEST(TWorldMapCuboid, BothCountsVisitEveryFieldOnceInTheirOwnOrder)
{
    const TWorldMapCuboid volume({ 99, 101, 0 }, { 18, 14, 8 });
    const uint32_t fieldCount = 18 * 14 * 8;
    // As many distinct indices as fields, each below the field count, means that no field is
    // skipped or visited twice.
    std::set<size_t> rowFirstIndices;
    bool ordersDiffer = false;
    for (uint32_t i = 0; i < fieldCount; ++i) {
        const TWorldMapCoordinate field
            = volume.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(i);
        ASSERT_TRUE(volume.containsWorldMapCoordinate(field)) << field;
        const auto index = volume.calculateIndexForWorldMapCoordinateByRowFirstAndSkyToGroundIncludingShearing(field);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(index.has_value()) << field;
        ASSERT_LT(*index, fieldCount);
        rowFirstIndices.insert(*index);
        // The orders part at i = 1: counting by columns gives field 99, 102, 0, whose index
        // counted by rows is 18.
        ordersDiffer = ordersDiffer || *index != i;
    }
    EXPECT_EQ(rowFirstIndices.size(), fieldCount);
    EXPECT_TRUE(ordersDiffer);
}
