/*
 * Works out at construction which part of the sprite the texture covers, in image and in drawn
 * pixels.
 */
#include "renderer/TSpriteTexture.h"

#include <QSGTexture>

#include <cmath>

namespace quarn::renderer {

TSpriteTexture::TSpriteTexture(std::shared_ptr<QSGTexture> texture, int32_t x, int32_t y, double scaleFactor)
    : m_texture(std::move(texture))
    , m_x(x)
    , m_y(y)
    , m_scaleFactor(scaleFactor)
{
    const QSize size = m_texture ? m_texture->textureSize() : QSize(0, 0);
    m_pixelRect = QRect(QPoint(x, y), QPoint(x + size.width() - 1, y + size.height() - 1));
    // With x 5, width 10 and scale factor 2, left is 2.5 rounded to 3 and right is 3 + 5 - 1 = 7.
    const int left = static_cast<int>(std::lround(x / scaleFactor));
    const int top = static_cast<int>(std::lround(y / scaleFactor));
    m_scaledRect = QRect(QPoint(left, top),
        QPoint(left + static_cast<int>(std::lround(size.width() / scaleFactor)) - 1,
            top + static_cast<int>(std::lround(size.height() / scaleFactor)) - 1));
}

} // namespace quarn::renderer
