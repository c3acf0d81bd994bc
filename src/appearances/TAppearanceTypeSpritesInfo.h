#pragma once
// The sprite description of one frame group of an appearance type: the pattern grid,
// the sprites in asset order, the bounding box per direction and the animation.

#include "appearances/TAppearanceTypeAnimation.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include <QRect>

#include <memory>
#include <vector>

namespace quarn::appearances {

struct TAppearanceTypeSpritesInfo {
    int32_t patternWidth = 1;
    int32_t patternHeight = 1;
    int32_t patternDepth = 1;
    int32_t layers = 1;
    std::vector<QRect> boundingBoxesPerDirection;
    std::vector<std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo>> sprites;
    bool hasAnimation = false;
    bool opaque = false;
    TAppearanceTypeAnimation animation;

    // Sprites compare by identity: copies of one description share them.
    bool operator==(const TAppearanceTypeSpritesInfo& other) const;
};

// Drawn for a frame group that is missing or whose sprites do not fit its pattern: one
// sprite of id 0 with an empty rectangle in no spritesheet. Made once, on first use.
const TAppearanceTypeSpritesInfo& fallbackSpritesInfo();

} // namespace quarn::appearances
