/*
 * Signals only on a real change, after storing the value, so slots read the new number of points.
 */
#include "config/TSkillWheelStorage.h"

namespace quarn::skillwheel {

int TSkillWheelStorage::unspentSkillPoints() const
{
    return m_unspentSkillPoints;
}

void TSkillWheelStorage::setUnspentSkillPoints(int points)
{
    if (points == m_unspentSkillPoints)
        return;
    m_unspentSkillPoints = points;
    emit unspentSkillPointsChanged();
}

} // namespace quarn::skillwheel
