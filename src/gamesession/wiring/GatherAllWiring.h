#pragma once
// Wiring of "gather all" on a game server: the gathering request leaves through the queue.

namespace quarn::input {
class TGatherAllProtocolMessageHandler;
}
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game::wiring {

void wireLiveGatherAll(protocol::TProtocolMessageQueue* queue, input::TGatherAllProtocolMessageHandler* gatherAll);

} // namespace quarn::game::wiring
