#pragma once
// Names the one picture an appearance instance shows at a moment. Immutable values held by
// shared pointer and compared by content, so equal pictures of different instances share
// one texture; the sprite resolver dispatches on the variant.

#include "sprites/ISpriteIdentifier.h"

#include <QRect>
#include <QSize>

namespace quarn::appearances {

class IAppearanceInstanceSpriteInfo : public sprites::ISpriteIdentifier {
public:
    static constexpr int32_t VariantSpritesheet = 0;
    static constexpr int32_t VariantMasked = 1;
    static constexpr int32_t VariantLayered = 2;
    static constexpr int32_t VariantCreatureMark = 3;
    static constexpr int32_t VariantHighlightBaseplate = 5;
    static constexpr int32_t VariantDummy = 7;

    int32_t getKind() const final { return KindAppearanceInstanceSpriteInfo; }
    virtual int32_t getVariant() const = 0;
    // The part of the picture to draw.
    virtual QRect getRectangle() const = 0;
    virtual QSize getSize() const = 0;
};

} // namespace quarn::appearances
