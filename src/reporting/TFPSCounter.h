#pragma once
// Collects the shortest, longest and average frame of one sampling period of
// the frame-rate history; the frame tick counts every prepared frame on it.

#include "shared/IClockService.h"

#include <QObject>
#include <cstdint>
#include <limits>
#include <memory>

namespace systemsurvey {

class TFPSCounter : public QObject {
    Q_OBJECT
public:
    explicit TFPSCounter(std::shared_ptr<shared::IClockService> clock);

    virtual void reset();
    // Frames per second of the shortest frame; practically 0 without frames.
    virtual double maximumFPS() const;
    // Frames per second of the longest frame; 0 without two frames.
    virtual double minimumFPS() const;
    // 0 below two frames.
    virtual double averageFPS() const;
    virtual uint32_t frameCount() const;
    // From the first to the latest frame since the reset.
    virtual int64_t elapsedNanoseconds() const;
    // 0 for a duration of 0.
    virtual double fpsFromDuration(int64_t nanoseconds) const;

public slots:
    virtual void startNewFrame();

private:
    std::shared_ptr<shared::IClockService> m_clock;
    uint32_t m_frameCount = 0;
    int64_t m_firstFrameTime = 0;
    int64_t m_lastFrameTime = 0;
    int64_t m_longestFrame = 0;
    int64_t m_shortestFrame = std::numeric_limits<int64_t>::max();
};

} // namespace systemsurvey
