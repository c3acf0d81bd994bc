#pragma once
// The share of the usual death penalty a player pays after an unfair fight, in percent.

#include <cstdint>

namespace quarn::game {

// 0 to 99 when an unfair fight lowered the loss, 0 otherwise.
using TFairFightFactor = uint8_t;

} // namespace quarn::game
