/*
 * Identifies a highlight frame by its index alone, which serves as the hash and as the sole value
 * compared.
 */
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"

namespace quarn::appearances {

TWorldmapHighlightBaseplateSpriteInfo::TWorldmapHighlightBaseplateSpriteInfo(uint8_t frameIndex)
    : m_frameIndex(frameIndex)
{
}

std::unique_ptr<sprites::ISpriteIdentifier> TWorldmapHighlightBaseplateSpriteInfo::clone() const
{
    return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(*this);
}

bool TWorldmapHighlightBaseplateSpriteInfo::equals(const sprites::ISpriteIdentifier& other) const
{
    // The cast is unchecked, so callers must pass an object of this class.
    return m_frameIndex == static_cast<const TWorldmapHighlightBaseplateSpriteInfo&>(other).m_frameIndex;
}

} // namespace quarn::appearances
