/*
 * Keeps the times of recent frames in a queue and derives the rate from the gaps between its
 * oldest and newest entry. countFrame does the updating; the getters only read, so the rate keeps
 * its last value between recomputations.
 */
#include "reporting/TSlidingFPSCounter.h"

namespace systemsurvey {

TSlidingFPSCounter::TSlidingFPSCounter(int64_t windowMs, std::shared_ptr<shared::IClockService> clock)
    : m_clock(std::move(clock))
    , m_windowMs(windowMs)
{
}

void TSlidingFPSCounter::countFrame()
{
    const int64_t now = m_clock->milliseconds();
    bool recompute = false;
    if (!m_frameTimes.empty()) {
        const int64_t last = m_frameTimes.back();
        // Recompute when a new whole second of the clock began since the previous frame.
        recompute = last + 1000 < now || now % 1000 < last % 1000;
    }
    m_frameTimes.push_back(now);
    // Drops frames that fell out of the window but keeps at least two, so that after a long pause
    // one gap is still there to measure.
    while (m_frameTimes.size() >= 3 && m_frameTimes.front() + m_windowMs < m_frameTimes.back())
        m_frameTimes.pop_front();
    if (!recompute)
        return;
    if (m_frameTimes.size() <= 1) {
        m_framesPerSecond = 0.0;
        return;
    }
    // Counts gaps, not frames: 61 times spanning 1000 ms give 60 * 1000 / 1000 = 60.
    m_framesPerSecond = static_cast<double>(m_frameTimes.size() - 1) * 1000.0
        / static_cast<double>(m_frameTimes.back() - m_frameTimes.front());
}

int64_t TSlidingFPSCounter::lastFrameDurationMs() const
{
    if (m_frameTimes.size() <= 1)
        return 0;
    return m_frameTimes.back() - m_frameTimes[m_frameTimes.size() - 2];
}

double TSlidingFPSCounter::framesPerSecond() const
{
    return m_framesPerSecond;
}

} // namespace systemsurvey
