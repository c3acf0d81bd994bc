/*
 * Brings the queue's map messages to the protocol handler and, separately, object moves from the
 * game action handler to the queue. The two directions use different handler objects, so neither
 * function needs the other's.
 */
#include "gamesession/wiring/WorldMapWiring.h"

#include "game/TWorldMapGameActionHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireWorldMap(protocol::TProtocolMessageQueue* queue, worldmap::TWorldmapProtocolMessageHandler* map)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = worldmap::TWorldmapProtocolMessageHandler;
    // Each kind of change has its own slot, from a single object to a full map, an edge row or
    // column, or a floor; the handler would not learn of a change whose row is missing here.
    connectRoutes(queue, map, route(&Q::receivedCreateOnMapMessage, &H::handleCreateOnMapMessage),
        route(&Q::receivedChangeOnMapMessage, &H::handleChangeOnMapMessage),
        route(&Q::receivedDeleteOnMapMessage, &H::handleDeleteOnMapMessage),
        route(&Q::receivedFullMapMessage, &H::handleFullMapMessage),
        route(&Q::receivedLeftColumnMessage, &H::handleLeftColumnMessage),
        route(&Q::receivedRightColumnMessage, &H::handleRightColumnMessage),
        route(&Q::receivedTopRowMessage, &H::handleTopRowMessage),
        route(&Q::receivedBottomRowMessage, &H::handleBottomRowMessage),
        route(&Q::receivedTopFloorMessage, &H::handleTopFloorMessage),
        route(&Q::receivedBottomFloorMessage, &H::handleBottomFloorMessage),
        route(&Q::receivedFieldDataMessage, &H::handleFieldDataMessage),
        route(&Q::receivedAmbientLightMessage, &H::handleAmbientLightMessage),
        route(&Q::receivedQuarnTimeMessage, &H::handleQuarnTimeMessage));
}

// Takes the action handler and not the map handler of wireWorldMap, which has no route to the
// queue in this wiring.
void wireLiveWorldMap(protocol::TProtocolMessageQueue* queue, worldmap::TWorldMapGameActionHandler* mapActions)
{
    connectRoutes(mapActions, queue,
        route(&worldmap::TWorldMapGameActionHandler::sendMoveObject, &protocol::TProtocolMessageQueue::sendMoveObject));
}

} // namespace quarn::game::wiring
