#pragma once
// A clock for replays: it follows an underlying clock at an adjustable speed
// (0 pauses it) and can start from the recorded wall-clock time.

#include "shared/IClockService.h"

#include <memory>

namespace shared {

class TTimeLapseClockService : public IClockService {
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> clock);

    int64_t nanoseconds() override;
    QDateTime currentDateTime() override;

    int64_t baseNanoseconds() const { return m_base; }
    // Stops the clock; `resume` continues at the speed it had.
    void pause();
    void resume();
    void setSpeed(double speed);
    double speed() const { return m_speed; }
    void setStartDateTime(const QDateTime& startDateTime);
    void setElapsedNanoseconds(int64_t elapsed);

private:
    // Accounts the underlying time since the last reading at the current speed.
    void advance();

    const std::shared_ptr<IClockService> m_clock;
    int64_t m_base;
    int64_t m_lastReading;
    int64_t m_elapsed = 0;
    double m_speed = 1.0;
    double m_savedSpeed = 0.0;
};

} // namespace shared
