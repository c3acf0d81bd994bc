#pragma once
// The bestiary tracker widget: the races the character tracks with their kill progress, sorted by name,
// completion or remaining kills in either direction (kept per character); a race's context menu stops tracking
// it, and the widget opens the bestiary or one race's entry in the cyclopedia.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QUrl>

#include <memory>

class QSortFilterProxyModel;

namespace quarn::gamewindow {

class TBestiaryTrackerWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* trackedMonsters READ trackedMonsters CONSTANT FINAL)

public:
    static const QUrl defaultQmlFile;

    TBestiaryTrackerWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TBestiaryTrackerWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // The sorted list (roles raceID to isFullyUnlocked).
    QObject* trackedMonsters() const;

    Q_INVOKABLE void requestOpenBestiary();
    Q_INVOKABLE void requestContextMenu(uint RaceID, QString RaceName);
    Q_INVOKABLE void requestWidgetConfigurationMenu();
    Q_INVOKABLE void requestOpenBestiaryEntry(uint RaceID);

public slots:
    void saveWidgetOptions() override;

private slots:
    void onWidgetOptionsChanged() override;
    void onTrackedMonstersChanged();

private:
    // Applies a sort key (0 name, 1 completion, 2 remaining) and direction (0 ascending, 1 descending); the
    // proxy sorts again only when one of them changed.
    void applySorting(int sortKey, int sortDescending);

    std::unique_ptr<QSortFilterProxyModel> m_proxy;
};

} // namespace quarn::gamewindow
