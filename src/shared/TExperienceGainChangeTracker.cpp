/*
 * Compares exactly with the stored value: gains 0, 5, 5, 0 give false, true, false, true.
 */
#include "shared/TExperienceGainChangeTracker.h"

namespace quarn::shared {

bool TExperienceGainChangeTracker::updateExperienceGain(double value)
{
    if (value == m_lastValue)
        return false;
    m_lastValue = value;
    return true;
}

} // namespace quarn::shared
