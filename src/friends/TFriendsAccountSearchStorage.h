#pragma once
// The session's copy of the account the last account search found; empty until a search was answered.

#include "friends/TAccountSearchResult.h"

#include <QObject>

namespace quarn::friends {

class TFriendsAccountSearchStorage : public QObject {
    Q_OBJECT

public:
    bool isOnline() const { return m_result.isOnline; }
    bool isPremium() const { return m_result.isPremium; }
    bool isFriendOrInvited() const { return m_result.isFriendOrInvited; }
    bool isOnBlacklist() const { return m_result.isOnBlacklist; }
    bool getShowAccountInfo() const { return m_result.showAccountInfo; }
    bool hasMainCharacter() const { return m_result.hasMainCharacter; }
    uint32_t getAccountID() const { return m_result.accountID; }
    uint32_t getLastGameLogin() const { return m_result.lastGameLogin; }
    const QString& getLoyaltyTitle() const { return m_result.loyaltyTitle; }
    const std::vector<TAccountBadge>& getBadges() const { return m_result.badges; }
    const std::vector<TAccountCharacterListEntry>& getCharacters() const { return m_result.characters; }
    // Keeps the result with the account's main character first and announces it.
    void setSearchResult(TAccountSearchResult result);

signals:
    void receivedAccountSearchResults();
    // Emitted by the friends protocol handler, after it stored the empty result.
    void receivedNoResultsFound();

private:
    TAccountSearchResult m_result;
};

} // namespace quarn::friends
