/*
 * Decides for each tick whether a frame may start, and keeps the frame starts on a grid of whole
 * periods counted from an anchor. pace() only reads the grid unless the limit changed;
 * startFrame() moves it on.
 */
#include "client/TFramePacer.h"

#include "shared/IClockService.h"

#include <algorithm>

namespace quarn::client {

namespace {
// Waits this long or longer never block the GUI thread; shorter ones are slept.
constexpr int64_t shortestTimerWaitMicroseconds = 2000;
constexpr int64_t shortestPeriodMicroseconds = 1000;
constexpr int64_t longestPeriodMicroseconds = 10000000;
}

TFramePacer::TFramePacer(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

TFramePacer::TDecision TFramePacer::pace(uint8_t frameRateLimit)
{
    const int64_t now = m_clock->microseconds();
    if (frameRateLimit != m_lastLimit) {
        m_anchor = now;
        m_lastFrameStart = now;
        m_lastLimit = frameRateLimit;
        m_period = frameRateLimit == 0 ? 0
                                       : std::clamp<int64_t>(1000000 / frameRateLimit, shortestPeriodMicroseconds,
                                             longestPeriodMicroseconds);
    }
    const int64_t elapsed = now - m_lastFrameStart;
    if (m_period == 0 || elapsed >= m_period)
        return { EAction::Go, 0 };
    const int64_t remaining = m_period - elapsed;
    // The timer ends at least a millisecond early and the next tick sleeps the rest: at 60 frames
    // the period is 16666, so 10000 elapsed leave 6666 and 6666 / 1000 - 1 = 5 ms.
    if (remaining >= shortestTimerWaitMicroseconds)
        return { EAction::Timer, remaining / 1000 - 1 };
    return { EAction::Sleep, remaining };
}

void TFramePacer::startFrame()
{
    if (m_period == 0)
        return;
    const int64_t sinceAnchor = m_clock->microseconds() - m_anchor;
    m_lastFrameStart = m_anchor + (sinceAnchor - sinceAnchor % m_period);
}

} // namespace quarn::client
