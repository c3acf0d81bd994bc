#include "shared/MapWindowVolumes.h"

#include <algorithm>

namespace quarn::worldmap {

namespace {

    constexpr int32_t windowWidth = 18;
    constexpr int32_t windowHeight = 14;
    constexpr int32_t centreColumn = 8;
    constexpr int32_t centreRow = 6;
    constexpr int32_t firstUndergroundFloor = 8;
    // Underground the player sees this many floors above and below his own.
    constexpr int32_t undergroundFloorReach = 2;

    struct TMapWindow {
        // Highest top-left field, on the window's highest floor.
        TWorldMapCoordinate corner;
        int32_t floorCount;
    };

    TMapWindow describeMapWindow(const TWorldMapCoordinate& centre)
    {
        // In 64 bits: the centre comes from the server, and a wild floor must not overflow.
        const int64_t z = centre.z;
        const bool surface = z <= groundFloor;
        const int64_t topFloor = surface ? 0 : z - undergroundFloorReach;
        const int64_t lowestFloor = surface ? groundFloor : std::min<int64_t>(z + undergroundFloorReach, deepestFloor);
        // A centre below the deepest floor has no floor of its window left.
        const int64_t floorCount = std::max<int64_t>(0, lowestFloor - topFloor + 1);
        // The corner is given on the top floor, which the projection draws (z - top) fields
        // further up and left than the centre's floor.
        const int64_t shift = z - topFloor;
        return { TWorldMapCoordinate(static_cast<int32_t>(int64_t { centre.x } - centreColumn + shift),
                     static_cast<int32_t>(int64_t { centre.y } - centreRow + shift), static_cast<int32_t>(topFloor)),
            static_cast<int32_t>(floorCount) };
    }

    // The window's corner moved down to floor `floor` along the projection.
    TWorldMapCoordinate cornerOnFloor(const TMapWindow& window, int32_t floor)
    {
        const int32_t floors = floor - window.corner.z;
        return TWorldMapCoordinate(window.corner + TWorldMapExtent(-floors, -floors, floors));
    }

} // namespace

TWorldMapCuboid getFullMapVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    return { window.corner, TWorldMapExtent(windowWidth, windowHeight, window.floorCount) };
}

TWorldMapCuboid getLeftColumnVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    return { window.corner, TWorldMapExtent(1, windowHeight, window.floorCount) };
}

TWorldMapCuboid getRightColumnVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    return { TWorldMapCoordinate(window.corner + TWorldMapExtent(windowWidth - 1, 0, 0)),
        TWorldMapExtent(1, windowHeight, window.floorCount) };
}

TWorldMapCuboid getTopRowVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    return { window.corner, TWorldMapExtent(windowWidth, 1, window.floorCount) };
}

TWorldMapCuboid getBottomRowVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    return { TWorldMapCoordinate(window.corner + TWorldMapExtent(0, windowHeight - 1, 0)),
        TWorldMapExtent(windowWidth, 1, window.floorCount) };
}

TWorldMapCuboid getTopFloorVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    if (centre.z >= firstUndergroundFloor)
        return { window.corner, TWorldMapExtent(windowWidth, windowHeight, std::min(1, window.floorCount)) };
    // Coming up from underground brings every surface floor above the two already known.
    if (centre.z == groundFloor)
        return { window.corner, TWorldMapExtent(windowWidth, windowHeight, groundFloor - 1) };
    return { window.corner, TWorldMapExtent() };
}

TWorldMapCuboid getBottomFloorVolume(const TWorldMapCoordinate& centre)
{
    const TMapWindow window = describeMapWindow(centre);
    // Going down from the ground floor brings the floors 8 to 10.
    if (centre.z == firstUndergroundFloor)
        return { cornerOnFloor(window, firstUndergroundFloor),
            TWorldMapExtent(windowWidth, windowHeight, undergroundFloorReach + 1) };
    const TWorldMapCoordinate lowestFloorCorner = cornerOnFloor(window, window.corner.z + window.floorCount - 1);
    if (centre.z > firstUndergroundFloor && centre.z <= deepestFloor - undergroundFloorReach)
        return { lowestFloorCorner, TWorldMapExtent(windowWidth, windowHeight, 1) };
    return { lowestFloorCorner, TWorldMapExtent() };
}

} // namespace quarn::worldmap
