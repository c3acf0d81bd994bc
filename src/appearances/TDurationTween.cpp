/*
 * Maps a clock time linearly onto a progress from 0 to 1; advance stores the progress and the
 * finished flag, and the getters report what was last stored.
 */
#include "appearances/TDurationTween.h"

#include <algorithm>

namespace quarn::animation {

TDurationTween::TDurationTween(int64_t start, int64_t end)
    : m_start(start)
    , m_end(end)
    , m_inverseDuration(end > start ? 1.0 / static_cast<double>(end - start) : 0.0)
    , m_finished(start >= end)
{
}

bool TDurationTween::advance(int64_t now)
{
    const bool wasFinished = m_finished;
    // Recomputed on each call, so an earlier time reopens a finished tween. From 1000 to 1200,
    // time 1050 gives progress 0.25.
    m_finished = now >= m_end;
    if (m_end > m_start)
        m_progress = std::clamp(static_cast<double>(now - m_start) * m_inverseDuration, 0.0, 1.0);
    else
        // A tween of no length jumps from its start to its end.
        m_progress = m_finished ? 1.0 : 0.0;
    return !wasFinished && m_finished;
}

bool TDurationTween::isFinished() const
{
    return m_finished;
}

double TDurationTween::getProgress() const
{
    return m_progress;
}

int64_t TDurationTween::getStart() const
{
    return m_start;
}

int64_t TDurationTween::getEnd() const
{
    return m_end;
}

} // namespace quarn::animation
