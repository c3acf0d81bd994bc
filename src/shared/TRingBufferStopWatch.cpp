/*
 * Turns pairs of clock readings into durations in a fixed-size ring, where a new entry displaces
 * the oldest once it is full.
 */
#include "shared/TRingBufferStopWatch.h"

#include <numeric>

namespace shared {

TRingBufferStopWatch::TRingBufferStopWatch(int capacity, std::shared_ptr<IClockService> clock)
    : m_durations(static_cast<size_t>(capacity))
    , m_clock(std::move(clock))
{
}

void TRingBufferStopWatch::start()
{
    m_startReading = m_clock->nanoseconds();
    m_running = true;
}

void TRingBufferStopWatch::stop()
{
    if (!m_running)
        return;
    m_durations.push_back(m_clock->nanoseconds() - m_startReading);
    // A second `stop` without a new `start` therefore records nothing.
    m_running = false;
}

std::vector<int64_t> TRingBufferStopWatch::durations() const
{
    return { m_durations.begin(), m_durations.end() };
}

int64_t TRingBufferStopWatch::meanDuration() const
{
    if (m_durations.empty())
        return 0;
    // The signed cast keeps the division signed; durations of 10 and 11 give 10.
    return std::accumulate(m_durations.begin(), m_durations.end(), int64_t { 0 })
        / static_cast<int64_t>(m_durations.size());
}

} // namespace shared
