#pragma once
// A box of map space: the fields the client keeps, draws or receives. Its
// floors are sheared the way the map is drawn: each floor further down covers
// the area of the floor above moved one field west and one field north.

#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapExtent.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quarn::worldmap {

struct TWorldMapCuboid {
    // The empty volume: both corners and the extent zero.
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate& corner, const TWorldMapExtent& extent);

    static TWorldMapCuboid initWorldMapVolume();

    // The common part; the empty volume when the two do not even touch.
    TWorldMapCuboid intersect(const TWorldMapCuboid& other) const;
    // This volume restricted to the floors firstFloor to firstFloor + floorCount - 1
    // and to non-negative x and y.
    TWorldMapCuboid makeFloorRangeVolume(int32_t firstFloor, int32_t floorCount) const;
    bool isWorldMapVolumeValid() const;
    // Counts the fields column by column, then from the highest floor down; an index past
    // the last field starts over. Throws std::out_of_range when the volume holds no field.
    TWorldMapCoordinate calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(
        uint32_t index) const;
    // Whether the field lies in the volume once it is moved up to the highest floor along
    // the projection: (x + z - z0, y + z - z0) inside the highest floor's area.
    bool containsWorldMapCoordinate(const TWorldMapCoordinate& coordinate) const;
    // The field's place when the fields are counted row by row (x fastest), then from the
    // highest floor down; nothing for a field outside the volume.
    std::optional<std::size_t> calculateIndexForWorldMapCoordinateByRowFirstAndSkyToGroundIncludingShearing(
        const TWorldMapCoordinate& coordinate) const;

    TWorldMapCoordinate highestTopLeftCoordinate;
    // One past the box along every axis: the corner plus the extent.
    TWorldMapCoordinate lowestBottomRightCoordinate;
    TWorldMapExtent extent;
};

} // namespace quarn::worldmap
