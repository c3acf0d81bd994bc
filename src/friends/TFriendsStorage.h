#pragma once
// The hub of a session's friends system: the friend list, invite and account search storages, and the player's own
// account badges and visibility settings.

#include "friends/TAccountBadge.h"
#include "friends/TVisibilitySetting.h"

#include <QObject>

#include <memory>
#include <vector>

namespace quarn::friends {

class TFriendsAccountSearchStorage;
class TFriendsFriendListStorage;
class TFriendsInviteStorage;

class TFriendsStorage : public QObject {
    Q_OBJECT

public:
    TFriendsStorage(std::shared_ptr<TFriendsFriendListStorage> pFriendListStorage,
        std::shared_ptr<TFriendsAccountSearchStorage> pAccountSearchStorage,
        std::shared_ptr<TFriendsInviteStorage> pInviteStorage);
    ~TFriendsStorage() override;

    std::shared_ptr<TFriendsFriendListStorage> getFriendListStorage() const { return m_pFriendListStorage; }
    std::shared_ptr<TFriendsAccountSearchStorage> getAccountSearchStorage() const { return m_pAccountSearchStorage; }
    std::shared_ptr<TFriendsInviteStorage> getInviteStorage() const { return m_pInviteStorage; }
    const std::vector<TAccountBadge>& getAccountBadges() const { return m_accountBadges; }
    // The caller emits accountBadgesChanged.
    void setAccountBadges(std::vector<TAccountBadge> badges);
    // Until the server sent settings: one entry per group, NoFriend to CloseFriend, with every flag false.
    std::vector<TVisibilitySetting> getVisibilitySettings() const;
    // The caller emits visibilitySettingsChanged.
    void setVisibilitySettings(std::vector<TVisibilitySetting> settings);

signals:
    void accountBadgesChanged();
    void visibilitySettingsChanged();

private:
    std::shared_ptr<TFriendsFriendListStorage> m_pFriendListStorage;
    std::shared_ptr<TFriendsAccountSearchStorage> m_pAccountSearchStorage;
    std::shared_ptr<TFriendsInviteStorage> m_pInviteStorage;
    std::vector<TAccountBadge> m_accountBadges;
    std::vector<TVisibilitySetting> m_visibilitySettings;
};

} // namespace quarn::friends
