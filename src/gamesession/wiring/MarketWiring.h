#pragma once
// Wiring of the player market: its server messages (and the market's own server texts) reach the market handler in
// every session; only a session on a game server sends the market's requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::market {
class TMarketProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireMarket(protocol::TProtocolMessageQueue* queue, market::TMarketProtocolMessageHandler* market);
void wireLiveMarket(protocol::TProtocolMessageQueue* queue, market::TMarketProtocolMessageHandler* market);

} // namespace quarn::game::wiring
