#pragma once
// The server message translator's readers of the social features: the VIP list, the friends
// system, the team finder, the highscores and the tournaments.

#include "protocol/TServerMessageReader.h"

#include <vector>

namespace quarn::protocol {

std::vector<TServerMessageReader> socialMessageReaders();

} // namespace quarn::protocol
