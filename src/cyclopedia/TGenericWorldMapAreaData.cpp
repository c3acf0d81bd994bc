/*
 * Builds and converts the field volumes that map things cover; each function returns a new value
 * and leaves its input alone.
 */
#include "cyclopedia/TGenericWorldMapAreaData.h"

namespace quarn::worldmap {

TWorldMapCuboid emptyMapAreaVolume()
{
    return { TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1) };
}

TWorldMapCuboid makeFieldVolume(const TWorldMapCoordinate& coordinate)
{
    return { coordinate, TWorldMapExtent(1, 1, 1) };
}

TWorldMapCoordinate getVolumeCentre(const TWorldMapCuboid& volume)
{
    const TWorldMapCoordinate& lower = volume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& upper = volume.lowestBottomRightCoordinate;
    return { lower.x + (upper.x - lower.x) / 2, lower.y + (upper.y - lower.y) / 2, lower.z };
}

// One floor up shifts x and y by one: corner (100, 200, 7) projected to floor 5 becomes (102, 202,
// 5), with width and height unchanged.
TWorldMapCuboid projectVolumeToFloor(const TWorldMapCuboid& volume, int floor)
{
    const TWorldMapCoordinate& lower = volume.highestTopLeftCoordinate;
    return { TWorldMapCoordinate(lower.x + lower.z - floor, lower.y + lower.z - floor, floor),
        TWorldMapExtent(volume.extent.x, volume.extent.y, 1) };
}

} // namespace quarn::worldmap
