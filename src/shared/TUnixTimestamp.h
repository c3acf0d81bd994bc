#pragma once
// A point in time as whole seconds since the epoch, as the game server sends start times and deadlines.

#include <cstdint>

namespace shared {

using TUnixTimestamp = uint32_t;

} // namespace shared
