#pragma once
// A text sent to a server channel (type 201); a game master may send it as a game-master line.

#include "sound/TGameActionSendChatMessage.h"

namespace quarn::input {

class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage {
public:
    TGameActionSendChatMessageWithChannelID(const QString& text, uint16_t channelID, bool asGamemaster)
        : TGameActionSendChatMessage(201, text)
        , m_channelID(channelID)
        , m_asGamemaster(asGamemaster)
    {
    }
    uint16_t getChannelID() const { return m_channelID; }
    bool isGamemasterMessage() const { return m_asGamemaster; }

private:
    uint16_t m_channelID;
    bool m_asGamemaster;
};

} // namespace quarn::input
