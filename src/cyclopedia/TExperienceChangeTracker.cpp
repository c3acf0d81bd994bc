/*
 * Puts each gain into a saturating total and into the last slot of a per-second window, which
 * update moves on with the clock. Both rates scale the same weighted mean of completed seconds.
 * Call update before addExperience, or the gain lands in the second of the previous update.
 */
#include "cyclopedia/TExperienceChangeTracker.h"

#include "cyclopedia/AnalyserHistory.h"
#include "shared/MovingAverageWeights.h"

#include <algorithm>

namespace quarn::cyclopedia {

TExperienceChangeTracker::TExperienceChangeTracker()
    : m_slots(slotCount, 0.0)
{
}

bool TExperienceChangeTracker::update(int64_t timeMs)
{
    const bool changed = timeMs != m_lastTime;
    advanceHistory(m_slots, m_lastTime, timeMs);
    m_lastTime = timeMs;
    return changed;
}

void TExperienceChangeTracker::addExperience(int64_t experience)
{
    // The server's figures are 64 bits: two large gains must not wrap the total to a negative one.
    m_total = addSaturated(m_total, experience);
    m_slots.back() += static_cast<double>(experience);
}

long double TExperienceChangeTracker::weightedMeanPerSecondBefore(int end) const
{
    const std::vector<double>& weights = ::shared::movingAverageWeights900;
    // Signed on purpose, so that too small an end shows as negative: 899 gives -1 and returns 0.
    // For the rates, end is 4500 and the slots 3600 to 4499 are read.
    const int first = end - static_cast<int>(weights.size());
    if (first < 0 || end > slotCount)
        return 0;
    long double sum = 0;
    for (size_t k = 0; k < weights.size(); ++k)
        sum += static_cast<long double>(weights[k]) * m_slots[static_cast<size_t>(first) + k];
    return sum;
}

double TExperienceChangeTracker::getExperiencePerHour() const
{
    // The running second is left out: it is not over yet.
    return static_cast<double>(weightedMeanPerSecondBefore(slotCount - 1) * 3600);
}

double TExperienceChangeTracker::getExperiencePerMinute() const
{
    return static_cast<double>(weightedMeanPerSecondBefore(slotCount - 1) * 60);
}

void TExperienceChangeTracker::resetExperience()
{
    m_total = 0;
    // Keeps the number of slots, which back() and the index arithmetic need.
    std::fill(m_slots.begin(), m_slots.end(), 0.0);
}

} // namespace quarn::cyclopedia
