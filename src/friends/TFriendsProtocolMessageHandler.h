#pragma once
// The friends system's only contact with the game server: builds every friends request as one client message and
// writes every answer into the session's friends storages, always replacing whole lists. One per game session.

#include "friends/EFriendGroup.h"
#include "friends/TVisibilitySetting.h"
#include "protobuf/client_friends.pb.h"
#include "protobuf/server_friends.pb.h"

#include <QObject>
#include <QString>

#include <memory>

namespace quarn::friends {

class TFriendsStorage;

class TFriendsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pStorage);
    ~TFriendsProtocolMessageHandler() override;

    // Each sends one request and changes no storage.
    void loadFriendList();
    void loadInviteList();
    void loadBlacklist();
    void acceptInvite(uint32_t accountID, EFriendGroup group);
    void declineInvite(uint32_t accountID);
    void cancelInvite(uint32_t accountID);
    void addToBlacklist(uint32_t accountID);
    void removeFromBlacklist(uint32_t accountID);
    void removeFriend(uint32_t accountID);
    void changeFriendGroup(uint32_t accountID, EFriendGroup group);
    void searchAccount(const QString& searchText);
    void loadBadges();
    void changeBadgeVisibility(uint32_t badgeID, bool visible);
    // Title 0 removes the character's title.
    void setCharacterTitle(uint8_t titleID);
    void loadSettings();
    void changeSetting(const TVisibilitySetting& setting);

signals:
    void sendFriendSystemAction(
        const quarn::protobuf::protocol::GameclientMessageFriendSystemAction& FriendSystemActionMessage);
    // After the signal of every error answer.
    void errorReceived();
    // The account has no main character.
    void cannotUseFriendSystemError();
    // The server's own text, unescaped.
    void genericFriendSystemError(const QString& ErrorMessage);
    void newFriendInviteReceived();
    void newFriendshipReceived();

public slots:
    void handleFriendSystemDataMessage(
        const quarn::protobuf::protocol::GameserverMessageFriendSystemData& FriendSystemDataMessage);

private:
    void sendAction(protobuf::protocol::EFriendSystemAction action);
    void sendAccountAction(protobuf::protocol::EFriendSystemAction action, uint32_t accountID);
    void handleError(const protobuf::protocol::FriendDataError& error);
    void handleFriendList(const protobuf::protocol::GameserverMessageFriendSystemData& message);
    void handleInviteList(const protobuf::protocol::GameserverMessageFriendSystemData& message);
    void handleBlacklist(const protobuf::protocol::GameserverMessageFriendSystemData& message);
    void handleAccountSearch(const protobuf::protocol::FriendAccountSearchResults& results);
    void handleBadges(const protobuf::protocol::GameserverMessageFriendSystemData& message);
    void handleSettings(const protobuf::protocol::GameserverMessageFriendSystemData& message);

    std::shared_ptr<TFriendsStorage> m_pStorage;
};

} // namespace quarn::friends
