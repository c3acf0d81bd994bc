#pragma once
// The slide of one creature from field to field: where on screen the creature is drawn
// during its current step, how a step that follows closely continues the last one, and
// which field's elevation lifts it.

#include "appearances/TDurationTween.h"
#include "creatures/TCreatureMovement.h"
#include "shared/TWorldMapExtent.h"
#include "shared/TWorldMapSubfieldExtent.h"

#include <memory>

namespace quarn::creatures {

class TCreatureMovementTween {
public:
    TCreatureMovementTween();

    // Freezes the step where it is: at its destination when the creature's position already
    // is the destination, else at its origin.
    void stopStep();
    // The duration tween's advance: true on the call that ends the step.
    bool advance(int64_t now);
    // From the creature's position to the field it is drawn on.
    worldmap::TWorldMapExtent getVisualFieldDelta() const;
    // The pixel offset relative to the field it is drawn on.
    worldmap::TWorldMapSubfieldExtent getOffset() const;
    uint32_t getVisualFieldElevation() const;
    void setPositionAtDestination(uint32_t positionAtDestination);
    uint32_t getPositionAtDestination() const;
    void startStep(const TCreatureMovement& movement, uint32_t positionAtDestination);
    int64_t getStartTime() const;
    int64_t getEndTime() const;
    bool isRestingAtDestination() const;
    bool isFinished() const;
    bool isPastHalfway() const;
    worldmap::TWorldMapCoordinate getOrigin() const;
    worldmap::TWorldMapCoordinate getDestination() const;
    worldmap::TWorldMapSubfieldExtent getOffsetFromDestination() const;
    worldmap::TWorldMapSubfieldExtent getOffsetFromOrigin() const;
    double getPreviousStepRemainder() const;
    double getStretch() const { return m_stretch; }
    int getDirection() const { return m_direction; }
    double getProgress() const { return m_durationTween->getProgress(); }

private:
    std::shared_ptr<animation::TDurationTween> m_durationTween;
    worldmap::TWorldMapCoordinate m_origin;
    uint32_t m_originElevation = 0;
    uint32_t m_destinationElevation = 0;
    worldmap::TWorldMapExtent m_stepOffset;
    worldmap::TWorldMapExtent m_backOffset;
    worldmap::TWorldMapExtent m_previousBackOffset;
    double m_stretch = 1.0;
    int m_direction = 0;
    uint32_t m_positionAtDestination = 1;
};

} // namespace quarn::creatures
