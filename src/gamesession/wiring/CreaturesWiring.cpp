/*
 * Spreads the queue's incoming messages over three handlers and gathers the outgoing requests of
 * two action handlers into the same queue. The receiving and the sending objects are of different
 * classes, so the protocol handlers get no outgoing route here and the action handlers no incoming
 * one. The unjustified points have an incoming side only. Each function makes one connectRoutes
 * call per handler, because a call ties a single source to a single target.
 */
#include "gamesession/wiring/CreaturesWiring.h"

#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/actions/TCreaturesGameActionHandler.h"
#include "worldmap/actions/TVipGameActionHandler.h"
#include "worldmap/actions/TVipProtocolMessageHandler.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireCreatures(protocol::TProtocolMessageQueue* queue, creatures::TCreatureProtocolMessageHandler* creatures,
    creatures::TVipProtocolMessageHandler* vips, creatures::TUnjustifiedPointsProtocolMessageHandler* unjustified)
{
    using Q = protocol::TProtocolMessageQueue;
    using C = creatures::TCreatureProtocolMessageHandler;
    // Login success and session dump start are both routed to the creature handler. Login success
    // goes to the cyclopedia handler as well, so a change to that message touches two handlers.
    // Some methods here drop the suffix of their signal, as in receivedClearTargetMessage to
    // handleClearTarget.
    connectRoutes(queue, creatures, route(&Q::receivedMoveCreatureMessage, &C::handleMoveCreature),
        route(&Q::receivedLoginSuccessMessage, &C::handleLoginSuccess),
        route(&Q::receivedSessionDumpStartMessage, &C::handleSessionDumpStart),
        route(&Q::receivedCreatureUpdateMessage, &C::handleCreatureUpdateMessage),
        route(&Q::receivedCreatureOutfitMessage, &C::handleCreatureOutfitMessage),
        route(&Q::receivedCreatureHealthMessage, &C::handleCreatureHealthMessage),
        route(&Q::receivedCreatureSpeedMessage, &C::handleCreatureSpeedMessage),
        route(&Q::receivedCreatureSkullMessage, &C::handleCreatureSkullMessage),
        route(&Q::receivedCreaturePartyMessage, &C::handleCreaturePartyMessage),
        route(&Q::receivedInspectionStateMessage, &C::handleInspectionStateMessage),
        route(&Q::receivedCreatureUnpassMessage, &C::handleCreatureUnpassMessage),
        route(&Q::receivedCreatureMarksMessage, &C::handleCreatureMarksMessage),
        route(&Q::receivedCreatureDataMessage, &C::handleCreatureDataMessage),
        route(&Q::receivedCreatureLightMessage, &C::handleCreatureLightMessage),
        route(&Q::receivedClearTargetMessage, &C::handleClearTarget));

    using V = creatures::TVipProtocolMessageHandler;
    // The queue's signals speak of buddies where the handler's class says VIP, so the buddy
    // messages are the ones to follow when tracing the VIP list.
    connectRoutes(queue, vips, route(&Q::receivedBuddyDataMessage, &V::handleBuddyData),
        route(&Q::receivedBuddyStatusChangeMessage, &V::handleBuddyStatusChange),
        route(&Q::receivedBuddyGroupDataMessage, &V::handleBuddyGroupData));

    using U = creatures::TUnjustifiedPointsProtocolMessageHandler;
    // The PvP situations share the handler of the unjustified points, though they arrive as a
    // separate message.
    connectRoutes(queue, unjustified, route(&Q::receivedUnjustifiedPointsMessage, &U::handleUnjustifiedPoints),
        route(&Q::receivedPvpSituationsMessage, &U::handlePvpSituations));
}

void wireLiveCreatures(protocol::TProtocolMessageQueue* queue, creatures::TCreaturesGameActionHandler* creatureActions,
    creatures::TVipGameActionHandler* vipActions)
{
    using Q = protocol::TProtocolMessageQueue;
    using C = creatures::TCreaturesGameActionHandler;
    // Party requests leave through the creature action handler, next to attack, follow and look;
    // this wiring has no separate party object.
    connectRoutes(creatureActions, queue, route(&C::sendAttack, &Q::sendAttack), route(&C::sendFollow, &Q::sendFollow),
        route(&C::sendLookAtCreature, &Q::sendLookAtCreature), route(&C::sendInspectPlayer, &Q::sendInspectPlayer),
        route(&C::sendInviteToParty, &Q::sendInviteToParty), route(&C::sendJoinParty, &Q::sendJoinParty),
        route(&C::sendRevokeInvitation, &Q::sendRevokeInvitation),
        route(&C::sendPassLeadership, &Q::sendPassLeadership), route(&C::sendLeaveParty, &Q::sendLeaveParty),
        route(&C::sendShareExperience, &Q::sendShareExperience), route(&C::sendGreet, &Q::sendGreet),
        route(&C::sendJoinAggression, &Q::sendJoinAggression));

    using V = creatures::TVipGameActionHandler;
    connectRoutes(vipActions, queue, route(&V::sendAddBuddy, &Q::sendAddBuddy),
        route(&V::sendRemoveBuddy, &Q::sendRemoveBuddy), route(&V::sendEditBuddy, &Q::sendEditBuddy),
        route(&V::sendBuddyGroup, &Q::sendBuddyGroup));
}

} // namespace quarn::game::wiring
