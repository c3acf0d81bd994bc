#pragma once
// The server message translator's readers of the map, creature and effect messages, which
// build the world around the player.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> worldMessageReaders();

} // namespace quarn::protocol
