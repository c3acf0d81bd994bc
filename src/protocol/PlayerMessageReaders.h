#pragma once
// The server message translator's readers of the messages about the player's own state, spells and status.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> playerMessageReaders();

} // namespace quarn::protocol
