#pragma once
// Wiring of the friends system: the server's friends data reach the handler and its requests reach the queue in
// every session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::friends {
class TFriendsProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireFriends(protocol::TProtocolMessageQueue* queue, friends::TFriendsProtocolMessageHandler* friends);

} // namespace quarn::game::wiring
