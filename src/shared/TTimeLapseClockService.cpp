/*
 * Scales the running time of an underlying clock: a reading is the base plus the elapsed time that
 * advance() has gathered at the speed in force.
 */
#include "shared/TTimeLapseClockService.h"

namespace shared {

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> clock)
    : m_clock(std::move(clock))
    , m_base(m_clock->nanoseconds())
    , m_lastReading(m_base)
{
}

void TTimeLapseClockService::advance()
{
    const int64_t now = m_clock->nanoseconds();
    if (m_speed != 0.0)
        m_elapsed += static_cast<int64_t>(static_cast<double>(now - m_lastReading) * m_speed);
    // Moves on even at speed 0, so that paused time is not counted after resuming.
    m_lastReading = now;
}

int64_t TTimeLapseClockService::nanoseconds()
{
    advance();
    return m_base + m_elapsed;
}

QDateTime TTimeLapseClockService::currentDateTime()
{
    return QDateTime::fromMSecsSinceEpoch(milliseconds());
}

void TTimeLapseClockService::pause()
{
    // A second pause must not overwrite the saved speed with 0.
    if (m_speed > 0.0) {
        m_savedSpeed = m_speed;
        setSpeed(0.0);
    }
}

void TTimeLapseClockService::resume()
{
    setSpeed(m_savedSpeed);
}

void TTimeLapseClockService::setSpeed(double speed)
{
    if (speed == m_speed)
        return;
    // Time up to now is booked at the old speed first: 2 s at 0.5 add 1 s.
    advance();
    m_speed = speed;
}

void TTimeLapseClockService::setStartDateTime(const QDateTime& startDateTime)
{
    m_base = startDateTime.toMSecsSinceEpoch() * 1000000;
}

void TTimeLapseClockService::setElapsedNanoseconds(int64_t elapsed)
{
    m_elapsed = elapsed;
}

} // namespace shared
