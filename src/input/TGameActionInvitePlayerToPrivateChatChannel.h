#pragma once
// Invites a player to the own private chat channel.

#include "input/TGameActionInvitePlayerToChatChannel.h"

namespace quarn::input {

class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel {
public:
    TGameActionInvitePlayerToPrivateChatChannel(uint16_t channelId, const QString& playerName)
        : TGameActionInvitePlayerToChatChannel(channelId, playerName)
    {
    }
    int32_t getType() const override { return 61; }
};

} // namespace quarn::input
