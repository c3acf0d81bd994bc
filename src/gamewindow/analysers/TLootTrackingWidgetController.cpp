/*
 * Mirrors the character's item tracking storage in a list of QML objects that the widget reads
 * through trackedItems. setGameSession fetches the storages, connects their signals and then runs
 * the handlers once by hand, because the signals report later changes only. Loaded configurations
 * and user edits to tracking or prices rebuild the whole list, while drops update the existing
 * objects in place. The context menu and the value dialog write to the storage and leave the list
 * alone, so their effect comes back through its signals. The controller owns the list's objects
 * and deletes them only after QML has been told of the replacement.
 */
#include "gamewindow/analysers/TLootTrackingWidgetController.h"

#include "appearances/TAppearanceInstance.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/analysers/AnalyserSupport.h"
#include "gamewindow/analysers/TQmlTrackedItem.h"
#include "input/GameActionFactories.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

namespace {

// Nine digits give at most 999999999, which fits a 32-bit unsigned value. A tenth digit would
// admit numbers above 4294967295, which toUInt refuses.
constexpr int autoTrackValueTextMaxLength = 9;

} // namespace

const QUrl TLootTrackingWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/LootTrackingWidget.qml"));

TLootTrackingWidgetController::TLootTrackingWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_valueDialog(std::make_shared<TGenericEnterTextDialogController>(qtTrId("loottracker_valueinput_caption"),
          qtTrId("loottracker_valueinput_description"), autoTrackValueTextMaxLength, engine, gameWindowQuickItem, nullptr))
{
    m_valueDialog->intOnly = true;
    // Kept apart from the session connections because the dialog lives as long as the controller,
    // whereas the session connections belong to one session's storages.
    m_dialogConnections.addConnection(connect(m_valueDialog.get(), &TGenericEnterTextDialogController::textEntered,
        this, &TLootTrackingWidgetController::onAutoTrackLootValueChanged));
    // Gives the QML root its way back to this object, through which it can call the invokable
    // methods. The item is null when the widget has no root item.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TLootTrackingWidgetController::~TLootTrackingWidgetController()
{
    // The storages are shared and may outlive this object, so their signals are cut first.
    // Otherwise one of them could fill the list again after the next line has emptied it.
    sessionConnections().disconnectAll();
    replaceTrackedItems({});
    m_valueDialog->close();
    m_dialogConnections.disconnectAll();
}

void TLootTrackingWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    adoptGameSession(std::move(pGameSession));
    // An open dialog shows the threshold of the previous session's storage. Confirming it after
    // the switch would write that value into the new character's storage.
    m_valueDialog->close();
    using TManager = config::TCharacterConfigurationManager;
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    m_storage = storageOf<cyclopedia::TItemTrackingStorage>(configuration, &TManager::getItemTrackingStorage);
    m_prices = storageOf<cyclopedia::TItemPriceStorage>(configuration, &TManager::getItemPriceStorage);
    if (!m_storage)
        return;
    using Self = TLootTrackingWidgetController;
    using TStorage = cyclopedia::TItemTrackingStorage;
    // The first two storage signals and the price signal lead to a full rebuild. The two drop
    // signals only refresh objects that are already in the list.
    auto& connections = sessionConnections();
    connections.addConnection(connect(
        configuration.get(), &TManager::configurationLoadedForCharacter, this, &Self::onCharacterConfigurationLoaded));
    connections.addConnection(connect(
        m_storage.get(), &TStorage::configurationChangedFromUserInput, this, &Self::onCharacterConfigurationLoaded));
    connections.addConnection(connect(m_storage.get(), &TStorage::itemDropTracked, this, &Self::onItemDropTracked));
    connections.addConnection(
        connect(m_storage.get(), &TStorage::recentLootDropAddedOrRemoved, this, &Self::onRecentLootDropsChanged));
    // Prices are optional: without them the items are still listed, but their value is not set.
    if (m_prices)
        connections.addConnection(
            connect(m_prices.get(), &cyclopedia::TItemPriceStorage::configurationChangedFromUserInput, this,
                &Self::onCharacterConfigurationLoaded));
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::lootTrackerWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
    onWidgetOptionsChanged();
    // Fills the list at once if the character's configuration is already loaded. If it is not, the
    // call returns early and configurationLoadedForCharacter triggers the fill later.
    onCharacterConfigurationLoaded();
}

void TLootTrackingWidgetController::replaceTrackedItems(QList<QObject*> items)
{
    // The new list must be in place before the signal goes out, since QML reads trackedItems again
    // in response to it. Passing an empty list releases all the objects.
    const QList<QObject*> old = std::exchange(m_trackedItems, std::move(items));
    emit trackedItemsChanged();
    // Only now has QML let go of the old objects.
    qDeleteAll(old);
}

void TLootTrackingWidgetController::onCharacterConfigurationLoaded()
{
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    if (!m_storage || !configuration || !configuration->isCharacterConfigurationLoaded())
        return;
    const auto& tracked = m_storage->getTrackedItems();
    // The limit is signed, and a negative one cast straight to size_t would become huge and let
    // every item through. With 12 tracked items a limit of 10 shows 10, and a limit of -1 is
    // raised to 0 and shows none.
    const size_t shown = std::min(tracked.size(), static_cast<size_t>(std::max(m_storage->getTrackedItemLimit(), 0)));
    QList<QObject*> items;
    for (size_t i = 0; i < shown; ++i) {
        const cyclopedia::TTrackedItem& entry = tracked[i];
        // An entry can lack its appearance instance; it keeps its row under a placeholder name, so
        // the user can still see and remove it.
        auto* item = new TQmlTrackedItem(entry.typeId,
            entry.instance ? cyclopedia::TItemTrackingStorage::getItemDisplayName(entry.instance->getAppearanceType())
                           : qtTrId("dummy_unknown"),
            entry.dropCount, entry.recordStartTime);
        item->setLootDrops(m_storage->getRecentLootDropsOfType(entry.typeId));
        if (m_prices)
            item->setItemValue(static_cast<int64_t>(m_prices->getLootValue(entry.typeId)));
        items << item;
    }
    replaceTrackedItems(std::move(items));
}

void TLootTrackingWidgetController::onRecentLootDropsChanged()
{
    if (!m_storage)
        return;
    // Updating the objects in place spares QML a new list. The loop goes through as_const because
    // a plain range-for would detach the QList if a copy of it is shared. The static_cast relies
    // on onCharacterConfigurationLoaded being the place where the entries are created.
    for (QObject* object : std::as_const(m_trackedItems)) {
        auto* item = static_cast<TQmlTrackedItem*>(object);
        item->setLootDrops(m_storage->getRecentLootDropsOfType(item->typeId()));
    }
}

void TLootTrackingWidgetController::onItemDropTracked(
    quarn::cyclopedia::TTrackedItem TrackedItem, quarn::cyclopedia::TDroppedLoot Loot)
{
    // The single drop is not needed here, since the lists of recent drops are refreshed by
    // onRecentLootDropsChanged.
    Q_UNUSED(Loot);
    for (QObject* object : std::as_const(m_trackedItems)) {
        auto* item = static_cast<TQmlTrackedItem*>(object);
        if (item->typeId() == TrackedItem.typeId) {
            item->setDropCount(TrackedItem.dropCount);
            break;
        }
    }
    // Runs even if no row matched, so a drop of an item cut off by the limit still flashes the
    // widget. The function is looked up by name in the QML root, so renaming it there breaks the
    // flash without a compile error.
    if (QQuickItem* widget = widgetQuickItem())
        QMetaObject::invokeMethod(widget, "highlightFlash");
}

void TLootTrackingWidgetController::onAutoTrackLootValueChanged(QString Text)
{
    bool ok = false;
    // Empty text, a minus sign, other non-digits and values beyond the range of uint all clear ok,
    // and the old threshold then stays. Zero is accepted as a value.
    const uint value = Text.toUInt(&ok, 10);
    if (!ok || !m_storage)
        return;
    m_storage->setAutoTrackThreshold(value);
}

void TLootTrackingWidgetController::requestConfigurationMenu()
{
    if (m_storage)
        m_valueDialog->showWithText(QString::number(m_storage->getAutoTrackThreshold()));
}

void TLootTrackingWidgetController::requestContextMenu(int TrackedItemIndex)
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !m_storage)
        return;
    // The menu is a shared instance, so entries from its last use have to go before new ones are
    // added.
    menu->clearEntries();
    const auto typeId = static_cast<uint16_t>(TrackedItemIndex);
    // The action captures the type id and not a row, so it still means the same item if the list
    // is rebuilt while the menu is open. It checks the storage again because the session can
    // change between opening the menu and the click.
    connect(menu->addEntry(qtTrId("loottracker_remove_tracked"), QString()), &TContextMenuEntryItem::triggered, this,
        [this, typeId] {
            if (m_storage)
                m_storage->untrackItem(typeId);
        });
    connect(menu->addEntry(qtTrId("loottracker_remove_all_tracked"), QString()), &TContextMenuEntryItem::triggered,
        this, [this] {
            if (!m_storage)
                return;
            // The ids are copied first, so that no loop is walking the tracked items while
            // untrackItem removes from them.
            std::vector<uint16_t> types;
            for (const cyclopedia::TTrackedItem& item : m_storage->getTrackedItems())
                types.push_back(item.typeId);
            for (uint16_t type : types)
                m_storage->untrackItem(type);
            m_storage->resetRecentLootDrops();
        });
    menu->showAtCursor();
}

void TLootTrackingWidgetController::requestOpenItemInfoDialog()
{
    emit publishGameAction(input::makeSharedOpenCyclopediaGameAction(0));
}

void TLootTrackingWidgetController::saveWidgetOptions()
{
    // Stores the same pair of height and maximized state that onWidgetOptionsChanged applies to
    // the widget.
    if (sidebarOptions())
        sidebarOptions()->setLootTrackerWidgetOptions({ maximizedContentHeight(), isMaximized() });
}

void TLootTrackingWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TSidebarWidgetBase& stored = sidebarOptions()->lootTrackerWidgetOptions();
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
