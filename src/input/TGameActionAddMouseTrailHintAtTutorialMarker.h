#pragma once
// Draws a mouse trail from one tutorial marker to another; animation 0 none, 1 drag and
// drop, 2 multi-use.

#include "input/TGameActionSimple.h"

namespace quarn::input {

class TGameActionAddMouseTrailHintAtTutorialMarker : public TGameActionSimple {
public:
    TGameActionAddMouseTrailHintAtTutorialMarker(
        int32_t sourceMarkerId, int32_t destinationMarkerId, int32_t animationType)
        : TGameActionSimple(218)
        , m_sourceMarkerId(sourceMarkerId)
        , m_destinationMarkerId(destinationMarkerId)
        , m_animationType(animationType)
    {
    }
    int32_t getSourceMarkerId() const { return m_sourceMarkerId; }
    int32_t getDestinationMarkerId() const { return m_destinationMarkerId; }
    int32_t getAnimationType() const { return m_animationType; }

private:
    int32_t m_sourceMarkerId;
    int32_t m_destinationMarkerId;
    int32_t m_animationType;
};

} // namespace quarn::input
