/*
 * Compares, hashes and copies the identifier of a minimap tile picture by origin, image mode and
 * scale factor. The three fields enter both equals() and hash(), which have to change together:
 * identifiers that compare equal must hash alike.
 */
#include "sprites/TMinimapTileSpritesheetIdentifier.h"

#include <cstring>

namespace quarn::sprites {

TMinimapTileSpritesheetIdentifier::TMinimapTileSpritesheetIdentifier(
    const worldmap::TWorldMapCoordinate& tileOrigin, int32_t imageMode, float scaleFactor)
    : m_tileOrigin(tileOrigin)
    , m_imageMode(imageMode)
    , m_scaleFactor(scaleFactor)
{
}

std::unique_ptr<ISpriteIdentifier> TMinimapTileSpritesheetIdentifier::clone() const
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(*this);
}

bool TMinimapTileSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    // Unchecked cast: `other` must be of this type.
    const auto& tile = static_cast<const TMinimapTileSpritesheetIdentifier&>(other);
    // Float equality: 0.0 and -0.0 are the same scale.
    return m_tileOrigin == tile.m_tileOrigin && m_imageMode == tile.m_imageMode && m_scaleFactor == tile.m_scaleFactor;
}

uint32_t TMinimapTileSpritesheetIdentifier::hash() const
{
    // Unsigned arithmetic lets negative or large coordinates wrap with a defined result. The
    // multipliers tell swapped axes apart: (1, 2, 0) gives 1 ^ 2066 = 2067, (2, 1, 0) gives 2 ^
    // 1033 = 1035.
    const auto coordinateHash = static_cast<uint32_t>(m_tileOrigin.x) ^ (static_cast<uint32_t>(m_tileOrigin.y) * 1033u)
        ^ (static_cast<uint32_t>(m_tileOrigin.z) * 1000037u);
    // Both zeros hash alike because they compare equal.
    uint32_t scaleBits = 0;
    if (m_scaleFactor != 0.0f)
        std::memcpy(&scaleBits, &m_scaleFactor, sizeof(scaleBits));
    uint32_t seed = combineSpriteHash(0, coordinateHash);
    seed = combineSpriteHash(seed, scaleBits);
    return combineSpriteHash(seed, static_cast<uint32_t>(m_imageMode));
}

} // namespace quarn::sprites
