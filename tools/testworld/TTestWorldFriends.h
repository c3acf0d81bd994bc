#pragma once
// The test world's friends system: it answers the friend list, invites, blacklist, badges and visibility settings of
// the logged-in account from its world file, finds the account of a character name, keeps the visibility the player
// sets, and logs every request.

#include "TTestWorldDescription.h"

#include "support/peers/TPeerFieldReader.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace quarn::testworld {

class TTestWorldFriends {
public:
    static constexpr uint8_t ClientFriendSystemAction = 0x81;

    TTestWorldFriends(const TTestWorldDescription& world, std::function<void(const QString&)> log);

    // Reads one friends request of `account` and sets `answer` to the message that answers it (empty for a request
    // that is only logged); false for any other opcode.
    bool handle(uint8_t opcode, testsupport::peers::TPeerFieldReader& reader, const TAccountDescription* account,
        QByteArray& answer);

private:
    struct TVisibility {
        bool showCharacterInfo = false;
        bool showAccountInfo = false;
        bool allowInspect = false;
    };

    static QByteArray friendList(const TFriendsDescription& friends);
    static QByteArray inviteList(const TFriendsDescription& friends);
    static QByteArray blacklist(const TFriendsDescription& friends);
    static QByteArray badges(const TFriendsDescription& friends);
    QByteArray settings() const;
    QByteArray accountSearch(const QString& name, const TFriendsDescription& own) const;

    const TTestWorldDescription& m_world;
    std::function<void(const QString&)> m_log;
    // By friend group, NoFriend to CloseFriend.
    std::array<TVisibility, 4> m_visibility {};
};

} // namespace quarn::testworld
