#pragma once
// Identifiers of the channels a session has only one of (local chat, server log, NPCs, loot,
// character tracking): the kind alone names the channel, shown under a translated name.

#include "chat/TChatChannelIdentifierBase.h"

namespace quarn::chat {

// The translated name of a fixed channel, looked up on every call; empty for other kinds.
QString fixedChatChannelName(EChatChannelIdentifierKind Kind);

template <EChatChannelIdentifierKind Kind> class TFixedChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    TFixedChatChannelIdentifier()
        : TChatChannelIdentifierBase(QString())
    {
    }
    QString getChannelName() const override { return fixedChatChannelName(Kind); }
    EChatChannelIdentifierKind getKind() const override { return Kind; }
};

using TLocalChatChannelIdentifier = TFixedChatChannelIdentifier<EChatChannelIdentifierKind::Local>;
using TServerLogChannelIdentifier = TFixedChatChannelIdentifier<EChatChannelIdentifierKind::ServerLog>;
using TNpcChatChannelIdentifier = TFixedChatChannelIdentifier<EChatChannelIdentifierKind::Npc>;
using TLootChannelIdentifier = TFixedChatChannelIdentifier<EChatChannelIdentifierKind::Loot>;
using TCharacterTrackingChannelIdentifier = TFixedChatChannelIdentifier<EChatChannelIdentifierKind::CharacterTracking>;

std::shared_ptr<TChatChannelIdentifierBase> makeSharedLocalChatChannelIdentifier();
std::shared_ptr<TChatChannelIdentifierBase> makeSharedServerLogChannelIdentifier();
std::shared_ptr<TChatChannelIdentifierBase> makeSharedNpcChatChannelIdentifier();
std::shared_ptr<TChatChannelIdentifierBase> makeSharedLootChannelIdentifier();
std::shared_ptr<TChatChannelIdentifierBase> makeSharedCharacterTrackingChannelIdentifier();

} // namespace quarn::chat
