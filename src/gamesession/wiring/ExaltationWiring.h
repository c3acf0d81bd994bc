#pragma once
// Wiring of the exaltation forge: its server messages and the forge currencies' balances reach the forge handler in
// every session; only a session on a game server sends the forge's requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::exaltation {
class TExaltationProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireExaltation(protocol::TProtocolMessageQueue* queue, exaltation::TExaltationProtocolMessageHandler* exaltation);
void wireLiveExaltation(
    protocol::TProtocolMessageQueue* queue, exaltation::TExaltationProtocolMessageHandler* exaltation);

} // namespace quarn::game::wiring
