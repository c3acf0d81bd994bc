#pragma once
// The server message translator's readers of the cyclopedia: the bestiary, the monster bonus
// effects, the cyclopedia map and the houses.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> cyclopediaMessageReaders();

} // namespace quarn::protocol
