/*
 * Holds the opacity of a group of commands and clones it.
 */
#include "renderer/TOpacityScenegraphDrawCommand.h"

namespace quarn::renderer {

TOpacityScenegraphDrawCommand::TOpacityScenegraphDrawCommand(float opacity)
    : m_opacity(opacity)
{
}

std::unique_ptr<IScenegraphDrawCommand> TOpacityScenegraphDrawCommand::clone() const
{
    // Uses new because make_unique cannot reach the private copy constructor.
    return std::unique_ptr<IScenegraphDrawCommand>(new TOpacityScenegraphDrawCommand(*this));
}

} // namespace quarn::renderer
