/*
 * Derives frame rates from the gaps between successive startNewFrame calls, measured in
 * nanoseconds of the given clock. Only the extremes, the count and the first and last times are
 * kept, so the work per frame stays constant and the rates are computed on request.
 */
#include "reporting/TFPSCounter.h"

namespace systemsurvey {

TFPSCounter::TFPSCounter(std::shared_ptr<shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

void TFPSCounter::startNewFrame()
{
    const int64_t now = m_clock->nanoseconds();
    // The first frame after a reset has no predecessor, so it only sets the starting times; gaps
    // are measured from the second frame on.
    if (m_frameCount == 0) {
        m_firstFrameTime = now;
        m_lastFrameTime = now;
        m_frameCount = 1;
        return;
    }
    const int64_t gap = now - m_lastFrameTime;
    if (gap > m_longestFrame)
        m_longestFrame = gap;
    if (gap < m_shortestFrame)
        m_shortestFrame = gap;
    ++m_frameCount;
    m_lastFrameTime = now;
}

void TFPSCounter::reset()
{
    m_frameCount = 0;
    m_firstFrameTime = 0;
    m_lastFrameTime = 0;
    m_longestFrame = 0;
    m_shortestFrame = std::numeric_limits<int64_t>::max();
}

double TFPSCounter::maximumFPS() const
{
    return fpsFromDuration(m_shortestFrame);
}

double TFPSCounter::minimumFPS() const
{
    return fpsFromDuration(m_longestFrame);
}

double TFPSCounter::averageFPS() const
{
    if (m_frameCount < 2)
        return 0.0;
    // n frames enclose n - 1 gaps: 61 frames over 1000000000 ns give 16666666 ns per gap after the
    // integer division, about 60 FPS.
    return fpsFromDuration(elapsedNanoseconds() / static_cast<int64_t>(m_frameCount - 1));
}

uint32_t TFPSCounter::frameCount() const
{
    return m_frameCount;
}

int64_t TFPSCounter::elapsedNanoseconds() const
{
    return m_lastFrameTime - m_firstFrameTime;
}

double TFPSCounter::fpsFromDuration(int64_t nanoseconds) const
{
    if (nanoseconds == 0)
        return 0.0;
    return 1000000000.0 / static_cast<double>(nanoseconds);
}

} // namespace systemsurvey
