/*
 * Keeps a stopwatch on top of the clock's milliseconds(). While it runs, the progress is derived
 * from a stored origin; while it stands, m_pausedProgress holds the value itself, and the marker
 * ProgressRunning in that field tells the two cases apart.
 */
#include "sessiondump/TSessiondumpProgressClockService.h"

namespace quarn::sessiondump {

TSessiondumpProgressClockService::TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> clock)
    : TTimeLapseClockService(std::move(clock))
{
}

void TSessiondumpProgressClockService::startProgress()
{
    m_progressOrigin = milliseconds();
    m_pausedProgress = ProgressRunning;
}

int64_t TSessiondumpProgressClockService::progress()
{
    return isProgressRunning() ? milliseconds() - m_progressOrigin : m_pausedProgress;
}

void TSessiondumpProgressClockService::pauseProgress()
{
    if (isProgressRunning())
        m_pausedProgress = milliseconds() - m_progressOrigin;
}

void TSessiondumpProgressClockService::resumeProgress()
{
    if (isProgressRunning())
        return;
    const int64_t stoodAt = m_pausedProgress;
    // The marker goes in first so that setProgress() moves the origin: resuming from 3000 at clock
    // time 10000 sets it to 7000.
    m_pausedProgress = ProgressRunning;
    setProgress(stoodAt);
}

bool TSessiondumpProgressClockService::isProgressRunning() const
{
    return m_pausedProgress == ProgressRunning;
}

void TSessiondumpProgressClockService::setProgress(int64_t progress)
{
    if (isProgressRunning())
        m_progressOrigin = milliseconds() - progress;
    else
        m_pausedProgress = progress;
}

} // namespace quarn::sessiondump
