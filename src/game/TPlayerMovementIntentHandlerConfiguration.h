#pragma once
// The two limits of the player's walking that decide how early, while the current step still
// runs, the next step may be sent to the server.

#include <cstdint>

namespace quarn::game {

struct TPlayerMovementIntentHandlerConfiguration {
    uint64_t maxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double minPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

} // namespace quarn::game
