#pragma once
// One spritesheet of the content catalogue: its file name, the range of sprite ids it
// holds and the type that fixes the size of its sprites.

#include "sprites/TSpritesheetID.h"

#include <cstdint>

namespace quarn::sprites {

struct TSpritesheetMetadata {
    TSpritesheetID spritesheetId;
    uint32_t firstSpriteId = 0;
    uint32_t lastSpriteId = 0;
    int32_t spriteType = 0;

    bool holdsSprite(uint32_t spriteId) const { return firstSpriteId <= spriteId && spriteId <= lastSpriteId; }
};

} // namespace quarn::sprites
