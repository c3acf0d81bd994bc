/*
 * Copies the sprite's pixels out of the shared sheet on each getImage() call; the sprite's size is
 * that of the sub-rectangle, not of the whole sprite.
 */
#include "sprites/TSpriteInSpritesheet.h"

namespace quarn::sprites {

TSpriteInSpritesheet::TSpriteInSpritesheet(std::shared_ptr<const QImage> spritesheet, const QRect& spriteRectangle,
    const QRect& subRectangle, bool opaque, double scaleFactor)
    : TSprite(subRectangle.size(), scaleFactor)
    , m_spritesheet(std::move(spritesheet))
    , m_spriteRectangle(spriteRectangle)
    , m_subRectangle(subRectangle)
    , m_opaque(opaque)
{
}

QImage TSpriteInSpritesheet::getImage() const
{
    // Sub-rectangle (8, 0) of 16 by 16 in a sprite at (64, 32) is copied from (72, 32).
    const QImage image = m_spritesheet->copy(m_subRectangle.translated(m_spriteRectangle.topLeft()));
    if (m_opaque)
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace quarn::sprites
