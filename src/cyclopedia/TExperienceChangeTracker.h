#pragma once
// Experience gained per second over the last 75 minutes, smoothed into experience per hour and per minute:
// a linearly weighted mean of the last 900 completed seconds, the newest with the largest weight.

#include "shared/IExperiencePerHourProvider.h"

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

class TExperienceChangeTracker : public shared::IExperiencePerHourProvider {
public:
    // 75 minutes and the second now running.
    static constexpr int slotCount = 4501;

    TExperienceChangeTracker();

    // Moves the seconds on to the time (ms); a step back moves nothing. True when the time differs from the last.
    bool update(int64_t timeMs);
    // Counts into the second now running.
    void addExperience(int64_t experience);
    double getExperiencePerHour() const override;
    double getExperiencePerMinute() const override;
    // Forgets every gain; the last time is kept.
    void resetExperience();
    int64_t getTotalExperience() const { return m_total; }

    // The weighted mean experience per second of the 900 seconds before the slot `end` (exclusive; slotCount is
    // just after the running second); 0 when fewer than 900 seconds lie before it.
    long double weightedMeanPerSecondBefore(int end) const;

private:
    int64_t m_total = 0;
    std::vector<double> m_slots;
    int64_t m_lastTime = 0;
};

} // namespace quarn::cyclopedia
