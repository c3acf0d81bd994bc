/*
 * Turns the session's experience trackers into texts, a gauge and a graph for a QML widget, and
 * edits their options through context menus. Each gain reported by the storage enters
 * onExperienceInProgressStorageChanged(), which emits up to three signals, each limited by its own
 * interval; QML then reads the getters again. Option changes from the storage, the character
 * configuration, the premium time or the target dialog all meet in optionsChanged. Storage, clock
 * and player data belong to the current session and are null without one, so the getters fall back
 * to zero, false or a dash.
 */
#include "gamewindow/sidebar/TProgressWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/ExperienceForLevel.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/records/SessionProgressStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "shared/IClockService.h"
#include "shared/TextFormatters.h"
#include "store/TGameActionOpenStore.h"

#include <QLocale>
#include <QQuickItem>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace quarn::gamewindow {

namespace {

constexpr int historyMinutes = 60;
// Milliseconds between two updates, measured on the session's clock: texts once a second, the
// gauge up to 20 times a second, the graph every 10 seconds.
constexpr int64_t textInterval = 1000;
constexpr int64_t gaugeInterval = 50;
constexpr int64_t graphInterval = 10000;
// Beyond this many minutes the estimate says nothing useful.
constexpr int64_t longestShownMinutes = 5999;
constexpr int gaugeTargetMaxLength = 9;

QString abbreviated(int64_t value)
{
    return ::shared::getSignedAbbreviatedInt64Strings(value, false);
}

// True, and the last update moved to now, when the interval has passed; a clock that went back passes nothing.
bool due(int64_t now, int64_t& last, int64_t interval)
{
    // With last at 5000 and an interval of 1000, 5999 is refused while 6000 passes and becomes the
    // new last. A refused update is dropped, not queued; the next report of experience picks up
    // the current values.
    if (now < last || now - last < interval)
        return false;
    last = now;
    return true;
}

} // namespace

const QUrl TProgressWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/ProgressWidget.qml"));

TProgressWidgetController::TProgressWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_gaugeTargetDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("progress_gaugetarget_caption"),
          qtTrId("progress_gaugetarget_description"), gaugeTargetMaxLength, engine, gameWindowQuickItem, nullptr))
{
    m_gaugeTargetDialog->intOnly = true;
    // Gives the QML item a way back to this object, whose properties and slots it uses. The item
    // can be null, and then there is nothing to bind.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    m_connections.addConnection(connect(m_gaugeTargetDialog.get(), &TGenericEnterTextDialogController::textEntered,
        this, &TProgressWidgetController::onXPGaugeTargetValueSelected));
    // Starts with 60 points at height zero, x from -60 to -1, so the graph has its full width
    // before any experience is gained.
    for (int x = -historyMinutes; x < 0; ++x)
        m_xpHistory.append(QVariant::fromValue(QVector2D(static_cast<float>(x), 0.0f)));
}

TProgressWidgetController::~TProgressWidgetController()
{
    // Cut here because QObject drops its connections only in its own destructor, when this class's
    // members are already gone.
    m_connections.disconnectAll();
    m_premiumConnections.disconnectAll();
}

void TProgressWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A target typed for the old session must not end up in the storage of the new one.
    m_gaugeTargetDialog->close();
    // Cleared before the change of session, so nothing of the old character remains readable when
    // there is no new one.
    m_progressStorage.reset();
    m_clock.reset();
    m_playerData.reset();
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    m_progressStorage = progressStorageOf(*gameSession());
    m_clock = gameSession()->getClockService();
    m_playerData = gameSession()->getPlayerData();
    if (m_progressStorage) {
        sessionConnections().addConnection(
            connect(m_progressStorage.get(), &cyclopedia::TProgressStorage::experienceDataChanged, this,
                &TProgressWidgetController::onExperienceInProgressStorageChanged));
        // A reset goes straight to the graph, without the 10 second limit, so the old curve does
        // not linger.
        sessionConnections().addConnection(connect(m_progressStorage.get(),
            &cyclopedia::TProgressStorage::experienceDataReset, this, &TProgressWidgetController::updateXPGraphData));
        sessionConnections().addConnection(
            connect(m_progressStorage.get(), &cyclopedia::TProgressStorage::configurationChangedFromUserInput, this,
                &TProgressWidgetController::optionsChanged));
    }
    if (sidebarOptions())
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::progressAnalyserWidgetOptionsChanged, this,
                &TProgressWidgetController::onWidgetOptionsChanged));
    if (const auto configuration = gameSession()->getCharacterConfigurationManager())
        sessionConnections().addConnection(
            connect(configuration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TProgressWidgetController::optionsChanged));
    // The connections report later changes only, so everything is announced once by hand.
    // onWidgetOptionsChanged() would repeat two of these steps, but it returns early without
    // sidebar options, so they are made here as well.
    emit optionsChanged();
    onWidgetOptionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    m_premiumConnections.disconnectAll();
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (m_premiumTimeStorage)
        m_premiumConnections.addConnection(connect(m_premiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TProgressWidgetController::optionsChanged));
    // Announced for a null storage too, since gauge and graph visibility depend on premium and
    // must then turn off.
    emit optionsChanged();
}

bool TProgressWidgetController::isPremium() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

bool TProgressWidgetController::isGaugeVisible() const
{
    // The stored option is left untouched when premium is missing, so the gauge returns by itself
    // once premium does.
    return m_progressStorage && m_progressStorage->isExperienceGaugeVisible() && isPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    return m_progressStorage && m_progressStorage->isExperienceGraphVisible() && isPremium();
}

double TProgressWidgetController::xpGaugeTargetValue() const
{
    // The storage keeps the target per second: 2.5 becomes 9000 per hour.
    // onXPGaugeTargetValueSelected() converts the other way.
    return m_progressStorage ? m_progressStorage->getExperienceGaugeTarget() * 3600 : 0.0;
}

QString TProgressWidgetController::xpGaugeTargetValueString() const
{
    if (!m_progressStorage)
        return QString();
    // Always in English form with grouped digits and no decimals, whatever the system language:
    // 1500000 reads 1,500,000.
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(xpGaugeTargetValue(), 'f', 0);
}

bool TProgressWidgetController::showBaseXp() const
{
    return m_progressStorage && m_progressStorage->getShowBaseExperience();
}

double TProgressWidgetController::xpGaugeValue() const
{
    return m_progressStorage ? m_progressStorage->getExperienceTracker()->getExperiencePerHour() : 0.0;
}

QString TProgressWidgetController::accumulatedXpString() const
{
    return abbreviated(m_progressStorage ? m_progressStorage->getExperienceTracker()->getTotalExperience() : 0);
}

QString TProgressWidgetController::xpPerHourString() const
{
    return abbreviated(static_cast<int64_t>(xpGaugeValue()));
}

QString TProgressWidgetController::baseAccumulatedXpString() const
{
    return abbreviated(m_progressStorage ? m_progressStorage->getBaseExperienceTracker()->getTotalExperience() : 0);
}

QString TProgressWidgetController::baseXpPerHourString() const
{
    return abbreviated(m_progressStorage
            ? static_cast<int64_t>(m_progressStorage->getBaseExperienceTracker()->getExperiencePerHour())
            : 0);
}

uint64_t TProgressWidgetController::experienceNeededForNextLevel() const
{
    if (!m_playerData)
        return 0;
    // The sum of level and 1 is an int, hence the cast back to the level type.
    return static_cast<uint64_t>(game::getExperienceStillNeededForLevel(
        static_cast<uint16_t>(m_playerData->getLevel() + 1), static_cast<int64_t>(m_playerData->getExperience())));
}

QString TProgressWidgetController::experiencePointsNeededForNextLevel() const
{
    return ::shared::formatInt64WithEnglishLocale(static_cast<int64_t>(experienceNeededForNextLevel()));
}

double TProgressWidgetController::playerLevelProgress() const
{
    // The level percentage becomes a fraction: 37 gives 0.37.
    return m_playerData ? m_playerData->getLevelPercent() / 100.0 : 0.0;
}

QString TProgressWidgetController::timeToNextLevel() const
{
    const double perMinute
        = m_progressStorage ? m_progressStorage->getExperienceTracker()->getExperiencePerMinute() : 0;
    // Guards the division below, and covers a rate that is negative as well as one that is zero.
    if (perMinute <= 0)
        return QStringLiteral("-");
    // Whole minutes, rounded down: 90000 points at 700 per minute are 128.57 minutes, shown as
    // 128.
    const double minutes = std::trunc(static_cast<double>(experienceNeededForNextLevel()) / perMinute);
    // The limit is 99 hours and 59 minutes. It is tested on the double, so a huge estimate is
    // turned away before the cast to int could overflow.
    if (minutes > longestShownMinutes)
        return QStringLiteral("-");
    return ::shared::formatHoursAndMinutesShort(static_cast<int>(minutes));
}

void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    if (!m_clock)
        return;
    // Read once, so the three checks below judge the same moment. With a gain every 200 ms the
    // gauge follows each one, the texts every fifth and the graph every fiftieth.
    const int64_t now = m_clock->milliseconds();
    if (due(now, m_lastTextUpdate, textInterval))
        emit experienceDataChangedForTexts();
    if (due(now, m_lastGaugeUpdate, gaugeInterval))
        emit experienceDataChangedForGauge();
    if (due(now, m_lastGraphUpdate, graphInterval))
        updateXPGraphData();
}

void TProgressWidgetController::updateXPGraphData()
{
    // The points and the upper end of the axis are handed over together and announced by one
    // signal, so QML does not pair a new curve with an old scale. A direct call, as after a reset,
    // leaves m_lastGraphUpdate alone and the regular pace goes on.
    if (m_progressStorage)
        m_progressStorage->updateExperienceGraphValues(m_xpHistory, m_xpGraphMaxY);
    emit experienceDataChangedForGraph();
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& options = sidebarOptions()->xpAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    emit optionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Works on a copy of the stored options, so fields other than height and maximised state are
    // written back unchanged.
    config::TSidebarWidgetBase options = sidebarOptions()->xpAnalyserWidgetOptions();
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    sidebarOptions()->setXpAnalyserWidgetOptions(options);
}

void TProgressWidgetController::onXPGaugeTargetValueSelected(QString GaugeTargetString)
{
    bool ok = false;
    const double perHour = GaugeTargetString.toDouble(&ok);
    if (!ok || !m_progressStorage)
        return;
    // At least 1 per hour, so an entry of 0 cannot store a zero or negative target. An entry of
    // 9000 is stored as 2.5 per second.
    m_progressStorage->setExperienceGaugeTarget(std::max(perHour, 1.0) / 3600);
    emit optionsChanged();
}

void TProgressWidgetController::onShowContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    // The menu is one shared instance, so entries left by its last user have to go first.
    menu->clearEntries();
    // The storage is looked up when the entry is triggered, not when the menu is built, because
    // the session can change while the menu is open. Naming this object as the receiver ends the
    // connection with the widget.
    connect(menu->addEntry(qtTrId("progress_reset"), QString()), &TContextMenuEntryItem::triggered, this, [this] {
        if (m_progressStorage)
            m_progressStorage->resetExperienceData();
    });
    menu->addSeparator();
    TContextMenuEntryItem* baseXp = menu->addEntry(qtTrId("progress_show_base_xp"), QString());
    baseXp->setCheckable(true);
    // Ticked before toggled is connected, so showing the current state is not taken for a choice
    // by the player.
    baseXp->setChecked(showBaseXp());
    connect(baseXp, &TContextMenuEntryItem::toggled, this, [this](bool checked) {
        if (m_progressStorage)
            m_progressStorage->setShowBaseExperience(checked);
    });
    menu->addSeparator();
    appendXPGaugeContextMenuEntries();
    appendXPGraphContextMenuEntries();
    menu->showAtCursor();
}

void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    menu->clearEntries();
    appendXPGaugeContextMenuEntries();
    menu->showAtCursor();
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    menu->clearEntries();
    appendXPGraphContextMenuEntries();
    menu->showAtCursor();
}

void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    // The menu is used without a check here; callers must have made sure that it exists and have
    // cleared it.
    const auto& menu = TContextMenuController::instance();
    // Without premium the target entry is left out altogether, whereas the visibility entry below
    // stays as a way to the store.
    if (isPremium())
        connect(menu->addEntry(qtTrId("progress_set_gauge_target"), QString()), &TContextMenuEntryItem::triggered, this,
            [this] { m_gaugeTargetDialog->showWithText(QString::number(xpGaugeTargetValue(), 'g', 6)); });
    appendPremiumOptionEntry(qtTrId("progress_show_gauge"), &cyclopedia::TProgressStorage::isExperienceGaugeVisible,
        &cyclopedia::TProgressStorage::setExperienceGaugeVisible);
}

void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    appendPremiumOptionEntry(qtTrId("progress_show_graph"), &cyclopedia::TProgressStorage::isExperienceGraphVisible,
        &cyclopedia::TProgressStorage::setExperienceGraphVisible);
}

// The getter and setter come in as member pointers, so gauge and graph share the same premium
// handling. Like its callers, this needs an existing menu.
void TProgressWidgetController::appendPremiumOptionEntry(const QString& text,
    bool (cyclopedia::TProgressStorage::*isSet)() const, void (cyclopedia::TProgressStorage::*set)(bool))
{
    const bool premium = isPremium();
    TContextMenuEntryItem* entry
        = TContextMenuController::instance()->addEntry(text, premium ? QString() : qtTrId("context_premium_feature"));
    entry->setCheckable(true);
    // Shown unticked without premium even if the stored option is on, matching what the widget
    // displays. It is set before the connect, as otherwise opening the menu could already count as
    // a toggle.
    entry->setChecked(m_progressStorage && (m_progressStorage.get()->*isSet)() && premium);
    connect(entry, &TContextMenuEntryItem::toggled, this, [this, set](bool checked) {
        // Premium is asked again at the click, since it may have started or ended while the menu
        // was open. On this path the stored option is not changed.
        if (!isPremium()) {
            // The premium time category of the store.
            store::TStoreOpenParameters parameters;
            parameters.openType = store::EStoreOpenType::CategoryDeepLink;
            parameters.categoryDeepLink = 0;
            emit publishGameAction(input::makeOpenStoreGameAction(parameters));
            return;
        }
        if (m_progressStorage)
            (m_progressStorage.get()->*set)(checked);
    });
}

} // namespace quarn::gamewindow
