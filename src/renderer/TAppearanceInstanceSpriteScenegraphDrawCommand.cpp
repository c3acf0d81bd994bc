#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"

#include "appearances/IAppearanceInstanceSpriteInfo.h"

namespace quarn::renderer {

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int32_t x, int32_t y)
    : TSpriteScenegraphDrawCommand(spriteInfo.clone(), spriteInfo.getRectangle().translated(
                                                          x - spriteInfo.getRectangle().left(),
                                                          y - spriteInfo.getRectangle().top()))
{
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    TSpriteScenegraphDrawCommand&& sprite)
    : TSpriteScenegraphDrawCommand(std::move(sprite.m_spriteIdentifier), sprite.m_targetRect)
{
}

} // namespace quarn::renderer
