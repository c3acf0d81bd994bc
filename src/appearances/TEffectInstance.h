#pragma once
// A short-lived picture the server places on the map (a spell hit, a splash, a tutorial
// pointer). The effect storage advances it every frame and drops it once it is finished.

#include "appearances/TPatternObjectAppearanceInstance.h"
#include "shared/TWorldMapSubfieldCoordinate.h"

namespace quarn::appearances {

class TEffectInstance : public TPatternObjectAppearanceInstance {
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;

    // The effect's current point: x and y in map pixels, z the floor.
    virtual worldmap::TWorldMapSubfieldCoordinate getPosition() const = 0;
    // It has run its course and may be dropped.
    virtual bool isFinished() const = 0;
};

} // namespace quarn::appearances
