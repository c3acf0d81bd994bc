/*
 * Gives two input handlers one shared way out through the queue, with the session as a second
 * target. Both handlers are sources here and never receivers. The effect of an action therefore
 * does not come back to them through these routes.
 */
#include "gamesession/wiring/GenericActionsWiring.h"

#include "game/IGameSession.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "input/gameplay/TGenericGameActionHandler.h"
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireGenericActions(protocol::TProtocolMessageQueue* queue, input::TGenericGameActionHandler* generic,
    input::TUseWithGameActionHandler* useWith, IGameSession* session)
{
    using Q = protocol::TProtocolMessageQueue;
    using G = input::TGenericGameActionHandler;
    connectRoutes(generic, queue, route(&G::sendToggleWrapState, &Q::sendToggleWrapState),
        route(&G::sendTurnObject, &Q::sendTurnObject),
        route(&G::sendConfigureShowOffSocket, &Q::sendConfigureShowOffSocket),
        route(&G::sendUseObject, &Q::sendUseObject), route(&G::sendLook, &Q::sendLook),
        route(&G::sendBrowseField, &Q::sendBrowseField), route(&G::sendMoveObject, &Q::sendMoveObject),
        route(&G::sendQuitGame, &Q::sendQuitGame), route(&G::sendThankYou, &Q::sendThankYou),
        route(&G::sendRequestResourceBalance, &Q::sendRequestResourceBalance),
        route(&G::sendTeleport, &Q::sendTeleport));
    // Picking another character goes to the session and not to the queue, so this route by itself
    // queues no request; quitting the game is a separate request, routed to the queue above.
    connectRoutes(
        generic, session, route(&G::showCharacterSelectionDialog, &IGameSession::showCharacterSelectionDialog));

    using U = input::TUseWithGameActionHandler;
    connectRoutes(useWith, queue, route(&U::sendUseTwoObjects, &Q::sendUseTwoObjects),
        route(&U::sendUseOnCreature, &Q::sendUseOnCreature));
}

} // namespace quarn::game::wiring
