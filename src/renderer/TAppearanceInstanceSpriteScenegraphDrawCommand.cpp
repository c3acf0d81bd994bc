/*
 * Turns a sprite info and a pixel into a target rectangle for the base sprite command.
 * Construction and showSpriteInfo share one placement helper, so a reused command gets the same
 * target as a new one.
 */
#include "renderer/TAppearanceInstanceSpriteScenegraphDrawCommand.h"

#include "appearances/IAppearanceInstanceSpriteInfo.h"

namespace quarn::renderer {

namespace {
QRect placedAt(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo, int32_t x, int32_t y)
{
    const QRect& rectangle = spriteInfo.getRectangle();
    // Cancels the rectangle's own offset: with left 3 and x 100 it moves by 97 and ends at 100.
    return rectangle.translated(x - rectangle.left(), y - rectangle.top());
}
} // namespace

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo, int32_t x, int32_t y)
    : TSpriteScenegraphDrawCommand(spriteInfo, placedAt(*spriteInfo, x, y))
{
}

void TAppearanceInstanceSpriteScenegraphDrawCommand::showSpriteInfo(
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> spriteInfo, int32_t x, int32_t y)
{
    // Computed before the move, which may leave spriteInfo empty.
    const QRect target = placedAt(*spriteInfo, x, y);
    showSprite(std::move(spriteInfo), target);
}

TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    TSpriteScenegraphDrawCommand&& sprite)
    : TSpriteScenegraphDrawCommand(std::move(sprite.m_spriteIdentifier), sprite.m_targetRect)
{
}

} // namespace quarn::renderer
