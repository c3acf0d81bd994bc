#pragma once
// A sprite's scene-graph texture as the texture provider hands it out: the texture, the part
// of the sprite it covers (only the visible pixels are uploaded) and whether the picture is
// provisional, a placeholder that is replaced when asked for again.

#include <QRect>

#include <cstdint>
#include <memory>

class QSGTexture;

namespace quarn::renderer {

class TSpriteTexture {
public:
    // (x, y): where the texture's top-left pixel lies in the sprite's picture.
    TSpriteTexture(std::shared_ptr<QSGTexture> texture, int32_t x, int32_t y, double scaleFactor);

    QSGTexture* getTexture() const { return m_texture.get(); }
    bool isProvisional() const { return m_provisional; }
    void setProvisional(bool provisional) { m_provisional = provisional; }
    int32_t getX() const { return m_x; }
    int32_t getY() const { return m_y; }
    double getScaleFactor() const { return m_scaleFactor; }
    // Inclusive rectangles of the covered part, in image pixels and in drawn (logical) pixels.
    const QRect& getPixelRect() const { return m_pixelRect; }
    const QRect& getScaledRect() const { return m_scaledRect; }
    // The provider's frame in which the texture was last drawn: the least recently drawn ones are evicted first.
    uint32_t getLastUsedFrame() const { return m_lastUsedFrame; }
    void setLastUsedFrame(uint32_t frame) { m_lastUsedFrame = frame; }

private:
    std::shared_ptr<QSGTexture> m_texture;
    bool m_provisional = false;
    int32_t m_x;
    int32_t m_y;
    double m_scaleFactor;
    QRect m_pixelRect;
    QRect m_scaledRect;
    uint32_t m_lastUsedFrame = 0;
};

} // namespace quarn::renderer
