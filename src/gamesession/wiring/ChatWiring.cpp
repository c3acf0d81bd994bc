/*
 * Connects the queue with two different chat objects. Incoming talk, text and channel messages go
 * to the protocol handler, while outgoing requests start at the game action handler. The two
 * functions therefore take different second arguments, and the protocol handler gets no route to
 * the queue here.
 */
#include "gamesession/wiring/ChatWiring.h"

#include "chat/session/TChatGameActionHandler.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireChat(protocol::TProtocolMessageQueue* queue, chat::TChatProtocolMessageHandler* chat)
{
    using Q = protocol::TProtocolMessageQueue;
    using C = chat::TChatProtocolMessageHandler;
    // Each signal is paired with a handler method of its own, so a further server message needs a
    // further pair here before this wiring delivers it.
    connectRoutes(queue, chat, route(&Q::receivedTalkMessage, &C::handleTalkMessage),
        route(&Q::receivedMessageMessage, &C::handleMessageMessage),
        route(&Q::receivedOpenChannelMessage, &C::handleOpenChannelMessage),
        route(&Q::receivedOpenOwnChannelMessage, &C::handleOpenOwnChannelMessage),
        route(&Q::receivedCloseChannelMessage, &C::handleCloseChannelMessage),
        route(&Q::receivedChannelsMessage, &C::handleChannelsMessage),
        route(&Q::receivedPrivateChannelMessage, &C::handlePrivateChannelMessage),
        route(&Q::receivedChannelEventMessage, &C::handleChannelEventMessage));
}

void wireLiveChat(protocol::TProtocolMessageQueue* queue, chat::TChatGameActionHandler* chatActions)
{
    using Q = protocol::TProtocolMessageQueue;
    using A = chat::TChatGameActionHandler;
    // All pairs but the last have the same name on both sides, sendGetChanneList included. The
    // last leads from sendSubscribeToUpdatesMessage to sendSubscribeToUpdates, without the suffix.
    connectRoutes(chatActions, queue, route(&A::sendGetChanneList, &Q::sendGetChanneList),
        route(&A::sendJoinChannel, &Q::sendJoinChannel), route(&A::sendOpenChannel, &Q::sendOpenChannel),
        route(&A::sendPrivateChannel, &Q::sendPrivateChannel), route(&A::sendCloseNPCChannel, &Q::sendCloseNPCChannel),
        route(&A::sendLeaveChannel, &Q::sendLeaveChannel), route(&A::sendInviteToChannel, &Q::sendInviteToChannel),
        route(&A::sendExcludeFromChannel, &Q::sendExcludeFromChannel),
        route(&A::sendGuildMessage, &Q::sendGuildMessage), route(&A::sendTalkMessage, &Q::sendTalkMessage),
        route(&A::sendSubscribeToUpdatesMessage, &Q::sendSubscribeToUpdates));
}

} // namespace quarn::game::wiring
