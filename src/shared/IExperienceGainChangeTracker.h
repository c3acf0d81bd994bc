#pragma once
// Tells an interface controller whether the experience gain rate changed since
// it last looked, so it refreshes only then.

namespace quarn::shared {

class IExperienceGainChangeTracker {
public:
    virtual ~IExperienceGainChangeTracker() = default;
    // True when `value` differs from the value seen last.
    virtual bool updateExperienceGain(double value) = 0;
};

} // namespace quarn::shared
