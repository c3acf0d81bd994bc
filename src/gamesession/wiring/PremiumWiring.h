#pragma once
// Wiring of the account's premium state: the messages that carry it reach the premium handler in every session.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TPremiumProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wirePremium(protocol::TProtocolMessageQueue* queue, TPremiumProtocolMessageHandler* premium);

} // namespace quarn::game::wiring
