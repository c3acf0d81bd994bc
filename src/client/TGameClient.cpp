/*
 * Runs the client from start-up to its close: it builds the screens, loads the assets, drives the
 * frame tick and owns the one current game session. Start-up spreads over turns of the event loop:
 * initialize() starts the timer for setUpMainWindow(), the first frame shown starts sound, assets
 * and game screen, and the appearances asset starts the session poll and the watchdog. Sessions
 * wait in a queue; autoconnectNextGameSessionInQueue() takes the front one and
 * setPrimaryGameSession() makes the switch. The frame stop watch is shared with the thread that
 * swaps frames, under a mutex.
 */
#include "client/TGameClient.h"

#include "appearances/TMissileEffectInstance.h"
#include "assets/TAsset.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "authentication/weblogin/TGameSessionDisconnectReactionController.h"
#include "authentication/weblogin/TLoginRequestUploader.h"
#include "chat/TChatModeManager.h"
#include "chat/session/TWhiteBlacklist.h"
#include "client/StandaloneClientConfigImport.h"
#include "client/TOpenWebsiteGameActionHandler.h"
#include "client/TQuarnConfig.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "effects/TNumericalEffect.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TNextFrameTimestampPredictor.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TSpellInfoStorage.h"
#include "gamesession/TGameSessionMetaInfo.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamesession/TSessiondumpGameSession.h"
#include "gamesession/TSessiondumpGameSessionMetaInfo.h"
#include "gamesession/TTutorialSessiondumpGameSession.h"
#include "gamesession/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/actionbars/TActionBarManager.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/map/TMapWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/hud/TCooldownBarController.h"
#include "gamewindow/hud/TDeathDialogController.h"
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "input/GameActionFactories.h"
#include "input/MouseControlTables.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionSessiondumpStart.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TPlayerMovementInputInterpreter.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapImporter.h"
#include "minimap/TMinimapTileStorage.h"
#include "news/TEventsUploader.h"
#include "news/TNewsDiskIOAsync.h"
#include "news/TNewsStorage.h"
#include "renderer/QmlContextProperties.h"
#include "reporting/TSlidingFPSCounter.h"
#include "screenshot/TScreenshotManager.h"
#include "sessiondump/TSessiondumpCatalog.h"
#include "shared/IClockService.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TClipboardHelper.h"
#include "shared/TCrashHandler.h"
#include "shared/TCrashReportData.h"
#include "shared/TCrashReportSender.h"
#include "shared/TDownloadPool.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "shared/TRingBufferStopWatch.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtDebug>

#include <stdexcept>

namespace quarn::client {

namespace {
using quarn::gamewindow::TMessageDialogButton;

constexpr int sessionPollIntervalMs = 50;
// How long the frame tick may stay away before the watchdog runs it. A window that draws no frames
// so still gets about two ticks a second with a session and ten without one.
constexpr int watchdogIntervalWithSessionMs = 500;
constexpr int watchdogIntervalWithoutSessionMs = 100;
constexpr int assetsWaitForStartScreenAtMostMs = 500;
constexpr int frameLatencyStopWatchEntries = 10;
constexpr int64_t slidingFPSWindowMs = 1000;
constexpr uint16_t startUpSoundId = 1;
// handleGameAction() compares this number with the action's type before it casts, so it must stay
// equal to the type that TGameActionSessiondumpStart reports.
constexpr int32_t sessiondumpStartActionType = 211;
// More than the disconnect reaction's attempts: a replay is never retried like a login.
constexpr int replayReconnectAttempts = 10;
const QColor assetErrorColour(248, 96, 96);
const char* const windowTitleProperty = "windowTitle";
const char* const windowTitleExtensionProperty = "windowTitleExtension";
// What the crash report says about the game the player was in.
const QStringList gameCrashMetadataKeys { QStringLiteral("Character"), QStringLiteral("Server"),
    QStringLiteral("Position"), QStringLiteral("UnprotectedWorldAddress"), QStringLiteral("ProtectedWorldAddress") };

QString startUpErrorText(const std::exception& error)
{
    return QStringLiteral("The client could not start: %1").arg(error.what());
}

} // namespace

TGameClient::TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<quarn::config::TClientOptions> clientOptions, std::shared_ptr<quarn::config::TQuarnConfig> config,
    std::shared_ptr<::shared::TDownloadPool> downloadPool)
    : TGameClient(engine, placeholderItem, std::move(fileSystemHelper), std::move(clientOptions), std::move(config),
        std::move(downloadPool), nullptr)
{
}

// The base is constructed before the members, which is why the frame pacer can be given m_pClock
// in the initializer list.
TGameClient::TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<quarn::config::TClientOptions> clientOptions, std::shared_ptr<quarn::config::TQuarnConfig> config,
    std::shared_ptr<::shared::TDownloadPool> downloadPool, std::shared_ptr<::shared::IClockService> clock)
    : TGameClientBase(
        engine, std::move(fileSystemHelper), std::move(clientOptions), std::move(config), std::move(clock))
    , m_pPlaceholderItem(placeholderItem)
    , m_pDownloadPool(std::move(downloadPool))
    , m_mainWindowTimer(this)
    , m_sessionPollTimer(this)
    , m_pacingTimer(this)
    , m_watchdogTimer(this)
    , m_connectTimer(this)
    , m_applicationDirectory(QCoreApplication::applicationDirPath())
    , m_controllers(*this)
    , m_framePacer(m_pClock)
{
    m_mainWindowTimer.setObjectName(QStringLiteral("mainWindowTimer"));
    m_sessionPollTimer.setObjectName(QStringLiteral("sessionPollTimer"));
    m_pacingTimer.setObjectName(QStringLiteral("pacingTimer"));
    m_watchdogTimer.setObjectName(QStringLiteral("watchdogTimer"));
    // An interval of 0 runs the slot on a later turn of the event loop. The main window and the
    // connect step use member timers instead of QTimer::singleShot() because other methods ask
    // whether one is pending or stop it, as continueStartUp() and
    // onAbortConnectClientToGameserver() do.
    m_mainWindowTimer.setSingleShot(true);
    m_mainWindowTimer.setInterval(0);
    connect(&m_mainWindowTimer, &QTimer::timeout, this, &TGameClient::setUpMainWindow);
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setInterval(0);
    connect(&m_connectTimer, &QTimer::timeout, this, &TGameClient::onConnectClientToGameserver);
    if (m_pPlaceholderItem)
        m_pPlaceholderItem->setProperty(windowTitleProperty, qtTrId("startscreen_client_title_regular"));
}

TGameClient::~TGameClient()
{
    // The window outlives the client and its render thread may still swap a frame: it must not reach a client that
    // is half destroyed.
    if (m_pMainWindow)
        disconnect(m_pMainWindow, nullptr, this, nullptr);
    // Ending the session resets the sidebar columns; a client on its way out tells nobody of their count.
    if (auto* sidebars = controller<quarn::gamewindow::TSidebarManager>())
        disconnect(sidebars, nullptr, this, nullptr);
    // Ends the session while the controllers and services it is detached from still exist. With a
    // null session the call builds no game screen objects.
    setPrimaryGameSession(nullptr);
    // The game window's items hold the controllers as QML properties: they go first.
    auto* windowController = controller<quarn::gamewindow::TGameWindowController>();
    if (windowController)
        delete windowController->getGameWindowItem();
    // instance() gives a reference to the process-wide pointer, so reset() empties that shared
    // place itself and not a local copy.
    auto& contextMenu = quarn::gamewindow::TContextMenuController::instance();
    if (contextMenu && windowController)
        contextMenu.reset();
    // The process-wide dialog stack holds this client's input filters.
    auto& dialogStack = quarn::gamewindow::TDialogStackController::instance();
    // The comparison leaves the stack of another client alone, should one have put its own into
    // the process-wide place since.
    if (dialogStack == m_pDialogStackController)
        dialogStack.reset();
}

void TGameClient::initialize(int startMode)
{
    m_startMode = startMode;
    // The stages run once: a second pass would replace the services and double the connections to those that stay.
    initializeStages();
    setUpTimersAndRelays();

    // createForcePatchMarker() leaves this file in the base directory, for instance after a
    // spritesheet failed to uncompress, and so asks the next start to patch before anything else.
    if (QFileInfo::exists(baseDirectory().filePath(quarn::shared::forcePatchMarkerFileName))) {
        // True means that the launcher runs and this client has to make way. False comes with a
        // message, shown at once or kept in m_pendingErrorText until the main window is there.
        if (startLauncherForPatch()) {
            emit clientReadyToClose();
            return;
        }
        // With the files up to date start-up goes on without assets and shows why; a launcher that cannot be
        // started (there is none on this platform) must not keep the client from ever loading its assets.
        if (m_packageIsUpToDate)
            return;
    }
    // The start screen with its login mask needs no asset: it is set up on the next turn of the event loop and the
    // assets load after it is on screen; a login waits for them where it needs them.
    m_assetsWaitForStartScreen = true;
    // Only this path sets the flag just before. On the early returns above it stays false, and
    // startLoadingAssetsAfterStartScreen() then loads nothing even though the start screen may
    // still appear.
    m_mainWindowTimer.start();
}

void TGameClient::initializeClientServices()
{
    TGameClientBase::initializeClientServices();

    m_pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    m_pUrlTools = std::make_shared<quarn::shared::TQuarnUrlTools>();
    m_pQuarnClipboardHelper = std::make_shared<quarn::shared::TQuarnClipboardHelper>(m_pClipboardHelper, m_pUrlTools);

    m_pMouseInputToGameActionMapper = std::make_shared<quarn::input::TMouseInputToGameActionMapper>();
    // The tables go in before the first selection of a scheme further down. That selection is
    // called by hand because the options' signal reports only later changes.
    for (const auto& [scheme, table] : quarn::input::mouseControlTables())
        m_pMouseInputToGameActionMapper->insertScheme(scheme, table);
    connect(m_pClientOptions.get(), &quarn::config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
        &TGameClient::onControlOrLootSchemeOptionsChanged);
    onControlOrLootSchemeOptionsChanged();

    // The frame options are static values of TCreature, so one reading serves all creatures. The
    // lambda holds the options by plain pointer: a shared one, stored in a connection of the
    // options' own signals, would make the options keep themselves alive.
    const auto readCreatureFrameOptions = [options = m_pClientOptions.get()] {
        using quarn::config::EClientOption;
        quarn::creatures::TCreature::setFrameOptions(options->getBoolOption(EClientOption::GameWindowShowTargetFrame),
            options->getBoolOption(EClientOption::CombatShowPvpFrames),
            options->getBoolOption(EClientOption::CombatShowFrames),
            options->getBoolOption(EClientOption::MouseHighlightTarget));
    };
    readCreatureFrameOptions();
    connect(m_pClientOptions.get(), &quarn::config::TClientOptions::creatureMarksOptionsChanged, this,
        readCreatureFrameOptions);
    // This signal names the option that changed, so the frames are read again only for the one
    // option that matters here.
    connect(m_pClientOptions.get(), &quarn::config::TClientOptions::optionChanged, this,
        [readCreatureFrameOptions](quarn::config::EClientOption option) {
            if (option == quarn::config::EClientOption::MouseHighlightTarget)
                readCreatureFrameOptions();
        });
    // Tells the QML whether it may cache: not under Qt Quick's software backend. It is set before
    // the game window's items are created and read it.
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::uiCachingEnabledProperty, QQuickWindow::sceneGraphBackend() != QLatin1String("software"));

    m_pChatModeManager = std::make_shared<quarn::chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
        &quarn::chat::TChatModeManager::onCurrentGamesessionDisconnected);
    m_pWhiteBlacklist = std::make_shared<quarn::chat::TWhiteBlacklist>(m_pClientOptions);
    m_pWhiteBlacklist->loadFromClientOptions();

    m_pFrameLatencyStopWatch = std::make_shared<::shared::TRingBufferStopWatch>(frameLatencyStopWatchEntries, m_pClock);
    m_pNextFrameTimestampPredictor = std::make_shared<quarn::game::TNextFrameTimestampPredictor>(m_pClock);
    m_pSlidingFPSCounter = std::make_shared<::systemsurvey::TSlidingFPSCounter>(slidingFPSWindowMs, m_pClock);

    m_pKeyboardStatusStorage = std::make_shared<quarn::input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<quarn::input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    // Under a plain QCoreApplication the cast gives null, and only this connection is left out;
    // the rest of the services work without it.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
            &quarn::input::TKeyboardStatusStorage::onApplicationStateChanged);

    m_pKeyboardShortcutHandler = std::make_shared<quarn::input::TKeyboardShortcutHandler>(
        m_pClientOptions, m_pChatModeManager, m_pClock, m_pSpellInfoStorage.get());
    m_pRecordKeyboardShortcutHandler = std::make_shared<quarn::input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<quarn::input::TEventFilterManager>(
        m_pKeyboardShortcutHandler, m_pKeyEventHandler, m_pRecordKeyboardShortcutHandler);
    // The movement chain builds up from the keys: the status storage holds them, the interpreter
    // reads them together with options and chat mode, and the converter turns the result into the
    // intent that onKeyboardStatusStorageChanged() publishes.
    m_pPlayerMovementInputInterpreter = std::make_shared<quarn::input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, m_pClientOptions, m_pChatModeManager);
    m_pKeyboardInputToGameActionConverter
        = std::make_shared<quarn::input::TKeyboardInputToGameActionConverter>(m_pPlayerMovementInputInterpreter);
    m_keyboardDelayedCheckConnection = connect(m_pKeyboardStatusStorage.get(),
        &quarn::input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
        [this](qint64 delayMillis) { checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds { delayMillis }); });

    m_pPremiumTimeStorage = std::make_shared<quarn::game::TPremiumTimeStorage>(m_pClock);
    m_pItemPriceStorage
        = std::make_shared<quarn::cyclopedia::TItemPriceStorage>(getAppearancesManager(), m_pPremiumTimeStorage);
    m_pNewsStorage = std::make_shared<quarn::news::TNewsStorage>(m_pClock);
    m_pNewsDiskIO = std::make_shared<quarn::news::TNewsDiskIOAsync>(m_pQuarnFileSystemHelper);
    // The disk object is the context of the connection as well as the captured pointer, so the
    // connection ends with it and the lambda cannot run on a deleted object.
    connect(m_pNewsStorage.get(), &quarn::news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
        [disk = m_pNewsDiskIO.get()](std::shared_ptr<quarn::news::TNewsData> data, QDateTime) {
            disk->saveNewsDataToDiskIfPossible(std::move(data));
        });
    // Connected before the loading starts on the next line, so that the loaded news cannot arrive
    // while nobody listens.
    connect(m_pNewsDiskIO.get(), &quarn::news::TNewsDiskIO::loadingNewsDataSucceeded, m_pNewsStorage.get(),
        &quarn::news::TNewsStorage::mergeLoadedNewsData);
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();

    m_pOpenWebsiteGameActionHandler = std::make_shared<quarn::input::TOpenWebsiteGameActionHandler>(m_pQuarnConfig);
    m_pClipboardGameActionHandler = std::make_shared<quarn::input::TClipboardGameActionHandler>(
        m_pQuarnClipboardHelper, m_pClientOptions, m_pUrlTools);

    // Process-wide values of the world map and its effects, read once.
    quarn::appearances::TMissileEffectInstance::setFlyDelay(m_pQuarnConfig->getMissileFlyDelayMsec());
    // These durations and marks are set through static methods, so they hold for every session
    // that follows and are not set again per session.
    quarn::effects::TNumericalEffect::setDurations(
        m_pQuarnConfig->getNumericalEffectDisplayDurationMsec(), m_pQuarnConfig->getNumericalEffectMergeDurationMsec());
    quarn::creatures::TCreature::setTemporaryMarkDuration(m_pQuarnConfig->getTemporaryMarkDisplayDurationMsec());

    // The stack takes the event filter manager, so it can only be made once that exists. It is
    // held here and in the process-wide place; the destructor compares the two before it empties
    // the latter.
    m_pDialogStackController = std::make_shared<quarn::gamewindow::TDialogStackController>(m_pEventFilterManager);
    quarn::gamewindow::TDialogStackController::instance() = m_pDialogStackController;
    m_controllers.registerClientServices();
}

void TGameClient::setUpTimersAndRelays()
{
    // The pacing timer and the watchdog both lead to the same tick and are single-shot, because
    // each tick decides anew when the next one is due. The pacing timer is precise, as a coarse
    // one may miss its time by several percent.
    m_pacingTimer.setSingleShot(true);
    m_pacingTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pacingTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_watchdogTimer.setSingleShot(true);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    // The poll timer runs on whether or not there is a session, so the session is looked up at
    // each timeout rather than captured.
    connect(&m_sessionPollTimer, &QTimer::timeout, this, [this] {
        if (m_pCurrentGameSession)
            m_pCurrentGameSession->onTick();
    });

    // The signal goes out first, so that it still names the session the reaction then lets go of.
    connect(
        &m_disconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
        [this] { emit currentGamesessionDisconnected(m_pCurrentGameSession); }, Qt::DirectConnection);
    // Slots on one signal run in the order they were connected, so this connection must stay below
    // the one that emits currentGamesessionDisconnected. In front of it, the reaction would
    // already have replaced or cleared m_pCurrentGameSession.
    connect(
        &m_disconnectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionDisconnected);
    connect(&m_connectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionConnected);
    connect(&m_loginSuccessfulRelay, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionLoginSuccessful);
}

void TGameClient::startLoadingAssets()
{
    auto manager = getAssetManager();
    // Connected before the loading starts, so the appearances asset cannot be missed. The handle
    // is kept because onAssetFinishedLoading() cuts the connection once that asset is there.
    m_assetFinishedLoadingConnection = connect(
        manager.get(), &quarn::assets::TAssetManager::assetDataAccessible, this, &TGameClient::onAssetFinishedLoading);
    manager->startLoadingAssets();
}

void TGameClient::startLoadingAssetsAfterStartScreen()
{
    // Three ways lead here: the first frame, the timer that stands in for it and a failed set-up
    // of the main window. Clearing the flag below makes the first of them start the loading and
    // the others do nothing.
    if (!m_assetsWaitForStartScreen)
        return;
    m_assetsWaitForStartScreen = false;
    startLoadingAssets();
}

void TGameClient::onStartScreenShown()
{
    // Stops later frames from calling this again. The timer set in setUpMainWindow() still does so
    // after 500 ms, and the assets and the game screen objects are then kept from a second start
    // by their own flags.
    disconnect(m_startScreenShownConnection);
    // The device opens on a pool thread: the assets' work is not held up by it, nor by the game screen's objects.
    startSoundEngine();
    startLoadingAssetsAfterStartScreen();
    createGameScreenObjects();
}

void TGameClient::setPackageIsUpToDate(bool upToDate)
{
    m_packageIsUpToDate = upToDate;
}

void TGameClient::setApplicationDirectory(const QString& directory)
{
    m_applicationDirectory = directory;
}

QString TGameClient::getPendingErrorText() const
{
    return m_pendingErrorText;
}

QDir TGameClient::baseDirectory() const
{
    // Follows the directory given by setApplicationDirectory(): "/games/quarn/bin" leads to
    // "/games/quarn", where the patch marker is looked for and written.
    QDir base(m_applicationDirectory);
    base.cdUp();
    return base;
}

void TGameClient::onAssetFinishedLoading(
    const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>&)
{
    // The appearances are the one asset that start-up waits for; others pass without effect.
    if (Asset.type != quarn::assets::ASSET_TYPE_APPEARANCES)
        return;
    disconnect(m_assetFinishedLoadingConnection);
    // Goes on in a later turn of the event loop, so that the asset manager has finished emitting
    // its signal before start-up continues.
    QTimer::singleShot(0, this, &TGameClient::continueStartUp);
}

void TGameClient::continueStartUp()
{
    // Start-up goes on once, however many ways lead here.
    if (m_sessionPollTimer.isActive())
        return;
    m_sessionPollTimer.setTimerType(Qt::PreciseTimer);
    m_sessionPollTimer.setInterval(sessionPollIntervalMs);
    m_sessionPollTimer.start();
    // The tick keeps itself going through the watchdog from its first run on; until a window draws frames the
    // watchdog brings that first run.
    m_watchdogTimer.start(watchdogIntervalWithoutSessionMs);
    // initialize() stores the start mode unchecked; a value other than 0 is stopped here.
    if (m_startMode != 0)
        throw std::logic_error("can't happen");
    // Once: usually the start screen is up already.
    if (!controller<quarn::gamewindow::TGameWindowController>() && !m_mainWindowTimer.isActive())
        m_mainWindowTimer.start();
}

QQuickItem* TGameClient::findGameWindowItem(const char* objectName) const
{
    // Expects the window controller and its item to exist, so it may be called only after
    // createGameWindowItem().
    auto* item = controller<quarn::gamewindow::TGameWindowController>()->getGameWindowItem()->findChild<QQuickItem*>(
        QLatin1String(objectName), Qt::FindChildrenRecursively);
    // Throws instead of returning null, so that a name missing from the QML ends as a readable
    // start-up error in the callers' catch blocks.
    if (!item)
        throw std::runtime_error(std::string("The game window has no item named \"") + objectName + "\".");
    return item;
}

void TGameClient::setUpMainWindow()
{
    try {
        ::shared::getCrashHandler().setMetadata(
            QStringLiteral("LoginHost"), m_pQuarnConfig->getLoginWebService().host());
        // Each step needs the one before: the controller creates the item, the item's window
        // becomes the main window, and createStartScreenObjects() connects to that window and
        // searches the item for the dialog placeholder.
        m_controllers.createGameWindowController();
        auto* windowController = controller<quarn::gamewindow::TGameWindowController>();
        windowController->createGameWindowItem();
        setMainWindow(windowController->getGameWindowItem()->window());
        createStartScreenObjects();
    } catch (const std::exception& error) {
        // Half a main window cannot be played with: the player learns why, and the log keeps it.
        emit showErrorAsPopupAndCriticalLog(startUpErrorText(error));
        // This path never connects to the first frame or sets the substitute timer, so the assets
        // have to be started here.
        startLoadingAssetsAfterStartScreen();
        return;
    }
    // The game screen's objects, the loader's threads and the handling of what they load, and the opening of the
    // audio device would hold up the start screen's first frame; a window that draws no frame (hidden or minimised)
    // keeps them waiting only briefly.
    m_startScreenShownConnection = connect(
        m_pMainWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onStartScreenShown, Qt::QueuedConnection);
    QTimer::singleShot(assetsWaitForStartScreenAtMostMs, this, &TGameClient::onStartScreenShown);
    // Until then an action of the start screen (a click on its options button, a key) builds the game screen's
    // objects first, so that it reaches its handler.
    const auto buildFirst = [this](std::shared_ptr<quarn::input::IGameAction> action) {
        // This call cuts the connection that led here and joins the controllers to the bus. The
        // action is then handed over by hand, because a signal being emitted does not reach
        // connections made during its emission.
        createGameScreenObjects();
        getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(action));
    };
    // The handles are kept so that createGameScreenObjects() can cut all of these connections
    // together. The connections are made after the start screen's controllers exist, as several of
    // those controllers are the senders.
    m_startScreenActionConnections
        = { connect(m_pKeyboardShortcutHandler.get(), &quarn::input::TKeyboardShortcutHandler::publishGameAction, this,
                buildFirst),
              connect(controller<quarn::gamewindow::TGameWindowController>(),
                  &quarn::gamewindow::TGameWindowController::publishGameAction, this, buildFirst),
              connect(controller<quarn::authentication::TAuthenticationProcessController>(),
                  &quarn::authentication::TAuthenticationProcessController::publishGameAction, this, buildFirst),
              connect(quarn::gamewindow::TContextMenuController::instance().get(),
                  &quarn::gamewindow::TContextMenuController::publishGameAction, this, buildFirst),
              connect(this, &TGameClient::publishGameAction, this, buildFirst) };

    // startLauncherForPatch() leaves this text when it finds the files up to date before there is
    // a window. A login under way is aborted, since on that path no assets will load.
    if (!m_pendingErrorText.isEmpty()) {
        emit controller<quarn::authentication::TAuthenticationProcessController>()->abort();
        emit showErrorAsPopupAndCriticalLog(m_pendingErrorText);
    }
    showClientOptionsNotices();
}

void TGameClient::createGameScreenObjects()
{
    // Called by the first frame, by an action on the start screen and by each new session,
    // whichever comes first. It can do nothing before the window controller exists and returns
    // without setting the flag, so a later call still does the work.
    if (m_gameScreenObjectsCreated || !controller<quarn::gamewindow::TGameWindowController>())
        return;
    // Set before the work, so that a call arriving while the objects are being built cannot build
    // them twice. A failed attempt is not repeated either.
    m_gameScreenObjectsCreated = true;
    // The substitute connections go before the controllers join the bus; an action published later
    // would otherwise be handled once by buildFirst and once by the bus.
    for (const auto& connection : m_startScreenActionConnections)
        disconnect(connection);
    m_startScreenActionConnections.clear();
    try {
        // The item comes first because the controllers are placed in what it contains, and the bus
        // last because it joins the controllers that exist by then.
        controller<quarn::gamewindow::TGameWindowController>()->createGameScreenItem();
        m_controllers.createGameScreenControllers(
            findGameWindowItem("dialogPlaceholder"), m_pMainWindow->contentItem());
        m_controllers.joinBus(*getGameActionRouter());
        // Made by the rows just run; a start-up error, not a crash, should a row ever go.
        auto* events = controller<quarn::news::TEventsUploader>();
        if (!events)
            throw std::logic_error("The game screen has no uploader of the event schedule.");
        events->requestUpdate();
    } catch (const std::exception& error) {
        emit showErrorAsPopupAndCriticalLog(startUpErrorText(error));
        return;
    }
    // Sent after the controllers have joined the bus, so that the action has a way to its
    // handlers.
    emit publishGameAction(std::make_shared<quarn::sound::TGameActionSoundTrigger>(
        quarn::sound::TSoundTriggerData { quarn::sound::TGameWindowState { true } }));
}

void TGameClient::createStartScreenObjects()
{
    using quarn::gamewindow::TGameWindowController;
    using quarn::gamewindow::TMessageDialogController;
    QQuickItem* dialogPlaceholder = findGameWindowItem("dialogPlaceholder");
    // The later connections and the controllers need a real window, so an item that is not shown
    // in one is refused here, before anything has been connected.
    QQuickItem* contentItem = m_pMainWindow ? m_pMainWindow->contentItem() : nullptr;
    if (!contentItem)
        throw std::runtime_error("The game window is not shown in a window.");

    auto* windowController = controller<TGameWindowController>();
    connect(m_pEventFilterManager.get(), &quarn::input::TEventFilterManager::requestDialogFocus, windowController,
        &TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &quarn::input::TEventFilterManager::releaseDialogFocus, windowController,
        &TGameWindowController::bindFocusToChatInput);
    // Qt Quick emits afterAnimating on the GUI thread before the scene is handed to rendering. The
    // direct connection puts the tick inside that moment, so what it changes still belongs to the
    // frame being prepared.
    connect(m_pMainWindow, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
        Qt::DirectConnection);
    // With a threaded render loop this signal comes from the render thread, and the direct
    // connection runs the slot there. Queued, it would stop the latency watch only when the GUI
    // thread got round to it, not at the swap.
    connect(m_pMainWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
        Qt::DirectConnection);
    connect(
        windowController, &TGameWindowController::loginRequested, this, &TGameClient::onRequestLoginWithCredentials);
    connect(windowController, &TGameWindowController::gameExitRequested, this, &TGameClient::onExitClientRequested);
    connect(
        windowController, &TGameWindowController::openLauncherRequested, this, &TGameClient::onOpenLauncherRequested);
    connect(windowController, &TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
        &TGameClient::newLeftAndRightStatusActionBarWidth);

    m_controllers.createStartScreenControllers(dialogPlaceholder, contentItem);

    // The dialogs get no parent because the unique_ptrs own them. Those made with false stay open
    // on a click until their handlers close them, as the cancel and quit handlers do; those made
    // with true close themselves.
    const auto makeMessageDialog = [this, dialogPlaceholder](bool closeOnButtonClick) {
        auto dialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, dialogPlaceholder, nullptr);
        dialog->closeOnButtonClick = closeOnButtonClick;
        return dialog;
    };
    m_pConnectionMessageDialog = makeMessageDialog(false);
    connect(m_pConnectionMessageDialog.get(), &TMessageDialogController::discardClicked, this,
        &TGameClient::onAbortConnectClientToGameserver);
    m_pQuitDialog = makeMessageDialog(false);
    connect(
        m_pQuitDialog.get(), &TMessageDialogController::buttonClicked, this, &TGameClient::onConfirmOrCancelExitGame);
    m_pLoginAdviceDialog = makeMessageDialog(true);
    m_pConfigurationDialog = makeMessageDialog(true);
}

void TGameClient::showClientOptionsNotices()
{
    // At most one notice appears: after a failed loading the method returns and the question about
    // the renderer is not asked in this run.
    if (m_pClientOptions->hasLoadingFailed()) {
        const QString error = m_pClientOptions->getLoadingErrorString();
        const QString text
            = (error.isEmpty() ? QString() : error + QStringLiteral("\n\n")) + qtTrId("configuration_invalid");
        m_pConfigurationDialog->showMessage(
            qtTrId("configuration_invalid_caption"), text, TMessageDialogButton::createOkButtons());
        return;
    }
    if (m_pClientOptions->isRendererChangeConfirmationRequired()) {
        // The renderer is automatic for the next start unless the player confirms the one chosen now.
        const int rendererIndex = m_pClientOptions->getRendererIndex();
        // Both values are written to disk before the question is asked. If the player sees nothing
        // under the new renderer and has to kill the client, the next start already uses index 0.
        m_pClientOptions->setRendererChangeConfirmationRequired(false);
        m_pClientOptions->setRendererIndex(0);
        m_pClientOptions->saveToJsonFile();
        controller<quarn::gamewindow::TGameWindowController>()->askToKeepRenderer(rendererIndex);
    }
}

quarn::gamewindow::TMessageDialogController* TGameClient::getConnectionMessageDialog() const
{
    return m_pConnectionMessageDialog.get();
}

quarn::gamewindow::TMessageDialogController* TGameClient::getQuitDialog() const
{
    return m_pQuitDialog.get();
}

quarn::gamewindow::TMessageDialogController* TGameClient::getConfigurationDialog() const
{
    return m_pConfigurationDialog.get();
}

void TGameClient::onAssetsComplete()
{
    auto manager = getAssetManager();
    // Only a complete set of assets plays the start-up sound. In another state the loading is
    // stopped and the client closes the regular way, which still saves the minimap and the news.
    if (manager->getState() == quarn::assets::TAssetManager::COMPLETE) {
        emit publishGameAction(std::make_shared<quarn::sound::TGameActionSoundTrigger>(
            quarn::sound::TSoundTriggerData { quarn::sound::TNumericSound { startUpSoundId, {}, 0 } }));
        return;
    }
    m_pAssetLoader->stopLoading();
    prepareToClose();
}

void TGameClient::onAssetsError()
{
    onPatchClient();
}

void TGameClient::onSpritesheetUncompressFailed(const quarn::sprites::TSpritesheetID&)
{
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    auto* internalRouter = getGameActionRouter()->getInternalRouter();
    // Both messages go straight into the internal router, in the same call: one for the status
    // line, one as an error text.
    internalRouter->handleGameActionInternal(quarn::input::makeSharedGameActionSetStatusLine(text, assetErrorColour));
    internalRouter->handleGameActionInternal(quarn::input::makeErrorTextMessageAction(text));
    // The client keeps running with the message on show; the marker makes the next initialize()
    // start the launcher first.
    quarn::shared::createForcePatchMarker(baseDirectory());
}

void TGameClient::onBeforeRenderFrameMainThread()
{
    // Restarted first, before the pacing below can return early, so that a tick that prepares no
    // frame still has a successor.
    m_watchdogTimer.start(m_pCurrentGameSession ? watchdogIntervalWithSessionMs : watchdogIntervalWithoutSessionMs);

    if (m_pClientOptions->getBoolOption(quarn::config::EClientOption::FrameRateLimitEnabled)) {
        // A limit of 0 counts as no limit: the option's range does not keep it out of the division.
        const auto limit
            = static_cast<uint8_t>(m_pClientOptions->getIntOption(quarn::config::EClientOption::FrameRateLimit));
        const TFramePacer::TDecision decision = m_framePacer.pace(limit);
        if (decision.action == TFramePacer::EAction::Timer) {
            // The tick ends without preparing a frame and comes back through this timer. With 5 ms
            // set it returns close to the frame's start, and pace() then usually asks for a short
            // sleep or for the frame itself.
            m_pacingTimer.start(static_cast<int>(decision.amount));
            return;
        }
        if (decision.action == TFramePacer::EAction::Sleep)
            QThread::usleep(static_cast<unsigned long>(decision.amount));
        // Called after the sleep, because it reads the clock to find the grid point at which this
        // frame starts; called before it, the frame would count towards the previous period.
        m_framePacer.startFrame();
    }

    int64_t latencyOffsetMicroseconds = 0;
    {
        // The swap stops the same watch, possibly on another thread. The lock covers only these
        // calls, so that thread never waits for the rest of the tick.
        QMutexLocker lock(&m_frameMutex);
        latencyOffsetMicroseconds = m_pFrameLatencyStopWatch->meanDuration() / 1000;
        // Measures from here to the frame's swap. The mean read just before covers earlier frames
        // only and tells how long after its tick a frame is shown.
        m_pFrameLatencyStopWatch->start();
        m_pSlidingFPSCounter->countFrame();
    }
    if (auto* windowController = controller<quarn::gamewindow::TGameWindowController>()) {
        if (QQuickItem* gameWindow = windowController->getGameWindowItem()) {
            // Keeps the window drawing: the update asked for brings another frame, whose
            // afterAnimating signal brings the next tick. If the window draws nothing, the
            // watchdog takes over.
            gameWindow->polish();
            if (QQuickWindow* window = gameWindow->window())
                window->requestUpdate();
        }
    }

    // The offset is set before the prediction, so that movements are computed for the time at
    // which this frame is expected on screen and not for the time of the tick.
    m_pNextFrameTimestampPredictor->setOffset(latencyOffsetMicroseconds);
    const ::shared::TMilliseconds timestamp { m_pNextFrameTimestampPredictor->predictNextFrameTimestamp() };
    onUpdateWithTimestamp(timestamp);
    for (const auto& manager : m_actionBarManagers)
        manager->updateWithTimestamp(timestamp.count());
    // These controllers belong to screens that may not be built yet; controller() then gives null
    // and the step is left out. The updates down to the session check run on the start screen too.
    if (auto* widgets = controller<quarn::gamewindow::TSidebarWidgetsManager>())
        widgets->updateWithTimestamp(timestamp);
    if (auto* death = controller<quarn::gamewindow::TDeathDialogController>())
        death->tickCountdown();
    if (auto* options = controller<quarn::gamewindow::TOptionsMenuDialogController>())
        options->updateCurrentFrameRate();
    if (auto* containers = controller<quarn::gamewindow::TContainerStorageController>())
        containers->updateMouseCursorForAllContainers();
    if (auto* overlay = controller<quarn::gamewindow::TTutorialOverlayController>())
        overlay->updateOverlay();

    // The rest needs a session: the cooldowns, the latency figures, the creatures' state and the
    // map.
    if (!m_pCurrentGameSession)
        return;
    if (auto* cooldowns = controller<quarn::gamewindow::TCooldownBarController>())
        cooldowns->updateWithTimestamp(timestamp.count());
    if (auto* indicator = controller<quarn::gamewindow::TFPSLatencyIndicatorController>())
        indicator->updateFromFrame(*m_pCurrentGameSession);
    // The session is brought to the predicted time before the map window draws, so the map shows
    // the state for this very frame.
    m_pCurrentGameSession->onPrepareNextFrameToRender(timestamp);
    wakeUpPlayerMovementIntentHandler();
    if (auto* mapWindow = controller<quarn::gamewindow::TMapWindowController>())
        mapWindow->updateAndRender();
    wakeUpPlayerMovementIntentHandler();
}

void TGameClient::onRenderThreadFrameSwapped()
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_pFrameLatencyStopWatch->stop();
    }
    wakeUpPlayerMovementIntentHandler();
    auto* screenshots = controller<quarn::screenshot::TScreenshotManager>();
    auto* windowController = controller<quarn::gamewindow::TGameWindowController>();
    // A screenshot is taken right after a swap and only in the game state; on other screens the
    // call is not made and a waiting one is left as it is.
    if (screenshots && windowController
        && windowController->getGameWindowState()
            == QLatin1String(quarn::gamewindow::TGameWindowController::inGameState))
        screenshots->takeScreenshotIfEventIsWainting();
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (m_pCurrentGameSession)
        m_pCurrentGameSession->onFrameEvent();
}

std::shared_ptr<quarn::game::IGameSession> TGameClient::getCurrentGameSession() const
{
    return m_pCurrentGameSession;
}

std::shared_ptr<quarn::input::TMouseInputToGameActionMapper> TGameClient::getMouseInputToGameActionMapper() const
{
    return m_pMouseInputToGameActionMapper;
}

std::shared_ptr<quarn::input::TKeyboardStatusStorage> TGameClient::getKeyboardStatusStorage() const
{
    return m_pKeyboardStatusStorage;
}

void TGameClient::onControlOrLootSchemeOptionsChanged()
{
    // The options file may hold a list row that names no scheme: scheme 0 has no bindings, and the mapper then uses
    // the classic scheme and says so.
    int32_t controlScheme = 0;
    int32_t lootScheme = 0;
    // Each option is read in a try block of its own, so that a bad control scheme does not cost
    // the player a valid loot scheme.
    try {
        controlScheme = static_cast<int32_t>(m_pClientOptions->getControlScheme());
    } catch (const std::logic_error&) {
    }
    try {
        lootScheme = static_cast<int32_t>(m_pClientOptions->getLootScheme());
    } catch (const std::logic_error&) {
        qWarning() << "The loot scheme option names no scheme; right-click looting is used.";
    }
    m_pMouseInputToGameActionMapper->selectScheme(controlScheme, lootScheme);
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(::shared::TMilliseconds Delay)
{
    // The check runs later through onKeyboardStatusStorageChanged(), which compares again at that
    // time, so a state that has changed back in between publishes nothing.
    QTimer::singleShot(static_cast<int>(Delay.count()), this, &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    // The converter gives an intent only if it differs from the last one, so repeated signals for
    // an unchanged key state do not flood the session with movement actions.
    if (auto intent = m_pKeyboardInputToGameActionConverter->nextIntentIfChanged())
        emit publishGameAction(std::make_shared<quarn::input::TGameActionPlayerMovementIntent>(std::move(intent)));
}

void TGameClient::queueGameSessions(TGameSessionQueue queue)
{
    m_gameSessionQueue = std::move(queue);
}

std::shared_ptr<quarn::game::IGameSession> TGameClient::makeGameSession(
    const std::shared_ptr<quarn::game::TGameSessionMetaInfo>& metaInfo)
{
    // The services are copied into the session at this moment. The sound controller in particular
    // may still be null until the audio device is open, which is why the caller finishes the sound
    // start first.
    const quarn::game::TGameSessionBase::TServices services { m_pQuarnFileSystemHelper, getAppearancesManager(),
        getAppearanceInstanceFactory(), m_pClientOptions, m_pQuarnClipboardHelper, m_pUrlTools, m_pClock,
        m_pItemPriceStorage, m_pSoundController, m_pKeyboardShortcutHandler, m_pSpellInfoStorage.get(),
        m_pPassiveAbilityInfoStorage.get() };
    if (metaInfo->getSessionKind() == quarn::game::TGameserverGameSessionMetaInfo::Kind)
        return std::make_shared<quarn::game::TGameserverGameSession>(services);
    if (metaInfo->getSessionKind() == quarn::game::TTutorialSessiondumpGameSessionMetaInfo::Kind)
        return std::make_shared<quarn::game::TTutorialSessiondumpGameSession>(services);
    if (metaInfo->getSessionKind() == quarn::game::TSessiondumpGameSessionMetaInfo::Kind)
        return std::make_shared<quarn::game::TSessiondumpGameSession>(services, m_pDialogStackController);
    // Null, not an exception, tells the caller that the kind is unknown; the caller then leaves
    // the present session as it is.
    qWarning() << "No game session of kind" << metaInfo->getSessionKind() << "can be made";
    return {};
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_gameSessionQueue.empty())
        return;
    const std::shared_ptr<quarn::game::TGameSessionMetaInfo> metaInfo = m_gameSessionQueue.front();
    // Taken off the queue before anything can fail, so that an entry is tried once and the retry
    // further down finds the next one.
    m_gameSessionQueue.pop_front();
    const int32_t kind = metaInfo->getSessionKind();
    if (kind != 0 && kind != 1 && kind != 2)
        return;
    // A live session starts from a clean slate; a replay replaces the current session in the switch.
    const auto* live = dynamic_cast<const quarn::game::TGameserverGameSessionMetaInfo*>(metaInfo.get());
    if (live) {
        setPrimaryGameSession(nullptr);
        const auto& character = live->loginRequestData.m_CharacterLoginData;
        ::shared::getCrashHandler().setMetadata(QStringLiteral("Character"), character.m_CharacterName);
        ::shared::getCrashHandler().setMetadata(QStringLiteral("Server"), character.m_WorldName);
        // Set before the session is made, since the session receives this storage among its
        // services and should find the prices of the right world.
        m_pItemPriceStorage->setCurrentWorld(character.m_WorldName);
    } else if (auto* reaction = controller<quarn::gamewindow::TGameSessionDisconnectReactionController>()) {
        reaction->setReconnectAttempts(replayReconnectAttempts);
    }
    // A session made before the audio device opened would stay silent for its whole life.
    finishSoundEngineStart();
    std::shared_ptr<quarn::game::IGameSession> session;
    try {
        session = makeGameSession(metaInfo);
        if (!session)
            return;
        // Initialized before it becomes the current session: one that throws here is dropped
        // without ever having been connected to the controllers.
        session->initialize(metaInfo);
    } catch (const std::exception& error) {
        // A tutorial whose hint document cannot be fetched must not keep the character from the world, nor may the
        // exception leave this slot.
        emit showErrorAsPopupAndCriticalLog(
            QStringLiteral("The game session could not be started: %1").arg(QString::fromUtf8(error.what())));
        // Goes on with the rest of the queue. If a tutorial and a live session are waiting and the
        // tutorial throws, this call starts the live one; with an empty queue it returns at once.
        autoconnectNextGameSessionInQueue();
        return;
    }
    setPrimaryGameSession(session);
    if (live) {
        auto* current = session.get();
        connect(current, &quarn::game::IGameSession::showCharacterSelectionDialog, this,
            &TGameClient::onShowCharacterSelectionDialogRequested);
        connect(
            current, &quarn::game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
        connect(
            current, &quarn::game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
        // The old connection is cut first. After a second login there would otherwise be two, and
        // each key change would run the slot twice.
        QObject::disconnect(m_keyboardChangedConnection);
        m_keyboardChangedConnection = connect(m_pKeyboardStatusStorage.get(),
            &quarn::input::TKeyboardStatusStorage::changed, this, &TGameClient::onKeyboardStatusStorageChanged);
    }
    // The connection is opened only after the switch, when the relays for connected, disconnected
    // and connection errors are in place, so that even an immediate failure is noticed.
    if (auto* gameserverSession = dynamic_cast<quarn::game::TGameserverGameSession*>(session.get()))
        gameserverSession->connectToGameserver();
    session->start();
}

// Ends the current session, if there is one, and installs the given one; null only ends. The old
// session is cut off from this object, shut down and stripped of its storages before the
// controllers hear of the new one. The routers, storages and relays of the new session are
// connected last, so nothing of the old session can reach the new one's handlers.
void TGameClient::setPrimaryGameSession(std::shared_ptr<quarn::game::IGameSession> session)
{
    if (session)
        createGameScreenObjects();
    // The uploader takes the character's last values from the session it leaves, before that one shuts down: it
    // cannot wait among the registered controllers, which get the new session after the shutdown.
    if (auto* uploader = controller<quarn::authentication::TLoginRequestUploader>())
        uploader->setGameSession(session);
    if (m_pCurrentGameSession) {
        // This copy keeps the old session alive to the end of the block, past the reset of the
        // member.
        const auto current = m_pCurrentGameSession;
        if (session && session->getGameActionRouter()) {
            auto* own = getGameActionRouter()->getInternalRouter();
            auto* other = session->getGameActionRouter()->getInternalRouter();
            disconnect(own, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, other,
                &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
            disconnect(other, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, own,
                &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
        }
        // Cut before the shutdown: a disconnected signal sent by the closing session would
        // otherwise run onGameSessionDisconnected() and enter this method again in the middle of
        // the switch.
        disconnect(current.get(), nullptr, this, nullptr);
        for (auto* relay : { &m_disconnectedRelay, &m_connectedRelay, &m_loginSuccessfulRelay })
            relay->disconnectAll();
        current->shutdown();
        // The session gives back the client's storages after its shutdown. A holder that still
        // keeps the old session alive then does not keep the minimap or premium data in use
        // through it.
        current->setMapStorages({}, {}, {});
        current->setWhiteBlacklist({});
        current->setPremiumTimeStorage({});
        m_pCurrentGameSession.reset();
    }

    if (auto* uploader = controller<quarn::authentication::TLoginRequestUploader>(); session && uploader) {
        // The character list takes the character's values from the session as it ends, connected ahead of the
        // disconnect reaction that goes back to the list, while the session still holds the player.
        const auto copyToList = [uploader] { uploader->updateCharacterFromGameSession(); };
        connect(session.get(), &quarn::game::IGameSession::sessionEndInformation, this, copyToList);
        connect(session.get(), &quarn::game::IGameSession::disconnected, this, copyToList);
    }
    // The controllers get the new session, or null, when the old one is already shut down;
    // m_pCurrentGameSession still is null while they react.
    m_controllers.setGameSession(session);

    m_pCurrentGameSession = std::move(session);
    // The base's sound services are not registered: the configuration is made by the base's sound stage, and the
    // controller only once the audio device has opened, at a moment of the pool thread's choosing.
    if (m_pSoundConfiguration)
        m_pSoundConfiguration->setGameSession(m_pCurrentGameSession);
    if (m_pSoundController)
        m_pSoundController->setGameSession(m_pCurrentGameSession);
    if (!m_pCurrentGameSession)
        return;
    m_pCurrentGameSession->setWhiteBlacklist(m_pWhiteBlacklist);
    if (auto sessionRouter = m_pCurrentGameSession->getGameActionRouter()) {
        auto* own = getGameActionRouter()->getInternalRouter();
        auto* other = sessionRouter->getInternalRouter();
        // The two routers are joined in both directions, so that an action published on the
        // client's side reaches the session and the reverse. Direct connections deliver it within
        // the publishing call, which keeps the order of actions.
        connect(own, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, other,
            &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
        connect(other, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, own,
            &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
    }
    m_pCurrentGameSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pCurrentGameSession->setMapStorages(
        m_pMinimapTileStorage, m_pMinimapMarkerStorage, m_pCyclopediaMapStaticDataStorage);
    auto* current = m_pCurrentGameSession.get();
    connect(current, &quarn::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
        &TGameClient::onPlayerCreatureAddedToCreatureStorage);
    m_connectedRelay.connectSignal(current, SIGNAL(connected()));
    m_loginSuccessfulRelay.connectSignal(current, SIGNAL(gameLoginSuccessful()));
    // A regular end and a failed connection share one relay, so onGameSessionDisconnected()
    // handles both the same way.
    m_disconnectedRelay.connectSignal(current, SIGNAL(disconnected()));
    m_disconnectedRelay.connectSignal(current, SIGNAL(connectionError(QString)));
    for (auto* relay : { &m_disconnectedRelay, &m_connectedRelay, &m_loginSuccessfulRelay })
        relay->resetEmissionCount();
}

void TGameClient::createActionBarManagers(QQuickItem* gameWindowItem)
{
    using quarn::gamewindow::TActionBarManager;
    const char* const areas[] = { "bottomActionBars", "leftActionBars", "rightActionBars" };
    auto* router = getGameActionRouter().get();
    // The index is both the place in the list of areas and the position given to the manager: 0 is
    // bottom, 1 left, 2 right. Without a game window item the managers are made with a null
    // container.
    for (int position = 0; position < 3; ++position) {
        QObject* container
            = gameWindowItem ? gameWindowItem->findChild<QQuickItem*>(QLatin1String(areas[position])) : nullptr;
        // Routed here, ahead of the registered consumers and bottom, left, right: this step of the set-up gives
        // working bars on its own.
        auto manager
            = m_controllers.registerController<TWindowControllerSet::EBus::Apart>(std::make_shared<TActionBarManager>(
                container, m_pQmlEngine, gameWindowItem, m_pClientOptions, m_pChatModeManager, m_pEventFilterManager,
                m_pSpellInfoStorage.get(), m_pPassiveAbilityInfoStorage.get(), position));
        connect(manager.get(), &TActionBarManager::publishGameAction, router,
            &quarn::game::TGameActionRouter::handleGameAction);
        connect(router->getInternalRouter(), &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
            manager.get(), &TActionBarManager::handleGameAction);
        m_actionBarManagers.push_back(std::move(manager));
    }
    // A loop of its own, so that the stored bars are restored only when all three managers exist
    // and are joined to the router.
    for (const auto& manager : m_actionBarManagers)
        manager->restoreLastAktionBarConfiguration();
}

void TGameClient::onGameSessionConnected()
{
    qInfo() << "Game session connected";
    // Stopping the login closes its dialogs.
    if (auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>())
        authentication->stopLoginProcess();
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleAndCrashMetadata();
}

void TGameClient::updateWindowTitleAndCrashMetadata()
{
    // Gives the reference below an object that lives as long as the method when there is no
    // authentication controller.
    const std::vector<quarn::authentication::TCharacterLoginData> noCharacter;
    const auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>();
    const auto& selected = authentication ? authentication->getPendingCharacterLogins() : noCharacter;
    // Title and crash data name a character only while there is both a session and a chosen
    // character. After a disconnect the session is gone, so the calls below clear them even if the
    // choice is still remembered.
    if (m_pCurrentGameSession && !selected.empty()) {
        if (m_pPlaceholderItem)
            m_pPlaceholderItem->setProperty(windowTitleExtensionProperty, selected.front().m_CharacterName);
        ::shared::getCrashHandler().setMetadata(QStringLiteral("Character"), selected.front().m_CharacterName);
        ::shared::getCrashHandler().setMetadata(QStringLiteral("Server"), selected.front().m_WorldName);
        return;
    }
    if (m_pPlaceholderItem)
        m_pPlaceholderItem->setProperty(windowTitleExtensionProperty, QString());
    for (const QString& key : gameCrashMetadataKeys)
        ::shared::getCrashHandler().removeMetadata(key);
}

void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    if (auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>())
        authentication->startLogin(EMailAddress, Password);
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (m_pCurrentGameSession)
        return;
    if (m_pConnectionMessageDialog) {
        std::vector<TMessageDialogButton> buttons;
        // The single button answers to both Return and Escape, so either key cancels the
        // connecting.
        buttons.emplace_back(TMessageDialogButton::CANCEL, qtTrId("cancel"),
            TMessageDialogButton::returnKeys | TMessageDialogButton::escapeKey);
        m_pConnectionMessageDialog->showMessage(
            qtTrId("connecting_caption"), qtTrId("connecting_description"), buttons);
    }
    // Connects on a later turn of the event loop. Until then onAbortConnectClientToGameserver()
    // can stop the timer, and no session is ever made.
    m_connectTimer.start();
}

void TGameClient::onConnectClientToGameserver()
{
    // Replaces the whole queue, so that entries left from an earlier login are not started.
    m_gameSessionQueue = buildGameserverSessionMetaInfos();
    autoconnectNextGameSessionInQueue();
}

TGameClient::TGameSessionQueue TGameClient::buildGameserverSessionMetaInfos() const
{
    const auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>();
    if (!authentication)
        return {};
    const auto& selected = authentication->getPendingCharacterLogins();
    // Exactly one character must be chosen. Otherwise the queue is empty, and
    // autoconnectNextGameSessionInQueue() does nothing with it.
    if (selected.size() != 1)
        return {};
    auto live = std::make_shared<quarn::game::TGameserverGameSessionMetaInfo>();
    fillSharedMetaInfoFields(*live);
    live->playerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext
        = m_pQuarnConfig->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    live->playerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext
        = m_pQuarnConfig->getMinPercentageOfCurrentMovementBeforeSendNext();
    live->loginRequestData = authentication->getLoginCredentials();
    live->loginRequestData.m_CharacterLoginData = selected.front();
    // The version is 0 when no asset manager exists yet; the field is always filled.
    live->loginRequestData.m_ContentVersion = m_pAssetManager ? m_pAssetManager->getContentVersion() : 0;

    TGameSessionQueue queue;
    // For a new tutorial character the queue becomes tutorial, then live. When the tutorial ends,
    // onGameSessionDisconnected() finds the live entry and starts it. The tutorial is built before
    // the live entry is moved away, since it reads the login data from it.
    if (live->loginRequestData.m_CharacterLoginData.m_Tutorial)
        if (auto tutorial = buildTutorialSessionMetaInfo(live->loginRequestData))
            queue.push_back(std::move(tutorial));
    queue.push_back(std::move(live));
    return queue;
}

std::shared_ptr<quarn::game::TGameSessionMetaInfo> TGameClient::buildTutorialSessionMetaInfo(
    const quarn::authentication::TGameserverLoginRequestData& loginRequestData) const
{
    quarn::sessiondump::TSessiondumpCatalog catalog;
    catalog.parse(m_pQuarnFileSystemHelper->readTutorialCatalog());
    // An empty catalogue gives null, and the character then goes straight into the world. Of
    // several entries only the first is used.
    if (catalog.entries.empty())
        return {};
    const quarn::sessiondump::TSessiondumpCatalogEntry& entry = catalog.entries.front();
    auto tutorial = std::make_shared<quarn::game::TTutorialSessiondumpGameSessionMetaInfo>();
    fillSharedMetaInfoFields(*tutorial);
    tutorial->url = entry.url;
    tutorial->hintsUrl = entry.hintsUrl;
    tutorial->fileSize = entry.fileSize;
    tutorial->durationMilliseconds = entry.durationMilliseconds;
    tutorial->hasHints = entry.hasHints ? 1 : 0;
    const auto& character = loginRequestData.m_CharacterLoginData;
    tutorial->characterName = character.m_CharacterName;
    tutorial->isMale = character.m_Male;
    tutorial->tutorialProgressUrl = m_pQuarnConfig->getTutorialProgressWebService();
    tutorial->clientSessionId = loginRequestData.m_SessionKey;
    return tutorial;
}

void TGameClient::fillSharedMetaInfoFields(quarn::game::TGameSessionMetaInfo& metaInfo) const
{
    metaInfo.maximumNumberOfEffects = m_pQuarnConfig->getMaximumNumberOfEffects();
    metaInfo.millisecondsForAmbientLightChange = m_pQuarnConfig->getMillisecondsForAmbientLightChange();
    metaInfo.maxChatBacklogLength = m_pQuarnConfig->getMaxChatBacklogLength();
    metaInfo.protocolMessageQueueConfiguration
        = std::make_shared<quarn::protocol::TProtocolMessageQueueConfiguration>();
    metaInfo.protocolMessageQueueConfiguration->gameserverMessageLag
        = std::chrono::milliseconds(m_pQuarnConfig->getSimulatedGameserverLag());
    metaInfo.protocolMessageQueueConfiguration->gameclientMessageLag
        = std::chrono::milliseconds(m_pQuarnConfig->getSimulatedGameclientLag());
}

void TGameClient::handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    // Each action on the bus passes here, so the cheap comparison of the type comes first and the
    // cast only for the one that can match.
    if (!pGameAction || pGameAction->getType() != sessiondumpStartActionType)
        return;
    const auto* start = dynamic_cast<const quarn::input::TGameActionSessiondumpStart*>(pGameAction.get());
    if (!start)
        return;
    // Both branches become a pointer to the plain replay's type, to which the tutorial's converts.
    // makeGameSession() still tells them apart through getSessionKind().
    const auto replay = start->isTutorial() ? std::make_shared<quarn::game::TTutorialSessiondumpGameSessionMetaInfo>()
                                            : std::make_shared<quarn::game::TSessiondumpGameSessionMetaInfo>();
    fillSharedMetaInfoFields(*replay);
    replay->url = start->getSessiondumpUrl();
    replay->hintsUrl = start->getHintsUrl();
    replay->fileSize = start->getFileSize();
    replay->durationMilliseconds = start->getDurationMilliseconds();
    replay->hasHints = start->getKind();
    replay->startedByGameAction = true;
    // Replaces the queue: a session still waiting there is dropped in favour of the replay.
    m_gameSessionQueue = { replay };
    // The action may be on its way through the current session's router, which the switch destroys: the replay
    // starts once that delivery is over.
    QTimer::singleShot(0, this, &TGameClient::autoconnectNextGameSessionInQueue);
}

void TGameClient::onAbortConnectClientToGameserver()
{
    // A cancel before the session exists must neither leave the dialog standing nor connect after all.
    m_connectTimer.stop();
    if (m_pConnectionMessageDialog)
        m_pConnectionMessageDialog->close();
    // Returns at once if no session was made yet; that is why the way back to the character list
    // is taken here and not left to it.
    onGameSessionDisconnected();
    if (auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>())
        authentication->returnToCharacterSelection();
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    // The list shows the character as the running session knows it.
    if (auto* uploader = controller<quarn::authentication::TLoginRequestUploader>())
        uploader->updateCharacterFromGameSession();
    if (auto* authentication = controller<quarn::authentication::TAuthenticationProcessController>())
        authentication->returnToCharacterSelection();
}

void TGameClient::onGameSessionLoginAdvice(QString AdviceMessage)
{
    if (m_pLoginAdviceDialog)
        m_pLoginAdviceDialog->showMessage(
            qtTrId("login_advice_dialog_caption"), AdviceMessage, TMessageDialogButton::createOkButtons());
}

void TGameClient::onGameSessionLoginError(QString)
{
    if (m_pConnectionMessageDialog)
        m_pConnectionMessageDialog->close();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature>)
{
    // Deferred so that the session has finished adding the creature before the screen changes. The
    // dialog and the controller are looked up again when the call runs, as they may be gone by
    // then.
    QTimer::singleShot(0, this, [this] {
        if (m_pConnectionMessageDialog)
            m_pConnectionMessageDialog->close();
        if (auto* windowController = controller<quarn::gamewindow::TGameWindowController>())
            windowController->showGameScreen();
    });
}

void TGameClient::onGameSessionDisconnected()
{
    // Without a session there is nothing to end, so a cancel during connecting or a late second
    // signal has no effect here.
    if (!m_pCurrentGameSession)
        return;
    for (auto* dialog : { m_pConnectionMessageDialog.get(), m_pLoginAdviceDialog.get() })
        if (dialog)
            dialog->close();
    // Key changes publish no movement from here on; the next live session connects this again.
    QObject::disconnect(m_keyboardChangedConnection);
    QObject::disconnect(m_keyboardDelayedCheckConnection);
    m_pSpellInfoStorage->clearSpellDataModifications();
    // A waiting session follows directly, such as the live one after its tutorial, and the
    // character's title and crash data are left for its login to renew.
    if (!m_gameSessionQueue.empty()) {
        autoconnectNextGameSessionInQueue();
        return;
    }
    setPrimaryGameSession(nullptr);
    // Called after the session has been cleared, because it checks m_pCurrentGameSession to decide
    // between setting and removing the character's name.
    updateWindowTitleAndCrashMetadata();
}

TGameClient::TExitQuestion TGameClient::exitQuestion(bool tutorial)
{
    if (tutorial)
        return {
            // The ids are only marked for the translation tools here and translated in
            // onExitClientRequested(), while the button texts are translated at once.
            QStringLiteral(QT_TRID_NOOP("warning")), QStringLiteral(QT_TRID_NOOP("quit_game_end_tutorial_warning")),
            { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), 0),
                TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) }
        };
    // With a logout possible there is a third button. Return is bound to the logout, so that a
    // hasty key press does not leave the game; the exit button answers to no key in either
    // question.
    return { QStringLiteral(QT_TRID_NOOP("warning")), QStringLiteral(QT_TRID_NOOP("quit_game_logout_warning")),
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), 0),
            TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("quit_game_logout_button"),
                TMessageDialogButton::returnKeys),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) } };
}

void TGameClient::onExitClientRequested()
{
    // Without a session, or before the main window has its quit dialog, the client closes at once.
    if (!m_pCurrentGameSession || !m_pQuitDialog) {
        prepareToClose();
        return;
    }
    // A tutorial cannot log out: leaving it leaves the game.
    const TExitQuestion question = exitQuestion(
        dynamic_cast<const quarn::game::TTutorialSessiondumpGameSession*>(m_pCurrentGameSession.get()) != nullptr);
    // qtTrId() takes a plain character pointer. The byte array behind it is a temporary that lives
    // to the end of this statement, long enough for the call.
    m_pQuitDialog->showMessage(qtTrId(question.captionId.toUtf8().constData()),
        qtTrId(question.textId.toUtf8().constData()), question.buttons);
}

void TGameClient::onConfirmOrCancelExitGame(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (m_pQuitDialog)
        m_pQuitDialog->close();
    // The exit button closes the client and the logout button only sends the quit action to the
    // session. Cancel does no more than close the dialog.
    if (ButtonIdentifier == TMessageDialogButton::OK)
        prepareToClose();
    else if (ButtonIdentifier == TMessageDialogButton::USER_DEFINED)
        emit publishGameAction(std::make_shared<quarn::input::TGameActionQuitGame>(true));
}

void TGameClient::prepareToClose()
{
    // Every explored tile reaches the disk before the client reports that it may close.
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->saveAllTilesToDisk();
    // The tiles are written by the disk worker, so the method waits until it has finished;
    // otherwise the process could end with tiles still unwritten.
    if (m_pMinimapDiskIO)
        m_pMinimapDiskIO->waitForDone();
    // The news and their read state reach the disk too; a save that hangs holds the close up five seconds at most.
    if (m_pNewsStorage && m_pNewsDiskIO) {
        m_pNewsStorage->requestSaveToDisk();
        m_pNewsDiskIO->waitForPendingDiskOperations();
    }
    // The session ends before the report goes out, because the application closes the window and
    // quits once it receives it.
    setPrimaryGameSession(nullptr);
    emit clientReadyToClose();
}

bool TGameClient::startLauncherForPatch()
{
    // The files are as new as the launcher could make them, so it is not started. The loading
    // stops, the marker is written for the next start and the player is told why; false keeps the
    // client open.
    if (m_packageIsUpToDate) {
        if (m_pAssetLoader)
            m_pAssetLoader->stopLoading();
        quarn::shared::createForcePatchMarker(baseDirectory());
        const QString text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        if (m_pMainWindow) {
            emit showErrorAsPopupAndCriticalLog(text);
        } else {
            // There is no window for the message yet. continueStartUp() brings one up, and
            // setUpMainWindow() shows the kept text.
            m_pendingErrorText = text;
            continueStartUp();
        }
        return false;
    }
    const bool started = quarn::shared::startLauncher(
        quarn::shared::ELauncherStartMode::Patch, quarn::shared::getPatcherPath(), m_applicationDirectory);
    if (!started)
        emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
    return started;
}

std::shared_ptr<::shared::TCrashReportData> TGameClient::prepareCrashReportOfPreviousRun()
{
    // Takes the oldest dump if several are left. Without a dump the method returns null and makes
    // no sender, and onSendCrashReportRequested() then does nothing.
    const QString dumpPath = m_pQuarnFileSystemHelper->getOldestCrashDumpPath();
    if (dumpPath.isEmpty())
        return {};
    auto data = std::make_shared<::shared::TCrashReportData>(m_pQuarnFileSystemHelper->readCrashDumpMetadata(dumpPath));
    const QString sessionPath = m_pQuarnFileSystemHelper->getFilePath(
        quarn::shared::EDirectoryKind::CrashDumps, m_pQuarnFileSystemHelper->getCrashDumpSessionFileName(dumpPath));
    // The sender is only prepared here and kept until the player has answered; the same metadata
    // object is given to the caller to show.
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(dumpPath, sessionPath, data);
    return data;
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    if (!m_pCrashReportSender)
        return;
    if (!SendFullReport) {
        // The sender goes before the files it refers to are deleted. Declining removes all stored
        // dumps, so the player is not asked about an older one next time.
        m_pCrashReportSender.reset();
        m_pQuarnFileSystemHelper->deleteAllCrashDumps();
        return;
    }
    // A weak pointer, so that the connection does not keep the file helper alive until an answer
    // comes.
    const std::weak_ptr<quarn::shared::TQuarnFileSystemHelper> files = m_pQuarnFileSystemHelper;
    connect(m_pCrashReportSender.get(), &::shared::TCrashReportSender::sendingFinished, this, [files](bool successful) {
        // Dumps are deleted only after a successful sending; after a failure they stay and are
        // found again at the next start.
        if (auto helper = files.lock(); helper && successful)
            helper->deleteAllCrashDumps();
    });
    m_pCrashReportSender->send(m_pQuarnConfig->getCrashReportUrl(), true);
}

void TGameClient::convertStandaloneClientConfig(QString ConfigFile)
{
    if (ConfigFile.isEmpty())
        return;
    // The full name is needed: inside this class the plain name means the method itself, which
    // hides the free function.
    quarn::client::convertStandaloneClientConfig(ConfigFile, getAppearanceInstanceFactory(), *m_pClientOptions);
}

namespace {

// One import at a time; the importer goes when it has finished.
template <typename TStart>
void startMinimapImport(QObject* client, std::unique_ptr<quarn::minimap::TMinimapImporter>& importer,
    std::unique_ptr<quarn::minimap::TMinimapImporter> fresh, TStart start)
{
    if (importer)
        return;
    importer = std::move(fresh);
    // Connected before the start, so that an import that finishes at once is noticed too. The
    // importer is the sender of this signal, so it is released and deleted later, not destroyed in
    // the middle of its own call; the member is then null and a new import may begin.
    QObject::connect(importer.get(), &quarn::minimap::TMinimapImporter::finished, client,
        [&importer] { importer.release()->deleteLater(); });
    start(*importer);
}

} // namespace

void TGameClient::convertStandaloneClientMinimap(QString AutomapFolder)
{
    // The running import is checked before the arguments below are evaluated, so no second
    // importer is made for nothing.
    if (AutomapFolder.isEmpty() || m_pMinimapImporter)
        return;
    startMinimapImport(this, m_pMinimapImporter,
        std::make_unique<quarn::minimap::TMinimapImporter>(
            getMinimapTileStorage(), getMinimapMarkerStorage(), getMinimapDiskIO()),
        [&AutomapFolder](
            quarn::minimap::TMinimapImporter& importer) { importer.importStandaloneAutomapDirectory(AutomapFolder); });
}

void TGameClient::convertFlashClientMinimap(QString MinimapExportFile)
{
    // Shares the importer with the conversion of the standalone client's folder, so only one of
    // the two imports can run at a time.
    if (MinimapExportFile.isEmpty() || m_pMinimapImporter)
        return;
    startMinimapImport(this, m_pMinimapImporter,
        std::make_unique<quarn::minimap::TMinimapImporter>(
            getMinimapTileStorage(), getMinimapMarkerStorage(), getMinimapDiskIO()),
        [&MinimapExportFile](
            quarn::minimap::TMinimapImporter& importer) { importer.importBrowserMinimapFile(MinimapExportFile); });
}

void TGameClient::onPatchClient()
{
    // Closes only if the launcher was started. Otherwise startLauncherForPatch() has already given
    // its message and the client stays open.
    if (startLauncherForPatch())
        emit clientReadyToClose();
}

void TGameClient::onTryToPatchClient()
{
    onPatchClient();
}

void TGameClient::onOpenLauncherRequested()
{
    // Opens the launcher's own window without patching, so neither the state of the package nor
    // the patch marker plays a part here.
    if (quarn::shared::startLauncher(quarn::shared::ELauncherStartMode::ShowUi, QString(), m_applicationDirectory))
        emit clientReadyToClose();
    else
        emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

} // namespace quarn::client
