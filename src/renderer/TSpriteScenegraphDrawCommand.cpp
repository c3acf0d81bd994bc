/*
 * Makes, copies and reuses the command that draws one sprite. A new or reused command takes over
 * the shared identifier it is given, while a copy clones it.
 */
#include "renderer/TSpriteScenegraphDrawCommand.h"

namespace quarn::renderer {

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(
    std::shared_ptr<const sprites::ISpriteIdentifier> spriteIdentifier, const QRect& targetRect)
    : m_spriteIdentifier(std::move(spriteIdentifier))
    , m_targetRect(targetRect)
{
}

// The other command's identifier is dereferenced, so a command whose identifier is null or has
// been moved away must not be copied.
TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other)
    : TScenegraphDrawCommandBase(other)
    , m_spriteIdentifier(other.m_spriteIdentifier->clone())
    , m_targetRect(other.m_targetRect)
    , m_highlight(other.m_highlight)
    , m_smoothTextureFiltering(other.m_smoothTextureFiltering)
    , m_opacity(other.m_opacity)
{
}

void TSpriteScenegraphDrawCommand::showSprite(
    std::shared_ptr<const sprites::ISpriteIdentifier> spriteIdentifier, const QRect& targetRect)
{
    takeNextId();
    setNeedsAnotherUpdate(false);
    m_spriteIdentifier = std::move(spriteIdentifier);
    m_targetRect = targetRect;
    m_highlight = HighlightNone;
    m_smoothTextureFiltering = false;
    m_opacity = 1.0;
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    // std::make_unique cannot reach the protected copy constructor, so new is called inside the
    // class.
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

} // namespace quarn::renderer
