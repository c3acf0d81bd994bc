/*
 * Places a point along a straight line from the progress of its base tween; each advance stores
 * the position that getCurrentPosition then returns.
 */
#include "appearances/TWorldMapLinearMovementTween.h"

namespace quarn::animation {

TWorldMapLinearMovementTween::TWorldMapLinearMovementTween(int64_t start, int64_t end,
    const worldmap::TWorldMapSubfieldCoordinate& from, const worldmap::TWorldMapSubfieldExtent& delta)
    : TDurationTween(start, end)
    , m_from(from)
    , m_delta(delta)
    , m_current(from)
{
}

bool TWorldMapLinearMovementTween::advance(int64_t now)
{
    const bool finished = TDurationTween::advance(now);
    const double progress = getProgress();
    // Worked out from the start each time, so rounding does not add up: a delta of 10 at progress
    // 0.25 gives 3.
    m_current = worldmap::TWorldMapSubfieldCoordinate(static_cast<int32_t>(m_delta.x * progress + 0.5) + m_from.x,
        static_cast<int32_t>(m_delta.y * progress + 0.5) + m_from.y, m_from.z);
    return finished;
}

worldmap::TWorldMapSubfieldCoordinate TWorldMapLinearMovementTween::getCurrentPosition() const
{
    return m_current;
}

} // namespace quarn::animation
