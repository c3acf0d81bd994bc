#pragma once
// Wiring of the prey slots and hunting tasks: their server messages, prices, balances and notices reach the prey
// handler in every session; only a session on a game server sends the prey requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::prey {
class TPreyProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wirePrey(protocol::TProtocolMessageQueue* queue, prey::TPreyProtocolMessageHandler* prey);
void wireLivePrey(protocol::TProtocolMessageQueue* queue, prey::TPreyProtocolMessageHandler* prey);

} // namespace quarn::game::wiring
