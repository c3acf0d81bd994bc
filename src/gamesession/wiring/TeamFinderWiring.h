#pragma once
// Wiring of the team finder: the server's team data reach the handler and its requests reach the queue in every
// session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::teamfinder {
class TTeamFinderProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireTeamFinder(protocol::TProtocolMessageQueue* queue, teamfinder::TTeamFinderProtocolMessageHandler* teamFinder);

} // namespace quarn::game::wiring
