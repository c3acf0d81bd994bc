/*
 * Wraps a shared sprite and its box as an identifier whose equality and hash both rest on the
 * sprite id, so equal infos hash alike.
 */
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

#include <stdexcept>

namespace quarn::appearances {

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> sprite, const QRect& rectangle)
    : m_sprite(std::move(sprite))
    , m_rectangle(rectangle)
{
    // Rejecting null here lets getSize and getSprite dereference the pointer without a test.
    if (!m_sprite)
        throw std::invalid_argument("a spritesheet sprite info needs a sprite");
    m_spriteId = m_sprite->spriteId;
}

std::unique_ptr<sprites::ISpriteIdentifier> TSpritesheetAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(*this);
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    // The cast is unchecked, so `other` must be of this class.
    return getSpriteId() == static_cast<const TSpritesheetAppearanceInstanceSpriteInfo&>(other).getSpriteId();
}

uint32_t TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    return getSpriteId();
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::getSize() const
{
    return QSize(m_sprite->width, m_sprite->height);
}

} // namespace quarn::appearances
