/*
 * Routes six server messages from the queue to the boss handler and three requests from the
 * handler back to the queue. The two directions are set up by separate calls that share nothing
 * but the two objects they are given.
 */
#include "gamesession/wiring/BossBestiaryWiring.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireBossBestiary(
    protocol::TProtocolMessageQueue* queue, bossbestiary::TBossBestiaryProtocolMessageHandler* bossBestiary)
{
    using Q = protocol::TProtocolMessageQueue;
    using B = bossbestiary::TBossBestiaryProtocolMessageHandler;
    // The show-message-dialog signal is not this handler's own: the container, daily reward and
    // exaltation wirings route it to their handlers too, so a change to that message concerns all
    // four.
    connectRoutes(queue, bossBestiary, route(&Q::receivedBossTrackingMessage, &B::handleBossTrackingMessage),
        route(&Q::receivedBosstiaryHighlightMessage, &B::handleBosstiaryHighlightMessage),
        route(&Q::receivedBosstiaryStaticDataMessage, &B::handleBosstiaryStaticDataMessage),
        route(&Q::receivedBosstiaryMessage, &B::handleBosstiaryMessage),
        route(&Q::receivedBossSlotsMessage, &B::handleBossSlotsMessage),
        route(&Q::receivedShowMessageDialogMessage, &B::handleShowMessageDialogMessage));
}

void wireLiveBossBestiary(
    protocol::TProtocolMessageQueue* queue, bossbestiary::TBossBestiaryProtocolMessageHandler* bossBestiary)
{
    using Q = protocol::TProtocolMessageQueue;
    using B = bossbestiary::TBossBestiaryProtocolMessageHandler;
    connectRoutes(bossBestiary, queue, route(&B::sendEditBossSlot, &Q::sendEditBossSlot),
        route(&B::sendOpenBossSlots, &Q::sendOpenBossSlots), route(&B::sendOpenBosstiary, &Q::sendOpenBosstiary));
}

} // namespace quarn::game::wiring
