/*
 * Holds the size and scale factor fixed at construction, which subclasses pass in and may override
 * the getters for.
 */
#include "sprites/TSprite.h"

namespace quarn::sprites {

TSprite::TSprite(const QSize& size, double scaleFactor)
    : m_size(size)
    , m_scaleFactor(scaleFactor)
{
}

TSprite::~TSprite() = default;

const QSize& TSprite::getSize() const
{
    return m_size;
}

double TSprite::getScaleFactor() const
{
    return m_scaleFactor;
}

} // namespace quarn::sprites
