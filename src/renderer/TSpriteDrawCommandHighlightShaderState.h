#pragma once
// What the highlight shader of one highlighted sprite draws with: the highlight colour with
// its pulsing alpha, the sprite's drawn rectangle and its texture.

#include <QColor>
#include <QRectF>

class QSGTexture;

namespace quarn::renderer {

struct TSpriteDrawCommandHighlightShaderState {
    QColor color;
    QRectF positionAndSize { 0, 0, 0, 0 };
    QSGTexture* texture = nullptr;
};

} // namespace quarn::renderer
