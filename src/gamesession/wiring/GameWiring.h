#pragma once
// Wiring of the game handler (login settings, death, inspections, the session's end): its messages in every
// session, what it announces to the session, and on a game server entering the world and inspecting objects.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TGameProtocolMessageHandler;
class TGameSessionBase;
} // namespace quarn::game

namespace quarn::game::wiring {

void wireGameToSession(TGameProtocolMessageHandler* game, TGameSessionBase* session);
void wireGame(protocol::TProtocolMessageQueue* queue, TGameProtocolMessageHandler* game);
// Entering the world and inspecting objects are requests of a player on a server only.
void wireLiveGame(protocol::TProtocolMessageQueue* queue, TGameProtocolMessageHandler* game);

} // namespace quarn::game::wiring
