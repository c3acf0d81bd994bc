#pragma once
// The server message translator's readers of character progression: prey and hunting tasks,
// imbuing, the exaltation forge, the bosstiary, the skill grid and the locate-spell options.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> progressionMessageReaders();

} // namespace quarn::protocol
