#pragma once
// The server message translator's readers of the map, creature and effect messages, which
// build the world around the player.

#include "protocol/TServerMessageReader.h"

#include <cstdint>
#include <vector>

namespace quarn::protocol {

// The creature type byte of a summon, which is followed by its master's id.
constexpr uint8_t SummonCreatureType = 3;

std::vector<TServerMessageReader> worldMessageReaders();

} // namespace quarn::protocol
