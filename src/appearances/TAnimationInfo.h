#pragma once
// When an appearance instance's animation started, on the clock service's monotonic
// milliseconds; given to every instance at construction.

#include <cstdint>

namespace quarn::appearances {

struct TAnimationInfo {
    int64_t startTime = 0;
};

} // namespace quarn::appearances
