/*
 * Copying, comparing and hashing all rest on the colour list alone, so two marks with the same
 * colours in the same order are equal and hash alike.
 */
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"

namespace quarn::appearances {

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colours)
    : m_colours(std::move(colours))
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TCreatureMarkAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(*this);
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    // The cast is unchecked: other must already be known to be of this class.
    return m_colours == static_cast<const TCreatureMarkAppearanceInstanceSpriteInfo&>(other).m_colours;
}

uint32_t TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    uint32_t seed = 0;
    // An empty list hashes to 0. rgb() leaves alpha out, so colours that differ only in alpha
    // share a hash yet compare unequal.
    for (const auto& colour : m_colours)
        seed = sprites::combineSpriteHash(seed, colour.rgb());
    return seed;
}

} // namespace quarn::appearances
