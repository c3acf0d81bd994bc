/*
 * Feeds the premium handler from two queue messages and takes nothing back from it; the basic
 * player data is the same message that wirePlayer routes to the player handler.
 */
#include "gamesession/wiring/PremiumWiring.h"

#include "game/TPremiumProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wirePremium(protocol::TProtocolMessageQueue* queue, TPremiumProtocolMessageHandler* premium)
{
    using Q = protocol::TProtocolMessageQueue;
    using P = TPremiumProtocolMessageHandler;
    connectRoutes(queue, premium, route(&Q::receivedPlayerDataBasicMessage, &P::handlePlayerDataBasicMessage),
        route(&Q::receivedPremiumTriggerMessage, &P::handlePremiumTriggerMessage));
}

} // namespace quarn::game::wiring
