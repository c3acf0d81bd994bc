#pragma once
// Predicts when the frame being prepared will be shown: the clock plus the recent mean delay
// between a frame tick and that frame's swap, so that everything moves to where it will be seen.

#include "shared/IClockService.h"

#include <cstdint>
#include <memory>

namespace quarn::game {

class TNextFrameTimestampPredictor {
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<::shared::IClockService> clock);
    virtual ~TNextFrameTimestampPredictor() = default;

    // Milliseconds of the clock.
    virtual int64_t predictNextFrameTimestamp() const;
    // The mean presentation delay, in microseconds.
    virtual void setOffset(int64_t microseconds) { m_offset = microseconds; }

private:
    std::shared_ptr<::shared::IClockService> m_clock;
    int64_t m_offset = 0;
};

} // namespace quarn::game
