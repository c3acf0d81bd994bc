#pragma once
// A plain object whose pattern follows its map position, so that large grounds and walls
// tile across neighbouring fields.

#include "appearances/TObjectAppearanceInstance.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::appearances {

class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TPatternObjectAppearanceInstance(const TAppearanceType& appearanceType,
        const worldmap::TWorldMapCoordinate& coordinate, const TAnimationInfo& animationInfo);

    // The cell (x mod width, y mod height, z mod depth) of a type's pattern grid.
    static TSpritePattern patternAtCoordinate(
        const TAppearanceTypeSpritesInfo& spritesInfo, const worldmap::TWorldMapCoordinate& coordinate);
};

} // namespace quarn::appearances
