/*
 * Copies, compares and hashes the identifier of a whole spritesheet, with the sheet's id alone
 * deciding whether two are the same.
 */
#include "sprites/TAssetSpritesheetIdentifier.h"

#include <QHash>

namespace quarn::sprites {

TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier(const TSpritesheetID& spritesheet, float scaleFactor)
    : m_spritesheet(spritesheet)
    , m_scaleFactor(scaleFactor)
{
}

std::unique_ptr<ISpriteIdentifier> TAssetSpritesheetIdentifier::clone() const
{
    return std::make_unique<TAssetSpritesheetIdentifier>(*this);
}

bool TAssetSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    // The cast needs an argument of this very class, which isSameSprite checks beforehand.
    return m_spritesheet == static_cast<const TAssetSpritesheetIdentifier&>(other).m_spritesheet;
}

uint32_t TAssetSpritesheetIdentifier::hash() const
{
    // The scale factor is left out as in equals; otherwise equal identifiers could get different
    // hashes.
    return combineSpriteHash(0, qHash(m_spritesheet));
}

} // namespace quarn::sprites
