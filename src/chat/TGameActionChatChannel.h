#pragma once
// Asks for something to be done with one chat channel (open, close, clear, mute, server
// messages, secondary chat); the type code says what, the identifier names the channel.

#include "chat/TChatChannelIdentifierBase.h"
#include "input/IGameAction.h"

#include <memory>

namespace quarn::input {

class TGameActionChatChannel : public IGameAction {
public:
    TGameActionChatChannel(int32_t type, std::shared_ptr<chat::TChatChannelIdentifierBase> pChannelIdentifier)
        : m_type(type)
        , m_channelIdentifier(std::move(pChannelIdentifier))
    {
    }
    int32_t getType() const override { return m_type; }
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& getChatChannelIdentifier() const
    {
        return m_channelIdentifier;
    }

private:
    int32_t m_type;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_channelIdentifier;
};

} // namespace quarn::input
