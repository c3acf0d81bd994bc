#pragma once
// Identifier of the help channel: the server channel with id 7, shown under its translated name.

#include "chat/TChannelIDChatChannelIdentifier.h"

namespace quarn::chat {

class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier {
public:
    static constexpr uint16_t helpChannelID = 7;

    THelpChannelIdentifier();
    QString getChannelName() const override;
};

std::shared_ptr<TChatChannelIdentifierBase> makeSharedHelpChannelIdentifier();

} // namespace quarn::chat
