#pragma once
// The player's tactics and playtime values keep the protocol's numbers on the client; a number
// outside the known range is refused before anything is sent, and a server's leaves the shown one.

#include <cstdint>

namespace quarn::game {

constexpr int32_t lowestAttackMode = 1;
constexpr int32_t highestAttackMode = 3;
constexpr int32_t lowestPvpMode = 0;
constexpr int32_t highestPvpMode = 3;

// Throws std::runtime_error "unhandled enum value" outside lowest to highest.
int32_t checkedPlayerEnumValue(int32_t value, int32_t lowest, int32_t highest);
// The value within lowest to highest, or the one shown for any other: a server's mode that the client does not know
// changes nothing that the player sees.
int32_t knownPlayerEnumValueOr(int32_t value, int32_t lowest, int32_t highest, int32_t shown);

} // namespace quarn::game
