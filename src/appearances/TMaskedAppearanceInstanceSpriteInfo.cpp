/*
 * Identifies a tinted sprite by its base sprite, mask sprite and four colours. The colour hash is
 * handed in and stored, so hash need not compute it again; equals and hash both leave out the
 * rectangle.
 */
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"

#include <stdexcept>

namespace quarn::appearances {

// colourHash must come from the same colours, or two equal infos could hash differently.
TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> baseSprite,
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> maskSprite, const TColours& colours, uint32_t colourHash,
    const QRect& rectangle)
    : m_baseSprite(std::move(baseSprite))
    , m_maskSprite(std::move(maskSprite))
    , m_colours(colours)
    , m_colourHash(colourHash)
    , m_rectangle(rectangle)
{
    // The getters, equals and hash dereference both sprites without a test, so neither may be
    // null.
    if (!m_baseSprite || !m_maskSprite)
        throw std::invalid_argument("a masked sprite info needs a base and a mask sprite");
}

uint32_t TMaskedAppearanceInstanceSpriteInfo::colourHash(const TColours& colours)
{
    // The different factors make the order count, so swapping two colours normally gives another
    // hash.
    return (colours[3].rgba() * 13u) ^ (colours[2].rgba() * 11u) ^ (colours[1].rgba() * 7u) ^ colours[0].rgba();
}

std::unique_ptr<sprites::ISpriteIdentifier> TMaskedAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(*this);
}

bool TMaskedAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    const auto& masked = static_cast<const TMaskedAppearanceInstanceSpriteInfo&>(other);
    // Compares the colours themselves, since different colours can share a hash, and sprite ids
    // rather than pointers.
    return m_colours == masked.m_colours && m_baseSprite->spriteId == masked.m_baseSprite->spriteId
        && m_maskSprite->spriteId == masked.m_maskSprite->spriteId;
}

uint32_t TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    const uint32_t seed = sprites::combineSpriteHash(0, m_baseSprite->spriteId);
    return sprites::combineSpriteHash(sprites::combineSpriteHash(seed, m_maskSprite->spriteId), m_colourHash);
}

QSize TMaskedAppearanceInstanceSpriteInfo::getSize() const
{
    return QSize(m_baseSprite->width, m_baseSprite->height);
}

} // namespace quarn::appearances
