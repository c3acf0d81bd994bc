#pragma once
// The clock of a replay: its date-time runs from the recording's time stamp at the replay
// speed, and it keeps a pausable stopwatch, the progress, that is the position on the dump's
// time line in milliseconds.

#include "shared/TTimeLapseClockService.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace quarn::sessiondump {

class TSessiondumpProgressClockService : public ::shared::TTimeLapseClockService {
public:
    explicit TSessiondumpProgressClockService(std::shared_ptr<::shared::IClockService> clock);

    virtual void startProgress();
    virtual int64_t progress();
    virtual void pauseProgress();
    virtual void resumeProgress();
    virtual bool isProgressRunning() const;
    virtual void setProgress(int64_t progress);

private:
    static constexpr int64_t ProgressRunning = std::numeric_limits<int64_t>::max();

    // Clock time at which the progress was 0, while it runs.
    int64_t m_progressOrigin = 0;
    // The progress while it stands; ProgressRunning while it runs. A new clock stands at 0.
    int64_t m_pausedProgress = 0;
};

} // namespace quarn::sessiondump
