/*
 * Holds the last figures it was given as plain bytes and reports changes through one signal
 * without arguments. A listener therefore reads what it needs back through the getters. Until a
 * setter has run, the figures read as 0.
 */
#include "creatures/TUnjustifiedPointsStorage.h"

namespace quarn::creatures {

TUnjustifiedPointsStorage::TUnjustifiedPointsStorage() = default;

TUnjustifiedPointsStorage::~TUnjustifiedPointsStorage() = default;

uint8_t TUnjustifiedPointsStorage::getProgressDay() const
{
    return m_progressDay;
}

uint8_t TUnjustifiedPointsStorage::getFullKillsToNextSkullDay() const
{
    return m_fullKillsToNextSkullDay;
}

uint8_t TUnjustifiedPointsStorage::getProgressWeek() const
{
    return m_progressWeek;
}

uint8_t TUnjustifiedPointsStorage::getFullKillsToNextSkullWeek() const
{
    return m_fullKillsToNextSkullWeek;
}

uint8_t TUnjustifiedPointsStorage::getProgressMonth() const
{
    return m_progressMonth;
}

uint8_t TUnjustifiedPointsStorage::getFullKillsToNextSkullMonth() const
{
    return m_fullKillsToNextSkullMonth;
}

uint8_t TUnjustifiedPointsStorage::getSkullDuration() const
{
    return m_skullDuration;
}

uint8_t TUnjustifiedPointsStorage::getOpenPvpSituationCount() const
{
    return m_openPvpSituationCount;
}

void TUnjustifiedPointsStorage::setUnjustifiedPoints(uint8_t progressDay, uint8_t fullKillsToNextSkullDay,
    uint8_t progressWeek, uint8_t fullKillsToNextSkullWeek, uint8_t progressMonth, uint8_t fullKillsToNextSkullMonth,
    uint8_t skullDuration)
{
    // All seven figures are stored before the signal goes out, so a directly connected slot that
    // calls the getters sees one complete set and never a new day beside an old month.
    m_progressDay = progressDay;
    m_fullKillsToNextSkullDay = fullKillsToNextSkullDay;
    m_progressWeek = progressWeek;
    m_fullKillsToNextSkullWeek = fullKillsToNextSkullWeek;
    m_progressMonth = progressMonth;
    m_fullKillsToNextSkullMonth = fullKillsToNextSkullMonth;
    m_skullDuration = skullDuration;
    emit unjustifiedPointsDataChanged();
}

// Shares its signal with setUnjustifiedPoints, so a listener cannot tell which of the two was
// called.
void TUnjustifiedPointsStorage::setOpenPvpSituationCount(uint8_t count)
{
    m_openPvpSituationCount = count;
    emit unjustifiedPointsDataChanged();
}

} // namespace quarn::creatures
