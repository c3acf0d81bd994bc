/*
 * Makes a single outbound route from the gather-all handler to the queue; nothing is routed back,
 * so the handler learns no outcome through this wiring.
 */
#include "gamesession/wiring/GatherAllWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireLiveGatherAll(protocol::TProtocolMessageQueue* queue, input::TGatherAllProtocolMessageHandler* gatherAll)
{
    connectRoutes(gatherAll, queue,
        route(
            &input::TGatherAllProtocolMessageHandler::sendGatherAll, &protocol::TProtocolMessageQueue::sendGatherAll));
}

} // namespace quarn::game::wiring
