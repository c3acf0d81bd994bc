#pragma once
// Wiring of the chat: the server's talk, text and channel messages reach the chat protocol handler in every
// session; the chat's client messages reach the queue in a session on a game server.

namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::chat {
class TChatGameActionHandler;
class TChatProtocolMessageHandler;
} // namespace quarn::chat

namespace quarn::game::wiring {

void wireChat(protocol::TProtocolMessageQueue* queue, chat::TChatProtocolMessageHandler* chat);
void wireLiveChat(protocol::TProtocolMessageQueue* queue, chat::TChatGameActionHandler* chatActions);

} // namespace quarn::game::wiring
