/*
 * Stores a channel's name and compares two identifiers, first by kind and then by what tells
 * channels of that kind apart: nothing more, the id with the shown name, or the stored name.
 */
#include "chat/TChatChannelIdentifierBase.h"

#include "chat/TChannelIDChatChannelIdentifier.h"

namespace quarn::chat {

TChatChannelIdentifierBase::TChatChannelIdentifierBase(const QString& Name)
    : m_name(Name)
{
}

QString TChatChannelIdentifierBase::getChannelName() const
{
    return m_name;
}

bool TChatChannelIdentifierBase::operator==(const TChatChannelIdentifierBase& Other) const
{
    if (getKind() != Other.getKind())
        return false;
    switch (getKind()) {
    case EChatChannelIdentifierKind::Local:
    case EChatChannelIdentifierKind::ServerLog:
    case EChatChannelIdentifierKind::Npc:
    case EChatChannelIdentifierKind::Loot:
    case EChatChannelIdentifierKind::CharacterTracking:
        return true;
    case EChatChannelIdentifierKind::ChannelID: {
        const auto* own = dynamic_cast<const TChannelIDChatChannelIdentifier*>(this);
        const auto* other = dynamic_cast<const TChannelIDChatChannelIdentifier*>(&Other);
        // The name comes from the virtual getter, so an identifier that overrides it is compared
        // by its translated name and not by the stored one.
        return own && other && own->getChannelID() == other->getChannelID()
            && getChannelName() == Other.getChannelName();
    }
    case EChatChannelIdentifierKind::MessageTo:
    case EChatChannelIdentifierKind::OwnPrivateChannelToOpen:
        return m_name == Other.m_name;
    }
    // Reached only by a kind without a case above.
    return false;
}

} // namespace quarn::chat
