#pragma once
// Wiring of the in-game store: its server messages (login success for the image server and coin packet size,
// balances, catalogue, purchase results) reach the store handler in every session; only a session on a game server
// sends the store's requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::store {
class TStoreProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireStore(protocol::TProtocolMessageQueue* queue, store::TStoreProtocolMessageHandler* store);
void wireLiveStore(protocol::TProtocolMessageQueue* queue, store::TStoreProtocolMessageHandler* store);

} // namespace quarn::game::wiring
