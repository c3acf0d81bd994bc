/*
 * Ties the message queue to the blessings handler, with one route inwards and one outwards. A
 * session that calls only wireBlessings gets the dialog's data, but these routes give the
 * handler's sendBlessingsDialog no way to the queue.
 */
#include "gamesession/wiring/BlessingsWiring.h"

#include "game/TBlessingsProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireBlessings(protocol::TProtocolMessageQueue* queue, TBlessingsProtocolMessageHandler* blessings)
{
    connectRoutes(queue, blessings,
        route(&protocol::TProtocolMessageQueue::receivedBlessingsDialogMessage,
            &TBlessingsProtocolMessageHandler::handleBlessingsDialogMessage));
}

void wireLiveBlessings(protocol::TProtocolMessageQueue* queue, TBlessingsProtocolMessageHandler* blessings)
{
    connectRoutes(blessings, queue,
        route(&TBlessingsProtocolMessageHandler::sendBlessingsDialog,
            &protocol::TProtocolMessageQueue::sendBlessingsDialog));
}

} // namespace quarn::game::wiring
