#pragma once
// Wiring of sound in every session that has the client's sound controller: the server's sound triggers reach the
// sound handler, and the sounds of graphical effects reach the session's sound storage. Without a controller
// nothing is connected, since nothing would ever play (and empty) the storage.

#include <memory>

namespace quarn::effects {
class TEffectProtocolMessageHandler;
}
namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::sound {
class TSoundProtocolMessageHandler;
class TSoundStorage;
} // namespace quarn::sound

namespace quarn::game::wiring {

// `sound` is null in a session without sound controller.
void wireSound(protocol::TProtocolMessageQueue* queue, sound::TSoundProtocolMessageHandler* sound,
    effects::TEffectProtocolMessageHandler* effectHandler, const std::shared_ptr<sound::TSoundStorage>& storage);

} // namespace quarn::game::wiring
