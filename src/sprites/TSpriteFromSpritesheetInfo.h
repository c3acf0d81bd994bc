#pragma once
// Where one sprite of the appearances asset lies: the spritesheet file that holds it and
// its rectangle inside the sheet's image. Immutable once made and shared between the
// appearance types and the sprite look-ups.

#include "sprites/TSpritesheetID.h"
#include "sprites/TSpritesheetMetadata.h"

#include <QRect>

#include <cstdint>
#include <memory>

namespace quarn::sprites {

struct TSpriteFromSpritesheetInfo {
    uint32_t spriteId = 0;
    TSpritesheetID spritesheet;
    QRect rectangle;
    int32_t width = 0;
    int32_t height = 0;
    bool opaque = false;
};

// A sprite of no spritesheet (empty name, not opaque), as the fallbacks use.
std::shared_ptr<const TSpriteFromSpritesheetInfo> makeSpriteFromSpritesheetInfo(uint32_t spriteId, const QRect& rectangle);

// Places the sprite in `spritesheet` by its number there, row by row, with the size of
// the sheet's sprite type. A sprite the sheet does not hold (the invalid entry), or a
// sheet whose sprite type has no size, has no place: its rectangle lies at the origin.
std::shared_ptr<const TSpriteFromSpritesheetInfo> makeSpriteFromSpritesheetMetadata(
    uint32_t spriteId, const TSpritesheetMetadata& spritesheet, bool opaque);

} // namespace quarn::sprites
