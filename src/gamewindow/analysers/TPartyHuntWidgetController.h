#pragma once
// The party hunt analyser: the time since the party's hunting session began, how its loot is valued, the party's
// gain, waste and balance and one row per member, as the server reports them. The session length runs only while
// the player is in a party. Its menu resets the analyser (for the whole party when the player leads it), switches
// the loot valuation for a leader with premium, and copies the figures.

#include "gamewindow/analysers/TPartyHuntMembersListModelSortFilterProxy.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace quarn::creatures {
class TCreature;
}
namespace quarn::cyclopedia {
class TPartyHuntStorage;
}
namespace quarn::game {
class IPremiumStatusProvider;
}

namespace quarn::gamewindow {

class TPartyHuntWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString sessionLengthString READ sessionLengthString NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString lootTypeString READ lootTypeString NOTIFY lootTypeChanged FINAL)
    Q_PROPERTY(qulonglong totalGain READ totalGain NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qulonglong totalWaste READ totalWaste NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(qlonglong totalBalance READ totalBalance NOTIFY partyHuntDataChanged FINAL)
    Q_PROPERTY(QVariant partyMemberModel READ partyMemberModel CONSTANT FINAL)

public:
    static const QUrl defaultQmlFile;
    static constexpr int sessionLengthRefreshInterval = 7000;

    TPartyHuntWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TPartyHuntWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::IPremiumStatusProvider> premiumStatusProvider);

    QString sessionLengthString() const;
    QString lootTypeString() const;
    qulonglong totalGain() const;
    qulonglong totalWaste() const;
    qlonglong totalBalance() const;
    QVariant partyMemberModel() { return QVariant::fromValue<QObject*>(&m_proxy); }
    TPartyHuntMembersListModelSortFilterProxy& memberProxy() { return m_proxy; }

    // Now, in seconds since 1970, while the player is in a party; otherwise the time the party state last changed.
    uint32_t sessionReferenceTime() const;
    // The figures as text: the session, the totals and each member, by name; empty without the party's data.
    QString partyHuntText() const;
    bool isSessionLengthRunning() const { return m_sessionLengthTimer.isActive(); }

signals:
    void sessionLengthChanged();
    void partyHuntDataChanged();
    void lootTypeChanged();

public slots:
    void requestConfigurationContextMenu();
    void saveWidgetOptions() override;
    void onPartyHuntDataChanged();
    void onPartyLeaderIDChanged();
    void tryConnectToPlayerPartyStateSignal();
    void onPlayerPartyFlagChagned();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<creatures::TCreature> playerCreature() const;
    uint32_t now() const;
    void resetLocally();

    QTimer m_sessionLengthTimer;
    TPartyHuntMembersListModelSortFilterProxy m_proxy;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_storage;
    std::shared_ptr<game::IPremiumStatusProvider> m_premiumStatusProvider;
    QMetaObject::Connection m_playerPartyConnection;
    uint32_t m_frozenReferenceTime = 0;
};

} // namespace quarn::gamewindow
