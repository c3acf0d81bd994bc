/*
 * Shows the tracked races through a proxy that owns its source model, and turns the widget's
 * requests into game actions or context menus. Storage changes replace the model's elements.
 * Sorting lives in two fields of the proxy, written through applySorting either from the stored
 * options or from a menu choice, and saveWidgetOptions reads it back from there. The proxy is
 * therefore the one place that holds the sorting in use.
 */
#include "gamewindow/sidebar/TBestiaryTrackerWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "shared/TPartialUpdateVectorAbstractListModel.h"

#include <QQuickItem>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace quarn::cyclopedia {

// The tracker's rows are merged by race id.
TMonsterRaceID rowIdentifier(const TBestiaryTrackerEntry& entry)
{
    // The function sits in the entry's own namespace, where an unqualified call from a template
    // finds it by argument-dependent lookup.
    return entry.raceID;
}

} // namespace quarn::cyclopedia

namespace quarn::gamewindow {

namespace {

using cyclopedia::TBestiaryTrackerEntry;

constexpr int openBestiaryKind = 1;

enum ETrackerRole {
    TrackerRaceIdRole = Qt::UserRole + 1,
    TrackerNameRole,
    TrackerCurrentKillsRole,
    TrackerKillsForDetails1Role,
    TrackerKillsForDetails2Role,
    TrackerKillsForDetails3Role,
    TrackerCompletionPercentRole,
    TrackerRemainingKillsRole,
    TrackerIsFullyUnlockedRole,
};

// More kills than needed give more than 1.0; a race without a last stage divides by 1.
float trackerCompletion(const TBestiaryTrackerEntry& entry)
{
    // Both sides are floats before the division, since whole numbers would give 0 until the last
    // stage is reached: 250 kills of 1000 give 0.25, and 1500 give 1.5.
    return static_cast<float>(entry.currentKills) / std::max(static_cast<float>(entry.killsForDetails3), 1.0f);
}

int trackerRemainingKills(const TBestiaryTrackerEntry& entry)
{
    // Widened to 64 bits before subtracting, so that surplus kills give a negative number instead
    // of wrapping around: 1000 needed and 1200 done give -200, which is raised to 0.
    return static_cast<int>(std::max<int64_t>(int64_t { entry.killsForDetails3 } - entry.currentKills, 0));
}

class TBestiaryTrackerModel : public ::shared::TPartialUpdateVectorAbstractListModel<TBestiaryTrackerEntry> {
public:
    using TPartialUpdateVectorAbstractListModel::TPartialUpdateVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override
    {
        // QML delegates read the values under these names, so a rename here needs the same rename
        // in the widget's QML.
        return { { TrackerRaceIdRole, "raceID" }, { TrackerNameRole, "name" },
            { TrackerCurrentKillsRole, "currentKills" }, { TrackerKillsForDetails1Role, "killsForDetails1" },
            { TrackerKillsForDetails2Role, "killsForDetails2" }, { TrackerKillsForDetails3Role, "killsForDetails3" },
            { TrackerCompletionPercentRole, "completionPercent" }, { TrackerRemainingKillsRole, "remainingKills" },
            { TrackerIsFullyUnlockedRole, "isFullyUnlocked" } };
    }

protected:
    QVariant dataForElement(const TBestiaryTrackerEntry& entry, int role) const override
    {
        switch (role) {
        case TrackerRaceIdRole:
            // The braces here and below forbid narrowing, so a field that grows beyond the target
            // type is caught when building rather than cut off.
            return int { entry.raceID };
        case TrackerNameRole:
            return entry.name;
        case TrackerCurrentKillsRole:
            return uint { entry.currentKills };
        case TrackerKillsForDetails1Role:
            return int { entry.killsForDetails1 };
        case TrackerKillsForDetails2Role:
            return int { entry.killsForDetails2 };
        case TrackerKillsForDetails3Role:
            return int { entry.killsForDetails3 };
        case TrackerCompletionPercentRole:
            // The value is a fraction in spite of the role's name: 500 kills of 1000 arrive as
            // 0.5, not 50.
            return trackerCompletion(entry);
        case TrackerRemainingKillsRole:
            return trackerRemainingKills(entry);
        case TrackerIsFullyUnlockedRole:
            return entry.isFullyUnlocked;
        default:
            return {};
        }
    }
};

// Owns the tracker's rows and sorts them by reading the entries directly instead of going through
// roles and QVariant.
class TBestiaryTrackerSortProxyModel : public QSortFilterProxyModel {
public:
    TBestiaryTrackerSortProxyModel()
    {
        // The base class is built before m_model, so the source can only be set here in the body,
        // when the model exists.
        setSourceModel(&m_model);
        // The direction lives in lessThan: the tie on names stays ascending either way.
        sort(0, Qt::AscendingOrder);
    }
    // The model goes before the proxy's own parts; it must not be left as the source meanwhile.
    ~TBestiaryTrackerSortProxyModel() override { setSourceModel(nullptr); }

    TBestiaryTrackerModel& model() { return m_model; }

    // 0 sorts by name, 1 by completion and any other value by remaining kills. Writing these two
    // fields does not sort by itself; invalidate() has to follow.
    int sortKey = 0;
    int sortDescending = 0;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        // The proxy hands lessThan indexes of the source model, so their rows are positions in the
        // element vector.
        const auto& rows = m_model.getElements();
        const TBestiaryTrackerEntry& a = rows.at(static_cast<size_t>(left.row()));
        const TBestiaryTrackerEntry& b = rows.at(static_cast<size_t>(right.row()));
        const QString nameA = a.name.toLower();
        const QString nameB = b.name.toLower();
        // Descending swaps the operands instead of negating the result: equal names then give
        // false both ways, as a sort comparison must.
        if (sortKey == 0)
            return sortDescending ? nameB < nameA : nameA < nameB;
        // The direction applies to the figure only. Descending with Rat 0.5, Bat 0.5 and Wolf 0.8
        // gives Wolf, Bat, Rat: the higher figure leads, and the tie is settled by name from a to
        // z.
        const auto byFigure = [&](auto figureA, auto figureB) {
            if (figureA != figureB)
                return sortDescending ? figureA > figureB : figureA < figureB;
            return nameA < nameB;
        };
        if (sortKey == 1)
            return byFigure(trackerCompletion(a), trackerCompletion(b));
        return byFigure(trackerRemainingKills(a), trackerRemainingKills(b));
    }

private:
    TBestiaryTrackerModel m_model;
};

// The controller holds its proxy as the plain Qt type because the real class is local to this
// source. The cast holds as long as the constructor is the one place that fills m_proxy, and fills
// it with this class.
TBestiaryTrackerSortProxyModel& trackerProxy(QSortFilterProxyModel& proxy)
{
    return static_cast<TBestiaryTrackerSortProxyModel&>(proxy);
}

} // namespace

const QUrl TBestiaryTrackerWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/BestiaryTrackerWidget.qml"));

TBestiaryTrackerWidgetController::TBestiaryTrackerWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_proxy(std::make_unique<TBestiaryTrackerSortProxyModel>())
{
    // Set last, when m_proxy exists, because QML may read trackedMonsters as soon as it gets the
    // controller.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

// The body runs before the members are destroyed, so the item loses the controller while the proxy
// still exists.
TBestiaryTrackerWidgetController::~TBestiaryTrackerWidgetController()
{
    // The item's list view reads the proxy.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
}

QObject* TBestiaryTrackerWidgetController::trackedMonsters() const
{
    return m_proxy.get();
}

void TBestiaryTrackerWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    if (const auto storage = gameSession()->getBestiaryTrackerStorage())
        sessionConnections().addConnection(
            connect(storage.get(), &cyclopedia::TBestiaryTrackerStorage::trackedMonstersChanged, this,
                &TBestiaryTrackerWidgetController::onTrackedMonstersChanged));
    // The signal reports later changes only, so the races already tracked are fetched once here.
    onTrackedMonstersChanged();
    if (!sidebarOptions())
        return;
    sessionConnections().addConnection(
        connect(sidebarOptions().get(), &config::TSidebarOptions::bestiaryTrackerWidgetOptionsChanged, this,
            &TBestiaryTrackerWidgetController::onWidgetOptionsChanged));
    // The options are applied again once a character's configuration has loaded, besides the times
    // they report a change themselves.
    if (const auto configuration = gameSession()->getCharacterConfigurationManager())
        sessionConnections().addConnection(
            connect(configuration.get(), &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                &TBestiaryTrackerWidgetController::onWidgetOptionsChanged));
    onWidgetOptionsChanged();
}

void TBestiaryTrackerWidgetController::onTrackedMonstersChanged()
{
    const auto storage = gameSession() ? gameSession()->getBestiaryTrackerStorage() : nullptr;
    // Without a storage the rows stay as they are.
    if (storage)
        trackerProxy(*m_proxy).model().setElements(storage->getTrackedMonsters());
}

void TBestiaryTrackerWidgetController::requestOpenBestiary()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenCyclopedia>(openBestiaryKind));
}

void TBestiaryTrackerWidgetController::requestOpenBestiaryEntry(uint RaceID)
{
    // RaceID must fit 16 bits, as the action gets no more than that: 65537 would arrive as 1.
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenCyclopedia>(openBestiaryKind, static_cast<uint16_t>(RaceID)));
}

void TBestiaryTrackerWidgetController::requestContextMenu(uint RaceID, QString RaceName)
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    // The menu is one shared instance, so entries from its last use have to go before new ones are
    // added.
    menu->clearEntries();
    connect(menu->addEntry(qtTrId("bestiary_tracker_stop_tracking").arg(RaceName), QString()),
        &TContextMenuEntryItem::triggered, this, [this, RaceID] {
            // The session is looked up when the entry is clicked, not captured when the menu
            // opens, since it may have changed or ended in between.
            if (const auto handler
                = gameSession() ? gameSession()->getBestiaryTrackerProtocolMessageHandler() : nullptr)
                handler->trackBestiaryRace(static_cast<cyclopedia::TMonsterRaceID>(RaceID), false);
        });
    menu->showAtCursor();
}

void TBestiaryTrackerWidgetController::requestWidgetConfigurationMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!gameSession() || !menu)
        return;
    const TBestiaryTrackerSortProxyModel& proxy = trackerProxy(*m_proxy);
    menu->clearEntries();
    // Each entry carries a complete pair of key and direction: the half it does not stand for
    // keeps its value from when the menu opened. With key 2 and descending 1, choosing the name
    // applies (0, 1) and choosing ascending applies (2, 0).
    const auto addChoice = [&](const char* textId, bool checked, int sortKey, int sortDescending) {
        TContextMenuEntryItem* entry = menu->addEntry(qtTrId(textId), QString());
        entry->setCheckable(true);
        entry->setChecked(checked);
        connect(entry, &TContextMenuEntryItem::triggered, this, [this, sortKey, sortDescending] {
            // Applying comes first because saving reads the sorting from the proxy.
            applySorting(sortKey, sortDescending);
            saveWidgetOptions();
        });
    };
    const int key = proxy.sortKey;
    const int descending = proxy.sortDescending;
    addChoice(QT_TRID_NOOP("bestiary_tracker_sort_name"), key == 0, 0, descending);
    addChoice(QT_TRID_NOOP("bestiary_tracker_sort_percentage"), key == 1, 1, descending);
    addChoice(QT_TRID_NOOP("bestiary_tracker_sort_remaining"), key == 2, 2, descending);
    menu->addSeparator();
    addChoice(QT_TRID_NOOP("bestiary_tracker_sort_ascending"), descending == 0, key, 0);
    addChoice(QT_TRID_NOOP("bestiary_tracker_sort_descending"), descending != 0, key, 1);
    menu->showAtCursor();
}

void TBestiaryTrackerWidgetController::applySorting(int sortKey, int sortDescending)
{
    TBestiaryTrackerSortProxyModel& proxy = trackerProxy(*m_proxy);
    // This also ends the round trip after a save: if the options report the change,
    // onWidgetOptionsChanged comes back here with the values already in use.
    if (proxy.sortKey == sortKey && proxy.sortDescending == sortDescending)
        return;
    proxy.sortKey = sortKey;
    proxy.sortDescending = sortDescending;
    proxy.invalidate();
}

void TBestiaryTrackerWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Starts from a copy of the stored record, so that settings not written below keep their
    // values.
    config::TBestiaryTrackerSettings settings = sidebarOptions()->bestiaryTrackerWidgetOptions();
    settings.base = { maximizedContentHeight(), isMaximized() };
    settings.sortKey = trackerProxy(*m_proxy).sortKey;
    settings.sortOrder = trackerProxy(*m_proxy).sortDescending;
    sidebarOptions()->setBestiaryTrackerWidgetOptions(settings);
}

void TBestiaryTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TBestiaryTrackerSettings& settings = sidebarOptions()->bestiaryTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(settings.base.contentHeight, settings.base.contentMaximized);
    // Loading goes straight to applySorting and does not save, so reading the options never writes
    // them back.
    applySorting(settings.sortKey, settings.sortOrder);
}

} // namespace quarn::gamewindow
