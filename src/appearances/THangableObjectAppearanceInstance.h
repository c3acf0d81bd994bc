#pragma once
// An object hung on a wall: its pattern column is the wall's hook direction.

#include "appearances/TObjectAppearanceInstance.h"

namespace quarn::appearances {

class THangableObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    // Made with hook direction 0.
    THangableObjectAppearanceInstance(const TAppearanceType& appearanceType, const TAnimationInfo& animationInfo);

    // Shows column min(direction, pattern width - 1).
    virtual void setHookDirection(int32_t hookDirection);
    virtual int32_t getHookDirection() const;

private:
    int32_t m_hookDirection = 0;
};

} // namespace quarn::appearances
