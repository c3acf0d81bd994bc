/*
 * Keeps a shown light and a target light and moves the first toward the second as frame times
 * arrive. Time of day is stored as an origin on the same frame clock, so both depend on
 * advanceToFrameTime being called regularly. A separate timer tells listeners at intervals that
 * the running time of day has moved on.
 */
#include "worldmap/TAmbientLightStorage.h"

#include <algorithm>

namespace quarn::worldmap {

namespace {
constexpr int64_t millisecondsPerDay = 3600000;
constexpr int heartbeatMilliseconds = 10000;

int stepToward(int value, int target)
{
    return value < target ? value + 1 : value > target ? value - 1 : value;
}
} // namespace

TAmbientLightStorage::TAmbientLightStorage(int64_t transitionDuration)
    : m_transitionDuration(transitionDuration)
{
    connect(&m_heartbeat, &QTimer::timeout, this, &TAmbientLightStorage::interpolatedQuarnTimeOfDayChanged);
    m_heartbeat.start(heartbeatMilliseconds);
}

void TAmbientLightStorage::advanceToFrameTime(int64_t timestamp)
{
    // Time running backwards adds nothing, and a long gap, such as the first large timestamp after
    // 0, adds at most one full transition. The inner max keeps the clamp's upper bound from
    // falling below its lower one.
    m_accumulatedTime += std::clamp<int64_t>(timestamp - m_lastTimestamp, 0, std::max<int64_t>(m_transitionDuration, 0));
    if (m_target && m_transitionDuration > 0) {
        const double step = double(m_transitionDuration) / 255.0;
        // With a transition of 2550 ms a step lasts 10 ms, so 37 accumulated ms give 3 steps and
        // leave 7 ms for the next frame.
        const auto count = static_cast<int32_t>(double(m_accumulatedTime) / step);
        // Beyond 255 steps nothing changes any more.
        for (int32_t i = 0; i < std::min(count, 255); ++i) {
            m_current.level = static_cast<uint8_t>(stepToward(m_current.level, m_target->level));
            m_current.color = QColor(stepToward(m_current.color.red(), m_target->color.red()),
                stepToward(m_current.color.green(), m_target->color.green()),
                stepToward(m_current.color.blue(), m_target->color.blue()));
        }
        m_accumulatedTime -= static_cast<int64_t>(count * step);
    }
    m_lastTimestamp = timestamp;
}

void TAmbientLightStorage::setAmbientLight(const TAmbientLight& ambientLight)
{
    // Without this the first light would fade in from the default level 0.
    if (!m_target || m_transitionDuration == 0)
        m_current = ambientLight;
    m_target = ambientLight;
}

QColor TAmbientLightStorage::getEffectiveAmbientColor() const
{
    const int level = m_current.level;
    // Integer division rounds down: level 128 and a red of 200 give 25600 / 255 = 100.
    return QColor::fromRgb(level * m_current.color.red() / 255, level * m_current.color.green() / 255,
        level * m_current.color.blue() / 255, 255);
}

void TAmbientLightStorage::setNormalizedTimeOfDay(float fraction)
{
    // A fraction of 0.25 puts midnight 900000 ms before the last frame time, so reading at once
    // gives 0.25 again. The origin is set before the signal so that listeners read the new time.
    m_timeOfDayOrigin = m_lastTimestamp - static_cast<int64_t>(static_cast<uint64_t>(fraction * float(millisecondsPerDay)));
    emit normalizedQuarnTimeOfDayWasChanged();
}

float TAmbientLightStorage::getInterpolatedTimeOfDay() const
{
    return float(m_lastTimestamp - m_timeOfDayOrigin) / float(millisecondsPerDay);
}

} // namespace quarn::worldmap
