#pragma once
// One drawable picture of one appearance instance on one map field, as the world-map
// render provider collects them every frame.

#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceType.h"
#include "shared/TWorldMapCoordinate.h"
#include "shared/TWorldMapSubfieldExtent.h"

#include <memory>
#include <utility>

namespace quarn::appearances {

struct TAppearanceInstanceRenderInfo {
    static constexpr uint8_t LayerInstance = 0;
    static constexpr uint8_t LayerMount = 1;
    static constexpr uint8_t LayerRider = 2;

    // Provided, so that a record made in place is not first cleared as a whole: every member has its own default.
    TAppearanceInstanceRenderInfo() { }

    const TAppearanceType* appearanceType = nullptr;
    std::shared_ptr<const IAppearanceInstanceSpriteInfo> spriteInfo;
    worldmap::TWorldMapCoordinate field;
    worldmap::TWorldMapSubfieldExtent displacement;
    worldmap::TWorldMapSubfieldExtent movementOffset;
    uint8_t layer = LayerInstance;
    uint8_t creature = 0;

    // The field and the pixel offset at which the picture is drawn there: the elevation
    // (displacement z) lifts a picture diagonally up and to the left.
    std::pair<worldmap::TWorldMapCoordinate, worldmap::TWorldMapSubfieldExtent> getCoordinateAndExtent() const;
    // The offset's x and y alone, for the per-frame path that needs no copies of the field.
    int32_t getDrawnOffsetX() const { return movementOffset.x - displacement.x - displacement.z; }
    int32_t getDrawnOffsetY() const { return movementOffset.y - displacement.y - displacement.z; }
};

} // namespace quarn::appearances
