/*
 * Passes two signals from the queue to the effect handler, one for graphical effects and one for
 * removing an effect. There is no live counterpart, as this wiring has nothing flowing from the
 * handler to the queue.
 */
#include "gamesession/wiring/EffectsWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "worldmap/TEffectProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireEffects(protocol::TProtocolMessageQueue* queue, effects::TEffectProtocolMessageHandler* effects)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = effects::TEffectProtocolMessageHandler;
    connectRoutes(queue, effects, route(&Q::receivedGraphicalEffectsMessage, &H::handleGraphicalEffectsMessage),
        route(&Q::receivedRemoveGraphicalEffectMessage, &H::handleRemoveGraphicalEffectMessage));
}

} // namespace quarn::game::wiring
