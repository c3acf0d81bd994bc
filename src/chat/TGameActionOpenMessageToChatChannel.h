#pragma once
// Opens the private conversation with one player, named by the player's name.

#include "chat/TGameActionChatChannel.h"
#include "chat/TNamedChatChannelIdentifier.h"

namespace quarn::input {

class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel {
public:
    explicit TGameActionOpenMessageToChatChannel(const QString& playerName)
        : TGameActionChatChannel(44, chat::TMessageToChatChannelIdentifier::create(playerName))
    {
    }
};

} // namespace quarn::input
