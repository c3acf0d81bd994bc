#include "client/TGameClient.h"

#include "assets/TAsset.h"
#include "assets/TAssetAsyncLoader.h"
#include "assets/TAssetManager.h"
#include "chat/TChatModeManager.h"
#include "client/StandaloneClientConfigImport.h"
#include "client/TOpenWebsiteGameActionHandler.h"
#include "client/TQuarnConfig.h"
#include "game/TSpellInfoStorage.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TNextFrameTimestampPredictor.h"
#include "game/TPremiumTimeStorage.h"
#include "gamesession/TGameSessionMetaInfo.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamesession/TGameserverGameSessionMetaInfo.h"
#include "gamewindow/TActionBarManager.h"
#include "gamewindow/TDialogStackController.h"
#include "input/GameActionFactories.h"
#include "input/MouseControlTables.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionQuitGame.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"
#include "input/keyboard/TPlayerMovementInputInterpreter.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "renderer/QmlContextProperties.h"
#include "reporting/TSlidingFPSCounter.h"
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

#include <numeric>
#include <stdexcept>

namespace quarn::client {

namespace {
using quarn::gamewindow::TMessageDialogButton;

constexpr int sessionPollIntervalMs = 50;
constexpr int watchdogIntervalWithSessionMs = 500;
constexpr int watchdogIntervalWithoutSessionMs = 100;
constexpr int frameLatencyStopWatchEntries = 10;
constexpr int64_t slidingFPSWindowMs = 1000;
constexpr uint16_t startUpSoundId = 1;
const QColor assetErrorColour(248, 96, 96);
const char* const windowTitleProperty = "windowTitle";
const char* const windowTitleExtensionProperty = "windowTitleExtension";
// What the crash report says about the game the player was in.
const QStringList gameCrashMetadataKeys { QStringLiteral("Character"), QStringLiteral("Server"),
    QStringLiteral("Position"), QStringLiteral("UnprotectedWorldAddress"), QStringLiteral("ProtectedWorldAddress") };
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
    : TGameClientBase(engine, std::move(fileSystemHelper), std::move(clientOptions), std::move(config), std::move(clock))
    , m_pPlaceholderItem(placeholderItem)
    , m_pDownloadPool(std::move(downloadPool))
    , m_mainWindowTimer(this)
    , m_sessionPollTimer(this)
    , m_pacingTimer(this)
    , m_watchdogTimer(this)
    , m_applicationDirectory(QCoreApplication::applicationDirPath())
    , m_framePacer(m_pClock)
{
    m_mainWindowTimer.setObjectName(QStringLiteral("mainWindowTimer"));
    m_sessionPollTimer.setObjectName(QStringLiteral("sessionPollTimer"));
    m_pacingTimer.setObjectName(QStringLiteral("pacingTimer"));
    m_watchdogTimer.setObjectName(QStringLiteral("watchdogTimer"));
    m_mainWindowTimer.setSingleShot(true);
    m_mainWindowTimer.setInterval(0);
    if (m_pPlaceholderItem)
        m_pPlaceholderItem->setProperty(windowTitleProperty, qtTrId("startscreen_client_title_regular"));
}

TGameClient::~TGameClient()
{
    setPrimaryGameSession(nullptr);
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
    startLoadingAssets();
}

void TGameClient::initializeClientServices()
{
    TGameClientBase::initializeClientServices();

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

    m_pChatModeManager = std::make_shared<quarn::chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
        &quarn::chat::TChatModeManager::onCurrentGamesessionDisconnected);

    m_pFrameLatencyStopWatch = std::make_shared<::shared::TRingBufferStopWatch>(frameLatencyStopWatchEntries, m_pClock);
    m_pNextFrameTimestampPredictor = std::make_shared<quarn::worldmap::TNextFrameTimestampPredictor>(m_pClock);
    m_pSlidingFPSCounter = std::make_shared<::systemsurvey::TSlidingFPSCounter>(slidingFPSWindowMs, m_pClock);

    m_pKeyboardStatusStorage = std::make_shared<quarn::input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<quarn::input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
            &quarn::input::TKeyboardStatusStorage::onApplicationStateChanged);

    m_pKeyboardShortcutHandler = std::make_shared<quarn::input::TKeyboardShortcutHandler>(
        m_pClientOptions, m_pChatModeManager, m_pClock, m_pSpellInfoStorage.get());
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

    m_pOpenWebsiteGameActionHandler = std::make_shared<quarn::input::TOpenWebsiteGameActionHandler>(m_pQuarnConfig);
    m_pClipboardGameActionHandler = std::make_shared<quarn::input::TClipboardGameActionHandler>(
        m_pQuarnClipboardHelper, m_pClientOptions, m_pUrlTools);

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
    connect(&m_disconnectedRelay, &::shared::TQtConnectionWrapper::signal, this, &TGameClient::onGameSessionDisconnected);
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
    m_mainWindowTimer.start();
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
        const auto limit = static_cast<uint8_t>(m_pClientOptions->getIntOption(quarn::config::EClientOption::FrameRateLimit));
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
        const std::vector<int64_t> durations = m_pFrameLatencyStopWatch->durations();
        if (!durations.empty())
            latencyOffsetMicroseconds
                = std::accumulate(durations.begin(), durations.end(), int64_t { 0 }) / static_cast<int64_t>(durations.size()) / 1000;
        m_pFrameLatencyStopWatch->start();
        m_pSlidingFPSCounter->countFrame();
    }

    m_pNextFrameTimestampPredictor->setOffset(latencyOffsetMicroseconds);
    const ::shared::TMilliseconds timestamp { m_pNextFrameTimestampPredictor->predictNextFrameTimestamp() };
    onUpdateWithTimestamp(timestamp);
    for (const auto& manager : m_actionBarManagers)
        manager->updateWithTimestamp(timestamp.count());

    if (!m_pCurrentGameSession)
        return;
    m_pCurrentGameSession->onPrepareNextFrameToRender(timestamp);
    wakeUpPlayerMovementIntentHandler();
    wakeUpPlayerMovementIntentHandler();
}

void TGameClient::onRenderThreadFrameSwapped()
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_pFrameLatencyStopWatch->stop();
    }
    wakeUpPlayerMovementIntentHandler();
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
    if (metaInfo->getSessionKind() == quarn::game::TGameserverGameSessionMetaInfo::Kind)
        // The item price storage and the sound controller are not part of this client yet; the session runs
        // without them.
        return std::make_shared<quarn::game::TGameserverGameSession>(m_pQuarnFileSystemHelper, getAppearancesManager(),
            getAppearanceInstanceFactory(), m_pClientOptions, m_pQuarnClipboardHelper, m_pUrlTools, m_pClock, nullptr,
            nullptr, m_pKeyboardShortcutHandler, m_pSpellInfoStorage.get(), m_pPassiveAbilityInfoStorage.get());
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
    }
    std::shared_ptr<quarn::game::IGameSession> session = makeGameSession(metaInfo);
    if (!session)
        return;
    session->initialize(metaInfo);
    setPrimaryGameSession(session);
    if (live) {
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

    m_pCurrentGameSession = std::move(session);
    for (const auto& manager : m_actionBarManagers)
        manager->setGameSession(m_pCurrentGameSession);
    if (!m_pCurrentGameSession)
        return;
    if (auto sessionRouter = m_pCurrentGameSession->getGameActionRouter()) {
        auto* own = getGameActionRouter()->getInternalRouter();
        auto* other = sessionRouter->getInternalRouter();
        connect(own, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, other,
            &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
        connect(other, &quarn::game::TInternalGameActionRouter::publishGameActionBetweenRouters, own,
            &quarn::game::TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
    }
    m_pCurrentGameSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
    auto* current = m_pCurrentGameSession.get();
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
        auto manager = std::make_shared<TActionBarManager>(container, m_pQmlEngine, gameWindowItem, m_pClientOptions,
            m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage.get(), m_pPassiveAbilityInfoStorage.get(),
            position);
        connect(manager.get(), &TActionBarManager::publishGameAction, router,
            &quarn::game::TGameActionRouter::handleGameAction);
        connect(router->getInternalRouter(), &quarn::game::TInternalGameActionRouter::publishGameActionInternal,
            manager.get(), &TActionBarManager::handleGameAction);
        manager->setGameSession(m_pCurrentGameSession);
        m_actionBarManagers.push_back(std::move(manager));
    }
    for (const auto& manager : m_actionBarManagers)
        manager->restoreLastAktionBarConfiguration();
}

void TGameClient::onGameSessionConnected()
{
    qInfo() << "Game session connected";
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleAndCrashMetadata();
}

void TGameClient::updateWindowTitleAndCrashMetadata()
{
    // The selected character's name and world come from the character selection; until the client has one, the
    // title and the crash metadata carry no game.
    if (m_pPlaceholderItem)
        m_pPlaceholderItem->setProperty(windowTitleExtensionProperty, QString());
    for (const QString& key : gameCrashMetadataKeys)
        ::shared::getCrashHandler().removeMetadata(key);
}

void TGameClient::onGameSessionDisconnected()
{
    if (!m_pCurrentGameSession)
        return;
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
        return { QStringLiteral("warning"), QStringLiteral("quit_game_end_tutorial_warning"),
            { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), 0),
                TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) } };
    return { QStringLiteral("warning"), QStringLiteral("quit_game_logout_warning"),
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), 0),
            TMessageDialogButton(
                TMessageDialogButton::USER_DEFINED, qtTrId("quit_game_logout_button"), TMessageDialogButton::returnKeys),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey) } };
}

void TGameClient::onExitClientRequested()
{
    // The question needs the main window's quit dialog; without it (or without a session) the client closes at once.
    prepareToClose();
}

void TGameClient::onConfirmOrCancelExitGame(TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == TMessageDialogButton::OK)
        prepareToClose();
    else if (ButtonIdentifier == TMessageDialogButton::USER_DEFINED)
        emit publishGameAction(std::make_shared<quarn::input::TGameActionQuitGame>(true));
}

void TGameClient::prepareToClose()
{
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
