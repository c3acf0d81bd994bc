/*
 * Each number carries its own timing, fixed when it is made, while the two durations are shared by
 * all numbers. Merging changes the value and its text but leaves the start and end alone, so the
 * sum disappears when the first number would have. The caller tries the merge on a number already
 * shown and passes the new one as the argument.
 */
#include "effects/TNumericalEffect.h"

#include <algorithm>
#include <limits>

namespace quarn::effects {

namespace {
int64_t displayDurationMilliseconds = 1000;
int64_t mergeDurationMilliseconds = 100;
} // namespace

TNumericalEffect::TNumericalEffect(
    const worldmap::TWorldMapCoordinate& position, int32_t value, const QColor& colour, int64_t now)
    : m_position(position)
    , m_value(value)
    , m_text(QString::number(value))
    , m_colour(colour)
    , m_timing(now, now + displayDurationMilliseconds)
{
}

void TNumericalEffect::setDurations(int64_t displayDuration, int64_t mergeDuration)
{
    // The new display time applies to numbers made from now on; the merge window is read at each
    // test and so also affects numbers already showing.
    displayDurationMilliseconds = displayDuration;
    mergeDurationMilliseconds = mergeDuration;
}

worldmap::TWorldMapCoordinate TNumericalEffect::getPosition() const
{
    return m_position;
}

QColor TNumericalEffect::getColor() const
{
    return m_colour;
}

int32_t TNumericalEffect::getValue() const
{
    return m_value;
}

QString TNumericalEffect::getText() const
{
    return m_text;
}

int64_t TNumericalEffect::getStartTime() const
{
    return m_timing.getStart();
}

bool TNumericalEffect::advance(int64_t now)
{
    return m_timing.advance(now);
}

bool TNumericalEffect::isFinished() const
{
    return m_timing.isFinished();
}

double TNumericalEffect::getProgress() const
{
    return m_timing.getProgress();
}

bool TNumericalEffect::mergeIfPossible(const TNumericalEffect& other)
{
    if (!canMergeWith(other))
        return false;
    // The server's values are any 32-bit numbers: their sum stops at the ends of the range instead of wrapping over
    // to the other sign.
    m_value = static_cast<int32_t>(std::clamp<int64_t>(
        int64_t { m_value } + other.m_value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // The text is stored, so it must be rebuilt whenever the value changes.
    m_text = QString::number(m_value);
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect& other) const
{
    // The window counts from this number's own start, which merges do not move. With a start of
    // 5000 and a window of 100, a number started at 5099 joins and one at 5100 does not.
    return m_colour == other.m_colour && m_position == other.m_position
        && other.getStartTime() < getStartTime() + mergeDurationMilliseconds;
}

} // namespace quarn::effects
