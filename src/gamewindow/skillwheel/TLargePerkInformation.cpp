/*
 * Copies a whole set of panel values into the members that QML reads, and back out again.
 */
#include "gamewindow/skillwheel/TLargePerkInformation.h"

namespace quarn::gamewindow {

void TLargePerkInformation::setValues(const TLargePerkInformationValues& values)
{
    m_currentSkillPoints = values.currentSkillPoints;
    m_nextSkillPointThreshold = values.nextSkillPointThreshold;
    m_currentLevel = values.currentLevel;
    m_currentLevelName = values.currentLevelName;
    m_perkName = values.perkName;
    m_shortInformation = values.shortInformation;
    m_detailedInformation = values.detailedInformation;
    m_largePerkHover = values.largePerkHover;
    // Comes after the last assignment, so a binding that reacts to it reads the new values
    // throughout.
    emit changed();
}

// The braces fill the struct by position, so this order has to match the declaration of
// TLargePerkInformationValues.
TLargePerkInformationValues TLargePerkInformation::getValues() const
{
    return { m_currentSkillPoints, m_nextSkillPointThreshold, m_currentLevel, m_currentLevelName, m_perkName,
        m_shortInformation, m_detailedInformation, m_largePerkHover };
}

} // namespace quarn::gamewindow
