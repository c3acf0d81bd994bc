/*
 * Adds one inbound route from the queue to the minimap handler; no route leads the other way, so
 * the handler asks for nothing through this wiring.
 */
#include "gamesession/wiring/MinimapWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireMinimap(protocol::TProtocolMessageQueue* queue, minimap::TMinimapProtocolMessageHandler* minimap)
{
    using Q = protocol::TProtocolMessageQueue;
    using M = minimap::TMinimapProtocolMessageHandler;
    connectRoutes(queue, minimap, route(&Q::receivedCyclopediaMapDataMessage, &M::handleCyclopediaMapDataMessage));
}

} // namespace quarn::game::wiring
