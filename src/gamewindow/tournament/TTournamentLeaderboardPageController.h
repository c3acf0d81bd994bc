/*
 * Declares the object QML binds to: properties for reading, slots for clicks and signals that tell
 * when to read again. What comes from an answer of the server shares the one signal dataChanged,
 * so rows, world and page numbers change together, while the countdown, loading state,
 * availability and own-rank switch each have their own. The session is handed in through
 * setGameSession and may be replaced or null at any time; showDialogTab and hideDialogTab then
 * start and end the page's requests.
 */
#pragma once
// The leaderboard tab of the tournament dialog: pages through a world's ranking, 20 rows a page, searches a
// character by name, jumps to the player's own place and asks for the shown page again when the server's refresh
// interval has passed.

#include "game/EWorldTournamentType.h"
#include "gamewindow/dialogframework/IDialogTabPage.h"
#include "shared/TQtConnectionManager.h"

#include <QStringList>
#include <QTimer>

#include <memory>

namespace quarn::tournament {
class TTournamentLeaderboardData;
class TTournamentLeaderboardStorage;
class TTournamentProtocolMessageHandler;
} // namespace quarn::tournament

namespace quarn::gamewindow {

class TMessageDialogController;

class TTournamentLeaderboardPageController : public IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(QObject* tournamentLeaderboardData READ tournamentLeaderboardData NOTIFY dataChanged)
    Q_PROPERTY(QString selectedWorld READ selectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld NOTIFY dataChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(bool showOwnRankEnabled READ showOwnRankEnabled NOTIFY showOwnRankEnabledChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)

public:
    // A shorter refresh interval from the server would ask for the page again at once after every answer.
    static constexpr int minimumRefreshIntervalMs = 10000;
    // Shorter than a second, so the shown number changes at most about 200 ms late.
    static constexpr int countdownIntervalMs = 200;

    explicit TTournamentLeaderboardPageController(
        std::unique_ptr<TMessageDialogController> noSearchResultDialog, QObject* parent = nullptr);
    // Defined in the source file because the owned model and dialog are only forward declared
    // here, and unique_ptr needs their full types to delete them.
    ~TTournamentLeaderboardPageController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session) override;
    void showDialogTab() override;
    void hideDialogTab() override;

    QStringList availableWorlds() const;
    QObject* tournamentLeaderboardData() const;
    QString selectedWorld() const;
    int selectedPage() const;
    int totalPages() const;
    // Gives 0 both for the first world and when the selected one isn't found.
    int indexOfSelectedWorld() const;
    int remainingSeconds() const { return m_remainingSeconds; }
    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool dataAvailable() const { return m_dataAvailable; }
    bool showOwnRankEnabled() const { return m_showOwnRankEnabled; }
    // Without a storage this is -1, so that no row counts as selected.
    int selectedIndex() const;

    // The timers are members; callers get access but not ownership.
    QTimer* refreshTimer() { return &m_refreshTimer; }
    QTimer* countdownTimer() { return &m_countdownTimer; }
    TMessageDialogController* noSearchResultDialog() const { return m_noSearchResultDialog.get(); }

public slots:
    // `index` is a position in availableWorlds; one outside the list is ignored.
    void onSelectedWorldChanged(int index);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void onClickedSearchForCharacter(const QString& name);
    void onWorldTournamentTypeSet(quarn::game::EWorldTournamentType type);

signals:
    void dataChanged();
    // Sent after every answer, even when the world is the same as before.
    void worldSelectionChanged();
    void remainingSecondsChanged();
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void showOwnRankEnabledChanged();

private:
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> storage() const;
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler() const;
    void onLeaderboardUpdated();
    void onLeaderboardError();
    void onRefreshTimeout();
    void updateRemainingSeconds();
    void setShowLoadingComponent();
    void setDataAvailable(bool available);
    // After a request: the countdown stops and the page shows that it is loading.
    void startLoading();

    // Owned here and used without a null check; closed when the session changes or the tab is
    // hidden.
    std::unique_ptr<TMessageDialogController> m_noSearchResultDialog;
    // Null until setGameSession is called and again after a null session.
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_connections;
    // Never null: an empty model stands in until the first answer.
    std::unique_ptr<tournament::TTournamentLeaderboardData> m_data;
    QTimer m_refreshTimer;
    QTimer m_countdownTimer;
    // The value last computed, kept to tell whether the countdown text has to change.
    int m_remainingSeconds = 0;
    bool m_showLoadingComponent = true;
    bool m_showOwnRankEnabled = false;
    // False while the tab is hidden and after the server reports no worlds to display.
    bool m_dataAvailable = true;
};

} // namespace quarn::gamewindow
