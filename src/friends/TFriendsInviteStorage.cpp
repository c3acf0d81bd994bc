/*
 * Swaps in whole lists and signals after each swap.
 */
#include "friends/TFriendsInviteStorage.h"

namespace quarn::friends {

void TFriendsInviteStorage::setInvites(
    std::vector<TInviteList::TInviteListEntry> sentInvites, std::vector<TInviteList::TInviteListEntry> receivedInvites)
{
    m_sentInvites = std::move(sentInvites);
    m_receivedInvites = std::move(receivedInvites);
    // Signalled once both lists are in place, so no slot sees new sent invites beside old received
    // ones.
    emit inviteListChanged();
}

void TFriendsInviteStorage::setBlacklist(std::vector<TBlacklist::TBlacklistEntry> blacklist)
{
    m_blacklist = std::move(blacklist);
    emit blacklistChanged();
}

} // namespace quarn::friends
