/*
 * Feeds the exaltation handler with seven server messages and gives it two requests to send, both
 * over the same queue. Each function covers one direction and relies on no state left by the
 * other.
 */
#include "gamesession/wiring/ExaltationWiring.h"

#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireExaltation(protocol::TProtocolMessageQueue* queue, exaltation::TExaltationProtocolMessageHandler* exaltation)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = exaltation::TExaltationProtocolMessageHandler;
    // Resource balance and the show-message dialog are shared signals: the daily reward wiring
    // routes both, the cyclopedia wiring the first, and the boss bestiary and container wirings
    // the second.
    connectRoutes(queue, exaltation, route(&Q::receivedResourceBalanceMessage, &E::handleResourceBalanceMessage),
        route(&Q::receivedExaltationBaseDataMessage, &E::handleExaltationBaseDataMessage),
        route(&Q::receivedCloseExaltationDialogMessage, &E::handleCloseExaltationDialogMessage),
        route(&Q::receivedExaltationDialogRefreshMessage, &E::handleExaltationDialogRefreshMessage),
        route(&Q::receivedExaltationHistoryMessage, &E::handleExaltationHistoryMessage),
        route(&Q::receivedExaltationResultMessage, &E::handleExaltationResultMessage),
        route(&Q::receivedShowMessageDialogMessage, &E::handleShowMessageDialogMessage));
}

void wireLiveExaltation(
    protocol::TProtocolMessageQueue* queue, exaltation::TExaltationProtocolMessageHandler* exaltation)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = exaltation::TExaltationProtocolMessageHandler;
    // The request for the history leaves here, while history messages come in through
    // wireExaltation.
    connectRoutes(exaltation, queue, route(&E::sendExaltationAction, &Q::sendExaltationAction),
        route(&E::sendOpenExaltationHistory, &Q::sendOpenExaltationHistory));
}

} // namespace quarn::game::wiring
