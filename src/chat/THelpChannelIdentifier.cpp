/*
 * Builds the identifier with the fixed id and an empty stored name, because the overridden
 * getChannelName answers a freshly translated text instead.
 */
#include "chat/THelpChannelIdentifier.h"

namespace quarn::chat {

THelpChannelIdentifier::THelpChannelIdentifier()
    : TChannelIDChatChannelIdentifier(helpChannelID, QString())
{
}

QString THelpChannelIdentifier::getChannelName() const
{
    return qtTrId("chat_channel_name_help");
}

std::shared_ptr<TChatChannelIdentifierBase> makeSharedHelpChannelIdentifier()
{
    return std::make_shared<THelpChannelIdentifier>();
}

} // namespace quarn::chat
