#pragma once
// The time units that frame time stamps, clock readings, cooldowns and server wait times travel
// in: signed 64-bit counts, whatever the platform's own chrono types are.

#include <chrono>
#include <cstdint>

namespace shared {

using TMilliseconds = std::chrono::duration<int64_t, std::milli>;
using TSeconds = std::chrono::duration<int64_t>;

} // namespace shared
