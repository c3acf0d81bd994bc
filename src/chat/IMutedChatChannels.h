#pragma once
// Whether a session's chat channel is muted, as the sound settings ask it of the session's chat channel storage
// before a chat message plays its sound.

#include "chat/TChatChannelIdentifierBase.h"

#include <memory>

namespace quarn::chat {

class IMutedChatChannels {
public:
    virtual ~IMutedChatChannels() = default;
    // False for a channel the session does not know.
    virtual bool isChatChannelMuted(const std::shared_ptr<TChatChannelIdentifierBase>& identifier) const = 0;
};

} // namespace quarn::chat
