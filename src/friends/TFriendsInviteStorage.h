#pragma once
// The session's copy of the friend invites the player sent and received, and of the player's friends blacklist.

#include "friends/TBlacklist.h"
#include "friends/TInviteList.h"

#include <QObject>

#include <vector>

namespace quarn::friends {

class TFriendsInviteStorage : public QObject {
    Q_OBJECT

public:
    const std::vector<TInviteList::TInviteListEntry>& getSentInvites() const { return m_sentInvites; }
    const std::vector<TInviteList::TInviteListEntry>& getReceivedInvites() const { return m_receivedInvites; }
    const std::vector<TBlacklist::TBlacklistEntry>& getBlacklist() const { return m_blacklist; }
    // Replaces both invite lists in one step.
    void setInvites(
        std::vector<TInviteList::TInviteListEntry> sentInvites, std::vector<TInviteList::TInviteListEntry> receivedInvites);
    void setBlacklist(std::vector<TBlacklist::TBlacklistEntry> blacklist);

signals:
    void inviteListChanged();
    void blacklistChanged();

private:
    std::vector<TInviteList::TInviteListEntry> m_sentInvites;
    std::vector<TInviteList::TInviteListEntry> m_receivedInvites;
    std::vector<TBlacklist::TBlacklistEntry> m_blacklist;
};

} // namespace quarn::friends
