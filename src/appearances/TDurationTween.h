#pragma once
// Progress from 0 to 1 between two clock times: the timing of a creature's step, a missile's
// flight and a rising number.

#include <cstdint>

namespace quarn::animation {

class TDurationTween {
public:
    // A tween that has already finished, at time 0.
    TDurationTween() = default;
    TDurationTween(int64_t start, int64_t end);
    TDurationTween(const TDurationTween&) = default;
    TDurationTween& operator=(const TDurationTween&) = default;
    virtual ~TDurationTween() = default;

    // True exactly on the call that finishes it.
    virtual bool advance(int64_t now);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    virtual int64_t getStart() const;
    virtual int64_t getEnd() const;

private:
    int64_t m_start = 0;
    int64_t m_end = 0;
    double m_inverseDuration = 0.0;
    double m_progress = 0.0;
    bool m_finished = true;
};

} // namespace quarn::animation
