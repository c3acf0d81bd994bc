#pragma once
// The boss tracker sidebar widget: the bosses the character has unlocked in the bosstiary with the time until each
// can be fought again, sorted by remaining cooldown or by name and narrowed by a typed name. The remaining times
// count down once a second with the session's clock; a row opens the bosstiary at its boss.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerWithFocusHandling.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

namespace quarn::gamewindow {

class TBossTrackerWidgetController : public TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QObject* bosses READ bosses CONSTANT)
    Q_PROPERTY(bool hasUnlockedAnyBosses READ hasUnlockedAnyBosses NOTIFY bossCountChanged)

public:
    static const QUrl defaultQmlFile;
    enum ERole {
        NameRole = Qt::UserRole + 1,
        BossRaceIdRole,
        OutfitRole,
        HasCooldownRole,
        CooldownEndStringRole,
        CooldownEndRole,
    };
    enum ESortKey { RemainingCooldown = 0, Name = 1 };

    TBossTrackerWidgetController(QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& qmlFile = defaultQmlFile);
    ~TBossTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // Refreshes the cooldown texts when the clock (session milliseconds) entered a later second.
    void advanceTime(int64_t milliseconds);

    QObject* bosses();
    bool hasUnlockedAnyBosses() const;
    int sortKey() const;

    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestFilterByBossName(QString Filter);
    Q_INVOKABLE void requestOpenBosstiary(int BossRaceID);

signals:
    void bossCountChanged();

public slots:
    void saveWidgetOptions() override;

private slots:
    void onBossTrackingEntriesChanged();
    void onWidgetOptionsChanged() override;

private:
    class TBossTrackerModel;
    class TBossTrackerSortProxyModel;

    void setSortKey(int key);

    std::unique_ptr<TBossTrackerModel> m_model;
    std::unique_ptr<TBossTrackerSortProxyModel> m_proxy;
};

} // namespace quarn::gamewindow
