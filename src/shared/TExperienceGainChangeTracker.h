#pragma once
// Remembers the last experience gain it was given (initially 0) and reports changes.

#include "shared/IExperienceGainChangeTracker.h"

namespace quarn::shared {

class TExperienceGainChangeTracker : public IExperienceGainChangeTracker {
public:
    // A NaN never equals the stored value, so it always counts as a change.
    bool updateExperienceGain(double value) override;

private:
    double m_lastValue = 0.0;
};

} // namespace quarn::shared
