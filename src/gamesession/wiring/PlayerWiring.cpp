/*
 * Connects the player handler to the session, the queue and the movement input. A walk takes two
 * hops: the input handlers call on the player handler, whose own requests then go to the queue, so
 * wirePlayerMovement needs the routes of wirePlayer to get a step out. Other player actions skip
 * the player handler and go from the game-action handler directly to the queue. Incoming player
 * state ends at the player handler in either case.
 */
#include "gamesession/wiring/PlayerWiring.h"

#include "game/IGameSession.h"
#include "gamesession/TPlayerGameActionHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "input/gameplay/TPlayerMovementGameActionHandler.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

// The session's worldEntered depends on two connections: this one, and the entered-world message
// that wireLivePlayer brings to the player handler. With this call alone, that message does not
// reach the handler.
void wirePlayerToSession(TPlayerProtocolMessageHandler* player, IGameSession* session)
{
    connectRoutes(player, session, route(&TPlayerProtocolMessageHandler::worldEntered, &IGameSession::worldEntered));
}

void wirePlayer(protocol::TProtocolMessageQueue* queue, TPlayerProtocolMessageHandler* player)
{
    using Q = protocol::TProtocolMessageQueue;
    using P = TPlayerProtocolMessageHandler;
    // Several of these messages have other listeners as well: the basic player data also goes to
    // the premium handler, resource balances to the prey handler, and login success to the game,
    // login, news and network quality handlers. Removing a route here leaves theirs in place.
    connectRoutes(queue, player, route(&Q::receivedPlayerDataBasicMessage, &P::handlePlayerDataBasicMessage),
        route(&Q::receivedPlayerDataCurrentMessage, &P::handlePlayerDataCurrentMessage),
        route(&Q::receivedPlayerSkillsMessage, &P::handlePlayerSkillsMessage),
        route(&Q::receivedPlayerStateMessage, &P::handlePlayerStateMessage),
        route(&Q::receivedCreatureSpeedMessage, &P::handleCreatureSpeedMessage),
        route(&Q::receivedSnapBackMessage, &P::handleSnapBackMessage),
        route(&Q::receivedStopMessage, &P::handleStopMessage),
        route(&Q::receivedSetTacticsMessage, &P::handleSetTacticsMessage),
        route(&Q::receivedOutfitMessage, &P::handleOutfitMessage),
        route(&Q::receivedConfigureBossPodiumMessage, &P::handleConfigureBossPodiumMessage),
        route(&Q::receivedSpellDelayMessage, &P::handleSpellDelayMessage),
        route(&Q::receivedSpellGroupDelayMessage, &P::handleSpellGroupDelayMessage),
        route(&Q::receivedMultiUseDelayMessage, &P::handleMultiUseDelayMessage),
        route(&Q::receivedBlessingsMessage, &P::handleBlessingsMessage),
        route(&Q::receivedSwitchPresetMessage, &P::handleSwitchPresetMessage),
        route(&Q::receivedLoginSuccessMessage, &P::handleLoginSuccessMessage),
        route(&Q::receivedResourceBalanceMessage, &P::handleResourceBalanceMessage),
        route(&Q::receivedHirelingNameChangeMessage, &P::handleHirelingNameChangeMessage),
        route(&Q::receivedPlayerDataTournamentMessage, &P::handlePlayerDataTournamentMessage),
        route(&Q::receivedTournamentInformationMessage, &P::handleTournamentInformationMessage),
        route(&Q::receivedPassiveAbilityDataMessage, &P::handlePassiveAbilityDataMessage));

    // These fifteen routes are the second hop of a walk: for a step north, wirePlayerMovement
    // leads sendGoNorth to goNorth, and from here the handler's sendGoNorth leads to the queue's.
    // Keep the pairs matched by direction, since a crossed one would send a step the wrong way.
    connectRoutes(player, queue, route(&P::sendGoNorth, &Q::sendGoNorth), route(&P::sendGoEast, &Q::sendGoEast),
        route(&P::sendGoSouth, &Q::sendGoSouth), route(&P::sendGoWest, &Q::sendGoWest),
        route(&P::sendStop, &Q::sendStop), route(&P::sendCancel, &Q::sendCancel),
        route(&P::sendGoNorthEast, &Q::sendGoNorthEast), route(&P::sendGoSouthEast, &Q::sendGoSouthEast),
        route(&P::sendGoSouthWest, &Q::sendGoSouthWest), route(&P::sendGoNorthWest, &Q::sendGoNorthWest),
        route(&P::sendGoPath, &Q::sendGoPath), route(&P::sendRotateNorth, &Q::sendRotateNorth),
        route(&P::sendRotateEast, &Q::sendRotateEast), route(&P::sendRotateSouth, &Q::sendRotateSouth),
        route(&P::sendRotateWest, &Q::sendRotateWest));
}

void wireLivePlayer(protocol::TProtocolMessageQueue* queue, TPlayerProtocolMessageHandler* player,
    TPlayerGameActionHandler* playerActions)
{
    using Q = protocol::TProtocolMessageQueue;
    using A = TPlayerGameActionHandler;
    // Outfit and tactics requests leave from playerActions, but the incoming outfit and tactics
    // messages arrive at player through wirePlayer, so the full exchange needs both functions.
    connectRoutes(playerActions, queue, route(&A::sendMount, &Q::sendMount),
        route(&A::sendGetOutfit, &Q::sendGetOutfit), route(&A::sendSetOutfit, &Q::sendSetOutfit),
        route(&A::sendSetBossConfiguration, &Q::sendSetBossConfiguration),
        route(&A::sendInspectPlayer, &Q::sendInspectPlayer), route(&A::sendSetHirelingName, &Q::sendSetHirelingName),
        route(&A::sendSetTactics, &Q::sendSetTactics));

    connectRoutes(queue, player,
        route(&Q::receivedWorldEnteredMessage, &TPlayerProtocolMessageHandler::handleWorldEnteredMessage));
}

void wirePlayerMovement(TPlayerProtocolMessageHandler* player, input::TPlayerMovementIntentHandler* movement,
    input::TPlayerMovementGameActionHandler* movementActions)
{
    using M = input::TPlayerMovementIntentHandler;
    using P = TPlayerProtocolMessageHandler;
    // The targets are goNorth and its like, not the sendGoNorth group, so a step passes through
    // the player handler before a request leaves.
    connectRoutes(movement, player, route(&M::sendGoNorth, &P::goNorth), route(&M::sendGoEast, &P::goEast),
        route(&M::sendGoSouth, &P::goSouth), route(&M::sendGoWest, &P::goWest),
        route(&M::sendGoNorthEast, &P::goNorthEast), route(&M::sendGoSouthEast, &P::goSouthEast),
        route(&M::sendGoSouthWest, &P::goSouthWest), route(&M::sendGoNorthWest, &P::goNorthWest),
        route(&M::sendStop, &P::stop), route(&M::sendGoPath, &P::goPath), route(&M::sendRotateNorth, &P::rotateNorth),
        route(&M::sendRotateEast, &P::rotateEast), route(&M::sendRotateSouth, &P::rotateSouth),
        route(&M::sendRotateWest, &P::rotateWest));

    // Cancel comes from the game-action handler, not the intent handler; with the fourteen routes
    // above it matches the fifteen requests of wirePlayer.
    connectRoutes(movementActions, player,
        route(&input::TPlayerMovementGameActionHandler::sendCancel, &TPlayerProtocolMessageHandler::cancel));
}

} // namespace quarn::game::wiring
