/*
 * Makes the market handler a receiver of the queue in one function and a source for it in the
 * other, so a session without the live part still takes in market data but queues no offers,
 * acceptances or cancellations.
 */
#include "gamesession/wiring/MarketWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireMarket(protocol::TProtocolMessageQueue* queue, market::TMarketProtocolMessageHandler* market)
{
    using Q = protocol::TProtocolMessageQueue;
    using M = market::TMarketProtocolMessageHandler;
    // receivedMessageMessage, in the last route, is a different queue member from the
    // receivedMessage that the login and network quality handlers use; the two are easily
    // confused.
    connectRoutes(queue, market, route(&Q::receivedMarketEnterMessage, &M::handleMarketEnterMessage),
        route(&Q::receivedMarketLeaveMessage, &M::handleMarketLeaveMessage),
        route(&Q::receivedMarketDetailMessage, &M::handleMarketDetailMessage),
        route(&Q::receivedMarketBrowseMessage, &M::handleMarketBrowseMessage),
        route(&Q::receivedMessageMessage, &M::handleMessageMessage));
}

void wireLiveMarket(protocol::TProtocolMessageQueue* queue, market::TMarketProtocolMessageHandler* market)
{
    using Q = protocol::TProtocolMessageQueue;
    using M = market::TMarketProtocolMessageHandler;
    connectRoutes(market, queue, route(&M::sendMarketBrowse, &Q::sendMarketBrowse),
        route(&M::sendMarketLeave, &Q::sendMarketLeave), route(&M::sendMarketCancel, &Q::sendMarketCancel),
        route(&M::sendMarketAccept, &Q::sendMarketAccept), route(&M::sendMarketCreate, &Q::sendMarketCreate));
}

} // namespace quarn::game::wiring
