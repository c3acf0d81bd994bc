#pragma once
// A picture of nothing: what an effect shows while it is not yet visible.

#include "appearances/IAppearanceInstanceSpriteInfo.h"

namespace quarn::appearances {

class TDummyAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo {
public:
    std::unique_ptr<sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TDummyAppearanceInstanceSpriteInfo>();
    }
    bool equals(const sprites::ISpriteIdentifier&) const override { return true; }
    uint32_t hash() const override { return 0; }
    int32_t getVariant() const override { return VariantDummy; }
    QRect getRectangle() const override { return QRect(); }
    QSize getSize() const override { return QSize(0, 0); }
};

} // namespace quarn::appearances
