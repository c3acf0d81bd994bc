/*
 * Joins the three friends storages, which it shares with their other owners, and holds badges and
 * visibility settings itself. Both setters replace the whole list without a signal.
 */
#include "friends/TFriendsStorage.h"

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"

namespace quarn::friends {

TFriendsStorage::TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
    std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
    std::shared_ptr<TFriendsInviteStorage> pInviteStorage)
    : m_pFriendListStorage(std::move(pFriendListStorage))
    , m_pAccountSearchStorage(std::move(pAccountSearchStorage))
    , m_pInviteStorage(std::move(pInviteStorage))
{
}

TFriendsStorage::~TFriendsStorage() = default;

void TFriendsStorage::setAccountBadges(std::vector<TAccountBadge> badges)
{
    m_accountBadges = std::move(badges);
}

std::vector<TVisibilitySetting> TFriendsStorage::getVisibilitySettings() const
{
    // An empty list means that no settings are known, so an empty answer from the server also
    // leads to the defaults.
    if (!m_visibilitySettings.empty())
        return m_visibilitySettings;
    // Built anew on each call and never stored, so m_visibilitySettings stays empty until
    // setVisibilitySettings fills it.
    std::vector<TVisibilitySetting> defaults;
    for (EFriendGroup group :
        { EFriendGroup::NoFriend, EFriendGroup::Contact, EFriendGroup::Friend, EFriendGroup::CloseFriend })
        defaults.push_back({ group, false, false, false });
    return defaults;
}

void TFriendsStorage::setVisibilitySettings(std::vector<TVisibilitySetting> settings)
{
    m_visibilitySettings = std::move(settings);
}

} // namespace quarn::friends
