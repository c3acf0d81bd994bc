/*
 * Connects the imbuement tracker widget to the current session: rows flow from the durations
 * storage into the list model, and the filter flags and widget size come from the sidebar options.
 * `setGameSession` does the wiring and must run before rows can arrive. The options menu writes
 * changed flags back to the sidebar options, whose change signal then drives both the filter and
 * the widget's size. Clicks on an object are turned into a menu of selected game actions for its
 * inventory slot.
 */
#include "gamewindow/analysers/TImbuementTrackerWidgetController.h"

#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "input/ContextMenuTemplates.h"

#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

// Look, inspect, cyclopedia and the quick-loot lists, in this order.
const std::vector<int32_t> objectActionTypes { 9, 11, 246, 253 };

} // namespace

const QUrl TImbuementTrackerWidgetController::defaultQmlFile(QStringLiteral("qrc:/qml/ImbuementTrackerWidget.qml"));

TImbuementTrackerWidgetController::TImbuementTrackerWidgetController(
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
{
    // Handed over as a plain `QObject*`, the type under which QML can reach the properties and
    // slots.
    if (QQuickItem* item = widgetQuickItem())
        item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TImbuementTrackerWidgetController::~TImbuementTrackerWidgetController()
{
    // Cut before the members go, since the connected slots use `m_imbuedObjects` and
    // `m_durations`.
    sessionConnections().disconnectAll();
}

void TImbuementTrackerWidgetController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to come first: the storage and the configuration below are read from the adopted
    // session.
    adoptGameSession(std::move(pGameSession));
    m_durations = gameSession() ? gameSession()->getImbuementDurationsStorage() : nullptr;
    const auto configuration = gameSession() ? gameSession()->getCharacterConfigurationManager() : nullptr;
    auto& connections = sessionConnections();
    using Self = TImbuementTrackerWidgetController;
    // Only later changes are connected; the list is not filled here but with the next
    // `imbuedObjectsChanged`.
    if (m_durations)
        connections.addConnection(connect(m_durations.get(), &imbuing::TImbuementDurationsStorage::imbuedObjectsChanged,
            this, &Self::onImbuedObjectsChanged));
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, this, &Self::onWidgetOptionsChanged));
    if (configuration)
        connections.addConnection(connect(configuration.get(),
            &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
            &Self::onWidgetOptionsChanged));
    // Applies the stored size at once, without waiting for a change signal.
    onWidgetOptionsChanged();
    m_imbuedObjects.setSidebarOptions(sidebarOptions());
    // A second connection to the same signal: the one above restores the widget's size, this one
    // filters the rows again.
    if (sidebarOptions())
        connections.addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::imbuementTrackerWidgetOptionsChanged, &m_imbuedObjects,
            &TImbuedObjectsSortFilterProxyModel::onOptionsChanged));
    // Runs without options too, so that rows still in the model disappear when a session ends.
    m_imbuedObjects.onOptionsChanged();
}

void TImbuementTrackerWidgetController::onImbuedObjectsChanged()
{
    // Each new set of rows also restarts the model's countdown.
    if (gameSession() && m_durations)
        m_imbuedObjects.imbuedObjectsModel().setElements(m_durations->imbuedObjects());
}

void TImbuementTrackerWidgetController::onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    Q_UNUSED(MouseButtonRaw);
    Q_UNUSED(KeyboardModifiersRaw);
    const auto& menu = TContextMenuController::instance();
    const auto provider = gameSession() ? gameSession()->getContainerGameActionProvider() : nullptr;
    // Without a session there is no provider, and the click has no effect.
    if (!menu || !provider)
        return;
    menu->showForGameActions(
        input::selectGameActionsByType(provider->getInventorySlotActions(SlotIDRaw), objectActionTypes), {}, {}, {});
}

void TImbuementTrackerWidgetController::optionsContextMenu()
{
    const auto& menu = TContextMenuController::instance();
    if (!menu || !sidebarOptions())
        return;
    // The menu instance is shared, so entries of an earlier menu have to go first.
    menu->clearEntries();
    using TSettings = config::TImbuementTrackerSettings;
    const config::TImbuementTrackerSettings& current = sidebarOptions()->imbuementTrackerWidgetOptions();
    // The pointer to member lets one lambda serve all four flags. It is captured by value, as the
    // entry is triggered after this method has returned.
    const auto addFilterEntry = [this, &menu](const QString& text, bool TSettings::*flag, bool checked) {
        TContextMenuEntryItem* entry = menu->addEntry(text, QString());
        entry->setCheckable(true);
        entry->setChecked(checked);
        connect(entry, &TContextMenuEntryItem::triggered, this, [this, flag] {
            // Checked again because the session may have changed while the menu was open.
            if (!sidebarOptions())
                return;
            // Works on a fresh copy, so the flip starts from the stored flag and the other flags
            // and the size survive the write.
            config::TImbuementTrackerSettings settings = sidebarOptions()->imbuementTrackerWidgetOptions();
            settings.*flag = !(settings.*flag);
            sidebarOptions()->setImbuementTrackerWidgetOptions(settings);
        });
    };
    // The numbers put into these texts are the hour limits of the filter, 1 and 3, and have to
    // change together with them.
    addFilterEntry(qtTrId("imbuementtrackerwidget_show_almoste_gone").arg(1), &TSettings::showAlmostGone,
        current.showAlmostGone);
    addFilterEntry(qtTrId("imbuementtrackerwidget_show_used").arg(1).arg(3), &TSettings::showUsed, current.showUsed);
    addFilterEntry(qtTrId("imbuementtrackerwidget_show_almost_new").arg(3), &TSettings::showAlmostNew,
        current.showAlmostNew);
    addFilterEntry(qtTrId("imbuementtrackerwidget_show_without_imbuements"), &TSettings::showEmptySlots,
        current.showEmptySlots);
    menu->showAtCursor();
}

void TImbuementTrackerWidgetController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // Starts from the stored settings so that the filter flags are kept; only the size part is
    // replaced.
    config::TImbuementTrackerSettings settings = sidebarOptions()->imbuementTrackerWidgetOptions();
    settings.base = { maximizedContentHeight(), isMaximized() };
    sidebarOptions()->setImbuementTrackerWidgetOptions(settings);
}

void TImbuementTrackerWidgetController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    // Also runs when only a filter flag changed, since size and flags share one change signal.
    const config::TSidebarWidgetBase& stored = sidebarOptions()->imbuementTrackerWidgetOptions().base;
    setInitialContentHeightAndMaximized(stored.contentHeight, stored.contentMaximized);
}

} // namespace quarn::gamewindow
