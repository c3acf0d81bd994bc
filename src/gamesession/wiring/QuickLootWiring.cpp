/*
 * Links queue and quick loot handler in two separate steps, one per direction, so a session can
 * take in loot container data without these routes sending anything.
 */
#include "gamesession/wiring/QuickLootWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "quickloot/TQuickLootProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireQuickLoot(protocol::TProtocolMessageQueue* queue, quickloot::TQuickLootProtocolMessageHandler* quickLoot)
{
    using Q = protocol::TProtocolMessageQueue;
    using L = quickloot::TQuickLootProtocolMessageHandler;
    connectRoutes(
        queue, quickLoot, route(&Q::receivedUpdateLootContainersMessage, &L::handleUpdateLootContainersMessage));
}

// Here the handler is the sender and the queue the receiver, the reverse of wireQuickLoot; swapped
// arguments would not compile, as each signal must belong to the sender's class.
void wireLiveQuickLoot(protocol::TProtocolMessageQueue* queue, quickloot::TQuickLootProtocolMessageHandler* quickLoot)
{
    using Q = protocol::TProtocolMessageQueue;
    using L = quickloot::TQuickLootProtocolMessageHandler;
    connectRoutes(quickLoot, queue, route(&L::sendQuickLoot, &Q::sendQuickLoot),
        route(&L::sendLootContainer, &Q::sendLootContainer),
        route(&L::sendQuickLootBlackWhitelist, &Q::sendQuickLootBlackWhitelist));
}

} // namespace quarn::game::wiring
