#pragma once
// Stands in for the experience source where a screen has no live session: no gain.

#include "shared/IExperiencePerHourProvider.h"

namespace quarn::shared {

class TNullExperiencePerHourProvider : public IExperiencePerHourProvider {
public:
    double getExperiencePerHour() const override { return 0.0; }
    double getExperiencePerMinute() const override { return 0.0; }
};

} // namespace quarn::shared
