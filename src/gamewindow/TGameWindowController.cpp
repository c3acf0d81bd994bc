#include "gamewindow/TGameWindowController.h"

#include "config/RendererChoice.h"
#include "config/TClientOptions.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/dialogframework/TTargetSelectionController.h"
#include "gamewindow/hud/TStatusBarController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "game/TBoostedCreatureRequestUploader.h"
#include "game/TGameActionRouter.h"
#include "game/TLiveInformationRequestUploader.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionSimple.h"
#include "input/keyboard/TEventFilterManager.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TRenderDriver.h"
#include "shared/IClockService.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "shared/TDownloadPool.h"
#include "news/TEventQMLEntry.h"
#include "sound/TGameActionSoundTrigger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimeZone>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

const QUrl gameWindowUrl(QStringLiteral("qrc:/qml/gamewindow.qml"));
const QString regularDragonLogo = QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
const QString tournamentDragonLogo = QStringLiteral("/images/skin/classic/client-dragon-logo-tournament.gif");

constexpr int previewIntervalMs = 6000;
constexpr int liveInformationRefreshMs = 600000;
// The event day runs from 10:00 to 10:00 in the maker's time zone.
const QTime eventDayCutOff(10, 0);
constexpr int tournamentHighlightPauseDays = 14;

QDateTime berlinNow(::shared::IClockService& clock)
{
    return clock.currentDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// Race ids of the service beyond the tables' 16 bits name no race.
QString raceName(int race, const std::vector<::shared::TRaceEntry>& table)
{
    if (race <= 0 || race > 0xFFFF)
        return QString();
    const ::shared::TRaceEntry* entry = ::shared::findRaceEntry(static_cast<uint16_t>(race), table);
    return entry ? ::shared::capitalizeWords(entry->name) : QString();
}

// The controller deletes its entries itself; QML must never collect them.
QObject* makeEventEntry(const quarn::news::TEventInformation& event)
{
    auto* entry = new quarn::news::TEventQMLEntry(event, false);
    QQmlEngine::setObjectOwnership(entry, QQmlEngine::CppOwnership);
    return entry;
}

void appendEventLine(QString& text, const quarn::news::TEventInformation& event)
{
    if (!text.isEmpty())
        text += QStringLiteral("<br><br>\n");
    text += QStringLiteral("<u>%1:</u><br>\n%2").arg(event.name, event.description);
}

// Start-screen actions without payload.
enum EGameWindowActionType : int32_t {
    ACTION_OPEN_CALENDAR = 85,
    ACTION_QUARN_LOGO = 175,
    ACTION_QUARN_LOGO_TOURNAMENT = 187,
    ACTION_CREATE_ACCOUNT = 176,
    ACTION_MANAGE_ACCOUNT = 177,
    ACTION_BRAKKON_LOGO = 178,
    ACTION_RECOVER_ACCOUNT = 182,
    ACTION_TWITCH_LOGO = 184,
    ACTION_YOUTUBE_LOGO = 185,
};

// The X11 state bit of an engaged Caps Lock, as the xcb platform reports it in a key event's native
// modifiers: the state before the event, so a release of the key that switched it on already shows it.
constexpr quint32 x11LockMask = 1U << 1;

} // namespace

TGameWindowController::TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory, QQmlEngine* engine,
    std::shared_ptr<config::TClientOptions> clientOptions, QObject* rootItem,
    std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& hintsUrl,
    const QUrl& clientWebServiceUrl, std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : m_gameActionRouter(std::move(gameActionRouter))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_engine(engine)
    , m_clientOptions(std::move(clientOptions))
    , m_rootItem(rootItem)
    , m_eventFilterManager(std::move(eventFilterManager))
    , m_gameWindowState(QLatin1String(""))
    , m_hintsUrl(hintsUrl)
    , m_hintDownloadPool(std::make_unique<::shared::TDownloadPool>(
          1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())))
    , m_clock(std::move(clock))
{
    if (fileSystemHelper) {
        m_liveInformationRequest = std::make_shared<game::TLiveInformationRequestUploader>(clientWebServiceUrl,
            std::make_shared<::shared::TJsonDocumentHttpPostSender>(), fileSystemHelper, m_clock);
        m_boostedCreatureRequest = std::make_shared<game::TBoostedCreatureRequestUploader>(clientWebServiceUrl,
            std::make_shared<::shared::TJsonDocumentHttpPostSender>(), fileSystemHelper, m_clock);
        connect(m_liveInformationRequest.get(), &game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TGameWindowController::liveInformationChanged);
        connect(m_boostedCreatureRequest.get(), &game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
            this, &TGameWindowController::boostedCreatureRaceChanged);
    }
    m_statusBarController = std::make_unique<TStatusBarController>(m_clientOptions);
    connect(m_hintDownloadPool.get(), &::shared::TDownloadPool::failed, this,
        &TGameWindowController::onHintDownloadFailed);
    connect(m_hintDownloadPool.get(), &::shared::TDownloadPool::success, this,
        &TGameWindowController::onHintDownloadSuccess);
    connect(m_clientOptions.get(), &config::TClientOptions::statusBarEnabledChanged, this,
        &TGameWindowController::statusBarVisibilityChanged);
    connect(m_clientOptions.get(), &config::TClientOptions::optionChanged, this,
        &TGameWindowController::onOptionChanged);
    connect(m_statusBarController.get(), &TStatusBarController::publishGameAction, this,
        &TGameWindowController::publishGameAction);
    onOptionChanged(config::EClientOption::StatusBarEnabled);
    m_previewTimer.setInterval(previewIntervalMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_previewTimer.start();
    // The defaults show until a hint arrives.
    setHintAreaTitle(QString());
    setHintAreaRichText(QString());
    showStartScreen();
}

TGameWindowController::~TGameWindowController()
{
    if (m_applicationFilterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (m_eventFilterManager) {
        m_eventFilterManager->gameWindowPresent = false;
        m_eventFilterManager->updateEventFilters();
    }
    if (m_keepRendererDialog)
        m_keepRendererDialog->deleteLater();
    clearEventPreview();
}

void TGameWindowController::createGameWindowItem()
{
    QQuickItem* parentItem = qobject_cast<QQuickItem*>(m_rootItem);
    if (auto* window = qobject_cast<QQuickWindow*>(m_rootItem))
        parentItem = window->contentItem();
    m_gameWindowItem = qmlcomponents::createQmlComponentItem(gameWindowUrl, m_engine, parentItem, m_rootItem);
    m_gameWindowItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    setRootProperty("backgroundImageVisible", true);
    connect(this, SIGNAL(bindFocusToChatInput()), m_gameWindowItem, SLOT(bindFocusToChatInput()));
    connect(this, SIGNAL(releaseFocusFromChatInput()), m_gameWindowItem, SLOT(releaseFocusFromChatInput()));
    m_targetSelectionController = new TTargetSelectionController(m_gameWindowItem);
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("quarnTargetSelectionController"), m_targetSelectionController.data());
    m_dragAndDropController = new TDragAndDropController(m_gameWindowItem,
        m_gameWindowItem->findChild<QQuickItem*>(QStringLiteral("dragApperanceInstanceIcon")),
        m_appearanceInstanceFactory, m_gameWindowItem);
    m_engine->rootContext()->setContextProperty(
        QStringLiteral("quarnDragAndDropController"), m_dragAndDropController.data());
    if (m_gameActionRouter) {
        game::TInternalGameActionRouter* internalRouter = m_gameActionRouter->getInternalRouter();
        connect(m_targetSelectionController, &TTargetSelectionController::publishGameAction, internalRouter,
            &game::TInternalGameActionRouter::handleGameActionInternal);
        connect(internalRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
            m_targetSelectionController, &TTargetSelectionController::handleGameAction);
    }
    connect(m_clientOptions.get(), &config::TClientOptions::gameWindowControllerOptionsChanged, this,
        &TGameWindowController::onClientOptionsChangedAfterShowGameWindows);
    onClientOptionsChangedAfterShowGameWindows();
    m_renderDriver = m_gameWindowItem->findChild<qmlcomponents::TRenderDriver*>(QStringLiteral("renderDriver"));
    if (m_eventFilterManager) {
        m_eventFilterManager->gameWindowPresent = true;
        m_eventFilterManager->updateEventFilters();
    }
    // The start screen's colour, now that the item has a window.
    if (m_gameWindowState.isEmpty())
        setWindowColor(QColor(QStringLiteral("#041020")));
}

void TGameWindowController::createGameScreenItem()
{
    QQuickItem* gameLayout = findItem("gameLayout");
    if (!gameLayout || gameLayout->property("active").toBool())
        return;
    // The loader makes its item at once.
    gameLayout->setProperty("active", true);
    onClientOptionsChangedAfterShowGameWindows();
}

void TGameWindowController::showStartScreen()
{
    updateHint();
    if (m_liveInformationRequest) {
        m_liveInformationRequest->requestUpdate();
        m_liveInformationRequest->getUpdateTimer().start(liveInformationRefreshMs);
        m_boostedCreatureRequest->requestUpdate();
    }
    if (!m_gameWindowState.isEmpty()) {
        setRootProperty("backgroundImageVisible", true);
        if (m_eventFilterManager) {
            m_eventFilterManager->hotkeysEnabled = false;
            m_eventFilterManager->updateEventFilters();
            m_eventFilterManager->movementKeysEnabled = false;
            m_eventFilterManager->updateEventFilters();
        }
        m_gameWindowState = QLatin1String("");
        setWindowColor(QColor(QStringLiteral("#041020")));
        emit gameWindowStateChanged();
    }
    if (!m_applicationFilterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_applicationFilterInstalled = true;
    }
    publish(std::make_shared<sound::TGameActionSoundTrigger>(sound::TGameWindowState { true }));
    emit startScreenNowDisplayed();
}

void TGameWindowController::showGameScreen()
{
    if (m_liveInformationRequest)
        m_liveInformationRequest->getUpdateTimer().stop();
    if (m_gameWindowState != QLatin1String(inGameState)) {
        setRootProperty("backgroundImageVisible", false);
        if (m_eventFilterManager) {
            m_eventFilterManager->hotkeysEnabled = true;
            m_eventFilterManager->updateEventFilters();
            m_eventFilterManager->movementKeysEnabled = true;
            m_eventFilterManager->updateEventFilters();
        }
        m_gameWindowState = QLatin1String(inGameState);
        setWindowColor(Qt::black);
        emit gameWindowStateChanged();
    }
    if (m_applicationFilterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_applicationFilterInstalled = false;
    }
    publish(std::make_shared<sound::TGameActionSoundTrigger>(sound::TGameWindowState { false }));
    emit gameScreenNowDisplayed();
}

void TGameWindowController::askToKeepRenderer(int rendererIndex)
{
    if (m_keepRendererDialog)
        m_keepRendererDialog->deleteLater();
    m_keepRendererDialog = new TMessageDialogController(m_engine, m_gameWindowItem, this);
    TMessageDialogController* dialog = m_keepRendererDialog;
    connect(dialog, &TMessageDialogController::buttonClicked, this,
        [this, dialog, rendererIndex](TMessageDialogButton::EMessageDialogButtonIdentifier identifier) {
            if (identifier == TMessageDialogButton::YES) {
                m_clientOptions->setRendererIndex(rendererIndex);
                m_clientOptions->setRendererChangeConfirmationRequired(false);
                m_clientOptions->saveToJsonFile();
            }
            dialog->close();
            dialog->deleteLater();
            if (m_keepRendererDialog == dialog)
                m_keepRendererDialog = nullptr;
        });
    dialog->showMessage(qtTrId("info"),
        qtTrId("keep_renderer_after_restart").arg(config::getRendererDisplayName(rendererIndex)),
        TMessageDialogButton::createYesNoButtons());
}

TTargetSelectionController* TGameWindowController::getTargetSelectionController() const
{
    return m_targetSelectionController;
}

TDragAndDropController* TGameWindowController::getDragAndDropController() const
{
    return m_dragAndDropController;
}

QQuickItem* TGameWindowController::getGameWindowItem() const
{
    return m_gameWindowItem;
}

QQuickItem* TGameWindowController::findItem(const char* objectName) const
{
    if (!m_gameWindowItem)
        return nullptr;
    return m_gameWindowItem->findChild<QQuickItem*>(QLatin1String(objectName));
}

QQuickItem* TGameWindowController::mapWindowPane() const
{
    return findItem("mapWindowPane");
}

QQuickItem* TGameWindowController::cooldownBarItem() const
{
    return findItem("cooldownBar");
}

QQuickItem* TGameWindowController::fpsLatencyIndicatorItem() const
{
    return findItem("quarnFpsLatencyIndicator");
}

QQuickItem* TGameWindowController::remainingTournamentPlaytimeIndicatorItem() const
{
    return findItem("quarnRemainingTournamentPlaytimeIndicator");
}

QQuickItem* TGameWindowController::tutorialOverlayItem() const
{
    return findItem("tutorialOverlay");
}

qmlcomponents::TRenderDriver* TGameWindowController::getRenderDriver() const
{
    return m_renderDriver;
}

TMessageDialogController* TGameWindowController::getKeepRendererDialog() const
{
    return m_keepRendererDialog;
}

QString TGameWindowController::getDragonLogoSource() const
{
    return m_tournamentIsHappening ? tournamentDragonLogo : regularDragonLogo;
}

QString TGameWindowController::getGameWindowState() const
{
    return m_gameWindowState;
}

QString TGameWindowController::getHintAreaTitle() const
{
    return m_hintTitle;
}

QString TGameWindowController::getHintAreaRichText() const
{
    return m_hintRichText;
}

QString TGameWindowController::getInitialLoginEmail() const
{
    return m_clientOptions->getStringOption(config::EClientOption::LoginEmailAddress);
}

bool TGameWindowController::getShowEmailAsPlainText() const
{
    return m_clientOptions->getBoolOption(config::EClientOption::ShowEMailAsPlainText);
}

void TGameWindowController::setShowEmailAsPlainText(bool show)
{
    if (show == getShowEmailAsPlainText())
        return;
    m_clientOptions->setBoolOption(config::EClientOption::ShowEMailAsPlainText, show);
    emit showEmailChanged();
}

bool TGameWindowController::getRememberEmail() const
{
    return m_clientOptions->getBoolOption(config::EClientOption::RememberLoginEmail);
}

void TGameWindowController::setRememberEmail(bool remember)
{
    if (remember == getRememberEmail())
        return;
    m_clientOptions->setBoolOption(config::EClientOption::RememberLoginEmail, remember);
    emit rememberEmailChanged();
    if (!remember)
        m_clientOptions->setStringOption(config::EClientOption::LoginEmailAddress, QString());
}

bool TGameWindowController::isAuthenticated() const
{
    return m_authenticated;
}

int TGameWindowController::getOnlinePlayerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getOnlinePlayerCount() : 0;
}

int TGameWindowController::getTwitchStreamCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getTwitchStreamCount() : 0;
}

int TGameWindowController::getTwitchViewerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getTwitchViewerCount() : 0;
}

int TGameWindowController::getYouTubeStreamCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getYouTubeStreamCount() : 0;
}

int TGameWindowController::getYouTubeViewerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getYouTubeViewerCount() : 0;
}

int TGameWindowController::getBoostedCreatureRace() const
{
    return m_boostedCreatureRequest ? m_boostedCreatureRequest->getBoostedCreatureRace() : 0;
}

int TGameWindowController::getBoostedBossRace() const
{
    return m_boostedCreatureRequest ? m_boostedCreatureRequest->getBoostedBossRace() : 0;
}

QString TGameWindowController::getBoostedCreatureName() const
{
    return raceName(getBoostedCreatureRace(), ::shared::monsterRaceTable());
}

QString TGameWindowController::getBoostedBossName() const
{
    return raceName(getBoostedBossRace(), ::shared::bossRaceTable());
}

bool TGameWindowController::isAnthemMuted() const
{
    return !m_clientOptions->getBoolOption(config::EClientOption::SoundAnthemEnabled);
}

bool TGameWindowController::isMusicMuted() const
{
    return m_clientOptions->getIntOption(config::EClientOption::SoundMasterVolume) == 0
        || m_clientOptions->getIntOption(config::EClientOption::SoundMusicVolume) == 0;
}

QObject* TGameWindowController::getStatusBarControllerObject() const
{
    return m_statusBarController.get();
}

bool TGameWindowController::isStatusBarVisible() const
{
    return m_statusBarVisible;
}

bool TGameWindowController::isCapsLockActive() const
{
    return m_capsLockActive;
}

void TGameWindowController::loginPressed(QString EMailAddress, QString Password)
{
    emit loginRequested(EMailAddress, Password);
}

void TGameWindowController::optionsPressed()
{
    publish(std::make_shared<input::TGameActionOpenOptionsMenuDialog>(false));
}

void TGameWindowController::manageAccountPressed()
{
    publishSimple(ACTION_MANAGE_ACCOUNT);
}

void TGameWindowController::muteAnthemPressed()
{
    m_clientOptions->setBoolOption(config::EClientOption::SoundAnthemEnabled,
        !m_clientOptions->getBoolOption(config::EClientOption::SoundAnthemEnabled));
}

void TGameWindowController::quitPressed()
{
    emit gameExitRequested();
}

void TGameWindowController::manageClientsPressed()
{
    emit openLauncherRequested();
}

void TGameWindowController::forgotEMailAddressOrPasswordPressed()
{
    publishSimple(ACTION_RECOVER_ACCOUNT);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimple(ACTION_CREATE_ACCOUNT);
}

void TGameWindowController::brakkonLogoPressed()
{
    publishSimple(ACTION_BRAKKON_LOGO);
}

void TGameWindowController::quarnLogoPressed()
{
    publishSimple(m_tournamentIsHappening ? ACTION_QUARN_LOGO_TOURNAMENT : ACTION_QUARN_LOGO);
}

void TGameWindowController::twitchLogoPressed()
{
    publishSimple(ACTION_TWITCH_LOGO);
}

void TGameWindowController::youTubeLogoPressed()
{
    publishSimple(ACTION_YOUTUBE_LOGO);
}

void TGameWindowController::linkClicked(QString Url)
{
    publish(std::make_shared<input::TGameActionOpenUrl>(Url));
}

void TGameWindowController::linkHoverChanged(bool IsOverLink)
{
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setPointingHand(IsOverLink);
}

void TGameWindowController::mapWindowHeightChanged(int NewHeight)
{
    m_clientOptions->setIntOption(config::EClientOption::MapWindowHeight, NewHeight);
}

void TGameWindowController::leftAndRightStatusActionBarWidthChanged(int NewWidth)
{
    emit newLeftAndRightStatusActionBarWidth(NewWidth);
}

void TGameWindowController::requestOpenCalendar()
{
    publishSimple(ACTION_OPEN_CALENDAR);
}

bool TGameWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && m_gameWindowState.isEmpty())
        updateCapsLockState(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

void TGameWindowController::onGameWindowClosed()
{
    emit gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    emit bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    emit releaseFocusFromChatInput();
}

void TGameWindowController::onClientOptionsChangedAfterShowGameWindows()
{
    setRootProperty("backgroundImageSmooth",
        m_clientOptions->getIntOption(config::EClientOption::AntialiasingMode)
            == static_cast<int>(config::EAntialiasingMode::Antialiasing));
    if (QQuickItem* cooldownBar = cooldownBarItem())
        cooldownBar->setVisible(m_clientOptions->getBoolOption(config::EClientOption::CooldownBarEnabled));
    applyDesiredMapWindowHeight();
}

void TGameWindowController::updateHint()
{
    // Unsigned, so the first call (last download 0) always downloads.
    if (currentSeconds() - m_lastHintDownload >= hintDownloadIntervalSeconds)
        m_hintDownloadPool->download(m_hintsUrl);
    else
        selectRandomHintFromCache();
}

void TGameWindowController::selectRandomHintFromCache()
{
    const std::unique_ptr<::shared::THint> hint = ::shared::selectHint(m_hintCache, m_clock->currentDateTime().toUTC());
    if (!hint)
        return;
    setHintAreaTitle(hint->title);
    setHintAreaRichText(hint->richText);
}

void TGameWindowController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError, QString)
{
    if (Url != m_hintsUrl)
        return;
    setHintAreaRichText(QString());
    setHintAreaTitle(QString());
}

void TGameWindowController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url != m_hintsUrl)
        return;
    m_hintCache = ::shared::parseHints(Data);
    selectRandomHintFromCache();
    m_lastHintDownload = currentSeconds();
}

void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_authenticated = HasAuthenticated;
    emit authenticatedStateChanged();
}

void TGameWindowController::onOptionChanged(config::EClientOption ClientOption)
{
    switch (ClientOption) {
    case config::EClientOption::MapWindowHeight:
        applyDesiredMapWindowHeight();
        break;
    case config::EClientOption::StatusBarEnabled:
        m_statusBarVisible = m_clientOptions->getBoolOption(config::EClientOption::StatusBarEnabled);
        emit statusBarVisibilityChanged();
        break;
    case config::EClientOption::SoundAnthemEnabled:
    case config::EClientOption::SoundMasterVolume:
    case config::EClientOption::SoundMusicVolume:
        emit anthemEnabledChanged();
        break;
    default:
        break;
    }
}

void TGameWindowController::onStatusBarVisibilityChanged()
{
    onOptionChanged(config::EClientOption::StatusBarEnabled);
}

void TGameWindowController::onEventScheduleUpdated(news::EventList EventList)
{
    clearEventPreview();
    m_eventList = std::move(EventList);
    m_newEventToday = false;

    const QDateTime now = berlinNow(*m_clock);
    const QDate today = now.date();
    const bool beforeCutOff = now.time() < eventDayCutOff;
    QString currentSeasonal;
    QString upcomingSeasonal;
    QString current;
    QString upcoming;
    bool tournament = false;
    QDate upcomingStart;
    for (const news::TEventInformation& event : m_eventList) {
        const bool startsToday = event.startDate == today;
        if (!beforeCutOff && startsToday)
            m_newEventToday = true;
        const bool startsLater = event.startDate > today || (startsToday && beforeCutOff);
        // Only the events that share the first upcoming start date are listed.
        if (startsLater && (!upcomingStart.isValid() || upcomingStart == event.startDate)) {
            upcomingStart = event.startDate;
            if (event.isSeasonal) {
                appendEventLine(upcomingSeasonal, event);
            } else {
                appendEventLine(upcoming, event);
                m_upcomingEvents.append(makeEventEntry(event));
            }
        }
        const bool runsToday = event.startDate <= today && today <= event.endDate
            && !(startsToday && beforeCutOff) && !(event.endDate == today && !beforeCutOff);
        if (runsToday) {
            if (event.isSeasonal) {
                appendEventLine(currentSeasonal, event);
            } else {
                appendEventLine(current, event);
                m_currentEvents.append(makeEventEntry(event));
                if (event.specialEvent == 1 || event.specialEvent == 2)
                    tournament = true;
            }
        }
    }

    if (tournament) {
        const QDateTime lastHighlight
            = m_clientOptions->getDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime);
        if (lastHighlight.addDays(tournamentHighlightPauseDays) < m_clock->currentDateTime())
            publish(std::make_shared<input::TGameActionHighlightTournamentButton>(true));
    }
    if (tournament != m_tournamentIsHappening) {
        m_tournamentIsHappening = tournament;
        emit tournamentIsHappeningChanged();
    }
    const auto byCalendarOrder = [](QObject* a, QObject* b) {
        return news::lessCalendarEventEntry(static_cast<news::TEventQMLEntry*>(a), static_cast<news::TEventQMLEntry*>(b));
    };
    std::sort(m_upcomingEvents.begin(), m_upcomingEvents.end(), byCalendarOrder);
    std::sort(m_currentEvents.begin(), m_currentEvents.end(), byCalendarOrder);
    m_currentSeasonalTooltip = currentSeasonal;
    m_upcomingSeasonalTooltip = upcomingSeasonal;
    m_currentTooltip = current;
    m_upcomingTooltip = upcoming;
    emit eventScheduleChanged();
}

void TGameWindowController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    const bool beforeCutOff = berlinNow(*m_clock).time() < eventDayCutOff;
    if (m_previousTickBeforeCutOff && !beforeCutOff)
        onEventScheduleUpdated(m_eventList);
    m_previousTickBeforeCutOff = beforeCutOff;
}

void TGameWindowController::clearEventPreview()
{
    const QList<QObject*> oldEntries = m_currentEvents + m_upcomingEvents;
    m_currentEvents.clear();
    m_upcomingEvents.clear();
    m_currentSeasonalTooltip.clear();
    m_upcomingSeasonalTooltip.clear();
    emit eventScheduleChanged();
    qDeleteAll(oldEntries);
}

void TGameWindowController::publish(std::shared_ptr<input::IGameAction> pGameAction)
{
    emit publishGameAction(std::move(pGameAction));
}

void TGameWindowController::publishSimple(int32_t type)
{
    publish(std::make_shared<input::TGameActionSimple>(type));
}

void TGameWindowController::setHintAreaTitle(const QString& title)
{
    const QString shown = title.isEmpty() ? qtTrId("hint_area_title") : title;
    if (shown == m_hintTitle)
        return;
    m_hintTitle = shown;
    emit hintAreaTitleChanged();
}

void TGameWindowController::setHintAreaRichText(const QString& richText)
{
    const QString shown = richText.isEmpty() ? qtTrId("default_hint") : richText;
    if (shown == m_hintRichText)
        return;
    m_hintRichText = shown;
    emit hintAreaRichTextChanged();
}

void TGameWindowController::applyDesiredMapWindowHeight()
{
    if (QQuickItem* upperPane = findItem("gamewindowUpperPane"))
        upperPane->setProperty("desiredMapWindowHeight",
            QVariant::fromValue(
                static_cast<unsigned>(m_clientOptions->getIntOption(config::EClientOption::MapWindowHeight))));
}

void TGameWindowController::setRootProperty(const char* name, bool value)
{
    if (m_rootItem)
        m_rootItem->setProperty(name, value);
}

void TGameWindowController::setWindowColor(const QColor& color)
{
    if (m_gameWindowItem && m_gameWindowItem->window())
        m_gameWindowItem->window()->setColor(color);
}

void TGameWindowController::updateCapsLockState(const QKeyEvent& event)
{
    const bool active = (event.nativeModifiers() & x11LockMask) != 0;
    if (active == m_capsLockActive)
        return;
    m_capsLockActive = active;
    emit isCapsLockActiveChanged();
}

uint32_t TGameWindowController::currentSeconds() const
{
    return static_cast<uint32_t>(m_clock->milliseconds() / 1000);
}

} // namespace quarn::gamewindow
