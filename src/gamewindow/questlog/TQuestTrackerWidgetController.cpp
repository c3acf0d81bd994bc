/*
 * Lists the tracked quest flags in the sidebar and highlights those updated recently. A change of
 * the storage's tracked flags rebuilds the whole list, while triggerUpdate, called with the
 * frames, only ends highlights in the existing entries. m_highlightPending links the two: it tells
 * the frame step whether anything is left to watch. The context menus publish actions that stop
 * tracking or open the quest log and leave the list alone; it changes when the storage reports new
 * flags.
 */
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"

#include "config/TSidebarOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/questlog/TQuestTrackerInfo.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "questlog/TQuestLogStorage.h"
#include "shared/IClockService.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

// How long an entry stays highlighted after its update time, the last millisecond included.
constexpr int64_t highlightMilliseconds = 5000;
constexpr int32_t questLogActionType = 147;
constexpr int32_t stopTrackingMode = 1;

} // namespace

const QUrl TQuestTrackerWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/questtrackerwidget.qml"));

TQuestTrackerWidgetController::TQuestTrackerWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController()
{
    // QML lets go of the controller before the entries it reads are deleted.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    qDeleteAll(m_questTrackerList);
}

void TQuestTrackerWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    if (const auto storage = gameSession()->getQuestLogStorage())
        sessionConnections().addConnection(connect(storage.get(), &questlog::TQuestLogStorage::trackedQuestFlagsChanged,
            this, &TQuestTrackerWidgetController::onTrackedQuestFlagsChanged));
    if (sidebarOptions())
        sessionConnections().addConnection(
            connect(sidebarOptions().get(), &config::TSidebarOptions::questTrackerWidgetOptionsChanged, this,
                &TQuestTrackerWidgetController::onWidgetOptionsChanged));
    // The connections above report later changes only, so the stored options and the current flags
    // are applied once by hand.
    onWidgetOptionsChanged();
    onTrackedQuestFlagsChanged();
}

int64_t TQuestTrackerWidgetController::now() const
{
    const auto clock = gameSession() ? gameSession()->getClockService() : nullptr;
    return clock ? clock->milliseconds() : 0;
}

void TQuestTrackerWidgetController::onTrackedQuestFlagsChanged()
{
    // The old entries are only set aside here and deleted after the change signal, so QML has
    // moved to the new list before they go.
    const QList<QObject*> old = std::exchange(m_questTrackerList, {});
    const auto storage = gameSession() ? gameSession()->getQuestLogStorage() : nullptr;
    std::vector<questlog::TTrackedQuestFlag> flags;
    if (storage)
        flags = storage->getTrackedQuestFlags();
    std::sort(
        flags.begin(), flags.end(), [](const questlog::TTrackedQuestFlag& a, const questlog::TTrackedQuestFlag& b) {
            // Orders by quest line first and by part name within a line, which keeps the parts of
            // one line together.
            return a.questLineName != b.questLineName ? a.questLineName < b.questLineName : a.name < b.name;
        });
    const int64_t time = now();
    for (const questlog::TTrackedQuestFlag& flag : flags) {
        // An update at 10000 is highlighted up to and including 15000 and no longer at 15001.
        // triggerUpdate must use the same test, or a rebuild and the next frame would disagree.
        const bool highlighted = time - flag.updateTime <= highlightMilliseconds;
        m_highlightPending = m_highlightPending || highlighted;
        m_questTrackerList.append(new TQuestTrackerInfo(
            flag.questFlagId, flag.questLineName, flag.name, flag.description, flag.updateTime, highlighted));
    }
    emit questTrackerListChanged();
    qDeleteAll(old);
}

void TQuestTrackerWidgetController::triggerUpdate()
{
    // This runs with every frame, so it returns at once when no entry is highlighted.
    if (!m_highlightPending)
        return;
    // Reset first, then set again by any entry still inside its time. The frame that ends the last
    // highlight leaves it false, and later calls stop at the check above.
    m_highlightPending = false;
    const int64_t time = now();
    for (QObject* object : m_questTrackerList) {
        // The cast relies on onTrackedQuestFlagsChanged being the only place that fills the list,
        // and on it adding this type alone.
        auto* entry = static_cast<TQuestTrackerInfo*>(object);
        const bool highlighted = time - entry->updateTime() <= highlightMilliseconds;
        m_highlightPending = m_highlightPending || highlighted;
        entry->setUpdated(highlighted);
    }
}

void TQuestTrackerWidgetController::publishChange(const std::vector<uint16_t>& ids, int32_t mode)
{
    emit publishGameAction(std::make_shared<input::TGameActionChangeTrackedQuestflags>(ids, mode));
}

void TQuestTrackerWidgetController::onShowContextMenuForQuestflag(int QuestflagIDRaw)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !gameSession())
        return;
    // The menu is a shared instance, so entries left from its last use are removed before new ones
    // are added.
    menu->clearEntries();
    const auto id = static_cast<uint16_t>(QuestflagIDRaw);
    // The id is captured by value because the handler runs on a later click, when this function
    // has long returned.
    connect(menu->addEntry(qtTrId("quest_tracker_remove_tracked"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, id] { publishChange({ id }, stopTrackingMode); });
    menu->showAtCursor();
}

void TQuestTrackerWidgetController::requestOpenQuestLogDialog()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(questLogActionType));
}

void TQuestTrackerWidgetController::requestConfigurationContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    const auto storage = gameSession() ? gameSession()->getQuestLogStorage() : nullptr;
    if (!menu || !storage)
        return;
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("quest_tracker_track_new"), QString()), &TContextMenuEntryItem::triggered, this,
        &TQuestTrackerWidgetController::requestOpenQuestLogDialog);
    // The flags are read when the entry is clicked, not when the menu opens, so a flag tracked in
    // between is removed too. Capturing the shared pointer keeps the storage alive until then.
    connect(menu->addEntry(qtTrId("quest_tracker_remove_all"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, storage] {
            std::vector<uint16_t> ids;
            for (const questlog::TTrackedQuestFlag& flag : storage->getTrackedQuestFlags())
                ids.push_back(flag.questFlagId);
            publishChange(ids, stopTrackingMode);
        });
    menu->showAtCursor();
}

void TQuestTrackerWidgetController::saveWidgetOptions()
{
    // Saves the maximized height, not the current one, so a minimized widget gets its full size
    // back when it is opened again.
    if (sidebarOptions())
        sidebarOptions()->setQuestTrackerWidgetOptions({ maximizedContentHeight(), isMaximized() });
}

void TQuestTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& settings = sidebarOptions()->questTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(settings.contentHeight, settings.contentMaximized);
}

} // namespace quarn::gamewindow
