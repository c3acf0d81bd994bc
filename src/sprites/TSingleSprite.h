#pragma once
// A sprite that owns its whole image.

#include "sprites/TSprite.h"

namespace quarn::sprites {

class TSingleSprite : public TSprite {
public:
    explicit TSingleSprite(const QImage& image);
    TSingleSprite(const QImage& image, float scaleFactor);
    TSingleSprite(const QImage& image, double scaleFactor);

    // A shallow copy: Qt shares the pixels until one side writes.
    QImage getImage() const override;

private:
    QImage m_image;
};

} // namespace quarn::sprites
