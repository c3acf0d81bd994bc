/*
 * Joins the friends handler and the queue in both directions within one call, so a session cannot
 * receive the friends data through it without its friend actions also going out.
 */
#include "gamesession/wiring/FriendsWiring.h"

#include "friends/TFriendsProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireFriends(protocol::TProtocolMessageQueue* queue, friends::TFriendsProtocolMessageHandler* friends)
{
    using Q = protocol::TProtocolMessageQueue;
    using F = friends::TFriendsProtocolMessageHandler;
    connectRoutes(queue, friends, route(&Q::receivedFriendSystemDataMessage, &F::handleFriendSystemDataMessage));
    connectRoutes(friends, queue, route(&F::sendFriendSystemAction, &Q::sendFriendSystemAction));
}

} // namespace quarn::game::wiring
