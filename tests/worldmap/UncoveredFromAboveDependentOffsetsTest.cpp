#include "worldmap/UncoveredFromAboveDependentOffsets.h"

#include <gtest/gtest.h>

TEST(UncoveredFromAboveDependentOffsets, AreTheFloorsBelowThenTheNorthWestColumn)
{
    const int expected[][3] = {
        { 0, 0, 1 },
        { 0, 0, 2 },
        { 0, 0, 3 },
        { 0, 0, 4 },
        { 0, 0, 5 },
        { 0, 0, 6 },
        { 0, 0, 7 },
        { -1, -1, 0 },
        { -1, -1, 1 },
        { -1, -1, 2 },
        { -1, -1, 3 },
        { -1, -1, 4 },
        { -1, -1, 5 },
        { -1, -1, 6 },
        { -1, -1, 7 },
    };
    const auto& offsets = quarn::worldmap::uncoveredFromAboveDependentOffsets;
    ASSERT_EQ(offsets.size(), std::size(expected));
    for (size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(offsets[i].x, expected[i][0]) << i;
        EXPECT_EQ(offsets[i].y, expected[i][1]) << i;
        EXPECT_EQ(offsets[i].z, expected[i][2]) << i;
    }
}
