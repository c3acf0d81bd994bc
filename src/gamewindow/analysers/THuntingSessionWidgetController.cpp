/*
 * Presents one hunting session to QML and exports it. setGameSession fetches the four storages,
 * wires their change signals to the controller's own and then emits those once, so that bindings
 * read the new values. Nothing is cached here: each getter asks its storage when called and falls
 * back to zero, false or empty text when the storage is null. The widget strings, the text export
 * and the JSON export share the same private number getters and differ in formatting. Copying,
 * saving and resetting are published as game actions, so the controller itself writes no file and
 * clears no data.
 */
#include "gamewindow/analysers/THuntingSessionWidgetController.h"

#include "chat/MessageColors.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TExperienceChangeTracker.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "gamewindow/analysers/AnalyserTexts.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionSimple.h"
#include "shared/IClockService.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "shared/TextFormatters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quarn::gamewindow {

namespace {

// Published by the reset entry of the menu; the controller changes none of its own state when it
// sends this.
constexpr int32_t resetHuntingSessionActionType = 252;

// One list line: the count in plain decimal, then the name, as a sub-entry. Both fill their placeholders in one
// pass, so a name that looks like a placeholder stays as it is.
QString countedLine(const char* lineId, int count, const QString& name)
{
    return qtTrId("subentry_prefix").arg(qtTrId(lineId).arg(QString::number(count), name));
}

// The per-hour figures are what was dealt in the last hour, not the session's amount stretched to an hour: 320
// damage in the first minute is 320 per hour, not 19,200.
uint32_t impactTotal(const cyclopedia::TImpactRecord& record, bool lastHour)
{
    // The clamp comes before the cast because a negative total would wrap: -5 would turn into
    // 4,294,967,291 as an unsigned value.
    return static_cast<uint32_t>(std::max(0, lastHour ? record.lastHour.total : record.session.total));
}

// Builds an array of small objects instead of one object keyed by name, so the order of the
// entries is kept and two entries with the same name both survive. The keys are translated, the
// count stays a JSON number.
QJsonArray namedCounts(const std::vector<std::pair<QString, int>>& entries)
{
    QJsonArray array;
    for (const auto& [name, count] : entries)
        array.append(QJsonObject { { qtTrId("name"), name }, { qtTrId("Count"), count } });
    return array;
}

} // namespace

const QUrl THuntingSessionWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/HuntingSessionWidget.qml"));

THuntingSessionWidgetController::THuntingSessionWidgetController(
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper, QQuickItem* gameWindowQuickItem,
    QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_fileSystemHelper(std::move(fileSystemHelper))
{
    // The QML item reaches the controller through this property. No session is set yet, so
    // bindings evaluated now get the getters' fallbacks.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

void THuntingSessionWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The argument is moved away here, so everything below has to ask gameSession() and not
    // pGameSession.
    adoptGameSession(std::move(pGameSession));
    using TManager = config::TCharacterConfigurationManager;
    // Null without a session. The storages taken from it are each tested before they are
    // connected, and the getters test them again on every call.
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    m_huntingSession
        = storageOf<cyclopedia::THuntingSessionStorage>(configuration, &TManager::getHuntingSessionStorage);
    m_progress = storageOf<cyclopedia::TProgressStorage>(configuration, &TManager::getProgressStorage);
    m_gainWaste = storageOf<cyclopedia::TGainWasteStorage>(configuration, &TManager::getGainWasteStorage);
    m_impact = storageOf<cyclopedia::TImpactStorage>(configuration, &TManager::getImpactStorage);
    auto& connections = sessionConnections();
    using Self = THuntingSessionWidgetController;
    // Looted and wasted metrics both lead to gainOrWasteChanged because the balance depends on
    // both sides. The item list has a signal of its own, so a change in it can refresh the list
    // without the sums.
    if (m_gainWaste) {
        connections.addConnection(connect(
            m_gainWaste.get(), &cyclopedia::TGainWasteStorage::lootedItemsChanged, this, &Self::lootedItemsChanged));
        connections.addConnection(connect(m_gainWaste.get(), &cyclopedia::TGainWasteStorage::lootedItemsMetricsChanged,
            this, &Self::gainOrWasteChanged));
        connections.addConnection(connect(m_gainWaste.get(), &cyclopedia::TGainWasteStorage::wastedItemsMetricsChanged,
            this, &Self::gainOrWasteChanged));
    }
    // Damage and healing share one outgoing signal; either change makes QML read all four texts
    // again.
    if (m_impact) {
        connections.addConnection(connect(
            m_impact.get(), &cyclopedia::TImpactStorage::damageDataChanged, this, &Self::damageOrHealingChanged));
        connections.addConnection(connect(
            m_impact.get(), &cyclopedia::TImpactStorage::healingDataChanged, this, &Self::damageOrHealingChanged));
    }
    // A change of the base-experience setting arrives through the last of these connections and
    // makes QML read showBaseXp again.
    if (m_huntingSession) {
        connections.addConnection(connect(m_huntingSession.get(),
            &cyclopedia::THuntingSessionStorage::sessionLengthChanged, this, &Self::sessionLengthChanged));
        connections.addConnection(connect(m_huntingSession.get(),
            &cyclopedia::THuntingSessionStorage::killedMonstersChanged, this, &Self::killedMonstersChanged));
        connections.addConnection(
            connect(m_huntingSession.get(), &cyclopedia::THuntingSessionStorage::configurationChangedFromUserInput,
                this, &Self::characterConfigurationChanged));
    }
    // The experience texts follow the progress storage, which every gain reaches.
    if (m_progress)
        connections.addConnection(connect(
            m_progress.get(), &cyclopedia::TProgressStorage::experienceDataChanged, this, &Self::experienceChanged));
    // Later option changes arrive through this connection; the values already stored are applied
    // by the direct call further down.
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
    // Loading a character's configuration can bring another base-experience setting, so it is
    // announced by the same signal as a change made by the user.
    if (configuration)
        connections.addConnection(connect(configuration.get(), &TManager::configurationLoadedForCharacter, this,
            &Self::characterConfigurationChanged));
    // The storages have just been exchanged, and the connections report only what changes from now
    // on. Stored options are therefore applied by hand and every signal is emitted once; without a
    // session this also takes the widget back to zeros and empty lists.
    onWidgetOptionsChanged();
    emit characterConfigurationChanged();
    emit lootedItemsChanged();
    emit gainOrWasteChanged();
    emit sessionLengthChanged();
    emit damageOrHealingChanged();
    emit experienceChanged();
    emit killedMonstersChanged();
}

bool THuntingSessionWidgetController::showBaseXp() const
{
    return m_huntingSession && m_huntingSession->getShowBaseExperience();
}

QString THuntingSessionWidgetController::sessionLengthString() const
{
    if (!m_huntingSession)
        return formatSessionLength(0);
    // Session times are in milliseconds and the formatter takes minutes. A session of 5,730,000 ms
    // gives 95 minutes, shown as "01:35h"; the remaining 30 seconds are dropped.
    return formatSessionLength((m_huntingSession->getSessionEnd() - m_huntingSession->getSessionStart()) / 60000);
}

int64_t THuntingSessionWidgetController::experience(bool base) const
{
    if (!m_progress)
        return 0;
    // Both trackers belong to the same storage, and the flag picks the one that counts base
    // experience. The total and the hourly rate must choose alike, or the two figures would
    // describe different kinds of experience.
    return (base ? m_progress->getBaseExperienceTracker() : m_progress->getExperienceTracker())->getTotalExperience();
}

double THuntingSessionWidgetController::experiencePerHour(bool base) const
{
    if (!m_progress)
        return 0.0;
    // The rate is the tracker's own figure; it is not derived here from the total and the session
    // length.
    return (base ? m_progress->getBaseExperienceTracker() : m_progress->getExperienceTracker())->getExperiencePerHour();
}

int64_t THuntingSessionWidgetController::gain() const
{
    // The value is made signed here and in waste() so that their difference can fall below zero.
    return m_gainWaste ? static_cast<int64_t>(m_gainWaste->getLootedMetrics().totalValue) : 0;
}

int64_t THuntingSessionWidgetController::waste() const
{
    return m_gainWaste ? static_cast<int64_t>(m_gainWaste->getWastedMetrics().totalValue) : 0;
}

uint32_t THuntingSessionWidgetController::damage(bool lastHour) const
{
    // Without a storage this is 0, so the exports still write a figure where the hourly string for
    // the widget stays empty.
    return m_impact ? impactTotal(m_impact->getDamageRecord(), lastHour) : 0;
}

uint32_t THuntingSessionWidgetController::healing(bool lastHour) const
{
    return m_impact ? impactTotal(m_impact->getHealingRecord(), lastHour) : 0;
}

QString THuntingSessionWidgetController::accumulatedXpString() const
{
    // The true flag asks for the shortened form used in the widget; the text and JSON exports pass
    // false to get plain figures.
    return ::shared::formatInt64Figure(experience(false), true);
}

QString THuntingSessionWidgetController::xpPerHourString() const
{
    // Without a storage the rate is an empty string, while the total beside it is still written as
    // a formatted zero. The damage and healing rates follow the same rule.
    return m_progress ? ::shared::formatDoubleFigure(experiencePerHour(false), true) : QString();
}

QString THuntingSessionWidgetController::baseAccumulatedXpString() const
{
    return ::shared::formatInt64Figure(experience(true), true);
}

QString THuntingSessionWidgetController::baseXpPerHourString() const
{
    return m_progress ? ::shared::formatDoubleFigure(experiencePerHour(true), true) : QString();
}

QString THuntingSessionWidgetController::gainString() const
{
    return ::shared::formatInt64Figure(gain(), true);
}

QString THuntingSessionWidgetController::wasteString() const
{
    return ::shared::formatInt64Figure(waste(), true);
}

qlonglong THuntingSessionWidgetController::gainWasteSum() const
{
    // Negative when more was wasted than looted: a gain of 300 and a waste of 500 give -200. QML
    // gets this number as well as its text.
    return gain() - waste();
}

QString THuntingSessionWidgetController::gainWasteSumString() const
{
    return ::shared::formatInt64Figure(gainWasteSum(), true);
}

QString THuntingSessionWidgetController::damageString() const
{
    return ::shared::formatUInt32Figure(damage(false), true);
}

QString THuntingSessionWidgetController::damagePerHourString() const
{
    return m_impact ? ::shared::formatUInt32Figure(damage(true), true) : QString();
}

QString THuntingSessionWidgetController::healingString() const
{
    return ::shared::formatUInt32Figure(healing(false), true);
}

QString THuntingSessionWidgetController::healingPerHourString() const
{
    return m_impact ? ::shared::formatUInt32Figure(healing(true), true) : QString();
}

QStringList THuntingSessionWidgetController::lootedItems() const
{
    // Items with an amount of zero or less are skipped, so the list can be empty although the
    // storage holds entries. sessionJsonDocument repeats this filter, and both have to change
    // together for the two exports to list the same loot.
    QStringList lines;
    if (m_gainWaste)
        for (const cyclopedia::TGainWasteItem& item : m_gainWaste->getLootedItems())
            if (item.amount > 0)
                lines << countedLine(QT_TRID_NOOP("huntinganalyser_item"), item.amount, item.name);
    return lines;
}

QStringList THuntingSessionWidgetController::killedMonsters() const
{
    // Kills are taken over without a filter, in the order in which the storage yields them.
    QStringList lines;
    if (m_huntingSession)
        for (const auto& [name, count] : m_huntingSession->getKilledMonsters())
            lines << countedLine(QT_TRID_NOOP("huntinganalyser_monster"), count, name);
    return lines;
}

QString THuntingSessionWidgetController::formatNow(const QString& format) const
{
    // The session's clock is preferred, and the system clock stands in when there is no session or
    // no clock. The time is converted to local time before formatting, so displayed dates and file
    // names follow the player's time zone.
    const auto clock = gameSession() ? gameSession()->getClockService() : nullptr;
    return (clock ? clock->currentDateTime() : QDateTime::currentDateTime()).toLocalTime().toString(format);
}

QString THuntingSessionWidgetController::sessionText() const
{
    if (!gameSession())
        return QString();
    // Read once, so the two optional base-experience lines appear together or not at all.
    const bool base = showBaseXp();
    // Kept in milliseconds and formatted from whole seconds: 1,700,000,000,500 becomes
    // 1,700,000,000. The second time in the heading is the moment of writing, not the end recorded
    // in the storage.
    const int64_t start = m_huntingSession ? m_huntingSession->getSessionStart() : 0;
    QStringList lines {
        qtTrId("huntinganalyser_session_time")
            .arg(::shared::formatDateTime(static_cast<uint>(start / 1000), true),
                formatNow(QStringLiteral("yyyy-MM-dd, HH:mm:ss"))),
        formatLabelledFigure("huntinganalyser_sessionlength", sessionLengthString()),
    };
    // Each base figure goes directly before its ordinary counterpart, which is why the list is
    // built in steps and not in one expression.
    if (base)
        lines << formatLabelledFigure(
            "huntinganalyser_base_xpgain", ::shared::formatInt64Figure(experience(true), false));
    lines << formatLabelledFigure("huntinganalyser_xpgain", ::shared::formatInt64Figure(experience(false), false));
    if (base)
        lines << formatLabelledFigure(
            "huntinganalyser_base_xp_per_hour", ::shared::formatDoubleFigure(experiencePerHour(true), false));
    lines << formatLabelledFigure(
        "huntinganalyser_xp_per_hour", ::shared::formatDoubleFigure(experiencePerHour(false), false))
          << formatLabelledFigure("huntinganalyser_gain", ::shared::formatInt64Figure(gain(), false))
          << formatLabelledFigure("huntinganalyser_waste", ::shared::formatInt64Figure(waste(), false))
          << formatLabelledFigure("huntinganalyser_gain_waste_sum", ::shared::formatInt64Figure(gainWasteSum(), false))
          << formatLabelledFigure("damage", ::shared::formatUInt32Figure(damage(false), false))
          << formatLabelledFigure("huntinganalyser_dph", ::shared::formatUInt32Figure(damage(true), false))
          << formatLabelledFigure("healing", ::shared::formatUInt32Figure(healing(false), false))
          << formatLabelledFigure("huntinganalyser_hph", ::shared::formatUInt32Figure(healing(true), false));
    // An empty list is replaced by a single placeholder line, so the heading is not left without
    // an entry. The plus binds tighter than the stream operator, so the colon joins the heading
    // before the line is appended. The loot below is handled the same way.
    const QStringList monsters = killedMonsters();
    lines << qtTrId("huntinganalyser_killed_monsters") + QLatin1Char(':')
          << (monsters.isEmpty() ? QStringList { qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_kills")) }
                                 : monsters);
    const QStringList items = lootedItems();
    lines << qtTrId("huntinganalyser_looted_items") + QLatin1Char(':')
          << (items.isEmpty() ? QStringList { qtTrId("subentry_prefix").arg(qtTrId("huntinganalyser_no_loot")) }
                              : items);
    return lines.join(QLatin1Char('\n'));
}

QJsonDocument THuntingSessionWidgetController::sessionJsonDocument() const
{
    if (!gameSession())
        return QJsonDocument(QJsonObject());
    const int64_t start = m_huntingSession ? m_huntingSession->getSessionStart() : 0;
    // The figures are stored as formatted strings, not as JSON numbers. The keys are translated
    // texts, so they change with the interface language, and two ids translated alike would share
    // one entry, with the later value replacing the earlier.
    QJsonObject root {
        { qtTrId("huntinganalyser_session_start"), ::shared::formatDateTime(static_cast<uint>(start / 1000), true) },
        { qtTrId("huntinganalyser_session_end"), formatNow(QStringLiteral("yyyy-MM-dd, HH:mm:ss")) },
        { qtTrId("huntinganalyser_session_length"), sessionLengthString() },
        { qtTrId("huntinganalyser_xpgain"), ::shared::formatInt64Figure(experience(false), false) },
        { qtTrId("huntinganalyser_xp_per_hour"), ::shared::formatDoubleFigure(experiencePerHour(false), false) },
        { qtTrId("huntinganalyser_gain"), ::shared::formatInt64Figure(gain(), false) },
        { qtTrId("huntinganalyser_waste"), ::shared::formatInt64Figure(waste(), false) },
        { qtTrId("huntinganalyser_gain_waste_sum"), ::shared::formatInt64Figure(gainWasteSum(), false) },
        { qtTrId("damage"), ::shared::formatUInt32Figure(damage(false), false) },
        { qtTrId("huntinganalyser_dph"), ::shared::formatUInt32Figure(damage(true), false) },
        { qtTrId("healing"), ::shared::formatUInt32Figure(healing(false), false) },
        { qtTrId("huntinganalyser_hph"), ::shared::formatUInt32Figure(healing(true), false) },
    };
    // Adding these afterwards does not affect their place in the document, because QJsonObject
    // keeps its entries sorted by key.
    if (showBaseXp()) {
        root.insert(qtTrId("huntinganalyser_base_xpgain"), ::shared::formatInt64Figure(experience(true), false));
        root.insert(
            qtTrId("huntinganalyser_base_xp_per_hour"), ::shared::formatDoubleFigure(experiencePerHour(true), false));
    }
    // Copied into name and count pairs so that monsters and items can both go through namedCounts.
    std::vector<std::pair<QString, int>> monsters;
    if (m_huntingSession)
        monsters.assign(m_huntingSession->getKilledMonsters().begin(), m_huntingSession->getKilledMonsters().end());
    std::vector<std::pair<QString, int>> items;
    if (m_gainWaste)
        for (const cyclopedia::TGainWasteItem& item : m_gainWaste->getLootedItems())
            if (item.amount > 0)
                items.emplace_back(item.name, item.amount);
    // An empty list is written as an empty array, so both keys are present in every session
    // document; the placeholder lines belong to the text export.
    root.insert(qtTrId("huntinganalyser_killed_monsters"), namedCounts(monsters));
    root.insert(qtTrId("huntinganalyser_looted_items"), namedCounts(items));
    return QJsonDocument(root);
}

QString THuntingSessionWidgetController::exportFilePath(const QString& extension) const
{
    // The file name carries the local time down to the second and the extension. The helper is
    // used without a test here, so callers must check m_fileSystemHelper first, as both save
    // methods do.
    const QString name = qtTrId("huntinganalyser_session_export_file_name")
                             .arg(formatNow(QStringLiteral("yyyy-MM-dd_HHmmss")), extension);
    return m_fileSystemHelper->getLogFilePath(name);
}

void THuntingSessionWidgetController::copySessionText()
{
    // Without a session the text is empty, and the action is published all the same.
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(sessionText()));
}

namespace {

// Builds the status message but does not publish it. The save action carries it along, since
// whether the file gets written is not known at this point.
std::shared_ptr<input::IGameAction> savedConfirmation(const QString& path)
{
    return input::makeAddTextMessageAction(157, qtTrId("huntinganalyser_session_saved").arg(path),
        chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS));
}

} // namespace

void THuntingSessionWidgetController::saveSessionText()
{
    if (!m_fileSystemHelper)
        return;
    // Resolving the path makes the log directory, which can fail as the write can.
    try {
        // The path is built once and used for both the file and the confirmation. A second call
        // could fall into the next second and name a different file.
        const QString path = exportFilePath(QStringLiteral("txt"));
        emit publishGameAction(
            std::make_shared<input::TGameActionSaveTextToFile>(sessionText(), path, savedConfirmation(path)));
    } catch (const std::exception& error) {
        // A failed path ends as an error message to the player and does not leave this method as
        // an exception; no save action is published in that case.
        emit publishGameAction(
            input::makeErrorTextMessageAction(qtTrId("file_save_failed").arg(QString::fromUtf8(error.what()))));
    }
}

void THuntingSessionWidgetController::saveSessionJson()
{
    if (!m_fileSystemHelper)
        return;
    // Same course as the text export: one path for file and message, and an exception turned into
    // an error message.
    try {
        const QString path = exportFilePath(QStringLiteral("json"));
        emit publishGameAction(std::make_shared<input::TGameActionSaveJsonDocumentToFile>(
            sessionJsonDocument(), path, savedConfirmation(path)));
    } catch (const std::exception& error) {
        emit publishGameAction(
            input::makeErrorTextMessageAction(qtTrId("file_save_failed").arg(QString::fromUtf8(error.what()))));
    }
}

void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    // The base-experience entry reads the session's storage: without a session there is no menu.
    if (!gameSession() || !menu)
        return;
    // The menu is a shared instance, so entries left from an earlier use are removed before this
    // widget adds its own.
    menu->clearEntries();
    // Passing this as the context object ends the connection when the controller is destroyed, so
    // the lambda cannot run on a dead controller.
    connect(menu->addEntry(qtTrId("huntinganalyser_reset_session"), QString()), &TContextMenuEntryItem::triggered, this,
        [this] { emit publishGameAction(std::make_shared<input::TGameActionSimple>(resetHuntingSessionActionType)); });
    menu->addSeparator();
    TContextMenuEntryItem* baseXp = menu->addEntry(qtTrId("huntinganalyser_show_base_xp"), QString());
    baseXp->setCheckable(true);
    // The check mark is set from the storage each time the menu is built, so it reflects the
    // current setting.
    baseXp->setChecked(showBaseXp());
    // The storage is looked up again when the entry is triggered, because the session may have
    // been exchanged or removed since the menu was opened. The new value is the opposite of the
    // stored one, not of the entry's check mark.
    connect(baseXp, &TContextMenuEntryItem::triggered, this, [this] {
        if (m_huntingSession)
            m_huntingSession->setShowBaseExperience(!m_huntingSession->getShowBaseExperience());
    });
    menu->addSeparator();
    connect(menu->addEntry(qtTrId("huntinganalyser_copy_data"), QString()), &TContextMenuEntryItem::triggered, this,
        &THuntingSessionWidgetController::copySessionText);
    connect(menu->addEntry(qtTrId("huntinganalyser_save_data_to_file"), QString()), &TContextMenuEntryItem::triggered,
        this, &THuntingSessionWidgetController::saveSessionText);
    connect(menu->addEntry(qtTrId("huntinganalyser_save_data_to_json"), QString()), &TContextMenuEntryItem::triggered,
        this, &THuntingSessionWidgetController::saveSessionJson);
    // Shown last, once all entries are in place and connected.
    menu->showAtCursor();
}

void THuntingSessionWidgetController::saveWidgetOptions()
{
    // Height and maximized state are stored as a pair, in the order that onWidgetOptionsChanged
    // reads back. Without sidebar options there is nowhere to store them and the call does
    // nothing.
    if (sidebarOptions())
        sidebarOptions()->setHuntingSessionAnalyserWidgetOptions({ maximizedContentHeight(), isMaximized() });
}

void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    // Also called directly by setGameSession, where the options can be null; the widget then keeps
    // its present height and state.
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& stored = sidebarOptions()->huntingSessionAnalyserWidgetOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
