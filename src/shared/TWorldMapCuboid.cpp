#include "shared/TWorldMapCuboid.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace quarn::worldmap {

namespace {

    // Bounds are taken in 64 bits so that a corner near the end of the 32-bit range
    // cannot wrap around and turn a box inside out.
    int64_t upperBound(int32_t corner, int32_t extent)
    {
        return int64_t { corner } + extent;
    }

    // The field's coordinates moved up to the volume's highest floor along the projection.
    struct TShearedPosition {
        int64_t x;
        int64_t y;
        int64_t floorOffset;
    };

    TShearedPosition shearToHighestFloor(const TWorldMapCuboid& volume, const TWorldMapCoordinate& coordinate)
    {
        const int64_t floorOffset = int64_t { coordinate.z } - volume.highestTopLeftCoordinate.z;
        return { coordinate.x + floorOffset, coordinate.y + floorOffset, floorOffset };
    }

} // namespace

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate& corner, const TWorldMapExtent& extent)
    : highestTopLeftCoordinate(corner)
    , lowestBottomRightCoordinate(corner + extent)
    , extent(extent)
{
}

TWorldMapCuboid TWorldMapCuboid::initWorldMapVolume()
{
    return {};
}

TWorldMapCuboid TWorldMapCuboid::intersect(const TWorldMapCuboid& other) const
{
    const TWorldMapCoordinate& a = highestTopLeftCoordinate;
    const TWorldMapCoordinate& b = other.highestTopLeftCoordinate;
    const TWorldMapCoordinate lower(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z));
    const int64_t extentX
        = std::min(upperBound(a.x, extent.x), upperBound(b.x, other.extent.x)) - lower.x;
    const int64_t extentY
        = std::min(upperBound(a.y, extent.y), upperBound(b.y, other.extent.y)) - lower.y;
    const int64_t extentZ
        = std::min(upperBound(a.z, extent.z), upperBound(b.z, other.extent.z)) - lower.z;
    if (extentX < 0 || extentY < 0 || extentZ < 0)
        return initWorldMapVolume();
    // Each extent is at most one of the two given extents, so it fits.
    return { lower,
        TWorldMapExtent(
            static_cast<int32_t>(extentX), static_cast<int32_t>(extentY), static_cast<int32_t>(extentZ)) };
}

TWorldMapCuboid TWorldMapCuboid::makeFloorRangeVolume(int32_t firstFloor, int32_t floorCount) const
{
    constexpr int32_t unbounded = std::numeric_limits<int32_t>::max();
    return intersect({ TWorldMapCoordinate(0, 0, firstFloor), TWorldMapExtent(unbounded, unbounded, floorCount) });
}

bool TWorldMapCuboid::isWorldMapVolumeValid() const
{
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        return false;
    // Three positive extents can still multiply to 0 in 32 bits (65536 x 65536): such a
    // field count is as unusable as none.
    const uint32_t fieldCount
        = static_cast<uint32_t>(extent.x) * static_cast<uint32_t>(extent.y) * static_cast<uint32_t>(extent.z);
    if (fieldCount == 0)
        return false;
    // Each component on its own: under the key order a corner such as (5, -1, 7) would not
    // count as lying before the origin.
    const auto notNegative
        = [](const TWorldMapCoordinate& corner) { return corner.x >= 0 && corner.y >= 0 && corner.z >= 0; };
    return notNegative(highestTopLeftCoordinate) && notNegative(lowestBottomRightCoordinate);
}

TWorldMapCoordinate TWorldMapCuboid::calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
    uint32_t index) const
{
    if (extent.x <= 0 || extent.y <= 0 || extent.z <= 0)
        throw std::out_of_range("The volume holds no field");
    const uint64_t extentX = static_cast<uint64_t>(extent.x);
    const uint64_t extentY = static_cast<uint64_t>(extent.y);
    const uint64_t extentZ = static_cast<uint64_t>(extent.z);
    const int64_t dy = static_cast<int64_t>(index % extentY);
    const int64_t dx = static_cast<int64_t>((index / extentY) % extentX);
    const int64_t dz = static_cast<int64_t>((index / (extentX * extentY)) % extentZ);
    const TWorldMapCoordinate& corner = highestTopLeftCoordinate;
    return { static_cast<int32_t>(corner.x + dx - dz), static_cast<int32_t>(corner.y + dy - dz),
        static_cast<int32_t>(corner.z + dz) };
}

bool TWorldMapCuboid::containsWorldMapCoordinate(const TWorldMapCoordinate& coordinate) const
{
    const TWorldMapCoordinate& corner = highestTopLeftCoordinate;
    const TShearedPosition sheared = shearToHighestFloor(*this, coordinate);
    return sheared.floorOffset >= 0 && sheared.floorOffset < extent.z && sheared.x >= corner.x
        && sheared.x < upperBound(corner.x, extent.x) && sheared.y >= corner.y
        && sheared.y < upperBound(corner.y, extent.y);
}

std::optional<std::size_t> TWorldMapCuboid::calculateIndexForWorldMapCoordinateByRowFirstAndSkyToGroundIncludingShearing(
    const TWorldMapCoordinate& coordinate) const
{
    if (!containsWorldMapCoordinate(coordinate))
        return std::nullopt;
    const TShearedPosition sheared = shearToHighestFloor(*this, coordinate);
    const auto column = static_cast<std::size_t>(sheared.x - highestTopLeftCoordinate.x);
    const auto row = static_cast<std::size_t>(sheared.y - highestTopLeftCoordinate.y);
    const auto floor = static_cast<std::size_t>(sheared.floorOffset);
    return (floor * static_cast<std::size_t>(extent.y) + row) * static_cast<std::size_t>(extent.x) + column;
}

} // namespace quarn::worldmap
