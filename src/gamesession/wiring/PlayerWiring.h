#pragma once
// Wiring of the player and its movement: the player's messages and the steps every session queues, and on a game
// server the player's own requests, the entered world and the walks the movement intent handler plans.

namespace quarn::input {
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
} // namespace quarn::input
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class IGameSession;
class TPlayerGameActionHandler;
class TPlayerProtocolMessageHandler;
} // namespace quarn::game

namespace quarn::game::wiring {

void wirePlayerToSession(TPlayerProtocolMessageHandler* player, IGameSession* session);
// Movement and cancel requests are the only ones a replay also queues; entering the world and tactics leave through
// the game and player game-action handlers instead.
void wirePlayer(protocol::TProtocolMessageQueue* queue, TPlayerProtocolMessageHandler* player);
void wireLivePlayer(protocol::TProtocolMessageQueue* queue, TPlayerProtocolMessageHandler* player,
    TPlayerGameActionHandler* playerActions);
// The planned steps and a cancel reach the queue through the player handler's own requests.
void wirePlayerMovement(TPlayerProtocolMessageHandler* player, input::TPlayerMovementIntentHandler* movement,
    input::TPlayerMovementGameActionHandler* movementActions);

} // namespace quarn::game::wiring
