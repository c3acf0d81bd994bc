/*
 * Feeds the start screen with hints, live counts, boosted creatures and an event preview, and
 * turns its button presses into published game actions. Showing the screen refreshes the hint and
 * requests new service data; entering the game stops the periodic live requests. The event preview
 * is rebuilt whenever a schedule arrives and again when a timer tick sees the daily cut-off pass.
 * QML reads the results through getters after change signals, so the state has to be complete
 * before a signal is sent.
 */
#include "gamewindow/startscreen/TStartScreenController.h"

#include "config/TClientOptions.h"
#include "game/TBoostedCreatureRequestUploader.h"
#include "game/TLiveInformationRequestUploader.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionSimple.h"
#include "news/TEventQMLEntry.h"
#include "shared/IClockService.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/RaceTables.h"
#include "shared/TDownloadPool.h"
#include "shared/TextFormatters.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QTimeZone>

#include <algorithm>

namespace quarn::gamewindow {

namespace {

const QString regularDragonLogo = QStringLiteral("/images/skin/classic/client-dragon-logo-regular.png");
const QString tournamentDragonLogo = QStringLiteral("/images/skin/classic/client-dragon-logo-tournament.gif");

// The tick also detects the cut-off, so the preview switches at most about six seconds after it.
constexpr int previewIntervalMs = 6000;
// Ten minutes.
constexpr int liveInformationRefreshMs = 600000;
// The event day runs from 10:00 to 10:00 in the maker's time zone.
const QTime eventDayCutOff(10, 0);
constexpr int tournamentHighlightPauseDays = 14;

// Converts to one fixed zone, daylight saving included, so that the event day changes at the same
// moment for every player whatever the local time zone.
QDateTime berlinNow(::shared::IClockService& clock)
{
    return clock.currentDateTime().toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// Race ids of the service beyond the tables' 16 bits name no race.
QString raceName(int race, const std::vector<::shared::TRaceEntry>& table)
{
    // 0 is what the getters return without a request object, so it gives an empty name, as does an
    // id that the table lacks.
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
    // The separator goes only between entries, so a text stays empty when no event was added to
    // it.
    if (!text.isEmpty())
        text += QStringLiteral("<br><br>\n");
    text += QStringLiteral("<u>%1:</u><br>\n%2").arg(event.name, event.description);
}

// The start screen's actions without payload.
enum EStartScreenActionType : int32_t {
    // The numbers are handed on unchanged in a `TGameActionSimple`, so they must agree with what
    // the receivers of that action expect.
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

} // namespace

TStartScreenController::TStartScreenController(std::shared_ptr<config::TClientOptions> clientOptions,
    const QUrl& hintsUrl, const QUrl& clientWebServiceUrl,
    std::shared_ptr<quarn::shared::TQuarnFileSystemHelper> fileSystemHelper,
    std::shared_ptr<::shared::IClockService> clock)
    : m_clientOptions(std::move(clientOptions))
    , m_hintsUrl(hintsUrl)
    , m_hintDownloadPool(std::make_unique<::shared::TDownloadPool>(
          1, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>())))
    , m_clock(std::move(clock))
{
    // Without a file system helper neither request object is created; the count and race getters
    // then return 0. Both are created together, so a test of one covers the other. The body uses
    // `m_clock`, as the `clock` parameter has already been moved from.
    if (fileSystemHelper) {
        m_liveInformationRequest = std::make_shared<game::TLiveInformationRequestUploader>(
            clientWebServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>(), fileSystemHelper, m_clock);
        m_boostedCreatureRequest = std::make_shared<game::TBoostedCreatureRequestUploader>(
            clientWebServiceUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>(), fileSystemHelper, m_clock);
        connect(m_liveInformationRequest.get(), &game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TStartScreenController::liveInformationChanged);
        connect(m_boostedCreatureRequest.get(), &game::TBoostedCreatureRequestUploader::boostedCreatureReceived, this,
            &TStartScreenController::boostedCreatureRaceChanged);
    }
    connect(m_hintDownloadPool.get(), &::shared::TDownloadPool::failed, this,
        &TStartScreenController::onHintDownloadFailed);
    connect(m_hintDownloadPool.get(), &::shared::TDownloadPool::success, this,
        &TStartScreenController::onHintDownloadSuccess);
    connect(
        m_clientOptions.get(), &config::TClientOptions::optionChanged, this, &TStartScreenController::onOptionChanged);
    m_previewTimer.setInterval(previewIntervalMs);
    connect(
        &m_previewTimer, &QTimer::timeout, this, &TStartScreenController::onEventsSchedulePreviewUpdateTimerTimeout);
    m_previewTimer.start();
    // The defaults show until a hint arrives.
    setHintAreaTitle(QString());
    setHintAreaRichText(QString());
    // Comes last because it starts downloads and requests whose results arrive through the
    // connections made above. It also covers the first display, before any window is followed.
    onStartScreenShown();
}

TStartScreenController::~TStartScreenController()
{
    // The event entries are kept as plain pointers with C++ ownership, so they have to be released
    // by hand.
    clearEventPreview();
}

void TStartScreenController::followWindow(TGameWindowController& window)
{
    connect(
        &window, &TGameWindowController::startScreenNowDisplayed, this, &TStartScreenController::onStartScreenShown);
    connect(&window, &TGameWindowController::gameScreenNowDisplayed, this, &TStartScreenController::onGameScreenShown);
    window.setStartScreenController(this);
}

void TStartScreenController::onStartScreenShown()
{
    updateHint();
    if (m_liveInformationRequest) {
        // Requests at once, then every ten minutes; starting a running timer again restarts its
        // interval.
        m_liveInformationRequest->requestUpdate();
        m_liveInformationRequest->getUpdateTimer().start(liveInformationRefreshMs);
        m_boostedCreatureRequest->requestUpdate();
    }
}

void TStartScreenController::onGameScreenShown()
{
    // Only the live information is polled, so only its timer needs stopping. The preview timer
    // runs on during the game.
    if (m_liveInformationRequest)
        m_liveInformationRequest->getUpdateTimer().stop();
}

void TStartScreenController::onOptionChanged(config::EClientOption ClientOption)
{
    switch (ClientOption) {
    case config::EClientOption::SoundAnthemEnabled:
    case config::EClientOption::SoundMasterVolume:
    case config::EClientOption::SoundMusicVolume:
        // One signal serves both `isAnthemMuted` and `isMusicMuted`, which is why the volume
        // options lead here too.
        emit anthemEnabledChanged();
        break;
    default:
        break;
    }
}

QString TStartScreenController::getDragonLogoSource() const
{
    return m_tournamentIsHappening ? tournamentDragonLogo : regularDragonLogo;
}

int TStartScreenController::getOnlinePlayerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getOnlinePlayerCount() : 0;
}

int TStartScreenController::getTwitchStreamCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getTwitchStreamCount() : 0;
}

int TStartScreenController::getTwitchViewerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getTwitchViewerCount() : 0;
}

int TStartScreenController::getYouTubeStreamCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getYouTubeStreamCount() : 0;
}

int TStartScreenController::getYouTubeViewerCount() const
{
    return m_liveInformationRequest ? m_liveInformationRequest->getYouTubeViewerCount() : 0;
}

int TStartScreenController::getBoostedCreatureRace() const
{
    return m_boostedCreatureRequest ? m_boostedCreatureRequest->getBoostedCreatureRace() : 0;
}

int TStartScreenController::getBoostedBossRace() const
{
    return m_boostedCreatureRequest ? m_boostedCreatureRequest->getBoostedBossRace() : 0;
}

QString TStartScreenController::getBoostedCreatureName() const
{
    return raceName(getBoostedCreatureRace(), ::shared::monsterRaceTable());
}

QString TStartScreenController::getBoostedBossName() const
{
    return raceName(getBoostedBossRace(), ::shared::bossRaceTable());
}

bool TStartScreenController::isAnthemMuted() const
{
    return !m_clientOptions->getBoolOption(config::EClientOption::SoundAnthemEnabled);
}

bool TStartScreenController::isMusicMuted() const
{
    // Either volume at 0 is enough to silence music. The anthem switch is separate and is reported
    // by `isAnthemMuted`.
    return m_clientOptions->getIntOption(config::EClientOption::SoundMasterVolume) == 0
        || m_clientOptions->getIntOption(config::EClientOption::SoundMusicVolume) == 0;
}

void TStartScreenController::manageAccountPressed()
{
    publishSimple(ACTION_MANAGE_ACCOUNT);
}

void TStartScreenController::muteAnthemPressed()
{
    // Only the option is flipped here; `anthemEnabledChanged` follows from `onOptionChanged` when
    // the options report the change.
    m_clientOptions->setBoolOption(config::EClientOption::SoundAnthemEnabled,
        !m_clientOptions->getBoolOption(config::EClientOption::SoundAnthemEnabled));
}

void TStartScreenController::forgotEMailAddressOrPasswordPressed()
{
    publishSimple(ACTION_RECOVER_ACCOUNT);
}

void TStartScreenController::createNewAccountPressed()
{
    publishSimple(ACTION_CREATE_ACCOUNT);
}

void TStartScreenController::brakkonLogoPressed()
{
    publishSimple(ACTION_BRAKKON_LOGO);
}

void TStartScreenController::quarnLogoPressed()
{
    publishSimple(m_tournamentIsHappening ? ACTION_QUARN_LOGO_TOURNAMENT : ACTION_QUARN_LOGO);
}

void TStartScreenController::twitchLogoPressed()
{
    publishSimple(ACTION_TWITCH_LOGO);
}

void TStartScreenController::youTubeLogoPressed()
{
    publishSimple(ACTION_YOUTUBE_LOGO);
}

void TStartScreenController::linkClicked(QString Url)
{
    publish(std::make_shared<input::TGameActionOpenUrl>(Url));
}

void TStartScreenController::linkHoverChanged(bool IsOverLink)
{
    // The cursor controller may not exist, in which case hovering has no effect.
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->setPointingHand(IsOverLink);
}

void TStartScreenController::requestOpenCalendar()
{
    publishSimple(ACTION_OPEN_CALENDAR);
}

// Showing the screen again within the interval picks another hint from the cache instead of
// downloading. The interval counts from the last successful download, so after a failure the next
// display tries again.
void TStartScreenController::updateHint()
{
    // Unsigned, so the first call (last download 0) always downloads.
    if (currentSeconds() - m_lastHintDownload >= hintDownloadIntervalSeconds)
        m_hintDownloadPool->download(m_hintsUrl);
    else
        selectRandomHintFromCache();
}

void TStartScreenController::selectRandomHintFromCache()
{
    const std::unique_ptr<::shared::THint> hint = ::shared::selectHint(m_hintCache, m_clock->currentDateTime().toUTC());
    // With no suitable hint the texts already shown stay as they are.
    if (!hint)
        return;
    setHintAreaTitle(hint->title);
    setHintAreaRichText(hint->richText);
}

void TStartScreenController::onHintDownloadFailed(QUrl Url, QNetworkReply::NetworkError, QString)
{
    if (Url != m_hintsUrl)
        return;
    // Empty strings select the translated default texts in the setters.
    setHintAreaRichText(QString());
    setHintAreaTitle(QString());
}

void TStartScreenController::onHintDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url != m_hintsUrl)
        return;
    // The cache is replaced before choosing, so the hint comes from the new data. The time is
    // stamped only here, on success.
    m_hintCache = ::shared::parseHints(Data);
    selectRandomHintFromCache();
    m_lastHintDownload = currentSeconds();
}

void TStartScreenController::onAssetsLoaded()
{
    // Names are looked up in the race tables at each read, so this makes listeners fetch them
    // again although the race ids have not changed.
    emit boostedCreatureRaceChanged();
}

// The list is taken by value on purpose: the timer handler passes `m_eventList` itself, and a
// reference would be moved onto its own source.
void TStartScreenController::onEventScheduleUpdated(news::EventList EventList)
{
    // The loop below appends, so the entries of the previous schedule must be gone first.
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
    // An event from the 10th to the 17th is upcoming until 10:00 on the 10th, current from then
    // on, and no longer current from 10:00 on the 17th. Before the cut-off a day still counts as
    // part of the previous event day.
    for (const news::TEventInformation& event : m_eventList) {
        const bool startsToday = event.startDate == today;
        if (!beforeCutOff && startsToday)
            m_newEventToday = true;
        const bool startsLater = event.startDate > today || (startsToday && beforeCutOff);
        // Only the events that share the first upcoming start date are listed.
        if (startsLater && (!upcomingStart.isValid() || upcomingStart == event.startDate)) {
            // The first later start met in the list fixes the date for all others, so the list
            // must be ordered by start date for this to be the nearest one. Seasonal events fix it
            // too, though they appear only in the tooltip and get no entry.
            upcomingStart = event.startDate;
            if (event.isSeasonal) {
                appendEventLine(upcomingSeasonal, event);
            } else {
                appendEventLine(upcoming, event);
                m_upcomingEvents.append(makeEventEntry(event));
            }
        }
        const bool runsToday = event.startDate <= today && today <= event.endDate && !(startsToday && beforeCutOff)
            && !(event.endDate == today && !beforeCutOff);
        if (runsToday) {
            if (event.isSeasonal) {
                appendEventLine(currentSeasonal, event);
            } else {
                appendEventLine(current, event);
                m_currentEvents.append(makeEventEntry(event));
                // Only current events that are not seasonal can switch the screen to its
                // tournament look.
                if (event.specialEvent == 1 || event.specialEvent == 2)
                    tournament = true;
            }
        }
    }

    if (tournament) {
        const QDateTime lastHighlight
            = m_clientOptions->getDateTimeOption(config::EClientOption::TournamentButtonLastHighlightDateTime);
        // After a highlight on the 1st, the next is published only once the same time on the 15th
        // has passed. The stored time is only read here.
        if (lastHighlight.addDays(tournamentHighlightPauseDays) < m_clock->currentDateTime())
            publish(std::make_shared<input::TGameActionHighlightTournamentButton>(true));
    }
    // The signal is sent only on a real change, so the logo is not reloaded with every schedule.
    if (tournament != m_tournamentIsHappening) {
        m_tournamentIsHappening = tournament;
        emit tournamentIsHappeningChanged();
    }
    const auto byCalendarOrder = [](QObject* a, QObject* b) {
        // The casts hold because only `makeEventEntry` fills these lists.
        return news::lessCalendarEventEntry(
            static_cast<news::TEventQMLEntry*>(a), static_cast<news::TEventQMLEntry*>(b));
    };
    std::sort(m_upcomingEvents.begin(), m_upcomingEvents.end(), byCalendarOrder);
    std::sort(m_currentEvents.begin(), m_currentEvents.end(), byCalendarOrder);
    m_currentSeasonalTooltip = currentSeasonal;
    m_upcomingSeasonalTooltip = upcomingSeasonal;
    m_currentTooltip = current;
    m_upcomingTooltip = upcoming;
    // Sent once lists and tooltips are complete; listeners have already had one signal with empty
    // lists from `clearEventPreview`.
    emit eventScheduleChanged();
}

void TStartScreenController::onEventsSchedulePreviewUpdateTimerTimeout()
{
    const bool beforeCutOff = berlinNow(*m_clock).time() < eventDayCutOff;
    // A tick at 09:59:57 followed by one at 10:00:03 rebuilds the preview from the stored list.
    // Midnight needs no rebuild, because events change between upcoming and current only at the
    // cut-off.
    if (m_previousTickBeforeCutOff && !beforeCutOff)
        onEventScheduleUpdated(m_eventList);
    m_previousTickBeforeCutOff = beforeCutOff;
}

void TStartScreenController::clearEventPreview()
{
    // The pointers are copied, the lists emptied and the change announced before anything is
    // deleted, so that QML lets go of the entries while they still exist.
    const QList<QObject*> oldEntries = m_currentEvents + m_upcomingEvents;
    m_currentEvents.clear();
    m_upcomingEvents.clear();
    m_currentSeasonalTooltip.clear();
    m_upcomingSeasonalTooltip.clear();
    emit eventScheduleChanged();
    qDeleteAll(oldEntries);
}

void TStartScreenController::publish(std::shared_ptr<input::IGameAction> pGameAction)
{
    emit publishGameAction(std::move(pGameAction));
}

void TStartScreenController::publishSimple(int32_t type)
{
    publish(std::make_shared<input::TGameActionSimple>(type));
}

void TStartScreenController::setHintAreaTitle(const QString& title)
{
    // The default is filled in before comparing, so clearing a title that already shows the
    // default sends no signal. The rich text below works the same way.
    const QString shown = title.isEmpty() ? qtTrId("hint_area_title") : title;
    if (shown == m_hintTitle)
        return;
    m_hintTitle = shown;
    emit hintAreaTitleChanged();
}

void TStartScreenController::setHintAreaRichText(const QString& richText)
{
    const QString shown = richText.isEmpty() ? qtTrId("default_hint") : richText;
    if (shown == m_hintRichText)
        return;
    m_hintRichText = shown;
    emit hintAreaRichTextChanged();
}

uint32_t TStartScreenController::currentSeconds() const
{
    // Whole seconds, rounded down: 1999 ms gives 1. The download stamp and the interval check both
    // use this value, so they share one clock and unit.
    return static_cast<uint32_t>(m_clock->milliseconds() / 1000);
}

} // namespace quarn::gamewindow
