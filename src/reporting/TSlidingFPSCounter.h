#pragma once
// The current frames per second over about the last second, shown by the
// options menu and the frame-rate indicator; its last frame duration feeds the
// frame-drop log. The rate changes at most once per clock second, so the
// number shown stays readable.

#include "shared/IClockService.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace systemsurvey {

class TSlidingFPSCounter {
public:
    TSlidingFPSCounter(int64_t windowMs, std::shared_ptr<::shared::IClockService> clock);

    // Called once per prepared frame, before anything reads the counter in that frame.
    void countFrame();
    // 0 until two frames were counted.
    int64_t lastFrameDurationMs() const;
    double framesPerSecond() const;

private:
    std::shared_ptr<::shared::IClockService> m_clock;
    int64_t m_windowMs;
    double m_framesPerSecond = 0.0;
    std::deque<int64_t> m_frameTimes; // milliseconds, oldest first
};

} // namespace systemsurvey
