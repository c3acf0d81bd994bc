#pragma once
// A stack of pieces of one object; types with a pattern grid show bigger piles for bigger
// counts.

#include "appearances/TObjectAppearanceInstance.h"

namespace quarn::appearances {

class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TCumulativeObjectAppearanceInstance(
        const TAppearanceType& appearanceType, uint8_t count, const TAnimationInfo& animationInfo);

    uint8_t getCount() const { return m_count; }

private:
    uint8_t m_count;
};

} // namespace quarn::appearances
