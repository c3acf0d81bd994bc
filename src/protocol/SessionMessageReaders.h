#pragma once
// The server message translator's readers of the messages that drive the connection and the
// session: login, pings, session end.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> sessionMessageReaders();

} // namespace quarn::protocol
