#pragma once
// A graphical effect played once on one map field; it is finished when its animation has
// run its loops (at once when it has none).

#include "appearances/TEffectInstance.h"

namespace quarn::appearances {

class TFieldEffectInstance : public TEffectInstance {
public:
    // `elevation` is that of the field's stack where the effect shows.
    TFieldEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& field,
        uint8_t elevation, const TAnimationInfo& animationInfo);

    // The field's top-left pixel lifted by the elevation.
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_position;
};

} // namespace quarn::appearances
