#pragma once
// The server message translator's readers of the in-game store and of the balances of coins and
// other resources.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> storeMessageReaders();

} // namespace quarn::protocol
