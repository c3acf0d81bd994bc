#pragma once
// Identifier of a server channel with a numeric channel id (guild, party, trade, a player's
// private channel ...): the same channel needs the same id and the same shown name.

#include "chat/TChatChannelIdentifierBase.h"

#include <cstdint>

namespace quarn::chat {

class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    TChannelIDChatChannelIdentifier(uint16_t ChannelID, const QString& Name);
    EChatChannelIdentifierKind getKind() const override;
    uint16_t getChannelID() const { return m_channelID; }

private:
    uint16_t m_channelID;
};

// Ids 10 to 9999 are the channels players open for themselves.
bool isPlayersPrivateChannelID(uint16_t ChannelID);

std::shared_ptr<TChatChannelIdentifierBase> makeSharedChannelIDChatChannelIdentifier(
    uint16_t ChannelID, const QString& Name);

} // namespace quarn::chat
