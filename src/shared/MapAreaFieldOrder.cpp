/*
 * Splits a running field index into row, column and floor, and counts the fields that bound that
 * index.
 */
#include "shared/MapAreaFieldOrder.h"

namespace quarn::worldmap {

TWorldMapCoordinate getMapAreaFieldCoordinate(const TWorldMapCuboid& volume, int64_t index, bool skyToGround)
{
    const int64_t extentX = volume.extent.x;
    const int64_t extentY = volume.extent.y;
    const int64_t extentZ = volume.extent.z;
    const int64_t dy = index % extentY;
    const int64_t dx = (index / extentY) % extentX;
    const int64_t floor = (index / (extentX * extentY)) % extentZ;
    const int64_t dz = skyToGround ? floor : extentZ - 1 - floor;
    const auto& corner = volume.highestTopLeftCoordinate;
    // Each floor further down moves the field one up and left: in an 18 by 14 by 8 volume listed
    // ground first, index 270 gives dy 4, dx 1 and dz 6, so the corner plus (-5, -2, 6).
    return TWorldMapCoordinate(static_cast<int32_t>(corner.x + dx - dz), static_cast<int32_t>(corner.y + dy - dz),
        static_cast<int32_t>(corner.z + dz));
}

int64_t getMapAreaFieldCount(const TWorldMapCuboid& volume)
{
    if (volume.extent.x < 1 || volume.extent.y < 1 || volume.extent.z < 1)
        return 0;
    return int64_t { volume.extent.x } * volume.extent.y * volume.extent.z;
}

} // namespace quarn::worldmap
