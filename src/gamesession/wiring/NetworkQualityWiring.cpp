/*
 * Puts the link watch between the queue and the session: traffic and pings come in, pings and
 * replies go out, and the loss or return of contact is reported to the session.
 */
#include "gamesession/wiring/NetworkQualityWiring.h"

#include "game/IGameSession.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireNetworkQuality(protocol::TProtocolMessageQueue* queue, network::TNetworkQualityProtocolMessageHandler* quality,
    IGameSession* session)
{
    using Q = protocol::TProtocolMessageQueue;
    using N = network::TNetworkQualityProtocolMessageHandler;
    // A successful login leads straight to resetPingState, so ping state from before the login is
    // not carried over.
    connectRoutes(queue, quality, route(&Q::receivedMessage, &N::handleAnyMessage),
        route(&Q::receivedPingMessage, &N::handlePingMessage),
        route(&Q::receivedPingBackMessage, &N::handlePingBackMessage),
        route(&Q::receivedLoginSuccessMessage, &N::resetPingState));
    connectRoutes(quality, queue, route(&N::sendConnectionPingBackMessage, &Q::sendConnectionPingBack),
        route(&N::sendPingBackMessage, &Q::sendPingBack), route(&N::sendPingMessage, &Q::sendPing));
    // Timeout and recovery need both routes, or the session would be told of one without the
    // other.
    connectRoutes(quality, session, route(&N::pingTimeoutOccurred, &IGameSession::pingTimeout),
        route(&N::pingTimeoutRecovered, &IGameSession::pingTimeoutRecovered));
}

} // namespace quarn::game::wiring
