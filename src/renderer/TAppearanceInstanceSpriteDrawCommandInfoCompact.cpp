/*
 * Shifts the sprite's own rectangle into world pixels; spriteInfo must be set.
 */
#include "renderer/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

namespace quarn::renderer {

QRect TAppearanceInstanceSpriteDrawCommandInfoCompact::getBoundingRect() const
{
    return spriteInfo->getRectangle().translated(x, y);
}

} // namespace quarn::renderer
