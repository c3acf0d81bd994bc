#pragma once
// The start parameters of one game session: what every kind of session applies to its storages
// and message queue, and, in the subclasses, what the particular kind needs. Its kind decides
// which session class the game client makes.

#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"

#include <cstdint>
#include <memory>

namespace quarn::game {

class TGameSessionMetaInfo {
public:
    TGameSessionMetaInfo();
    virtual ~TGameSessionMetaInfo();

    // 0 live, 1 replay, 2 tutorial replay.
    virtual int32_t getSessionKind() const = 0;

    // Empty until the game client sets it; an empty configuration means no simulated lag.
    std::shared_ptr<protocol::TProtocolMessageQueueConfiguration> protocolMessageQueueConfiguration;
    uint32_t maximumNumberOfEffects = 0;
    int64_t millisecondsForAmbientLightChange = 0;
    uint32_t maxChatBacklogLength = 0;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> playerMovementIntentHandlerConfiguration;
};

} // namespace quarn::game
