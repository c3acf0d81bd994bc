/*
 * Keeps the given image and reports its pixel size as the sprite's size; the shorter constructors
 * end in the double one, with scale 1.0 by default.
 */
#include "sprites/TSingleSprite.h"

namespace quarn::sprites {

TSingleSprite::TSingleSprite(const QImage& image)
    : TSingleSprite(image, 1.0)
{
}

TSingleSprite::TSingleSprite(const QImage& image, float scaleFactor)
    : TSingleSprite(image, static_cast<double>(scaleFactor))
{
}

TSingleSprite::TSingleSprite(const QImage& image, double scaleFactor)
    : TSprite(image.size(), scaleFactor)
    , m_image(image)
{
}

QImage TSingleSprite::getImage() const
{
    return m_image;
}

} // namespace quarn::sprites
