#pragma once
// Wiring of quick loot: the server's loot-container report reaches its handler in every session; only a session on
// a game server sends the quick-loot, loot-container and loot-list requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::quickloot {
class TQuickLootProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireQuickLoot(protocol::TProtocolMessageQueue* queue, quickloot::TQuickLootProtocolMessageHandler* quickLoot);
void wireLiveQuickLoot(protocol::TProtocolMessageQueue* queue, quickloot::TQuickLootProtocolMessageHandler* quickLoot);

} // namespace quarn::game::wiring
