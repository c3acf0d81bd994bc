#pragma once
// Stands in for the gain tracker where a screen has no live session: never a change.

#include "shared/IExperienceGainChangeTracker.h"

namespace quarn::shared {

class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker {
public:
    bool updateExperienceGain(double) override { return false; }
};

} // namespace quarn::shared
