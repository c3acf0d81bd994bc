#pragma once
// The time source that sessions, the frame tick, replays and controllers read
// instead of the system clock, so a replay can run its clock at another speed
// and tests can set the time by hand.

#include <QDateTime>
#include <cstdint>

namespace shared {

class IClockService {
public:
    virtual ~IClockService() = default;
    virtual int64_t milliseconds() { return nanoseconds() / 1000000; }
    virtual int64_t nanoseconds() = 0;
    virtual int64_t microseconds() { return nanoseconds() / 1000; }
    virtual QDateTime currentDateTime() = 0;
};

} // namespace shared
