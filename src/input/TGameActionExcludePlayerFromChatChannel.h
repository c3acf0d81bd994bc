#pragma once
// Excludes a player from a chat channel.

#include "input/TGameActionChatChannelModeration.h"

namespace quarn::input {

class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration {
public:
    TGameActionExcludePlayerFromChatChannel(uint16_t channelId, const QString& playerName)
        : TGameActionChatChannelModeration(channelId, playerName)
    {
    }
    int32_t getType() const override { return 62; }
};

} // namespace quarn::input
