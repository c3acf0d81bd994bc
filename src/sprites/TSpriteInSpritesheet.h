#pragma once
// A sprite cut out of a decoded spritesheet only when its image is asked for, so the sheet
// is shared by all its sprites and never copied whole.

#include "sprites/TSprite.h"

#include <QRect>

#include <memory>

namespace quarn::sprites {

class TSpriteInSpritesheet : public TSprite {
public:
    // `subRectangle` is relative to the sprite's top-left corner in the sheet. An opaque
    // sprite's image has no alpha channel.
    TSpriteInSpritesheet(std::shared_ptr<const QImage> spritesheet, const QRect& spriteRectangle,
        const QRect& subRectangle, bool opaque, double scaleFactor);

    QImage getImage() const override;

private:
    std::shared_ptr<const QImage> m_spritesheet;
    QRect m_spriteRectangle;
    QRect m_subRectangle;
    bool m_opaque;
};

} // namespace quarn::sprites
