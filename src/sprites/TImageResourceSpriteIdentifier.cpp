/*
 * Compares, hashes and copies an identifier made of an image name and a source rectangle. Both
 * fields enter equals() and hash(), so equal identifiers hash alike, while one image cut at two
 * rectangles gives two unequal identifiers.
 */
#include "sprites/TImageResourceSpriteIdentifier.h"

#include <QHash>

namespace quarn::sprites {

TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier(const QString& imageName, const QRect& sourceRectangle)
    : m_imageName(imageName)
    , m_sourceRectangle(sourceRectangle)
{
}

std::unique_ptr<ISpriteIdentifier> TImageResourceSpriteIdentifier::clone() const
{
    return std::make_unique<TImageResourceSpriteIdentifier>(*this);
}

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier& other) const
{
    // The cast is unchecked, so `other` must already be known to be of this type, for instance by
    // its getKind().
    const auto& resource = static_cast<const TImageResourceSpriteIdentifier&>(other);
    return m_imageName == resource.m_imageName && m_sourceRectangle == resource.m_sourceRectangle;
}

uint32_t TImageResourceSpriteIdentifier::hash() const
{
    uint32_t seed = combineSpriteHash(0, qHash(m_imageName));
    for (const int value : { m_sourceRectangle.left(), m_sourceRectangle.top(), m_sourceRectangle.width(),
             m_sourceRectangle.height() })
        seed = combineSpriteHash(seed, static_cast<uint32_t>(value));
    return seed;
}

} // namespace quarn::sprites
