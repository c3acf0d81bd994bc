#pragma once
// Drives the one big item of the client window, "qrc:/qml/gamewindow.qml": which face it shows (the
// start screen with the login mask, or the game screen), the start screen's hint and figures, its
// button presses as game actions or requests to the game client, and the options it keeps in step.

#include "config/EClientOption.h"
#include "input/IGameAction.h"
#include "news/TEventInformation.h"
#include "shared/THint.h"

#include <QNetworkReply>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <vector>

class QKeyEvent;
class QQmlEngine;

namespace shared {
class IClockService;
class TDownloadPool;
} // namespace shared

namespace quarn::appearances {
class TAppearanceInstanceFactory;
}

namespace quarn::config {
class TClientOptions;
}

namespace quarn::game {
class TBoostedCreatureRequestUploader;
class TGameActionRouter;
class TLiveInformationRequestUploader;
} // namespace quarn::game

namespace quarn::input {
class TEventFilterManager;
}

namespace quarn::qmlcomponents {
class TRenderDriver;
}

namespace quarn::shared {
class TQuarnFileSystemHelper;
}

namespace quarn::gamewindow {

class TMessageDialogController;
class TStatusBarController;
class TTargetSelectionController;
class TDragAndDropController;

class TGameWindowController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString dragonLogoSource READ getDragonLogoSource NOTIFY tournamentIsHappeningChanged)
    Q_PROPERTY(QString gameWindowState READ getGameWindowState NOTIFY gameWindowStateChanged)
    Q_PROPERTY(QString hintAreaTitle READ getHintAreaTitle NOTIFY hintAreaTitleChanged)
    Q_PROPERTY(QString hintAreaRichText READ getHintAreaRichText NOTIFY hintAreaRichTextChanged)
    Q_PROPERTY(QString initialLoginEmail READ getInitialLoginEmail NOTIFY initialLoginEmailChanged)
    Q_PROPERTY(bool showEmailAsPlainText READ getShowEmailAsPlainText WRITE setShowEmailAsPlainText NOTIFY
            showEmailChanged)
    Q_PROPERTY(bool rememberEmail READ getRememberEmail WRITE setRememberEmail NOTIFY rememberEmailChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticatedStateChanged)
    Q_PROPERTY(int onlinePlayerCount READ getOnlinePlayerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchStreamCount READ getTwitchStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int twitchViewerCount READ getTwitchViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeStreamCount READ getYouTubeStreamCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int youTubeViewerCount READ getYouTubeViewerCount NOTIFY liveInformationChanged)
    Q_PROPERTY(int boostedCreatureRace READ getBoostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ getBoostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ getBoostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ getBoostedBossName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(bool anthemMuted READ isAnthemMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool musicMuted READ isMusicMuted NOTIFY anthemEnabledChanged)
    Q_PROPERTY(bool statusBarVisible READ isStatusBarVisible NOTIFY statusBarVisibilityChanged)
    Q_PROPERTY(QObject* statusBarController READ getStatusBarControllerObject CONSTANT)
    Q_PROPERTY(bool isCapsLockActive READ isCapsLockActive NOTIFY isCapsLockActiveChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleCurrent READ getEventsScheduleCurrent NOTIFY eventScheduleChanged)
    Q_PROPERTY(QList<QObject*> eventsScheduleUpcoming READ getEventsScheduleUpcoming NOTIFY eventScheduleChanged)
    Q_PROPERTY(bool newEventToday READ getNewEventToday NOTIFY eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentSeasonalTooltip READ getEventsScheduleCurrentSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleUpcomingSeasonalTooltip READ getEventsScheduleUpcomingSeasonalTooltip NOTIFY
            eventScheduleChanged)
    Q_PROPERTY(QString eventsScheduleCurrentTooltip READ getEventsScheduleCurrentTooltip NOTIFY eventScheduleChanged)
    Q_PROPERTY(
        QString eventsScheduleUpcomingTooltip READ getEventsScheduleUpcomingTooltip NOTIFY eventScheduleChanged)

public:
    static constexpr const char* inGameState = "INGAME";
    // The hints document is fetched at most this often while the start screen is shown again and again.
    static constexpr uint32_t hintDownloadIntervalSeconds = 3600;

    // The router carries the target selection's actions; the appearance instance factory is for the
    // drag-and-drop controller; the web-service address, the file-system helper (for their cache files)
    // and the clock serve the start screen's web requests. The controller starts on the start screen.
    TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QQmlEngine* engine,
        std::shared_ptr<config::TClientOptions> clientOptions, QObject* rootItem,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& hintsUrl,
        const QUrl& clientWebServiceUrl, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<::shared::IClockService> clock);
    ~TGameWindowController() override;

    // Creates the game window item under the root item; called once, right after construction.
    // Throws std::runtime_error when the document does not load.
    void createGameWindowItem();
    // Makes the game screen's items (sidebars, map pane, chat, action bars) in the game window item, which the start
    // screen is shown without; later calls change nothing. Its named items are found from then on.
    void createGameScreenItem();
    void showStartScreen();
    void showGameScreen();
    // Asks whether the renderer chosen for this start is to be kept after a restart.
    void askToKeepRenderer(int rendererIndex);

    QQuickItem* getGameWindowItem() const;
    // The item's named children that other controllers are built on; null when missing (the game screen's until
    // createGameScreenItem).
    QQuickItem* mapWindowPane() const;
    QQuickItem* cooldownBarItem() const;
    QQuickItem* fpsLatencyIndicatorItem() const;
    QQuickItem* remainingTournamentPlaytimeIndicatorItem() const;
    QQuickItem* tutorialOverlayItem() const;
    qmlcomponents::TRenderDriver* getRenderDriver() const;
    TMessageDialogController* getKeepRendererDialog() const;
    TTargetSelectionController* getTargetSelectionController() const;
    TDragAndDropController* getDragAndDropController() const;
    // Owned by this controller; the game client hands it every session.
    TStatusBarController* getStatusBarController() const { return m_statusBarController.get(); }
    QObject* getStatusBarControllerObject() const;

    QString getDragonLogoSource() const;
    QString getGameWindowState() const;
    QString getHintAreaTitle() const;
    QString getHintAreaRichText() const;
    QString getInitialLoginEmail() const;
    bool getShowEmailAsPlainText() const;
    void setShowEmailAsPlainText(bool show);
    bool getRememberEmail() const;
    void setRememberEmail(bool remember);
    bool isAuthenticated() const;
    int getOnlinePlayerCount() const;
    int getTwitchStreamCount() const;
    int getTwitchViewerCount() const;
    int getYouTubeStreamCount() const;
    int getYouTubeViewerCount() const;
    int getBoostedCreatureRace() const;
    int getBoostedBossRace() const;
    QString getBoostedCreatureName() const;
    QString getBoostedBossName() const;
    // Null without a file-system helper, which their cache files need.
    game::TLiveInformationRequestUploader* getLiveInformationRequest() const { return m_liveInformationRequest.get(); }
    game::TBoostedCreatureRequestUploader* getBoostedCreatureRequest() const { return m_boostedCreatureRequest.get(); }
    bool isAnthemMuted() const;
    bool isMusicMuted() const;
    bool isStatusBarVisible() const;
    bool isCapsLockActive() const;
    const QList<QObject*>& getEventsScheduleCurrent() const { return m_currentEvents; }
    const QList<QObject*>& getEventsScheduleUpcoming() const { return m_upcomingEvents; }
    bool getNewEventToday() const { return m_newEventToday; }
    QString getEventsScheduleCurrentSeasonalTooltip() const { return m_currentSeasonalTooltip; }
    QString getEventsScheduleUpcomingSeasonalTooltip() const { return m_upcomingSeasonalTooltip; }
    QString getEventsScheduleCurrentTooltip() const { return m_currentTooltip; }
    QString getEventsScheduleUpcomingTooltip() const { return m_upcomingTooltip; }
    bool isTournamentHappening() const { return m_tournamentIsHappening; }

    Q_INVOKABLE void loginPressed(QString EMailAddress, QString Password);
    Q_INVOKABLE void optionsPressed();
    Q_INVOKABLE void manageAccountPressed();
    Q_INVOKABLE void muteAnthemPressed();
    Q_INVOKABLE void quitPressed();
    Q_INVOKABLE void manageClientsPressed();
    Q_INVOKABLE void forgotEMailAddressOrPasswordPressed();
    Q_INVOKABLE void createNewAccountPressed();
    Q_INVOKABLE void brakkonLogoPressed();
    Q_INVOKABLE void quarnLogoPressed();
    Q_INVOKABLE void twitchLogoPressed();
    Q_INVOKABLE void youTubeLogoPressed();
    Q_INVOKABLE void linkClicked(QString Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    Q_INVOKABLE void mapWindowHeightChanged(int NewHeight);
    Q_INVOKABLE void leftAndRightStatusActionBarWidthChanged(int NewWidth);
    Q_INVOKABLE void requestOpenCalendar();

    // Watches key releases for the caps-lock state while the start screen is shown; consumes nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void gameWindowClosed();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void bindFocusToChatInput();
    void releaseFocusFromChatInput();
    void gameWindowStateChanged();
    void hintAreaTitleChanged();
    void hintAreaRichTextChanged();
    void authenticatedStateChanged();
    void liveInformationChanged();
    void anthemEnabledChanged();
    void statusBarVisibilityChanged();
    void isCapsLockActiveChanged();
    void eventScheduleChanged();
    void rememberEmailChanged();
    void showEmailChanged();
    void initialLoginEmailChanged();
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void loginRequested(QString EMailAddress, QString Password);
    void gameExitRequested();
    void openLauncherRequested();
    void startScreenNowDisplayed();
    void gameScreenNowDisplayed();
    void tournamentIsHappeningChanged();
    void boostedCreatureRaceChanged();

public slots:
    void onGameWindowClosed();
    void onRequestBindFocusToChatInput();
    void onRequestReleaseFocusFromChatInput();
    void onClientOptionsChangedAfterShowGameWindows();
    void updateHint();
    void selectRandomHintFromCache();
    void onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
    void onHintDownloadSuccess(QUrl Url, QByteArray Data);
    void onAuthenticatedChanged(bool HasAuthenticated);
    void onOptionChanged(quarn::config::EClientOption ClientOption);
    void onStatusBarVisibilityChanged();
    // Rebuilds the preview of today's and the next events from a schedule.
    void onEventScheduleUpdated(quarn::news::EventList EventList);
    // Rebuilds the preview once when the event day turns at 10:00 Europe/Berlin.
    void onEventsSchedulePreviewUpdateTimerTimeout();

private:
    void publish(std::shared_ptr<input::IGameAction> pGameAction);
    void publishSimple(int32_t type);
    void setHintAreaTitle(const QString& title);
    void setHintAreaRichText(const QString& richText);
    void applyDesiredMapWindowHeight();
    void setRootProperty(const char* name, bool value);
    void setWindowColor(const QColor& color);
    // Reads the caps-lock state from a key event and announces a change.
    void updateCapsLockState(const QKeyEvent& event);
    QQuickItem* findItem(const char* objectName) const;
    uint32_t currentSeconds() const;
    void clearEventPreview();

    std::shared_ptr<game::TGameActionRouter> m_gameActionRouter;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_appearanceInstanceFactory;
    QQmlEngine* m_engine;
    std::shared_ptr<config::TClientOptions> m_clientOptions;
    QPointer<QObject> m_rootItem;
    std::shared_ptr<input::TEventFilterManager> m_eventFilterManager;
    QString m_gameWindowState;
    QPointer<TMessageDialogController> m_keepRendererDialog;
    bool m_authenticated = false;
    bool m_statusBarVisible = false;
    QPointer<QQuickItem> m_gameWindowItem;
    QPointer<qmlcomponents::TRenderDriver> m_renderDriver;
    QPointer<TTargetSelectionController> m_targetSelectionController;
    QPointer<TDragAndDropController> m_dragAndDropController;
    std::unique_ptr<TStatusBarController> m_statusBarController;
    QString m_hintTitle;
    QString m_hintRichText;
    QUrl m_hintsUrl;
    std::unique_ptr<::shared::TDownloadPool> m_hintDownloadPool;
    std::vector<::shared::THint> m_hintCache;
    uint32_t m_lastHintDownload = 0;
    std::shared_ptr<game::TLiveInformationRequestUploader> m_liveInformationRequest;
    std::shared_ptr<game::TBoostedCreatureRequestUploader> m_boostedCreatureRequest;
    std::shared_ptr<::shared::IClockService> m_clock;
    bool m_capsLockActive = false;
    news::EventList m_eventList;
    QList<QObject*> m_currentEvents;
    QList<QObject*> m_upcomingEvents;
    bool m_newEventToday = false;
    QString m_currentSeasonalTooltip;
    QString m_upcomingSeasonalTooltip;
    QString m_currentTooltip;
    QString m_upcomingTooltip;
    QTimer m_previewTimer;
    bool m_previousTickBeforeCutOff = true;
    bool m_tournamentIsHappening = false;
    bool m_applicationFilterInstalled = false;
};

} // namespace quarn::gamewindow
