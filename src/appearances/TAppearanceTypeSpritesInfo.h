#pragma once
// The sprite description of one frame group of an appearance type: the pattern grid,
// the sprites in asset order, the bounding box per direction and the animation.

#include "appearances/TAppearanceTypeAnimation.h"
#include "appearances/TSpritePattern.h"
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

    using TSpritePointer = std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo>;

    // Sprites compare by identity: copies of one description share them.
    bool operator==(const TAppearanceTypeSpritesInfo& other) const;

    // How many animation phases the sprite grid holds.
    size_t getPhaseCount() const;
    // Layer 0 of the pattern cell, one sprite per phase; a cell outside the grid, or an
    // empty entry, gives the fallback sprite.
    std::vector<TSpritePointer> getPatternSprites(const TSpritePattern& pattern) const;
    // The box of column x; past the boxes, the first sprite's size at the origin (32 by 32
    // without sprites).
    QRect getPatternBoundingBox(const TSpritePattern& pattern) const;
    // Null outside the grid.
    TSpritePointer getSpriteAt(const TSpritePattern& pattern, uint32_t layer, uint32_t phase) const;

private:
    // The index of the pattern cell's layer in the given phase; may lie past the sprites.
    size_t spriteIndex(const TSpritePattern& pattern, uint32_t layer, size_t phase) const;
};

// Drawn for a frame group that is missing or whose sprites do not fit its pattern: one
// sprite of id 0 with an empty rectangle in no spritesheet. Made once, on first use.
const TAppearanceTypeSpritesInfo& fallbackSpritesInfo();

// The sprites one phase of a pattern takes (width x height x depth x layers), or 0 when a size is 0
// or the pattern needs more than `spriteCount` sprites; hostile sizes never overflow the product.
uint64_t spritesPerPatternPhase(uint64_t width, uint64_t height, uint64_t depth, uint64_t layers, uint64_t spriteCount);

} // namespace quarn::appearances
