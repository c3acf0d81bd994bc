#pragma once
// Compares a volume with the corner and extent a test expects, and checks that its
// second corner is kept at corner plus extent.

#include "shared/TWorldMapCuboid.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult isVolume(const quarn::worldmap::TWorldMapCuboid& volume,
    const quarn::worldmap::TWorldMapCoordinate& corner, const quarn::worldmap::TWorldMapExtent& extent)
{
    const quarn::worldmap::TWorldMapExtent& actual = volume.extent;
    const bool sameExtent = actual.x == extent.x && actual.y == extent.y && actual.z == extent.z;
    const quarn::worldmap::TWorldMapCoordinate secondCorner(volume.highestTopLeftCoordinate + volume.extent);
    if (volume.highestTopLeftCoordinate == corner && sameExtent && volume.lowestBottomRightCoordinate == secondCorner)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "volume " << volume.highestTopLeftCoordinate << " / "
                                         << volume.lowestBottomRightCoordinate << " / " << volume.extent
                                         << ", expected corner " << corner << " and extent " << extent;
}
