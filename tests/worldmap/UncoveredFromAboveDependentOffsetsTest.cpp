#include "worldmap/UncoveredFromAboveDependentOffsets.h"

#include <gtest/gtest.h>

#include <vector>

TEST(UncoveredFromAboveDependentOffsets, AreTheFloorsBelowThenTheNorthWestColumn)
{
    // The seven floors straight below, nearest first, then the field north-west of them on the
    // same floor and the seven floors below that.
    std::vector<std::vector<int>> expected;
    for (int z = 1; z <= 7; ++z)
        expected.push_back({ 0, 0, z });
    for (int z = 0; z <= 7; ++z)
        expected.push_back({ -1, -1, z });

    std::vector<std::vector<int>> offsets;
    for (const auto& offset : quarn::worldmap::uncoveredFromAboveDependentOffsets)
        offsets.push_back({ offset.x, offset.y, offset.z });
    EXPECT_EQ(offsets, expected);
}
