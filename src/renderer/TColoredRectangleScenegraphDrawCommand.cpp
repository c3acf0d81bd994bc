/*
 * Keeps a colour and a rectangle by value; clone() uses plain new because std::make_unique cannot
 * reach the private copy constructor.
 */
#include "renderer/TColoredRectangleScenegraphDrawCommand.h"

namespace quarn::renderer {

TColoredRectangleScenegraphDrawCommand::TColoredRectangleScenegraphDrawCommand(const QColor& color, const QRectF& rect)
    : m_color(color)
    , m_rect(rect)
{
}

std::unique_ptr<IScenegraphDrawCommand> TColoredRectangleScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TColoredRectangleScenegraphDrawCommand(*this));
}

} // namespace quarn::renderer
