/*
 * Pairs a colour with a rectangle as a draw command; setRect lets an existing command follow a
 * changed area, while the colour has no setter.
 */
#pragma once
// Fills one rectangle with one colour.

#include "renderer/TScenegraphDrawCommandBase.h"

#include <QColor>
#include <QRectF>

namespace quarn::renderer {

class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase {
public:
    TColoredRectangleScenegraphDrawCommand(const QColor& color, const QRectF& rect);

    int32_t getKind() const override { return KindColoredRectangle; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;
    const QColor& getColor() const { return m_color; }
    const QRectF& getRect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }

private:
    // Private, so code outside the class duplicates a command through clone() and receives a
    // separately owned object.
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand& other) = default;

    QColor m_color;
    QRectF m_rect;
};

} // namespace quarn::renderer
