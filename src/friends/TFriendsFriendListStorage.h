#pragma once
// The session's copy of the player's friend list, in the order the server sent it. The friend list page edits it
// right after asking the server for a removal or a group change, so that its table changes at once.

#include "friends/TFriendList.h"

#include <QObject>

#include <vector>

namespace quarn::friends {

class TFriendsFriendListStorage : public QObject {
    Q_OBJECT

public:
    const std::vector<TFriendList::TFriendEntry>& getFriendList() const { return m_friends; }
    // The caller emits friendListChanged.
    void setFriendList(std::vector<TFriendList::TFriendEntry> friends);
    // The name of the first entry of that account, or an empty string.
    QString findMainCharacterName(uint32_t accountID) const;
    // Both act on the first entry of that account and signal also when there is none.
    void eraseFriend(uint32_t accountID);
    void setFriendGroup(uint32_t accountID, EFriendGroup group);

signals:
    void friendListChanged();

private:
    std::vector<TFriendList::TFriendEntry>::iterator findFriend(uint32_t accountID);

    std::vector<TFriendList::TFriendEntry> m_friends;
};

} // namespace quarn::friends
