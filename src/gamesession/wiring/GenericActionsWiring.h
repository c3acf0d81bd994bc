#pragma once
// Wiring of the generic and use-with actions of a session on a game server: what they ask of the server leaves
// through the queue, and the request to pick another character reaches the session.

namespace quarn::input {
class TGenericGameActionHandler;
class TUseWithGameActionHandler;
} // namespace quarn::input
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class IGameSession;
}

namespace quarn::game::wiring {

void wireGenericActions(protocol::TProtocolMessageQueue* queue, input::TGenericGameActionHandler* generic,
    input::TUseWithGameActionHandler* useWith, IGameSession* session);

} // namespace quarn::game::wiring
