#pragma once
// The real clock: a monotonic timer plus an origin offset, so the game's clock
// can count from the Unix epoch without following later changes of the system clock.

#include "shared/IClockService.h"

#include <QElapsedTimer>

namespace shared {

class TClockService : public IClockService {
public:
    // `offsetMilliseconds` is the reading at construction (0: count from now).
    explicit TClockService(int64_t offsetMilliseconds);

    int64_t nanoseconds() override;
    QDateTime currentDateTime() override;

private:
    QElapsedTimer m_timer;
    const int64_t m_offsetNanoseconds;
};

} // namespace shared
