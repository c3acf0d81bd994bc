/*
 * Builds the shared, constant record of where a sprite lies, either from a given rectangle or from
 * the sprite's number in its sheet. Both ways end in makeSprite(), which copies width and height
 * from the rectangle so that they agree with it.
 */
#include "sprites/TSpriteFromSpritesheetInfo.h"

#include "sprites/SpritesheetLayout.h"

#include <algorithm>

namespace quarn::sprites {

namespace {
std::shared_ptr<const TSpriteFromSpritesheetInfo> makeSprite(
    uint32_t spriteId, const TSpritesheetID& spritesheet, const QRect& rectangle, bool opaque)
{
    return std::make_shared<const TSpriteFromSpritesheetInfo>(
        TSpriteFromSpritesheetInfo { spriteId, spritesheet, rectangle, rectangle.width(), rectangle.height(), opaque });
}
} // namespace

std::shared_ptr<const TSpriteFromSpritesheetInfo> makeSpriteFromSpritesheetInfo(uint32_t spriteId, const QRect& rectangle)
{
    return makeSprite(spriteId, TSpritesheetID(), rectangle, false);
}

std::shared_ptr<const TSpriteFromSpritesheetInfo> makeSpriteFromSpritesheetMetadata(
    uint32_t spriteId, const TSpritesheetMetadata& spritesheet, bool opaque)
{
    const QSize size = spriteSizeOfSpriteType(spritesheet.spriteType);
    QRect rectangle(QPoint(0, 0), size);
    // An empty size would make the column count below divide by zero, and an id below the first
    // one would wrap in the unsigned subtraction.
    if (!size.isEmpty() && spritesheet.holdsSprite(spriteId)) {
        const uint32_t number = spriteId - spritesheet.firstSpriteId;
        const auto columns = static_cast<uint32_t>(spritesheetImageSize / size.width());
        // A sheet that claims more sprites than its image holds would place them below the
        // image; 64-bit arithmetic keeps that a plain wrong place instead of an overflow.
        const auto row = static_cast<int64_t>(number / columns) * size.height();
        // With 4 columns of 64 by 64 sprites, number 6 is in column 2, row 1, so at (128, 64). The
        // limit on the row offset keeps the narrowing to int in range.
        rectangle.moveTo(static_cast<int>((number % columns) * static_cast<uint32_t>(size.width())),
            static_cast<int>(std::min<int64_t>(row, spritesheetImageSize)));
    }
    return makeSprite(spriteId, spritesheet.spritesheetId, rectangle, opaque);
}

} // namespace quarn::sprites
