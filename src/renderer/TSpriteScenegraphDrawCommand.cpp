#include "renderer/TSpriteScenegraphDrawCommand.h"

namespace quarn::renderer {

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(
    std::unique_ptr<sprites::ISpriteIdentifier> spriteIdentifier, const QRect& targetRect)
    : m_spriteIdentifier(std::move(spriteIdentifier))
    , m_targetRect(targetRect)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other)
    : TScenegraphDrawCommandBase(other)
    , m_spriteIdentifier(other.m_spriteIdentifier->clone())
    , m_targetRect(other.m_targetRect)
    , m_highlight(other.m_highlight)
    , m_smoothTextureFiltering(other.m_smoothTextureFiltering)
    , m_opacity(other.m_opacity)
{
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

} // namespace quarn::renderer
