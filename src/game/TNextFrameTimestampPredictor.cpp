/*
 * Adds the set delay to the clock in microseconds and only then cuts to milliseconds: 16,700 plus
 * 400 gives 17, not 16.
 */
#include "game/TNextFrameTimestampPredictor.h"

namespace quarn::game {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> clock)
    : m_clock(std::move(clock))
{
}

int64_t TNextFrameTimestampPredictor::predictNextFrameTimestamp() const
{
    return (m_clock->microseconds() + m_offset) / 1000;
}

} // namespace quarn::game
