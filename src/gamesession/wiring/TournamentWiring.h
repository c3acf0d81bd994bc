#pragma once
// Wiring of tournaments: the tournament information, leaderboard pages, balances and chat messages reach the
// tournament handler, and its requests reach the queue in every session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::tournament {
class TTournamentProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireTournament(protocol::TProtocolMessageQueue* queue, tournament::TTournamentProtocolMessageHandler* tournament);

} // namespace quarn::game::wiring
