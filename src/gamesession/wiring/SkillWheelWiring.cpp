/*
 * Carries skill grid and balance messages from the queue to the wheel's handler and, in a second
 * function, the handler's requests the other way.
 */
#include "gamesession/wiring/SkillWheelWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireSkillWheel(protocol::TProtocolMessageQueue* queue, skillwheel::TSkillWheelProtocolMessageHandler* skillWheel)
{
    using Q = protocol::TProtocolMessageQueue;
    using S = skillwheel::TSkillWheelProtocolMessageHandler;
    // The balance signal also feeds the NPC trade and tournament handlers, so this handler must
    // expect balances that do not concern the wheel.
    connectRoutes(queue, skillWheel, route(&Q::receivedSkillGridMessage, &S::handleSkillGridMessage),
        route(&Q::receivedResourceBalanceMessage, &S::handleResourceBalanceMessage));
}

void wireLiveSkillWheel(
    protocol::TProtocolMessageQueue* queue, skillwheel::TSkillWheelProtocolMessageHandler* skillWheel)
{
    using Q = protocol::TProtocolMessageQueue;
    using S = skillwheel::TSkillWheelProtocolMessageHandler;
    // The Cyclopedia row joins two differently named members: a grid request made that way leaves
    // as sendOpenCyclopediaCharacterInfo, not as sendRequestSkillGrid.
    connectRoutes(skillWheel, queue, route(&S::sendRequestSkillGrid, &Q::sendRequestSkillGrid),
        route(&S::sendApplySkillGrid, &Q::sendApplySkillGrid),
        route(&S::sendRequestSkillGridViaCyclopedia, &Q::sendOpenCyclopediaCharacterInfo));
}

} // namespace quarn::game::wiring
