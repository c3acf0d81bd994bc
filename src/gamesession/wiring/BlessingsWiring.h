#pragma once
// Wiring of the blessings dialog: its data reaches the blessings handler in every session, and on a game server the
// request for the dialog leaves through the queue.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TBlessingsProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireBlessings(protocol::TProtocolMessageQueue* queue, TBlessingsProtocolMessageHandler* blessings);
void wireLiveBlessings(protocol::TProtocolMessageQueue* queue, TBlessingsProtocolMessageHandler* blessings);

} // namespace quarn::game::wiring
