#pragma once
// The server message translator's readers of the quest log and tracker, the daily reward wall and
// the hunting trackers and analysers.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> questMessageReaders();

} // namespace quarn::protocol
