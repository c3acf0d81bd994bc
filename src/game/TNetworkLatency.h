#pragma once
// The round-trip time to the game server that a session reports, and whether it was measured.

#include "shared/Durations.h"

namespace quarn::game {

struct TNetworkLatency {
    ::shared::TMilliseconds latency { 0 };
    // True while the value comes from an answered ping.
    bool valid = false;
};

} // namespace quarn::game
