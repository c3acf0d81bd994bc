/*
 * Makes a stack of pictures usable as one sprite identifier: equality and hash are built from the
 * parts in their order, while the rectangle takes no part in either. Copies share the parts
 * through their pointers.
 */
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"

#include <stdexcept>

namespace quarn::appearances {

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(TParts parts, const QRect& rectangle)
    : m_parts(std::move(parts))
    , m_rectangle(rectangle)
{
    // Only the first part must exist, because getSize dereferences it; later parts may be null.
    if (m_parts.empty() || !m_parts.front())
        throw std::invalid_argument("a layered sprite info needs a first part");
}

std::unique_ptr<sprites::ISpriteIdentifier> TLayeredAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(*this);
}

bool TLayeredAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    // The cast is unchecked, so other must already be a layered info.
    const auto& otherParts = static_cast<const TLayeredAppearanceInstanceSpriteInfo&>(other).m_parts;
    if (m_parts.size() != otherParts.size())
        return false;
    for (size_t index = 0; index < m_parts.size(); ++index) {
        const auto& part = m_parts[index];
        const auto& otherPart = otherParts[index];
        // Null matches only null at the same index.
        if (!part || !otherPart) {
            if (part || otherPart)
                return false;
        } else if (!sprites::isSameSprite(*part, *otherPart)) {
            return false;
        }
    }
    return true;
}

uint32_t TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    uint32_t seed = 0;
    for (const auto& part : m_parts) {
        // Stacks that differ only in their null parts hash alike; equals tells them apart.
        if (!part)
            continue;
        const uint32_t partHash
            = sprites::combineSpriteHash(sprites::combineSpriteHash(0, static_cast<uint32_t>(part->getKind())), part->hash());
        seed = sprites::combineSpriteHash(seed, partHash);
    }
    return seed;
}

QSize TLayeredAppearanceInstanceSpriteInfo::getSize() const
{
    return m_parts.front()->getSize();
}

} // namespace quarn::appearances
