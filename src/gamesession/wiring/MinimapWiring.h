#pragma once
// Wiring of the minimap markers: the marker the server's cyclopedia map data carries reaches the minimap's handler.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::minimap {
class TMinimapProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireMinimap(protocol::TProtocolMessageQueue* queue, minimap::TMinimapProtocolMessageHandler* minimap);

} // namespace quarn::game::wiring
