#pragma once
// The tournament leaderboard sidebar widget: the rows around the player's own rank or the top ten, as the server
// sends them while the widget keeps a subscription for the chosen range. The range is picked in the widget's menu
// and kept with the widget's size in the character's sidebar options.

#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace quarn::tournament {
class TTournamentLeaderboardData;
class TTournamentProtocolMessageHandler;
} // namespace quarn::tournament

namespace quarn::gamewindow {

class TTournamentLeaderboardWidgetController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QObject* tournamentLeaderboardData READ tournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString widgetCaption READ widgetCaption NOTIFY displayRangeChanged)

public:
    // The ranges the widget shows; a stored value outside them shows nothing and subscribes to nothing.
    static constexpr int ownRankRange = 0;
    static constexpr int top10Range = 1;

    static const QUrl defaultQmlFile;

    TTournamentLeaderboardWidgetController(
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile = defaultQmlFile);
    ~TTournamentLeaderboardWidgetController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    QObject* tournamentLeaderboardData() const;
    QString widgetCaption() const;
    int displayRange() const { return m_displayRange; }

signals:
    void dataChanged();
    void displayRangeChanged();

public slots:
    void saveWidgetOptions() override;
    void requestConfigurationContextMenu();

protected slots:
    void onWidgetOptionsChanged() override;

private:
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler() const;
    void onLeaderboardWidgetUpdated();
    void chooseRange(int range);
    // Sends the subscription for `range` (a range outside the two sends nothing) and records what the server keeps.
    void subscribe(int range);
    // Ends the subscription the server keeps for this widget, whatever the range shown now.
    void unsubscribe();

    std::unique_ptr<tournament::TTournamentLeaderboardData> m_data;
    int m_displayRange = ownRankRange;
    // The range the server was last asked to send; empty when it sends nothing for this widget. Stored options can
    // change the shown range without a new subscription, so the two may differ.
    std::optional<int> m_subscribedRange;
};

} // namespace quarn::gamewindow
