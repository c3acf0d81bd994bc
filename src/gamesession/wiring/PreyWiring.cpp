/*
 * Brings prey and hunting task messages into one handler and, in the live function, takes its two
 * kinds of action out, so a session without the live part follows prey state but queues no change
 * to it.
 */
#include "gamesession/wiring/PreyWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wirePrey(protocol::TProtocolMessageQueue* queue, prey::TPreyProtocolMessageHandler* prey)
{
    using Q = protocol::TProtocolMessageQueue;
    using P = prey::TPreyProtocolMessageHandler;
    // Resource balances and dialog texts are shared messages, which wirePlayer and wireImbuing
    // also route to their own handlers; nothing here limits them to prey matters.
    connectRoutes(queue, prey, route(&Q::receivedPreyTimeLeftMessage, &P::handlePreyTimeLeftMessage),
        route(&Q::receivedPreyDataMessage, &P::handlePreyDataMessage),
        route(&Q::receivedPreyPricesMessage, &P::handlePreyPricesMessage),
        route(&Q::receivedResourceBalanceMessage, &P::handleResourceBalanceMessage),
        route(&Q::receivedShowMessageDialogMessage, &P::handleShowMessageDialogMessage),
        route(&Q::receivedPreyHuntingTaskDataMessage, &P::handlePreyHuntingTaskDataMessage),
        route(&Q::receivedPreyHuntingTaskBaseDataMessage, &P::handlePreyHuntingTaskBaseDataMessage));
}

void wireLivePrey(protocol::TProtocolMessageQueue* queue, prey::TPreyProtocolMessageHandler* prey)
{
    using Q = protocol::TProtocolMessageQueue;
    using P = prey::TPreyProtocolMessageHandler;
    connectRoutes(prey, queue, route(&P::sendPreyAction, &Q::sendPreyAction),
        route(&P::sendPreyHuntingTaskAction, &Q::sendPreyHuntingTaskAction));
}

} // namespace quarn::game::wiring
