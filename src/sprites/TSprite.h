#pragma once
// A picture ready to become a texture: yields its image with its size, its scale factor
// and the options the texture provider follows when it makes the texture.

#include <QImage>
#include <QSize>

namespace quarn::sprites {

class TSprite {
public:
    virtual ~TSprite();

    virtual QImage getImage() const = 0;
    virtual const QSize& getSize() const;
    virtual double getScaleFactor() const;

    // False: the texture is made outside the texture atlas.
    bool atlasAllowed = true;
    // True: the image is cropped to the bounding rectangle of its pixels with alpha.
    bool cropToVisiblePixels = false;
    // Copied into the texture record; an effect wrapper takes it from the wrapped sprite.
    bool textureFlag = false;

protected:
    TSprite(const QSize& size, double scaleFactor);

private:
    QSize m_size;
    double m_scaleFactor;
};

} // namespace quarn::sprites
