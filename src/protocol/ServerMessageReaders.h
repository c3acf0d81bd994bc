#pragma once
// Every reader of the server message translator's dispatch table, from all message groups.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> serverMessageReaders();

} // namespace quarn::protocol
