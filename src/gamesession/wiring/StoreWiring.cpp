/*
 * Ties the store handler to the queue in both directions: wireStore brings in the server's store
 * messages, wireLiveStore sends the handler's requests out. The two need no order between them,
 * but both are needed for a request to leave and its answer to be handled.
 */
#include "gamesession/wiring/StoreWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace quarn::game::wiring {

// The connections are not made unique, so a second call for the same pair would run each store
// slot twice for one message, purchase results among them.
void wireStore(protocol::TProtocolMessageQueue* queue, store::TStoreProtocolMessageHandler* store)
{
    using Q = protocol::TProtocolMessageQueue;
    using S = store::TStoreProtocolMessageHandler;
    connectRoutes(queue, store, route(&Q::receivedLoginSuccessMessage, &S::handleLoginSuccessMessage),
        route(&Q::receivedStoreCategoriesMessage, &S::handleStoreCategoriesMessage),
        route(&Q::receivedStoreOffersMessage, &S::handleStoreOffersMessage),
        route(&Q::receivedRequestPurchaseDataMessage, &S::handleRequestPurchaseDataMessage),
        route(&Q::receivedCreditBalanceMessage, &S::handleCreditBalanceMessage),
        route(&Q::receivedUpdatingShopBalanceMessage, &S::handleUpdatingShopBalanceMessage),
        route(&Q::receivedTransactionHistoryMessage, &S::handleTransactionHistoryMessage),
        route(&Q::receivedStoreSuccessMessage, &S::handleStoreSuccessMessage),
        route(&Q::receivedStoreErrorMessage, &S::handleStoreErrorMessage),
        route(&Q::receivedSetStoreButtonDeeplinkMessage, &S::handleSetStoreButtonDeeplinkMessage),
        route(&Q::receivedStoreButtonIndicatorsMessage, &S::handleStoreButtonIndicatorsMessage),
        route(&Q::receivedOfferDescriptionMessage, &S::handleOfferDescriptionMessage),
        route(&Q::receivedTransactionDetailsMessage, &S::handleTransactionDetailsMessage));
}

// Without this call the handler can still raise its signals, but purchases, transfers and history
// requests get no further than the handler.
void wireLiveStore(protocol::TProtocolMessageQueue* queue, store::TStoreProtocolMessageHandler* store)
{
    using Q = protocol::TProtocolMessageQueue;
    using S = store::TStoreProtocolMessageHandler;
    // Most rows join members of the same name; the last does not, as sendRequestTransactionDetails
    // goes out as sendOpenTransactionDetails.
    connectRoutes(store, queue, route(&S::sendRequestStoreCategories, &Q::sendRequestStoreCategories),
        route(&S::sendRequestStoreOffers, &Q::sendRequestStoreOffers),
        route(&S::sendBuyStoreOffer, &Q::sendBuyStoreOffer),
        route(&S::sendOpenTransactionHistory, &Q::sendOpenTransactionHistory),
        route(&S::sendGetTransactionHistory, &Q::sendGetTransactionHistory),
        route(&S::sendTransferCurrency, &Q::sendTransferCurrency), route(&S::sendStoreEvent, &Q::sendStoreEvent),
        route(&S::sendGetOfferDescription, &Q::sendGetOfferDescription),
        route(&S::sendRequestTransactionDetails, &Q::sendOpenTransactionDetails));
}

} // namespace quarn::game::wiring
