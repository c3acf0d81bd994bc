#pragma once
// Measures a repeated interval (a frame from its tick to its swap) and keeps
// the last N durations for the frame statistics.

#include "shared/IClockService.h"

#include <boost/circular_buffer.hpp>

#include <memory>
#include <vector>

namespace shared {

class TRingBufferStopWatch {
public:
    TRingBufferStopWatch(int capacity, std::shared_ptr<IClockService> clock);

    void start();
    // Records the time since `start`; does nothing when not started.
    void stop();
    // The recorded durations in nanoseconds, oldest first.
    std::vector<int64_t> durations() const;
    // Their mean in whole nanoseconds (0 while none is recorded), read where they lie: each frame asks for it.
    int64_t meanDuration() const;

private:
    boost::circular_buffer<int64_t> m_durations;
    const std::shared_ptr<IClockService> m_clock;
    bool m_running = false;
    int64_t m_startReading = 0;
};

} // namespace shared
