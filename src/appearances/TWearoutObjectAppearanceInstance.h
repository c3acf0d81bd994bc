#pragma once
// An object that wears out with use, with its remaining charges; the server may hide the
// charges of an object that was never used.

#include "appearances/TObjectAppearanceInstance.h"

#include <QString>

namespace quarn::appearances {

class TWearoutObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TWearoutObjectAppearanceInstance(const TAppearanceType& appearanceType, uint32_t charges, bool chargesHidden,
        const TAnimationInfo& animationInfo);

    uint32_t getCharges() const { return m_charges; }
    bool areChargesHidden() const { return m_chargesHidden; }

private:
    uint32_t m_charges;
    bool m_chargesHidden;
};

// The charges with thousands grouping, then the short form (">999" from 1000 on), joined as
// text variants; empty when they are hidden and `force` is false. Callers pass the client
// option that shows hidden charges as `force`.
QString getWearoutChargesTexts(const TWearoutObjectAppearanceInstance& instance, bool force);

} // namespace quarn::appearances
