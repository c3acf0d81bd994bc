#pragma once
// The server message translator's readers of trading with NPCs and players, of the character
// auction configuration and of the market.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> tradeMessageReaders();

} // namespace quarn::protocol
