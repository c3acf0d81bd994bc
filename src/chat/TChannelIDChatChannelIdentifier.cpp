/*
 * Supplies the identifier that tells server channels apart by a 16-bit id; the shown name sits in
 * the base class, whose comparison uses both.
 */
#include "chat/TChannelIDChatChannelIdentifier.h"

namespace quarn::chat {

TChannelIDChatChannelIdentifier::TChannelIDChatChannelIdentifier(uint16_t ChannelID, const QString& Name)
    : TChatChannelIdentifierBase(Name)
    , m_channelID(ChannelID)
{
}

EChatChannelIdentifierKind TChannelIDChatChannelIdentifier::getKind() const
{
    return EChatChannelIdentifierKind::ChannelID;
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedChannelIDChatChannelIdentifier(
    uint16_t ChannelID, const QString& Name)
{
    return std::make_shared<TChannelIDChatChannelIdentifier>(ChannelID, Name);
}

bool isPlayersPrivateChannelID(uint16_t ChannelID)
{
    // Both ends belong to the range: 10 and 9999 count, 9 and 10000 do not.
    return ChannelID >= 10 && ChannelID <= 9999;
}

} // namespace quarn::chat
