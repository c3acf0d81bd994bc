#pragma once
// The experience a character currently gains per hour and per minute, as the
// hunting analysers measure it; screens show level-up estimates from it.

namespace quarn::shared {

class IExperiencePerHourProvider {
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double getExperiencePerHour() const = 0;
    virtual double getExperiencePerMinute() const = 0;
};

} // namespace quarn::shared
