/*
 * Combines a wrapped sprite identifier with a mode and a colour into a new identifier. Cloning,
 * comparing and hashing all go through to the wrapped one, so a wrapper may itself be wrapped.
 */
#include "sprites/TEffectWrapperSpritesheetIdentifier.h"

#include <stdexcept>

namespace quarn::sprites {

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(
    std::unique_ptr<ISpriteIdentifier> wrapped, int32_t mode, const QColor& colour)
    : m_wrapped(std::move(wrapped))
    , m_mode(mode)
    , m_colour(colour)
{
    // Tests the member because the parameter has already been moved from. The other methods use
    // m_wrapped without a null check and rely on this.
    if (!m_wrapped)
        throw std::invalid_argument("an effect wrapper needs a wrapped sprite identifier");
}

TEffectWrapperSpritesheetIdentifier::TEffectWrapperSpritesheetIdentifier(const TEffectWrapperSpritesheetIdentifier& other)
    : m_wrapped(other.m_wrapped->clone())
    , m_mode(other.m_mode)
    , m_colour(other.m_colour)
{
}

std::unique_ptr<ISpriteIdentifier> TEffectWrapperSpritesheetIdentifier::clone() const
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(*this);
}

bool TEffectWrapperSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto& wrapper = static_cast<const TEffectWrapperSpritesheetIdentifier&>(other);
    // The wrapped identifiers may differ in class, so they are compared through isSameSprite and
    // not by equals directly.
    return isSameSprite(*m_wrapped, *wrapper.m_wrapped) && m_colour == wrapper.m_colour && m_mode == wrapper.m_mode;
}

uint32_t TEffectWrapperSpritesheetIdentifier::hash() const
{
    // The wrapped kind goes in too, so that different kinds with the same own hash tend to differ
    // here.
    uint32_t seed = combineSpriteHash(0, static_cast<uint32_t>(m_wrapped->getKind()));
    seed = combineSpriteHash(seed, m_wrapped->hash());
    // rgba has 8 bits per channel while QColor can hold finer values: colours that differ only
    // below that share a hash, and equals tells them apart.
    seed = combineSpriteHash(seed, m_colour.rgba());
    return combineSpriteHash(seed, static_cast<uint32_t>(m_mode));
}

} // namespace quarn::sprites
