#pragma once
// One frame of the highlight base plate drawn under the field the mouse points at.

#include "appearances/IAppearanceInstanceSpriteInfo.h"

namespace quarn::appearances {

class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    explicit TWorldmapHighlightBaseplateSpriteInfo(uint8_t frameIndex);

    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override;
    bool equals(const sprites::ISpriteIdentifier& other) const override;
    uint32_t hash() const override { return m_frameIndex; }
    int32_t getVariant() const override { return VariantHighlightBaseplate; }
    QRect getRectangle() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    uint8_t getFrameIndex() const { return m_frameIndex; }

private:
    uint8_t m_frameIndex;
};

} // namespace quarn::appearances
