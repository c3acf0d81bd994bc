/*
 * Turns a wall's hook direction into a pattern column that the sprites really have.
 */
#include "appearances/THangableObjectAppearanceInstance.h"

#include <algorithm>

namespace quarn::appearances {

THangableObjectAppearanceInstance::THangableObjectAppearanceInstance(
    const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
{
}

void THangableObjectAppearanceInstance::setHookDirection(int32_t hookDirection)
{
    // Kept unclamped, so the getter returns what was set: with a pattern width of 2, direction 5
    // shows column 1 but is still reported as 5.
    m_hookDirection = hookDirection;
    // A negative direction would index no column: it shows the first.
    const int32_t column = std::clamp(hookDirection, 0, std::max(getSpritesInfo().patternWidth - 1, 0));
    setPattern({ static_cast<uint32_t>(column), 0, 0 });
}

int32_t THangableObjectAppearanceInstance::getHookDirection() const
{
    return m_hookDirection;
}

} // namespace quarn::appearances
