#pragma once
// Walk to a field of the map; "walk onto target" lets the path search step onto a destination
// that is otherwise impassable (a click on an object the player wants to stand on).

#include "input/TPlayerMovementIntent.h"
#include "shared/TWorldMapCoordinate.h"

namespace quarn::input {

class TMovementIntentTargetCoordinate : public TPlayerMovementIntent {
public:
    TMovementIntentTargetCoordinate(const worldmap::TWorldMapCoordinate& destination, bool walkOntoTarget);
    EMovementIntentKind getKind() const override;
    bool equals(const TPlayerMovementIntent& other) const override;
    const worldmap::TWorldMapCoordinate& getDestination() const { return m_destination; }
    bool getWalkOntoTarget() const { return m_walkOntoTarget; }

private:
    worldmap::TWorldMapCoordinate m_destination;
    bool m_walkOntoTarget;
};

} // namespace quarn::input
