#pragma once
// Invites a player to a chat channel.

#include "input/TGameActionChatChannelModeration.h"

namespace quarn::input {

class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration {
public:
    TGameActionInvitePlayerToChatChannel(uint16_t channelId, const QString& playerName)
        : TGameActionChatChannelModeration(channelId, playerName)
    {
    }
    int32_t getType() const override { return 60; }
};

} // namespace quarn::input
