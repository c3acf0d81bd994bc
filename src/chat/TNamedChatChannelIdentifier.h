#pragma once
// Identifiers of channels that are told apart by a name: the private conversation with one
// character (its name) and the player's own private channel to open (the name offered for it).

#include "chat/TChatChannelIdentifierBase.h"

namespace quarn::chat {

template <EChatChannelIdentifierKind Kind> class TNamedChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    explicit TNamedChatChannelIdentifier(const QString& Name)
        : TChatChannelIdentifierBase(Name)
    {
    }
    EChatChannelIdentifierKind getKind() const override { return Kind; }

    static std::shared_ptr<TChatChannelIdentifierBase> create(const QString& Name)
    {
        return std::make_shared<TNamedChatChannelIdentifier>(Name);
    }
};

// Names compare exactly: partners whose names differ only in case are different channels.
using TMessageToChatChannelIdentifier = TNamedChatChannelIdentifier<EChatChannelIdentifierKind::MessageTo>;
using TOwnPrivateChannelToOpenIdentifier
    = TNamedChatChannelIdentifier<EChatChannelIdentifierKind::OwnPrivateChannelToOpen>;

} // namespace quarn::chat
