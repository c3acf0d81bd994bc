/*
 * Supplies sound by two paths: a signal route brings the server's triggers to the sound handler,
 * and a callback puts effect sounds straight into the storage.
 */
#include "gamesession/wiring/SoundWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sound/TSoundProtocolMessageHandler.h"
#include "sound/TSoundStorage.h"
#include "worldmap/TEffectProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireSound(protocol::TProtocolMessageQueue* queue, sound::TSoundProtocolMessageHandler* sound,
    effects::TEffectProtocolMessageHandler* effectHandler, const std::shared_ptr<sound::TSoundStorage>& storage)
{
    // The return comes before both hookups, so effectHandler is not touched without a sound
    // handler; with one, it must not be null.
    if (!sound)
        return;
    using Q = protocol::TProtocolMessageQueue;
    using H = sound::TSoundProtocolMessageHandler;
    connectRoutes(queue, sound, route(&Q::receivedSoundTriggerMessage, &H::handleSoundTriggerMessage));
    // The lambda holds its own shared_ptr copy, so the storage lives at least as long as the
    // callback, whatever the caller does with its pointer.
    effectHandler->setSoundTriggerReceiver([storage](const std::vector<effects::TSoundTrigger>& immediate,
                                               const std::vector<effects::TSoundTrigger>& delayed,
                                               int64_t now) { storage->addEffectSounds(immediate, delayed, now); });
}

} // namespace quarn::game::wiring
