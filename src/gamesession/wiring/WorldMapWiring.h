#pragma once
// Wiring of the world map: the map messages of every session reach the map handler, and on a game server the
// objects dropped on the map leave as move requests.

namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::worldmap {
class TWorldMapGameActionHandler;
class TWorldmapProtocolMessageHandler;
} // namespace quarn::worldmap

namespace quarn::game::wiring {

void wireWorldMap(protocol::TProtocolMessageQueue* queue, worldmap::TWorldmapProtocolMessageHandler* map);
void wireLiveWorldMap(protocol::TProtocolMessageQueue* queue, worldmap::TWorldMapGameActionHandler* mapActions);

} // namespace quarn::game::wiring
