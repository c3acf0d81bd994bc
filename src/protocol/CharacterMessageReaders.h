#pragma once
// The server message translator's readers of character information, the outfit dialog, the boss
// podium, the outfit memorial, the hireling name change and the unjustified points.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> characterMessageReaders();

} // namespace quarn::protocol
