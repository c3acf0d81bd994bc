/*
 * Connects the exiva options handler and the protocol queue, one direction per function, so a
 * session can take the inbound half without the outbound one.
 */
#include "gamesession/wiring/ExivaOptionsWiring.h"

#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireExivaOptions(
    protocol::TProtocolMessageQueue* queue, exivaoptions::TExivaOptionsProtocolMessageHandler* exivaOptions)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = exivaoptions::TExivaOptionsProtocolMessageHandler;
    // The source object comes first and the receiver second, and each route names a member of the
    // source, then the member of the receiver it leads to.
    connectRoutes(queue, exivaOptions, route(&Q::receivedExivaSuppressedMessage, &E::handleExivaSuppressedMessage),
        route(&Q::receivedUpdateExivaOptionsMessage, &E::handleUpdateExivaOptionsMessage));
}

void wireLiveExivaOptions(
    protocol::TProtocolMessageQueue* queue, exivaoptions::TExivaOptionsProtocolMessageHandler* exivaOptions)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = exivaoptions::TExivaOptionsProtocolMessageHandler;
    connectRoutes(exivaOptions, queue, route(&E::sendSetExivaOptions, &Q::sendSetExivaOptions));
}

} // namespace quarn::game::wiring
