/*
 * Keeps a growing list of samples, each a snapshot of the three rates of a shared counter.
 * Clearing the history empties only this list and leaves the counter's running period untouched.
 */
#include "reporting/TFPSHistory.h"

namespace systemsurvey {

TFPSHistory::TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<shared::IClockService> clock)
    : m_counter(std::move(counter))
    , m_clock(std::move(clock))
{
}

void TFPSHistory::addSample(const QDateTime& timeStamp)
{
    m_samples.push_back({ m_counter->maximumFPS(), m_counter->minimumFPS(), m_counter->averageFPS(), timeStamp });
}

void TFPSHistory::clear()
{
    m_samples.clear();
}

int TFPSHistory::size() const
{
    return static_cast<int>(m_samples.size());
}

const std::vector<TFPSSample>& TFPSHistory::samples() const
{
    return m_samples;
}

std::shared_ptr<TFPSCounter> TFPSHistory::counter() const
{
    return m_counter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    // The sample must be taken before the reset, which wipes the figures it is made of.
    addSample(m_clock->currentDateTime());
    m_counter->reset();
}

} // namespace systemsurvey
