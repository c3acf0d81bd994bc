#pragma once
// Wiring of the map effects: the server's graphical effects reach the effect handler.

namespace quarn::effects {
class TEffectProtocolMessageHandler;
}
namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game::wiring {

void wireEffects(protocol::TProtocolMessageQueue* queue, effects::TEffectProtocolMessageHandler* effects);

} // namespace quarn::game::wiring
