/*
 * Adds a view matrix to a group of child commands.
 */
#include "renderer/TCameraScenegraphDrawCommand.h"

namespace quarn::renderer {

TCameraScenegraphDrawCommand::TCameraScenegraphDrawCommand(const QMatrix4x4& matrix)
    : m_matrix(matrix)
{
}

std::unique_ptr<IScenegraphDrawCommand> TCameraScenegraphDrawCommand::clone() const
{
    // Uses plain new because the copy constructor is private and std::make_unique could not call
    // it.
    return std::unique_ptr<IScenegraphDrawCommand>(new TCameraScenegraphDrawCommand(*this));
}

std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraScenegraphDrawCommand(const QMatrix4x4& matrix)
{
    return std::make_unique<TCameraScenegraphDrawCommand>(matrix);
}

} // namespace quarn::renderer
