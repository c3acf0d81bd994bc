#pragma once
// The game client: owns every client-wide service and the current game session, starts asset loading, drives each
// frame, switches sessions from its queue and runs the closing sequence, including the hand-over to the launcher.

#include "client/TFramePacer.h"
#include "client/TGameClientBase.h"
#include "client/TWindowControllerSet.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "shared/Durations.h"
#include "shared/TQtConnectionWrapper.h"

#include <QDir>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QQuickItem;

namespace shared {
class TClipboardHelper;
class TCrashReportData;
class TCrashReportSender;
class TDownloadPool;
class TReadOnlyMemoryBlob;
class TRingBufferStopWatch;
} // namespace shared
namespace quarn::shared {
class TQuarnClipboardHelper;
class TQuarnUrlTools;
} // namespace quarn::shared
namespace quarn::assets {
class TAsset;
}
namespace quarn::chat {
class TChatModeManager;
class TWhiteBlacklist;
} // namespace quarn::chat
namespace quarn::input {
class IGameAction;
class TClipboardGameActionHandler;
class TEventFilterManager;
class TKeyboardInputToGameActionConverter;
class TMouseInputToGameActionMapper;
class TOpenWebsiteGameActionHandler;
class TPlayerMovementInputInterpreter;
class TKeyEventHandler;
class TKeyboardShortcutHandler;
class TKeyboardStatusStorage;
class TRecordKeyboardShortcutHandler;
} // namespace quarn::input
namespace quarn::game {
class IGameSession;
class TGameSessionMetaInfo;
class TNextFrameTimestampPredictor;
class TPremiumTimeStorage;
} // namespace quarn::game
namespace quarn::gamewindow {
class TActionBarManager;
class TDialogStackController;
class TMessageDialogController;
} // namespace quarn::gamewindow
namespace quarn::authentication {
struct TGameserverLoginRequestData;
} // namespace quarn::authentication
namespace quarn::cyclopedia {
class TItemPriceStorage;
}
namespace quarn::minimap {
class TMinimapImporter;
}
namespace quarn::news {
class TNewsDiskIO;
class TNewsStorage;
} // namespace quarn::news
namespace quarn::creatures {
class TCreature;
}
namespace systemsurvey {
class TSlidingFPSCounter;
}

namespace quarn::client {

class TGameClient : public TGameClientBase {
    Q_OBJECT
    // Makes the window's objects from the client's services and wires them to the client.
    friend class TWindowControllerSet;

public:
    using TGameSessionQueue = std::deque<std::shared_ptr<quarn::game::TGameSessionMetaInfo>>;

    // What the player is asked when closing during a game session.
    struct TExitQuestion {
        QString captionId;
        QString textId;
        std::vector<quarn::gamewindow::TMessageDialogButton> buttons;
    };

    TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<quarn::config::TClientOptions> clientOptions,
        std::shared_ptr<quarn::config::TQuarnConfig> config, std::shared_ptr<::shared::TDownloadPool> downloadPool);
    // The same on a clock of the caller's (tests run the frame tick on a fake clock).
    TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
        std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
        std::shared_ptr<quarn::config::TClientOptions> clientOptions,
        std::shared_ptr<quarn::config::TQuarnConfig> config, std::shared_ptr<::shared::TDownloadPool> downloadPool,
        std::shared_ptr<::shared::IClockService> clock);
    ~TGameClient() override;

    // Runs the initialisation stages, then starts asset loading or hands over to the launcher.
    void initialize(int startMode);
    void setPackageIsUpToDate(bool upToDate);
    // The executable's directory; its parent holds the "FORCE_PATCH" marker and possibly the launcher.
    void setApplicationDirectory(const QString& directory);
    // An error start-up could not show yet; the main window set-up shows it.
    QString getPendingErrorText() const;

    std::shared_ptr<quarn::game::IGameSession> getCurrentGameSession() const;
    std::shared_ptr<quarn::input::TMouseInputToGameActionMapper> getMouseInputToGameActionMapper() const;
    std::shared_ptr<quarn::input::TKeyboardStatusStorage> getKeyboardStatusStorage() const;
    // The game window's object of class `T`; null until the set-up of the main window has made it.
    template <typename T> T* controller() const { return m_controllers.controller<T>(); }
    const TWindowControllerSet& controllers() const { return m_controllers; }
    std::shared_ptr<quarn::news::TNewsStorage> getNewsStorage() const { return m_pNewsStorage; }
    // The one item price storage of the client run, handed to every game session.
    std::shared_ptr<quarn::cyclopedia::TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    quarn::gamewindow::TMessageDialogController* getConnectionMessageDialog() const;
    quarn::gamewindow::TMessageDialogController* getQuitDialog() const;
    quarn::gamewindow::TMessageDialogController* getConfigurationDialog() const;
    // Replaces the queue of sessions to start one after the other.
    void queueGameSessions(TGameSessionQueue queue);
    // Makes `session` the current one (it may be empty): the old one is shut down and dropped, the relays follow
    // the new one.
    void setPrimaryGameSession(std::shared_ptr<quarn::game::IGameSession> session);
    // Part of setting up the main window: the action-bar areas "bottomActionBars", "leftActionBars" and
    // "rightActionBars" below `gameWindowItem` get their managers, which show their bars at once.
    void createActionBarManagers(QQuickItem* gameWindowItem);

    static TExitQuestion exitQuestion(bool tutorial);

    // Finds the crash dump of the previous run and readies its report; empty when there is none. The crash report
    // dialog offers it and answers through onSendCrashReportRequested.
    std::shared_ptr<::shared::TCrashReportData> prepareCrashReportOfPreviousRun();

    void prepareToClose();
    // True when the launcher started.
    bool startLauncherForPatch();

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void currentGamesessionDisconnected(std::shared_ptr<quarn::game::IGameSession> pCurrentGameSession);

public slots:
    // Starts the next session of the queue. A session that cannot be set up is shown to the player as an error and
    // the queue goes on with the one after it (the live session follows a tutorial that could not start).
    void autoconnectNextGameSessionInQueue();
    // A session-dump start replaces the queue by that one replay, which starts on the next turn of the event loop;
    // every other action is left to the other handlers.
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // The typed credentials go on unchanged to the login.
    void onRequestLoginWithCredentials(QString EMailAddress, QString Password);
    // After character selection: shows the connecting dialog and connects the selected character on the next turn;
    // with a running session it ends that session instead.
    void connectClientToGameserverWithExistingCredentials();
    void onConnectClientToGameserver();
    void onAbortConnectClientToGameserver();
    void onShowCharacterSelectionDialogRequested();
    void onGameSessionLoginAdvice(QString AdviceMessage);
    void onGameSessionLoginError(QString ErrorMessage);
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);
    void onAssetsComplete() override;
    void onAssetsError() override;
    void onBeforeRenderFrameMainThread();
    void onAssetFinishedLoading(
        const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);
    void onExitClientRequested();
    void onRenderThreadFrameSwapped();
    void checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay);
    void onKeyboardStatusStorageChanged();
    // Selects the options' mouse control and loot schemes; an unknown control scheme falls back to the classic one.
    void onControlOrLootSchemeOptionsChanged();
    virtual void onGameSessionConnected();
    virtual void onGameSessionLoginSuccessful();
    virtual void onGameSessionDisconnected();
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void onConfirmOrCancelExitGame(
        quarn::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    // Sending posts the whole report; declining sends nothing. The crash files go after a successful upload or a
    // decline, and stay after a failed upload so the report can be offered again.
    void onSendCrashReportRequested(bool SendFullReport);
    void onSpritesheetUncompressFailed(const quarn::sprites::TSpritesheetID& SpritesheetID) override;
    void wakeUpPlayerMovementIntentHandler();
    // Imports an older stand-alone client's configuration file into the options; an empty path changes nothing.
    void convertStandaloneClientConfig(QString ConfigFile);
    // Import an older client's explored map and markers in the background (an empty path does nothing, nor does a
    // request while an import runs); the importer goes when it has finished.
    void convertStandaloneClientMinimap(QString AutomapFolder);
    void convertFlashClientMinimap(QString MinimapExportFile);

public:
    void initializeClientServices() override;

protected:
    // Makes the session that a meta info describes; empty for a kind whose session the client cannot make.
    virtual std::shared_ptr<quarn::game::IGameSession> makeGameSession(
        const std::shared_ptr<quarn::game::TGameSessionMetaInfo>& metaInfo);

private:
    // Binds the client to the game window in two steps. First, on the turn after initialisation, the game window
    // with its start screen and what the login needs; the rest waits for the start screen's first frame. A game
    // window that lacks an item the set-up needs stops it and is reported as a start-up error naming the item.
    void setUpMainWindow();
    void createStartScreenObjects();
    // The one place where the game screen's controllers, the sidebars and action bars, the dialogs and the
    // game-action routing are made, once: after the start screen's first frame, or at once when something needs
    // them before (an action of the start screen, a game session).
    void createGameScreenObjects();
    void showClientOptionsNotices();
    // The named item of the game window; throws std::runtime_error naming it when the window has none.
    QQuickItem* findGameWindowItem(const char* objectName) const;
    // The start parameters for the character chosen at login (empty unless exactly one is chosen): the live session,
    // after the tutorial when the character still has to play it.
    TGameSessionQueue buildGameserverSessionMetaInfos() const;
    // The tutorial from the first entry of the built-in tutorial catalogue; empty when the catalogue has none.
    std::shared_ptr<quarn::game::TGameSessionMetaInfo> buildTutorialSessionMetaInfo(
        const quarn::authentication::TGameserverLoginRequestData& loginRequestData) const;
    // The settings every kind of session takes from the configuration.
    void fillSharedMetaInfoFields(quarn::game::TGameSessionMetaInfo& metaInfo) const;
    void setUpTimersAndRelays();
    void continueStartUp();
    void startLoadingAssets();
    void startLoadingAssetsAfterStartScreen();
    // The start screen's first frame is on screen (or the window drew none in time): the sound engine starts and the
    // assets load.
    void onStartScreenShown();
    void updateWindowTitleAndCrashMetadata();
    QDir baseDirectory() const;

    QPointer<QQuickItem> m_pPlaceholderItem;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    QTimer m_mainWindowTimer;
    QTimer m_sessionPollTimer;
    QTimer m_pacingTimer;
    QTimer m_watchdogTimer;
    // Connects the selected character on the turn after the connecting dialog appeared; cancelling stops it.
    QTimer m_connectTimer;
    // Follow the current session's disconnection (or connection error), connection and game login.
    ::shared::TQtConnectionWrapper m_disconnectedRelay;
    ::shared::TQtConnectionWrapper m_connectedRelay;
    ::shared::TQtConnectionWrapper m_loginSuccessfulRelay;
    // The keyboard status storage's changes move the player of a live session; the delayed check is followed from
    // start-up until the first disconnection.
    QMetaObject::Connection m_keyboardChangedConnection;
    QMetaObject::Connection m_keyboardDelayedCheckConnection;
    // Guards the frame latency stop-watch, which the frame-swapped slot may stop on the render thread.
    QMutex m_frameMutex;
    TGameSessionQueue m_gameSessionQueue;
    QString m_pendingErrorText;
    bool m_packageIsUpToDate = false;
    int m_startMode = 0;
    QString m_applicationDirectory;
    QMetaObject::Connection m_assetFinishedLoadingConnection;
    // Set from the start until the assets start loading, after the start screen's first frame.
    bool m_assetsWaitForStartScreen = false;
    QMetaObject::Connection m_startScreenShownConnection;
    bool m_gameScreenObjectsCreated = false;
    // While the game screen's objects wait, the start screen's actions reach the client instead of the router.
    std::vector<QMetaObject::Connection> m_startScreenActionConnections;

    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<quarn::shared::TQuarnUrlTools> m_pUrlTools;
    std::shared_ptr<quarn::shared::TQuarnClipboardHelper> m_pQuarnClipboardHelper;
    std::shared_ptr<quarn::chat::TChatModeManager> m_pChatModeManager;
    // One ignore list for the whole client, handed to each session that becomes current.
    std::shared_ptr<quarn::chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<::shared::TRingBufferStopWatch> m_pFrameLatencyStopWatch;
    std::shared_ptr<quarn::game::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    std::shared_ptr<::systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    std::shared_ptr<quarn::input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<quarn::input::TKeyEventHandler> m_pKeyEventHandler;
    std::shared_ptr<quarn::input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<quarn::input::TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<quarn::input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<quarn::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<quarn::input::TPlayerMovementInputInterpreter> m_pPlayerMovementInputInterpreter;
    std::shared_ptr<quarn::input::TKeyboardInputToGameActionConverter> m_pKeyboardInputToGameActionConverter;
    std::shared_ptr<quarn::input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    std::shared_ptr<quarn::input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    std::shared_ptr<quarn::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<quarn::news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<quarn::cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<quarn::news::TNewsDiskIO> m_pNewsDiskIO;
    std::shared_ptr<quarn::gamewindow::TDialogStackController> m_pDialogStackController;
    // Bottom, left, right.
    std::vector<std::shared_ptr<quarn::gamewindow::TActionBarManager>> m_actionBarManagers;
    std::shared_ptr<::shared::TCrashReportSender> m_pCrashReportSender;

    // The client's own dialogs.
    std::unique_ptr<quarn::gamewindow::TMessageDialogController> m_pConnectionMessageDialog;
    std::unique_ptr<quarn::gamewindow::TMessageDialogController> m_pQuitDialog;
    std::unique_ptr<quarn::gamewindow::TMessageDialogController> m_pLoginAdviceDialog;
    std::unique_ptr<quarn::gamewindow::TMessageDialogController> m_pConfigurationDialog;
    // The game window's controllers, dialogs and managers: they go before the client's services they were given.
    TWindowControllerSet m_controllers;

    TFramePacer m_framePacer;
    std::shared_ptr<quarn::game::IGameSession> m_pCurrentGameSession;
    std::unique_ptr<quarn::minimap::TMinimapImporter> m_pMinimapImporter;
};

} // namespace quarn::client
