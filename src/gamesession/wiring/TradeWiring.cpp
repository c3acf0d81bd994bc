/*
 * Connects three trade handlers and one action handler with the queue. wireTrade brings in the
 * messages for NPC trade, player trade and the auction; wireLiveTrade adds the way out for the
 * same three and for the action handler, which receives nothing from the queue here.
 */
#include "gamesession/wiring/TradeWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireTrade(protocol::TProtocolMessageQueue* queue, trade::TNPCTradeProtocolMessageHandler* npcTrade,
    trade::TPlayerTradeProtocolMessageHandler* playerTrade, trade::TCharacterTradeProtocolMessageHandler* auction)
{
    using Q = protocol::TProtocolMessageQueue;
    using N = trade::TNPCTradeProtocolMessageHandler;
    using P = trade::TPlayerTradeProtocolMessageHandler;
    // The death message is among the NPC rows alone; the player trade handler has no such row and
    // hears of an end through receivedCloseTradeMessage.
    connectRoutes(queue, npcTrade, route(&Q::receivedNPCOfferMessage, &N::handleNPCOfferMessage),
        route(&Q::receivedPlayerGoodsMessage, &N::handlePlayerGoodsMessage),
        route(&Q::receivedResourceBalanceMessage, &N::handleResourceBalanceMessage),
        route(&Q::receivedCloseNPCTradeMessage, &N::handleCloseNPCTradeMessage),
        route(&Q::receivedDeadMessage, &N::handleDeadMessage));
    connectRoutes(queue, playerTrade, route(&Q::receivedOwnOfferMessage, &P::handleOwnOfferMessage),
        route(&Q::receivedCounterOfferMessage, &P::handleCounterOfferMessage),
        route(&Q::receivedCloseTradeMessage, &P::handleCloseTradeMessage));
    connectRoutes(queue, auction,
        route(&Q::receivedCharacterTradeConfigurationMessage,
            &trade::TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage));
}

// Call it in addition to wireTrade and with the same handler objects; alone it would send requests
// whose answers reach no trade handler.
void wireLiveTrade(protocol::TProtocolMessageQueue* queue, trade::TNPCTradeProtocolMessageHandler* npcTrade,
    trade::TPlayerTradeProtocolMessageHandler* playerTrade, trade::TPlayerTradeGameActionHandler* playerTradeActions,
    trade::TCharacterTradeProtocolMessageHandler* auction)
{
    using Q = protocol::TProtocolMessageQueue;
    using N = trade::TNPCTradeProtocolMessageHandler;
    using P = trade::TPlayerTradeProtocolMessageHandler;
    // sendInspectObject appears in this group and in the next: both trade handlers inspect through
    // the same member of the queue.
    connectRoutes(npcTrade, queue, route(&N::sendCloseNPCTrade, &Q::sendCloseNPCTrade),
        route(&N::sendLookNPCTrade, &Q::sendLookNPCTrade), route(&N::sendInspectObject, &Q::sendInspectObject),
        route(&N::sendBuyObject, &Q::sendBuyObject), route(&N::sendSellObject, &Q::sendSellObject));
    connectRoutes(playerTrade, queue, route(&P::sendLookTrade, &Q::sendLookTrade),
        route(&P::sendInspectObject, &Q::sendInspectObject), route(&P::sendAcceptTrade, &Q::sendAcceptTrade),
        route(&P::sendRejectTrade, &Q::sendRejectTrade));
    // Offering an object starts at the action handler, not at the player trade handler, whose rows
    // cover looking, inspecting, accepting and rejecting.
    connectRoutes(
        playerTradeActions, queue, route(&trade::TPlayerTradeGameActionHandler::sendTradeObject, &Q::sendTradeObject));
    // The two names differ: the handler's signal ends in Action, the queue's member does not.
    connectRoutes(auction, queue,
        route(&trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            &Q::sendCharacterTradeConfiguration));
}

} // namespace quarn::game::wiring
