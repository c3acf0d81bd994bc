#pragma once
// A fluid container or a pool, whose pattern cell shows the colour of its liquid.

#include "appearances/ELiquidType.h"
#include "appearances/TObjectAppearanceInstance.h"

namespace quarn::appearances {

class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TLiquidObjectAppearanceInstance(
        const TAppearanceType& appearanceType, ELiquidType liquid, const TAnimationInfo& animationInfo);

    ELiquidType getLiquid() const { return m_liquid; }

private:
    ELiquidType m_liquid;
};

} // namespace quarn::appearances
