/*
 * Keeps the friend entries in a plain vector and finds them by a linear search on the account id.
 * Replacing the list is silent, while the edits of a single entry signal by themselves.
 */
#include "friends/TFriendsFriendListStorage.h"

#include <algorithm>

namespace quarn::friends {

void TFriendsFriendListStorage::setFriendList(std::vector<TFriendList::TFriendEntry> friends)
{
    m_friends = std::move(friends);
}

QString TFriendsFriendListStorage::findMainCharacterName(uint32_t accountID) const
{
    // Repeats the search of findFriend, which is not const and so cannot be called from here.
    const auto found = std::find_if(m_friends.begin(), m_friends.end(),
        [accountID](const TFriendList::TFriendEntry& entry) { return entry.accountID == accountID; });
    return found == m_friends.end() ? QString() : found->characterName;
}

void TFriendsFriendListStorage::eraseFriend(uint32_t accountID)
{
    const auto found = findFriend(accountID);
    // Erasing end() is undefined, so an unknown account must skip the call.
    if (found != m_friends.end())
        m_friends.erase(found);
    emit friendListChanged();
}

void TFriendsFriendListStorage::setFriendGroup(uint32_t accountID, EFriendGroup group)
{
    const auto found = findFriend(accountID);
    if (found != m_friends.end())
        found->friendGroup = group;
    emit friendListChanged();
}

// Gives end() when the account is not listed; the iterator is valid only until the vector changes.
std::vector<TFriendList::TFriendEntry>::iterator TFriendsFriendListStorage::findFriend(uint32_t accountID)
{
    return std::find_if(m_friends.begin(), m_friends.end(),
        [accountID](const TFriendList::TFriendEntry& entry) { return entry.accountID == accountID; });
}

} // namespace quarn::friends
