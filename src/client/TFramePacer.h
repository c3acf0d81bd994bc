#pragma once
// Keeps the client's frames on a grid of whole periods of the player's frame-rate limit: the frame tick asks it
// whether to prepare a frame now, sleep briefly first, or come back later through a timer.

#include <cstdint>
#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::client {

class TFramePacer {
public:
    enum class EAction {
        Go,    // prepare the frame now
        Sleep, // sleep `amount` microseconds on the GUI thread, then prepare the frame
        Timer, // end this tick and tick again after `amount` milliseconds
    };
    struct TDecision {
        EAction action;
        int64_t amount;
        bool operator==(const TDecision& other) const { return action == other.action && amount == other.amount; }
    };

    explicit TFramePacer(std::shared_ptr<::shared::IClockService> clock);

    // What a tick does under `frameRateLimit` frames per second. A changed limit re-anchors the grid at this
    // moment, so that tick waits one whole new period. A limit of 0 means no limit.
    TDecision pace(uint8_t frameRateLimit);
    // Called when the frame is prepared (after any sleep): the frame start snaps to the last whole period counted
    // from the anchor, so a late frame does not shift the frames after it.
    void startFrame();

    int64_t periodMicroseconds() const { return m_period; }

private:
    std::shared_ptr<::shared::IClockService> m_clock;
    int64_t m_anchor = 0;
    int64_t m_lastFrameStart = 0;
    int64_t m_period = 0;
    uint8_t m_lastLimit = 0;
};

} // namespace quarn::client
