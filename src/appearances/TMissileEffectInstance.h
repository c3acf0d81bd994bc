#pragma once
// A missile flying in a straight line from one map field to another; its picture is the
// cell of a 3 by 3 grid of directions that matches its course.

#include "appearances/TEffectInstance.h"
#include "appearances/TWorldMapLinearMovementTween.h"

#include <memory>

namespace quarn::appearances {

class TMissileEffectInstance : public TEffectInstance {
public:
    // The elevations are those of the two fields' stacks. Both points lie on the floor of
    // the start field.
    TMissileEffectInstance(const TAppearanceType& appearanceType, const worldmap::TWorldMapCoordinate& from,
        uint8_t fromElevation, const worldmap::TWorldMapCoordinate& to, uint8_t toElevation,
        const TAnimationInfo& animationInfo);

    // Milliseconds per whole step of the square root of the distance in fields; set once at
    // start-up from the configuration before any missile exists.
    static void setFlyDelay(int64_t flyDelay);
    static int64_t getFlyDelay();

    // Always true: a flying missile is redrawn every frame.
    bool advance(int64_t now) override;
    worldmap::TWorldMapSubfieldCoordinate getPosition() const override;
    bool isFinished() const override;

private:
    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_flight;
};

} // namespace quarn::appearances
