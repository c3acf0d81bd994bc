#include "client/TGameClient.h"

#include "appearances/TMissileEffectInstance.h"
#include "assets/TAsset.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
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
#include "config/TClientOptionsModeSwitcher.h"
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
#include "gamewindow/TActionBarManager.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TContextMenuController.h"
#include "gamewindow/TDialogStackController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TLenshelpManager.h"
#include "gamewindow/TMapWindowController.h"
#include "gamewindow/TMessageDialogController.h"
#include "gamewindow/TTextCopyController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/containers/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/containers/TContainerStorageController.h"
#include "gamewindow/containers/TManageLootContainerDialogController.h"
#include "gamewindow/containers/TStashDialogController.h"
#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/cyclopedia/TConfigureBossPodiumDialogController.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogs/TCrashReportDialogController.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/THirelingNameChangeController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"
#include "gamewindow/exaltation/TExaltationForgeDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/blessings/TBlessingsDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/exivaoptions/TExivaOptionsDialogController.h"
#include "gamewindow/highscores/THighscoresDialogController.h"
#include "gamewindow/skillwheel/TSkillWheelDialogController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/tournament/TDailyRemainingTournamentPlaytimeIndicatorController.h"
#include "gamewindow/tournament/TTournamentDialogController.h"
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"
#include "gamewindow/imbuing/TImbuingDialogController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/dailyreward/TRewardWallDialogController.h"
#include "gamewindow/hud/TCooldownBarController.h"
#include "gamewindow/hud/TDeathDialogController.h"
#include "gamewindow/hud/TFPSLatencyIndicatorController.h"
#include "gamewindow/hud/TLinkCopyWarningDialogController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/news/TCalendarDialogController.h"
#include "gamewindow/news/TNewsDialogController.h"
#include "gamewindow/options/TOptionsMenuDialogController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/outfits/TOutfitMemorialDialogController.h"
#include "gamewindow/inspection/TInspectObjectDialogController.h"
#include "gamewindow/trade/TCharacterTradeDialogController.h"
#include "gamewindow/inspection/TInspectPlayerDialogController.h"
#include "gamewindow/pointer/TSelectObjectAmountDialogController.h"
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/outfits/TSelectOutfitDialogController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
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
#include "news/TEventsStorage.h"
#include "news/TEventsUploader.h"
#include "news/TNewsDiskIOAsync.h"
#include "news/TNewsStorage.h"
#include "qmlcomponents/TDynamicallyLoadedImageManager.h"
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
#include "shared/TJsonDocumentHttpPostSender.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TQuarnUrlTools.h"
#include "shared/TRingBufferStopWatch.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundHelperService.h"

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
constexpr int watchdogIntervalWithSessionMs = 500;
constexpr int watchdogIntervalWithoutSessionMs = 100;
constexpr int assetsWaitForStartScreenAtMostMs = 500;
constexpr int frameLatencyStopWatchEntries = 10;
constexpr int64_t slidingFPSWindowMs = 1000;
constexpr uint16_t startUpSoundId = 1;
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

template <typename... TConsumers> struct TConsumerOrder {
    static constexpr std::size_t size = sizeof...(TConsumers);
    // The place of `T` in the order; `size` for a class that has none.
    template <typename T> static constexpr std::size_t placeOf()
    {
        constexpr bool isAt[] = { std::is_same_v<T, TConsumers>... };
        for (std::size_t place = 0; place < size; ++place)
            if (isAt[place])
                return place;
        return size;
    }
};

// The order in which the client's own consumers hear each game action (the base's consumers and the action bar
// managers hear before them). A registered consumer is connected at its class's place, however early or late it is
// made, so this list is the delivery order.
using TClientConsumerOrder = TConsumerOrder<quarn::gamewindow::TCalendarDialogController,
    quarn::gamewindow::TSelectObjectAmountDialogController, quarn::gamewindow::TTutorialOverlayController,
    quarn::gamewindow::TTutorialHintDialogController, quarn::gamewindow::TBugReportDialogController,
    quarn::gamewindow::TEditMinimapMarkerDialogController, quarn::gamewindow::TReportViolationController,
    quarn::input::TKeyboardShortcutHandler, quarn::gamewindow::TMapWindowController,
    quarn::gamewindow::TSidebarWidgetsManager, quarn::gamewindow::TSidebarPanelsManager,
    quarn::gamewindow::TContainerStorageController, quarn::gamewindow::TConfirmMoveObjectToStashDialogController,
    quarn::gamewindow::TStashDialogController, quarn::gamewindow::TManageLootContainerDialogController,
    quarn::gamewindow::TExaltationForgeDialogController, quarn::gamewindow::TExivaOptionsDialogController,
    quarn::gamewindow::THighscoresDialogController, quarn::gamewindow::TRewardWallDialogController,
    quarn::gamewindow::TQuestLogController, quarn::gamewindow::TPreyDialogController,
    quarn::gamewindow::TSocialDialogController, quarn::gamewindow::TTournamentDialogController,
    quarn::gamewindow::TTournamentTicketConfigurationDialogController,
    // The store dialog closes its notice when the ticket dialog takes over a restricted-ticket order.
    quarn::gamewindow::TStoreDialogController, quarn::gamewindow::TChatController,
    quarn::gamewindow::TWhiteBlacklistDialogController, quarn::gamewindow::TFPSLatencyIndicatorController,
    quarn::input::TOpenWebsiteGameActionHandler, quarn::input::TClipboardGameActionHandler,
    quarn::qmlcomponents::TLenshelpManager, quarn::authentication::TAuthenticationProcessController,
    quarn::gamewindow::TGameSessionDisconnectReactionController, quarn::gamewindow::TLinkCopyWarningDialogController,
    quarn::gamewindow::TContextMenuController, quarn::chat::TChatModeManager, quarn::screenshot::TScreenshotManager,
    quarn::gamewindow::TNewsDialogController, quarn::gamewindow::TOptionsMenuDialogController,
    quarn::gamewindow::TInspectObjectDialogController, quarn::gamewindow::TCharacterTradeDialogController,
    quarn::gamewindow::TCyclopediaDialogController, TGameClient,
    // The wheel's dialog hears every action last, after the client itself.
    quarn::gamewindow::TSkillWheelDialogController>;

// What a controller's class offers the registration.
template <typename T, typename = void> constexpr bool publishesGameActions = false;
template <typename T> constexpr bool publishesGameActions<T, std::void_t<decltype(&T::publishGameAction)>> = true;
template <typename T, typename = void> constexpr bool hearsGameActions = false;
template <typename T> constexpr bool hearsGameActions<T, std::void_t<decltype(&T::handleGameAction)>> = true;
template <typename T, typename = void> constexpr bool takesGameSession = false;
template <typename T>
constexpr bool takesGameSession<T,
    std::void_t<decltype(std::declval<T&>().setGameSession(std::shared_ptr<quarn::game::IGameSession>()))>> = true;
} // namespace

TGameClient::TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<quarn::config::TClientOptions> clientOptions, std::shared_ptr<quarn::config::TQuarnConfig> config,
    std::shared_ptr<::shared::TDownloadPool> downloadPool)
    : TGameClient(engine, placeholderItem, std::move(fileSystemHelper), std::move(clientOptions), std::move(config),
        std::move(downloadPool), nullptr)
{
}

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
    , m_framePacer(m_pClock)
{
    m_mainWindowTimer.setObjectName(QStringLiteral("mainWindowTimer"));
    m_sessionPollTimer.setObjectName(QStringLiteral("sessionPollTimer"));
    m_pacingTimer.setObjectName(QStringLiteral("pacingTimer"));
    m_watchdogTimer.setObjectName(QStringLiteral("watchdogTimer"));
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
    if (m_pSidebarManager)
        disconnect(m_pSidebarManager.get(), nullptr, this, nullptr);
    setPrimaryGameSession(nullptr);
    // The game window's items hold the controllers as QML properties: they go first.
    if (m_pGameWindowController)
        delete m_pGameWindowController->getGameWindowItem();
    auto& contextMenu = quarn::gamewindow::TContextMenuController::instance();
    if (contextMenu && m_pGameWindowController)
        contextMenu.reset();
    // The process-wide dialog stack holds this client's input filters.
    auto& dialogStack = quarn::gamewindow::TDialogStackController::instance();
    if (dialogStack == m_pDialogStackController)
        dialogStack.reset();
}

void TGameClient::initialize(int startMode)
{
    m_startMode = startMode;
    // The stages run once: a second pass would replace the services and double the connections to those that stay.
    initializeStages();
    setUpTimersAndRelays();

    if (QFileInfo::exists(baseDirectory().filePath(quarn::shared::forcePatchMarkerFileName))) {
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
    m_mainWindowTimer.start();
}

void TGameClient::initializeClientServices()
{
    TGameClientBase::initializeClientServices();
    registerController(this);
    // The base made the text copy controller; the sound helper is the QML singleton's instance, made on first use.
    registerController(m_pTextCopyController);
    registerController(quarn::qmlcomponents::getSoundHelperServiceInstance());

    m_pClipboardHelper = std::make_shared<::shared::TClipboardHelper>();
    m_pUrlTools = std::make_shared<quarn::shared::TQuarnUrlTools>();
    m_pQuarnClipboardHelper = std::make_shared<quarn::shared::TQuarnClipboardHelper>(m_pClipboardHelper, m_pUrlTools);

    m_pMouseInputToGameActionMapper = std::make_shared<quarn::input::TMouseInputToGameActionMapper>();
    for (const auto& [scheme, table] : quarn::input::mouseControlTables())
        m_pMouseInputToGameActionMapper->insertScheme(scheme, table);
    connect(m_pClientOptions.get(), &quarn::config::TClientOptions::controlOrLootSchemeOptionsChanged, this,
        &TGameClient::onControlOrLootSchemeOptionsChanged);
    onControlOrLootSchemeOptionsChanged();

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
    connect(m_pClientOptions.get(), &quarn::config::TClientOptions::optionChanged, this,
        [readCreatureFrameOptions](quarn::config::EClientOption option) {
            if (option == quarn::config::EClientOption::MouseHighlightTarget)
                readCreatureFrameOptions();
        });
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::uiCachingEnabledProperty, QQuickWindow::sceneGraphBackend() != QLatin1String("software"));

    m_pChatModeManager = registerController(std::make_shared<quarn::chat::TChatModeManager>());
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
        &quarn::chat::TChatModeManager::onCurrentGamesessionDisconnected);
    m_pWhiteBlacklist = registerController(std::make_shared<quarn::chat::TWhiteBlacklist>(m_pClientOptions));
    m_pWhiteBlacklist->loadFromClientOptions();

    m_pFrameLatencyStopWatch = std::make_shared<::shared::TRingBufferStopWatch>(frameLatencyStopWatchEntries, m_pClock);
    m_pNextFrameTimestampPredictor = std::make_shared<quarn::worldmap::TNextFrameTimestampPredictor>(m_pClock);
    m_pSlidingFPSCounter = std::make_shared<::systemsurvey::TSlidingFPSCounter>(slidingFPSWindowMs, m_pClock);

    m_pKeyboardStatusStorage = std::make_shared<quarn::input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<quarn::input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
            &quarn::input::TKeyboardStatusStorage::onApplicationStateChanged);

    m_pKeyboardShortcutHandler = registerController(std::make_shared<quarn::input::TKeyboardShortcutHandler>(
        m_pClientOptions, m_pChatModeManager, m_pClock, m_pSpellInfoStorage.get()));
    m_pRecordKeyboardShortcutHandler = std::make_shared<quarn::input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<quarn::input::TEventFilterManager>(
        m_pKeyboardShortcutHandler, m_pKeyEventHandler, m_pRecordKeyboardShortcutHandler);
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
    connect(m_pNewsStorage.get(), &quarn::news::TNewsStorage::startSavingNewsDataToDisk, m_pNewsDiskIO.get(),
        [disk = m_pNewsDiskIO.get()](std::shared_ptr<quarn::news::TNewsData> data, QDateTime) {
            disk->saveNewsDataToDiskIfPossible(std::move(data));
        });
    connect(m_pNewsDiskIO.get(), &quarn::news::TNewsDiskIO::loadingNewsDataSucceeded, m_pNewsStorage.get(),
        &quarn::news::TNewsStorage::mergeLoadedNewsData);
    m_pNewsDiskIO->loadNewsDataFromDiskIfPossible();

    m_pOpenWebsiteGameActionHandler
        = registerController(std::make_shared<quarn::input::TOpenWebsiteGameActionHandler>(m_pQuarnConfig));
    m_pClipboardGameActionHandler = registerController(std::make_shared<quarn::input::TClipboardGameActionHandler>(
        m_pQuarnClipboardHelper, m_pClientOptions, m_pUrlTools));

    // Process-wide values of the world map and its effects, read once.
    quarn::appearances::TMissileEffectInstance::setFlyDelay(m_pQuarnConfig->getMissileFlyDelayMsec());
    quarn::effects::TNumericalEffect::setDurations(
        m_pQuarnConfig->getNumericalEffectDisplayDurationMsec(), m_pQuarnConfig->getNumericalEffectMergeDurationMsec());
    quarn::creatures::TCreature::setTemporaryMarkDuration(m_pQuarnConfig->getTemporaryMarkDisplayDurationMsec());

    m_pDialogStackController = std::make_shared<quarn::gamewindow::TDialogStackController>(m_pEventFilterManager);
    quarn::gamewindow::TDialogStackController::instance() = m_pDialogStackController;
}

void TGameClient::setUpTimersAndRelays()
{
    m_pacingTimer.setSingleShot(true);
    m_pacingTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pacingTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_watchdogTimer.setSingleShot(true);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    connect(&m_sessionPollTimer, &QTimer::timeout, this, [this] {
        if (m_pCurrentGameSession)
            m_pCurrentGameSession->onTick();
    });

    // The signal goes out first, so that it still names the session the reaction then lets go of.
    connect(
        &m_disconnectedRelay, &::shared::TQtConnectionWrapper::signal, this,
        [this] { emit currentGamesessionDisconnected(m_pCurrentGameSession); }, Qt::DirectConnection);
    connect(
        &m_disconnectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionDisconnected);
    connect(&m_connectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionConnected);
    connect(&m_loginSuccessfulRelay, &::shared::TQtConnectionWrapper::signal, this,
        &TGameClient::onGameSessionLoginSuccessful);
}

void TGameClient::startLoadingAssets()
{
    auto manager = getAssetManager();
    m_assetFinishedLoadingConnection = connect(
        manager.get(), &quarn::assets::TAssetManager::assetDataAccessible, this, &TGameClient::onAssetFinishedLoading);
    manager->startLoadingAssets();
}

void TGameClient::startLoadingAssetsAfterStartScreen()
{
    if (!m_assetsWaitForStartScreen)
        return;
    m_assetsWaitForStartScreen = false;
    startLoadingAssets();
}

void TGameClient::onStartScreenShown()
{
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
    QDir base(m_applicationDirectory);
    base.cdUp();
    return base;
}

void TGameClient::onAssetFinishedLoading(
    const quarn::assets::TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>&)
{
    if (Asset.type != quarn::assets::ASSET_TYPE_APPEARANCES)
        return;
    disconnect(m_assetFinishedLoadingConnection);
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
    if (m_startMode != 0)
        throw std::logic_error("can't happen");
    // Once: usually the start screen is up already.
    if (!m_pGameWindowController && !m_mainWindowTimer.isActive())
        m_mainWindowTimer.start();
}

QQuickItem* TGameClient::findGameWindowItem(const char* objectName) const
{
    auto* item = m_pGameWindowController->getGameWindowItem()->findChild<QQuickItem*>(
        QLatin1String(objectName), Qt::FindChildrenRecursively);
    if (!item)
        throw std::runtime_error(std::string("The game window has no item named \"") + objectName + "\".");
    return item;
}

void TGameClient::setUpMainWindow()
{
    try {
        ::shared::getCrashHandler().setMetadata(
            QStringLiteral("LoginHost"), m_pQuarnConfig->getLoginWebService().host());
        m_pGameWindowController = registerController(std::make_shared<quarn::gamewindow::TGameWindowController>(
            getGameActionRouter(), getAppearanceInstanceFactory(), m_pQmlEngine, m_pClientOptions,
            m_pPlaceholderItem.data(), m_pEventFilterManager, m_pQuarnConfig->getHintsUrl(),
            m_pQuarnConfig->getClientWebService(), m_pQuarnFileSystemHelper, m_pClock));
        m_pGameWindowController->createGameWindowItem();
        setMainWindow(m_pGameWindowController->getGameWindowItem()->window());
        createStartScreenObjects();
    } catch (const std::exception& error) {
        // Half a main window cannot be played with: the player learns why, and the log keeps it.
        emit showErrorAsPopupAndCriticalLog(startUpErrorText(error));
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
        createGameScreenObjects();
        getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(action));
    };
    m_startScreenActionConnections
        = { connect(m_pKeyboardShortcutHandler.get(), &quarn::input::TKeyboardShortcutHandler::publishGameAction, this,
                buildFirst),
              connect(m_pGameWindowController.get(), &quarn::gamewindow::TGameWindowController::publishGameAction, this,
                  buildFirst),
              connect(m_pAuthenticationProcessController.get(),
                  &quarn::authentication::TAuthenticationProcessController::publishGameAction, this, buildFirst),
              connect(quarn::gamewindow::TContextMenuController::instance().get(),
                  &quarn::gamewindow::TContextMenuController::publishGameAction, this, buildFirst),
              connect(this, &TGameClient::publishGameAction, this, buildFirst) };

    if (!m_pendingErrorText.isEmpty()) {
        emit m_pAuthenticationProcessController->abort();
        emit showErrorAsPopupAndCriticalLog(m_pendingErrorText);
    }
    showClientOptionsNotices();
}

template <TGameClient::EBus bus, typename TController>
TController* TGameClient::registerController(TController* controller)
{
    m_registeredControllers.emplace_back(controller);
    if constexpr (takesGameSession<TController>) {
        controller->setGameSession(m_pCurrentGameSession);
        m_sessionFollowers.push_back(
            { controller, [controller](const std::shared_ptr<quarn::game::IGameSession>& session) {
                 controller->setGameSession(session);
             } });
    }
    if constexpr (bus == EBus::Joins) {
        TBusRoute route { controller };
        if constexpr (publishesGameActions<TController>)
            route.connectPublisher = [](quarn::game::TGameActionRouter& router, QObject* publisher) {
                router.connectPublisher(static_cast<TController*>(publisher));
            };
        if constexpr (hearsGameActions<TController>) {
            constexpr std::size_t place = TClientConsumerOrder::placeOf<TController>();
            static_assert(place < TClientConsumerOrder::size,
                "A consumer of game actions needs its place in the order of the client's consumers.");
            route.consumerPlace = place;
            route.connectConsumer = [](quarn::game::TGameActionRouter& router, QObject* consumer) {
                router.connectHandler(static_cast<TController*>(consumer));
            };
        }
        m_busRoutes.push_back(std::move(route));
    }
    return controller;
}

void TGameClient::createGameScreenObjects()
{
    if (m_gameScreenObjectsCreated || !m_pGameWindowController)
        return;
    m_gameScreenObjectsCreated = true;
    for (const auto& connection : m_startScreenActionConnections)
        disconnect(connection);
    m_startScreenActionConnections.clear();
    try {
        createGameScreenControllers();
        registerGameActionRouting();
        m_pEventsUploader->requestUpdate();
    } catch (const std::exception& error) {
        emit showErrorAsPopupAndCriticalLog(startUpErrorText(error));
        return;
    }
    emit publishGameAction(std::make_shared<quarn::sound::TGameActionSoundTrigger>(
        quarn::sound::TSoundTriggerData { quarn::sound::TGameWindowState { true } }));
}

void TGameClient::createStartScreenObjects()
{
    using quarn::gamewindow::TGameWindowController;
    using quarn::gamewindow::TMessageDialogController;
    QQuickItem* dialogPlaceholder = findGameWindowItem("dialogPlaceholder");
    QQuickItem* contentItem = m_pMainWindow ? m_pMainWindow->contentItem() : nullptr;
    if (!contentItem)
        throw std::runtime_error("The game window is not shown in a window.");

    auto* windowController = m_pGameWindowController.get();
    connect(m_pEventFilterManager.get(), &quarn::input::TEventFilterManager::requestDialogFocus, windowController,
        &TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &quarn::input::TEventFilterManager::releaseDialogFocus, windowController,
        &TGameWindowController::bindFocusToChatInput);
    connect(m_pMainWindow, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
        Qt::DirectConnection);
    connect(m_pMainWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
        Qt::DirectConnection);
    connect(
        windowController, &TGameWindowController::loginRequested, this, &TGameClient::onRequestLoginWithCredentials);
    connect(windowController, &TGameWindowController::gameExitRequested, this, &TGameClient::onExitClientRequested);
    connect(
        windowController, &TGameWindowController::openLauncherRequested, this, &TGameClient::onOpenLauncherRequested);
    connect(windowController, &TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
        &TGameClient::newLeftAndRightStatusActionBarWidth);

    quarn::gamewindow::TContextMenuController::instance() = registerController(
        std::make_shared<quarn::gamewindow::TContextMenuController>(m_pQmlEngine, contentItem, m_pEventFilterManager));

    // Its actions reach the bus through the authentication controller, which passes them on.
    m_pCharacterSelectionController = std::make_shared<quarn::gamewindow::TCharacterSelectionController>(
        m_pQmlEngine, dialogPlaceholder, nullptr, m_pClientOptions, m_pClock);
    m_pLoginRequestUploader = std::make_shared<quarn::authentication::TLoginRequestUploader>(nullptr,
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), m_pQuarnConfig->getLoginWebService(),
        std::make_shared<quarn::authentication::TAuthenticationJsonDocumentHelper>(), m_pClock, m_pClientOptions);
    m_pAuthenticationProcessController
        = registerController(std::make_shared<quarn::authentication::TAuthenticationProcessController>(m_pClientOptions,
            m_pPremiumTimeStorage, m_pNewsStorage, m_pCharacterSelectionController, m_pLoginRequestUploader,
            getAssetManager(), m_pQmlEngine, dialogPlaceholder, nullptr));
    connect(m_pAuthenticationProcessController.get(),
        &quarn::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, this,
        &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(m_pAuthenticationProcessController.get(),
        &quarn::authentication::TAuthenticationProcessController::authenticatedChanged, windowController,
        &TGameWindowController::onAuthenticatedChanged);

    m_pDisconnectReactionController
        = registerController(std::make_shared<quarn::gamewindow::TGameSessionDisconnectReactionController>(
            m_pAuthenticationProcessController, m_pGameWindowController, m_pQmlEngine, dialogPlaceholder));
    // The new login starts on the next turn of the event loop, after the countdown's dialog has closed.
    connect(m_pDisconnectReactionController.get(),
        &quarn::gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
        &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pDisconnectReactionController.get(),
        &quarn::gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
        &TGameClient::onTryToPatchClient);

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

void TGameClient::createGameScreenControllers()
{
    m_pGameWindowController->createGameScreenItem();
    QQuickItem* dialogPlaceholder = findGameWindowItem("dialogPlaceholder");
    QQuickItem* contentItem = m_pMainWindow->contentItem();
    auto* windowController = m_pGameWindowController.get();
    using quarn::gamewindow::TGameWindowController;
    // The game window controller passes the status bar's actions on.
    registerController<EBus::Apart>(m_pGameWindowController->getStatusBarController());

    m_pLenshelpManager = registerController(
        std::make_shared<quarn::qmlcomponents::TLenshelpManager>(m_pQmlEngine, findGameWindowItem("mainFrame")));
    m_pMapWindowController = registerController(std::make_shared<quarn::gamewindow::TMapWindowController>(
        findGameWindowItem("mapWindowPane"), m_pClientOptions, m_pMouseInputToGameActionMapper));
    m_pChatController = registerController(
        std::make_shared<quarn::gamewindow::TChatController>(m_pQuarnConfig->getMaxChatInputHistoryLength(),
            dialogPlaceholder, findGameWindowItem("chat"), m_pQmlEngine, m_pClientOptions,
            m_pMouseInputToGameActionMapper, m_pQuarnFileSystemHelper, m_pClock, m_pUrlTools, m_pChatModeManager));
    connect(m_pWhiteBlacklist.get(), &quarn::chat::TWhiteBlacklist::messageFiltered, m_pChatController.get(),
        &quarn::gamewindow::TChatController::onMessageFiltered);
    createActionBarManagers(m_pGameWindowController->getGameWindowItem());

    m_pSidebarManager = std::make_shared<quarn::gamewindow::TSidebarManager>(m_pQmlEngine,
        findGameWindowItem("rightSidebarPlaceholder"), findGameWindowItem("rightSidebarManager"),
        findGameWindowItem("leftSidebarPlaceholder"), findGameWindowItem("leftSidebarManager"));
    connect(m_pMapWindowController.get(), &quarn::gamewindow::TMapWindowController::unusedWidthChanged,
        m_pSidebarManager.get(), &quarn::gamewindow::TSidebarManager::onUnusedWidthChanged);
    connect(m_pSidebarManager.get(), &quarn::gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
        &TGameClient::numberOfSidebarsChanged);
    // The sidebar buttons learn the free width now; later changes follow the map pane.
    m_pMapWindowController->onUnusedWidthChanged();

    m_pWhiteBlacklistDialogController
        = registerController(std::make_shared<quarn::gamewindow::TWhiteBlacklistDialogController>(
            m_pQmlEngine, dialogPlaceholder, m_pWhiteBlacklist));

    m_pClientOptionsModeSwitcher
        = std::make_shared<quarn::config::TClientOptionsModeSwitcher>(m_pClientOptions, dialogPlaceholder);
    m_pScreenshotManager = registerController(std::make_shared<quarn::screenshot::TScreenshotManager>(
        m_pClientOptions, m_pQuarnFileSystemHelper, m_pClock, contentItem, findGameWindowItem("mapWindowPane")));
    createSidebarManagers(dialogPlaceholder);

    const QUrl clientWebService = m_pQuarnConfig->getClientWebService();
    m_pEventsStorage = std::make_shared<quarn::news::TEventsStorage>();
    m_pEventsUploader = std::make_shared<quarn::news::TEventsUploader>(clientWebService,
        std::make_shared<::shared::TJsonDocumentHttpPostSender>(), m_pQuarnFileSystemHelper, m_pClock);
    connect(m_pEventsUploader.get(), &quarn::news::TEventsUploader::updated, m_pEventsStorage.get(),
        &quarn::news::TEventsStorage::onEventsUpdated);
    connect(m_pEventsUploader.get(), &quarn::news::TEventsUploader::updated, windowController,
        &TGameWindowController::onEventScheduleUpdated);
    connect(windowController, &TGameWindowController::startScreenNowDisplayed, m_pEventsUploader.get(),
        &quarn::news::TEventsUploader::requestUpdate);
    m_pNewsDialogController = registerController(std::make_shared<quarn::gamewindow::TNewsDialogController>(
        clientWebService, m_pNewsStorage, m_pQmlEngine, dialogPlaceholder, m_pQuarnFileSystemHelper, m_pClock));
    m_pCalendarDialogController = registerController(std::make_shared<quarn::gamewindow::TCalendarDialogController>(
        m_pClock, m_pEventsStorage, m_pQmlEngine, dialogPlaceholder));
    m_pSelectOutfitDialogController
        = registerController(std::make_shared<quarn::gamewindow::TSelectOutfitDialogController>(
            getAppearanceInstanceFactory(), m_pQmlEngine, dialogPlaceholder, nullptr, m_pClientOptions));
    m_pOutfitMemorialDialogController = registerController(
        std::make_shared<quarn::gamewindow::TOutfitMemorialDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pConfigureBossPodiumDialogController
        = registerController(std::make_shared<quarn::gamewindow::TConfigureBossPodiumDialogController>(
            m_pQmlEngine, dialogPlaceholder, m_pClientOptions));
    m_pInspectObjectDialogController
        = registerController(std::make_shared<quarn::gamewindow::TInspectObjectDialogController>(
            m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pInspectPlayerDialogController
        = registerController(std::make_shared<quarn::gamewindow::TInspectPlayerDialogController>(
            m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pCharacterTradeDialogController = registerController(
        std::make_shared<quarn::gamewindow::TCharacterTradeDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pCyclopediaDialogController = registerController(std::make_shared<quarn::gamewindow::TCyclopediaDialogController>(
        m_pQmlEngine, dialogPlaceholder, getAppearancesManager(), m_pClientOptions, m_pMouseInputToGameActionMapper));
    m_pCyclopediaDialogController->setClientMapStorages(getMinimapMarkerStorage(), getCyclopediaMapStaticDataStorage());
    m_pCyclopediaDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSelectObjectAmountDialogController = registerController(
        std::make_shared<quarn::gamewindow::TSelectObjectAmountDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pTutorialOverlayController = registerController(std::make_shared<quarn::gamewindow::TTutorialOverlayController>(
        m_pQmlEngine, m_pGameWindowController->tutorialOverlayItem(), m_pGameWindowController->getGameWindowItem(),
        m_pEventFilterManager));
    m_pTutorialHintDialogController = registerController(
        std::make_shared<quarn::gamewindow::TTutorialHintDialogController>(m_pQmlEngine, dialogPlaceholder));

    m_pCooldownBarController = registerController(std::make_shared<quarn::gamewindow::TCooldownBarController>(
        m_pSpellInfoStorage.get(), m_pGameWindowController->cooldownBarItem()));
    m_pFPSLatencyIndicatorController = registerController(
        std::make_shared<quarn::gamewindow::TFPSLatencyIndicatorController>(m_pClientOptions, m_pSlidingFPSCounter));
    m_pFPSLatencyIndicatorController->setQuickItem(m_pGameWindowController->fpsLatencyIndicatorItem());
    m_pLinkCopyWarningDialogController = registerController(
        std::make_shared<quarn::gamewindow::TLinkCopyWarningDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pDeathDialogController = registerController(
        std::make_shared<quarn::gamewindow::TDeathDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pOptionsMenuDialogController
        = registerController(std::make_shared<quarn::gamewindow::TOptionsMenuDialogController>(m_pClientOptions,
            m_pSlidingFPSCounter, m_pQuarnFileSystemHelper, m_pEventFilterManager, getAppearanceInstanceFactory(),
            getMinimapDiskIO(), getMinimapTileStorage(), m_pSpellInfoStorage.get(), m_pQmlEngine, dialogPlaceholder));
    using quarn::gamewindow::TOptionsMenuDialogController;
    connect(m_pOptionsMenuDialogController.get(), &TOptionsMenuDialogController::standAloneClientConfigImportRequest,
        this, &TGameClient::convertStandaloneClientConfig);
    connect(m_pOptionsMenuDialogController.get(), &TOptionsMenuDialogController::standAloneClientMinimapImportRequest,
        this, &TGameClient::convertStandaloneClientMinimap);
    connect(m_pOptionsMenuDialogController.get(), &TOptionsMenuDialogController::flashClientMinimapImportRequest, this,
        &TGameClient::convertFlashClientMinimap);
    m_pEditTextController
        = registerController(std::make_shared<quarn::gamewindow::TEditTextController>(m_pQmlEngine, dialogPlaceholder));
    m_pBugReportDialogController = registerController(
        std::make_shared<quarn::gamewindow::TBugReportDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pEditMinimapMarkerDialogController
        = registerController(std::make_shared<quarn::gamewindow::TEditMinimapMarkerDialogController>(
            getMinimapMarkerStorage(), m_pClock, m_pQmlEngine, dialogPlaceholder));
    m_pReportViolationController = registerController(
        std::make_shared<quarn::gamewindow::TReportViolationController>(m_pClock, m_pQmlEngine, dialogPlaceholder));
    m_pHirelingNameChangeController = registerController(
        std::make_shared<quarn::gamewindow::THirelingNameChangeController>(m_pQmlEngine, dialogPlaceholder));
    m_pServerModalDialogController = registerController(
        std::make_shared<quarn::gamewindow::TServerModalDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pCrashReportDialogController
        = std::make_shared<quarn::gamewindow::TCrashReportDialogController>(m_pQmlEngine, dialogPlaceholder);
    connect(m_pCrashReportDialogController.get(),
        &quarn::gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
        &TGameClient::onSendCrashReportRequested);
    if (const auto crashReport = prepareCrashReportOfPreviousRun())
        m_pCrashReportDialogController->showDialog(crashReport);
    m_pConfirmMoveObjectToStashDialogController
        = registerController(std::make_shared<quarn::gamewindow::TConfirmMoveObjectToStashDialogController>(
            m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pStashDialogController = registerController(
        std::make_shared<quarn::gamewindow::TStashDialogController>(m_pMouseInputToGameActionMapper,
            getAppearancesManager(), getTraderStorage(), m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pManageLootContainerDialogController
        = registerController(std::make_shared<quarn::gamewindow::TManageLootContainerDialogController>(
            m_pQmlEngine, dialogPlaceholder, m_pClientOptions));
    m_pManageLootContainerDialogController->setPremiumStatusProvider(m_pPremiumTimeStorage);
    // Before the dialogs that show prices, which read it from the root context when they are made.
    m_pStoreAndResourceBalanceHelperController
        = registerController(std::make_shared<quarn::gamewindow::TStoreAndResourceBalanceHelperController>());
    m_pQmlEngine->rootContext()->setContextProperty(
        quarn::qmlcomponents::storeAndResourceBalanceHelperProperty, m_pStoreAndResourceBalanceHelperController.get());
    m_pStoreImageManager = quarn::store::TDynamicallyLoadedImageManager::create();
    m_pStoreImageManager->setCacheDirectory(m_pQuarnFileSystemHelper->getStoreImagesDirectory());
    m_pStoreDialogController = registerController(std::make_shared<quarn::gamewindow::TStoreDialogController>(
        m_pStoreImageManager, m_pClientOptions, m_pClock, m_pQmlEngine, dialogPlaceholder));
    m_pExaltationForgeDialogController
        = registerController(std::make_shared<quarn::gamewindow::TExaltationForgeDialogController>(
            m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pQuestLogController
        = registerController(std::make_shared<quarn::gamewindow::TQuestLogController>(m_pQmlEngine, dialogPlaceholder));
    m_pRewardWallDialogController = registerController(
        std::make_shared<quarn::gamewindow::TRewardWallDialogController>(m_pClock, m_pQmlEngine, dialogPlaceholder));
    m_pRewardWallDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pMarketController = registerController(
        std::make_shared<quarn::market::TMarketController>(m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pImbuingDialogController = registerController(std::make_shared<quarn::gamewindow::TImbuingDialogController>(
        getAppearanceInstanceFactory(), m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pImbuingDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pExivaOptionsDialogController = registerController(
        std::make_shared<quarn::gamewindow::TExivaOptionsDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pHighscoresDialogController = registerController(
        std::make_shared<quarn::gamewindow::THighscoresDialogController>(m_pQmlEngine, dialogPlaceholder, m_pClock));
    m_pBlessingsDialogController = registerController(
        std::make_shared<quarn::gamewindow::TBlessingsDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pBlessingsDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSkillWheelDialogController = registerController(
        std::make_shared<quarn::gamewindow::TSkillWheelDialogController>(m_pQmlEngine, dialogPlaceholder));
    m_pSkillWheelDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pPreyDialogController = registerController(
        std::make_shared<quarn::gamewindow::TPreyDialogController>(m_pClientOptions, m_pQmlEngine, dialogPlaceholder));
    m_pSocialDialogController = registerController(std::make_shared<quarn::gamewindow::TSocialDialogController>(
        m_pQmlEngine, dialogPlaceholder, m_pClientOptions, m_pClock));
    m_pSocialDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSocialDialogController->setMapStaticDataStorage(getCyclopediaMapStaticDataStorage());
    // The social button stays dark while the dialog is shown.
    m_pSidebarPanelsManager->buttonBar().socialButtonController()->setSocialDialogController(m_pSocialDialogController);
    m_pTournamentDialogController = registerController(std::make_shared<quarn::gamewindow::TTournamentDialogController>(
        m_pQmlEngine, dialogPlaceholder, m_pClientOptions));
    m_pTournamentDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pTournamentTicketConfigurationDialogController
        = registerController(std::make_shared<quarn::gamewindow::TTournamentTicketConfigurationDialogController>(
            m_pQmlEngine, dialogPlaceholder));
    m_pDailyRemainingTournamentPlaytimeIndicatorController = registerController(
        std::make_shared<quarn::gamewindow::TDailyRemainingTournamentPlaytimeIndicatorController>(m_pClientOptions));
    m_pDailyRemainingTournamentPlaytimeIndicatorController->setWidgetQuickItem(
        m_pGameWindowController->remainingTournamentPlaytimeIndicatorItem());
}

void TGameClient::createSidebarManagers(QQuickItem* dialogPlaceholder)
{
    using quarn::gamewindow::TSidebarPanelsManager;
    using quarn::gamewindow::TSidebarWidgetsManager;
    m_pSidebarPanelsManager = std::make_shared<TSidebarPanelsManager>(
        m_pSidebarManager, m_pClientOptions, m_pQmlEngine, m_pMouseInputToGameActionMapper, dialogPlaceholder);
    // The widgets manager saves and restores the container windows with the rest of the layout.
    m_pContainerStorageController
        = registerController(std::make_shared<quarn::gamewindow::TContainerStorageController>(m_pSidebarManager,
            m_pMouseInputToGameActionMapper, m_pClientOptions, m_pGameWindowController->getGameWindowItem()));
    m_pSidebarWidgetsManager = std::make_shared<TSidebarWidgetsManager>(m_pSidebarManager,
        m_pContainerStorageController, m_pMouseInputToGameActionMapper, m_pEventFilterManager, m_pClientOptions,
        m_pQuarnFileSystemHelper, m_pSpellInfoStorage.get(), m_pGameWindowController->getGameWindowItem());
    m_pSidebarWidgetsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarPanelsManager->setWidgetsManager(*m_pSidebarWidgetsManager);
    m_pSidebarPanelsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarPanelsManager->setMinimapStorages(
        getMinimapTileStorage(), getMinimapMarkerStorage(), getCyclopediaMapStaticDataStorage());
    // When the options switch mode the widgets come back before the panels take their order.
    connect(m_pClientOptionsModeSwitcher.get(), &quarn::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        m_pSidebarWidgetsManager.get(), &TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    connect(m_pClientOptionsModeSwitcher.get(), &quarn::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
        m_pSidebarPanelsManager.get(), &TSidebarPanelsManager::reorderPanelsFromOptions);
    // Registered once wired to each other and to the client's storages, which their first session needs.
    registerController(m_pSidebarWidgetsManager);
    registerController(m_pSidebarPanelsManager);
}

void TGameClient::registerGameActionRouting()
{
    const auto router = getGameActionRouter();
    for (const TBusRoute& route : m_busRoutes)
        if (route.controller && route.connectPublisher)
            route.connectPublisher(*router, route.controller);
    // Consumers of one place, the same class, hear in the order they were made.
    std::vector<const TBusRoute*> consumers;
    for (const TBusRoute& route : m_busRoutes)
        if (route.controller && route.connectConsumer)
            consumers.push_back(&route);
    std::stable_sort(consumers.begin(), consumers.end(),
        [](const TBusRoute* left, const TBusRoute* right) { return left->consumerPlace < right->consumerPlace; });
    for (const TBusRoute* consumer : consumers) {
        consumer->connectConsumer(*router, consumer->controller);
        m_gameActionConsumers.push_back(consumer->controller);
    }
    m_busRoutes.clear();
}

void TGameClient::showClientOptionsNotices()
{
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
        m_pClientOptions->setRendererChangeConfirmationRequired(false);
        m_pClientOptions->setRendererIndex(0);
        m_pClientOptions->saveToJsonFile();
        m_pGameWindowController->askToKeepRenderer(rendererIndex);
    }
}

std::shared_ptr<quarn::gamewindow::TGameWindowController> TGameClient::getGameWindowController() const
{
    return m_pGameWindowController;
}

std::shared_ptr<quarn::gamewindow::TMapWindowController> TGameClient::getMapWindowController() const
{
    return m_pMapWindowController;
}

std::shared_ptr<quarn::authentication::TAuthenticationProcessController>
TGameClient::getAuthenticationProcessController() const
{
    return m_pAuthenticationProcessController;
}

std::shared_ptr<quarn::gamewindow::TCharacterSelectionController> TGameClient::getCharacterSelectionController() const
{
    return m_pCharacterSelectionController;
}

std::shared_ptr<quarn::gamewindow::TGameSessionDisconnectReactionController>
TGameClient::getDisconnectReactionController() const
{
    return m_pDisconnectReactionController;
}

std::shared_ptr<quarn::screenshot::TScreenshotManager> TGameClient::getScreenshotManager() const
{
    return m_pScreenshotManager;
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
    internalRouter->handleGameActionInternal(quarn::input::makeSharedGameActionSetStatusLine(text, assetErrorColour));
    internalRouter->handleGameActionInternal(quarn::input::makeErrorTextMessageAction(text));
    quarn::shared::createForcePatchMarker(baseDirectory());
}

void TGameClient::onBeforeRenderFrameMainThread()
{
    m_watchdogTimer.start(m_pCurrentGameSession ? watchdogIntervalWithSessionMs : watchdogIntervalWithoutSessionMs);

    if (m_pClientOptions->getBoolOption(quarn::config::EClientOption::FrameRateLimitEnabled)) {
        // A limit of 0 counts as no limit: the option's range does not keep it out of the division.
        const auto limit
            = static_cast<uint8_t>(m_pClientOptions->getIntOption(quarn::config::EClientOption::FrameRateLimit));
        const TFramePacer::TDecision decision = m_framePacer.pace(limit);
        if (decision.action == TFramePacer::EAction::Timer) {
            m_pacingTimer.start(static_cast<int>(decision.amount));
            return;
        }
        if (decision.action == TFramePacer::EAction::Sleep)
            QThread::usleep(static_cast<unsigned long>(decision.amount));
        m_framePacer.startFrame();
    }

    int64_t latencyOffsetMicroseconds = 0;
    {
        QMutexLocker lock(&m_frameMutex);
        latencyOffsetMicroseconds = m_pFrameLatencyStopWatch->meanDuration() / 1000;
        m_pFrameLatencyStopWatch->start();
        m_pSlidingFPSCounter->countFrame();
    }
    if (m_pGameWindowController) {
        if (QQuickItem* gameWindow = m_pGameWindowController->getGameWindowItem()) {
            gameWindow->polish();
            if (QQuickWindow* window = gameWindow->window())
                window->requestUpdate();
        }
    }

    m_pNextFrameTimestampPredictor->setOffset(latencyOffsetMicroseconds);
    const ::shared::TMilliseconds timestamp { m_pNextFrameTimestampPredictor->predictNextFrameTimestamp() };
    onUpdateWithTimestamp(timestamp);
    for (const auto& manager : m_actionBarManagers)
        manager->updateWithTimestamp(timestamp.count());
    if (m_pSidebarWidgetsManager)
        m_pSidebarWidgetsManager->updateWithTimestamp(timestamp);
    if (m_pDeathDialogController)
        m_pDeathDialogController->tickCountdown();
    if (m_pOptionsMenuDialogController)
        m_pOptionsMenuDialogController->updateCurrentFrameRate();
    if (m_pContainerStorageController)
        m_pContainerStorageController->updateMouseCursorForAllContainers();
    if (m_pTutorialOverlayController)
        m_pTutorialOverlayController->updateOverlay();

    if (!m_pCurrentGameSession)
        return;
    if (m_pCooldownBarController)
        m_pCooldownBarController->updateWithTimestamp(timestamp.count());
    if (m_pFPSLatencyIndicatorController)
        m_pFPSLatencyIndicatorController->updateFromFrame(*m_pCurrentGameSession);
    m_pCurrentGameSession->onPrepareNextFrameToRender(timestamp);
    wakeUpPlayerMovementIntentHandler();
    if (m_pMapWindowController)
        m_pMapWindowController->updateAndRender();
    wakeUpPlayerMovementIntentHandler();
}

void TGameClient::onRenderThreadFrameSwapped()
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_pFrameLatencyStopWatch->stop();
    }
    wakeUpPlayerMovementIntentHandler();
    if (m_pScreenshotManager && m_pGameWindowController
        && m_pGameWindowController->getGameWindowState()
            == QLatin1String(quarn::gamewindow::TGameWindowController::inGameState))
        m_pScreenshotManager->takeScreenshotIfEventIsWainting();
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
    QTimer::singleShot(static_cast<int>(Delay.count()), this, &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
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
    qWarning() << "No game session of kind" << metaInfo->getSessionKind() << "can be made";
    return {};
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_gameSessionQueue.empty())
        return;
    const std::shared_ptr<quarn::game::TGameSessionMetaInfo> metaInfo = m_gameSessionQueue.front();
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
        m_pItemPriceStorage->setCurrentWorld(character.m_WorldName);
    } else if (m_pDisconnectReactionController) {
        m_pDisconnectReactionController->setReconnectAttempts(replayReconnectAttempts);
    }
    // A session made before the audio device opened would stay silent for its whole life.
    finishSoundEngineStart();
    std::shared_ptr<quarn::game::IGameSession> session;
    try {
        session = makeGameSession(metaInfo);
        if (!session)
            return;
        session->initialize(metaInfo);
    } catch (const std::exception& error) {
        // A tutorial whose hint document cannot be fetched must not keep the character from the world, nor may the
        // exception leave this slot.
        emit showErrorAsPopupAndCriticalLog(
            QStringLiteral("The game session could not be started: %1").arg(QString::fromUtf8(error.what())));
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
        QObject::disconnect(m_keyboardChangedConnection);
        m_keyboardChangedConnection = connect(m_pKeyboardStatusStorage.get(),
            &quarn::input::TKeyboardStatusStorage::changed, this, &TGameClient::onKeyboardStatusStorageChanged);
    }
    if (auto* gameserverSession = dynamic_cast<quarn::game::TGameserverGameSession*>(session.get()))
        gameserverSession->connectToGameserver();
    session->start();
}

void TGameClient::setPrimaryGameSession(std::shared_ptr<quarn::game::IGameSession> session)
{
    if (session)
        createGameScreenObjects();
    // The uploader takes the character's last values from the session it leaves, before that one shuts down: it
    // cannot wait among the registered controllers, which get the new session after the shutdown.
    if (m_pLoginRequestUploader)
        m_pLoginRequestUploader->setGameSession(session);
    if (m_pCurrentGameSession) {
        const auto current = m_pCurrentGameSession;
        if (session && session->getGameActionRouter()) {
            auto* own = getGameActionRouter()->getInternalRouter();
            auto* other = session->getGameActionRouter()->getInternalRouter();
            disconnect(own, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, other,
                &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
            disconnect(other, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, own,
                &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter);
        }
        disconnect(current.get(), nullptr, this, nullptr);
        for (auto* relay : { &m_disconnectedRelay, &m_connectedRelay, &m_loginSuccessfulRelay })
            relay->disconnectAll();
        current->shutdown();
        current->setMapStorages({}, {}, {});
        current->setWhiteBlacklist({});
        current->setPremiumTimeStorage({});
        m_pCurrentGameSession.reset();
    }

    if (session && m_pLoginRequestUploader) {
        // The character list takes the character's values from the session as it ends, connected ahead of the
        // disconnect reaction that goes back to the list, while the session still holds the player.
        const auto copyToList = [this] { m_pLoginRequestUploader->updateCharacterFromGameSession(); };
        connect(session.get(), &quarn::game::IGameSession::sessionEndInformation, this, copyToList);
        connect(session.get(), &quarn::game::IGameSession::disconnected, this, copyToList);
    }
    // In the order they were made. Each lets go of the session it had: the chat saves the channels it had open
    // while it still holds the old one, the skill wheel closes and keeps the loaded wheel until the next arrives.
    for (const auto& follower : m_sessionFollowers) {
        if (follower.controller)
            follower.setGameSession(session);
    }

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
    for (int position = 0; position < 3; ++position) {
        QObject* container
            = gameWindowItem ? gameWindowItem->findChild<QQuickItem*>(QLatin1String(areas[position])) : nullptr;
        // Routed here, ahead of the registered consumers and bottom, left, right: this step of the set-up gives
        // working bars on its own.
        auto manager = registerController<EBus::Apart>(std::make_shared<TActionBarManager>(container, m_pQmlEngine,
            gameWindowItem, m_pClientOptions, m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage.get(),
            m_pPassiveAbilityInfoStorage.get(), position));
        connect(manager.get(), &TActionBarManager::publishGameAction, router,
            &quarn::game::TGameActionRouter::handleGameAction);
        connect(router->getInternalRouter(), &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
            manager.get(), &TActionBarManager::handleGameAction);
        m_actionBarManagers.push_back(std::move(manager));
    }
    for (const auto& manager : m_actionBarManagers)
        manager->restoreLastAktionBarConfiguration();
}

void TGameClient::onGameSessionConnected()
{
    qInfo() << "Game session connected";
    // Stopping the login closes its dialogs.
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->stopLoginProcess();
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleAndCrashMetadata();
}

void TGameClient::updateWindowTitleAndCrashMetadata()
{
    const std::vector<quarn::authentication::TCharacterLoginData> noCharacter;
    const auto& selected = m_pAuthenticationProcessController
        ? m_pAuthenticationProcessController->getPendingCharacterLogins()
        : noCharacter;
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
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->startLogin(EMailAddress, Password);
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (m_pCurrentGameSession)
        return;
    if (m_pConnectionMessageDialog) {
        std::vector<TMessageDialogButton> buttons;
        buttons.emplace_back(TMessageDialogButton::CANCEL, qtTrId("cancel"),
            TMessageDialogButton::returnKeys | TMessageDialogButton::escapeKey);
        m_pConnectionMessageDialog->showMessage(
            qtTrId("connecting_caption"), qtTrId("connecting_description"), buttons);
    }
    m_connectTimer.start();
}

void TGameClient::onConnectClientToGameserver()
{
    m_gameSessionQueue = buildGameserverSessionMetaInfos();
    autoconnectNextGameSessionInQueue();
}

TGameClient::TGameSessionQueue TGameClient::buildGameserverSessionMetaInfos() const
{
    if (!m_pAuthenticationProcessController)
        return {};
    const auto& selected = m_pAuthenticationProcessController->getPendingCharacterLogins();
    if (selected.size() != 1)
        return {};
    auto live = std::make_shared<quarn::game::TGameserverGameSessionMetaInfo>();
    fillSharedMetaInfoFields(*live);
    live->playerMovementIntentHandlerConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext
        = m_pQuarnConfig->getMaxMillisecondsToFinishCurrentMovementBeforeSendNext();
    live->playerMovementIntentHandlerConfiguration->minPercentageOfCurrentMovementBeforeSendNext
        = m_pQuarnConfig->getMinPercentageOfCurrentMovementBeforeSendNext();
    live->loginRequestData = m_pAuthenticationProcessController->getLoginCredentials();
    live->loginRequestData.m_CharacterLoginData = selected.front();
    live->loginRequestData.m_ContentVersion = m_pAssetManager ? m_pAssetManager->getContentVersion() : 0;

    TGameSessionQueue queue;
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
    if (!pGameAction || pGameAction->getType() != sessiondumpStartActionType)
        return;
    const auto* start = dynamic_cast<const quarn::input::TGameActionSessiondumpStart*>(pGameAction.get());
    if (!start)
        return;
    const auto replay = start->isTutorial() ? std::make_shared<quarn::game::TTutorialSessiondumpGameSessionMetaInfo>()
                                            : std::make_shared<quarn::game::TSessiondumpGameSessionMetaInfo>();
    fillSharedMetaInfoFields(*replay);
    replay->url = start->getSessiondumpUrl();
    replay->hintsUrl = start->getHintsUrl();
    replay->fileSize = start->getFileSize();
    replay->durationMilliseconds = start->getDurationMilliseconds();
    replay->hasHints = start->getKind();
    replay->startedByGameAction = true;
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
    onGameSessionDisconnected();
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->returnToCharacterSelection();
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    // The list shows the character as the running session knows it.
    if (m_pLoginRequestUploader)
        m_pLoginRequestUploader->updateCharacterFromGameSession();
    if (m_pAuthenticationProcessController)
        m_pAuthenticationProcessController->returnToCharacterSelection();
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
    QTimer::singleShot(0, this, [this] {
        if (m_pConnectionMessageDialog)
            m_pConnectionMessageDialog->close();
        if (m_pGameWindowController)
            m_pGameWindowController->showGameScreen();
    });
}

void TGameClient::onGameSessionDisconnected()
{
    if (!m_pCurrentGameSession)
        return;
    for (auto* dialog : { m_pConnectionMessageDialog.get(), m_pLoginAdviceDialog.get() })
        if (dialog)
            dialog->close();
    QObject::disconnect(m_keyboardChangedConnection);
    QObject::disconnect(m_keyboardDelayedCheckConnection);
    m_pSpellInfoStorage->clearSpellDataModifications();
    if (!m_gameSessionQueue.empty()) {
        autoconnectNextGameSessionInQueue();
        return;
    }
    setPrimaryGameSession(nullptr);
    updateWindowTitleAndCrashMetadata();
}

TGameClient::TExitQuestion TGameClient::exitQuestion(bool tutorial)
{
    if (tutorial)
        return {
            QStringLiteral(QT_TRID_NOOP("warning")), QStringLiteral(QT_TRID_NOOP("quit_game_end_tutorial_warning")),
            { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), 0),
                TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) }
        };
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
    m_pQuitDialog->showMessage(qtTrId(question.captionId.toUtf8().constData()),
        qtTrId(question.textId.toUtf8().constData()), question.buttons);
}

void TGameClient::onConfirmOrCancelExitGame(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (m_pQuitDialog)
        m_pQuitDialog->close();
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
    if (m_pMinimapDiskIO)
        m_pMinimapDiskIO->waitForDone();
    // The news and their read state reach the disk too; a save that hangs holds the close up five seconds at most.
    if (m_pNewsStorage && m_pNewsDiskIO) {
        m_pNewsStorage->requestSaveToDisk();
        m_pNewsDiskIO->waitForPendingDiskOperations();
    }
    setPrimaryGameSession(nullptr);
    emit clientReadyToClose();
}

bool TGameClient::startLauncherForPatch()
{
    if (m_packageIsUpToDate) {
        if (m_pAssetLoader)
            m_pAssetLoader->stopLoading();
        quarn::shared::createForcePatchMarker(baseDirectory());
        const QString text = qtTrId("launcher_start_pointless_due_to_files_uptodate");
        if (m_pMainWindow) {
            emit showErrorAsPopupAndCriticalLog(text);
        } else {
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
    const QString dumpPath = m_pQuarnFileSystemHelper->getOldestCrashDumpPath();
    if (dumpPath.isEmpty())
        return {};
    auto data = std::make_shared<::shared::TCrashReportData>(m_pQuarnFileSystemHelper->readCrashDumpMetadata(dumpPath));
    const QString sessionPath = m_pQuarnFileSystemHelper->getFilePath(
        quarn::shared::EDirectoryKind::CrashDumps, m_pQuarnFileSystemHelper->getCrashDumpSessionFileName(dumpPath));
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(dumpPath, sessionPath, data);
    return data;
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    if (!m_pCrashReportSender)
        return;
    if (!SendFullReport) {
        m_pCrashReportSender.reset();
        m_pQuarnFileSystemHelper->deleteAllCrashDumps();
        return;
    }
    const std::weak_ptr<quarn::shared::TQuarnFileSystemHelper> files = m_pQuarnFileSystemHelper;
    connect(m_pCrashReportSender.get(), &::shared::TCrashReportSender::sendingFinished, this, [files](bool successful) {
        if (auto helper = files.lock(); helper && successful)
            helper->deleteAllCrashDumps();
    });
    m_pCrashReportSender->send(m_pQuarnConfig->getCrashReportUrl(), true);
}

void TGameClient::convertStandaloneClientConfig(QString ConfigFile)
{
    if (ConfigFile.isEmpty())
        return;
    quarn::client::convertStandaloneClientConfig(ConfigFile, getAppearanceInstanceFactory(), *m_pClientOptions);
}

namespace {

// One import at a time; the importer goes when it has finished.
template <typename TStart>
void startMinimapImport(QObject* client, std::unique_ptr<quarn::config::TMinimapImporter>& importer,
    std::unique_ptr<quarn::config::TMinimapImporter> fresh, TStart start)
{
    if (importer)
        return;
    importer = std::move(fresh);
    QObject::connect(importer.get(), &quarn::config::TMinimapImporter::finished, client,
        [&importer] { importer.release()->deleteLater(); });
    start(*importer);
}

} // namespace

void TGameClient::convertStandaloneClientMinimap(QString AutomapFolder)
{
    if (AutomapFolder.isEmpty() || m_pMinimapImporter)
        return;
    startMinimapImport(this, m_pMinimapImporter,
        std::make_unique<quarn::config::TMinimapImporter>(
            getMinimapTileStorage(), getMinimapMarkerStorage(), getMinimapDiskIO()),
        [&AutomapFolder](
            quarn::config::TMinimapImporter& importer) { importer.importStandaloneAutomapDirectory(AutomapFolder); });
}

void TGameClient::convertFlashClientMinimap(QString MinimapExportFile)
{
    if (MinimapExportFile.isEmpty() || m_pMinimapImporter)
        return;
    startMinimapImport(this, m_pMinimapImporter,
        std::make_unique<quarn::config::TMinimapImporter>(
            getMinimapTileStorage(), getMinimapMarkerStorage(), getMinimapDiskIO()),
        [&MinimapExportFile](
            quarn::config::TMinimapImporter& importer) { importer.importBrowserMinimapFile(MinimapExportFile); });
}

void TGameClient::onPatchClient()
{
    if (startLauncherForPatch())
        emit clientReadyToClose();
}

void TGameClient::onTryToPatchClient()
{
    onPatchClient();
}

void TGameClient::onOpenLauncherRequested()
{
    if (quarn::shared::startLauncher(quarn::shared::ELauncherStartMode::ShowUi, QString(), m_applicationDirectory))
        emit clientReadyToClose();
    else
        emit showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
}

} // namespace quarn::client
