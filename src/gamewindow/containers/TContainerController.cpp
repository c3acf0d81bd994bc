/*
 * Turns container snapshots into what QML shows, and slot input into game actions.
 * updateFromContainerInformation stores each snapshot in m_information, which the property
 * getters, the slot arithmetic and the cursor region read afterwards. A click on the QML item is
 * resolved against the slot's possible actions, and the result is either published or opens the
 * context menu. Paging, going up and closing go to the session's protocol handler instead. The
 * hovered slot is state shared by the hover slots, the update and the destructor, which together
 * end the cursor region that was entered.
 */
#include "gamewindow/containers/TContainerController.h"

#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/records/ObjectSlotActionTypes.h"
#include "gamewindow/itemlists/AppearanceInstanceRoleData.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/ContextMenuTemplates.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionSimple.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"

#include <QGuiApplication>
#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

constexpr int32_t requestDepotSearchActionType = 30;

const std::vector<int32_t>& containerMenuTemplate()
{
    // Built on the first call and shared by all container windows; the reference stays valid while
    // the program runs.
    static const std::vector<int32_t> menu { 9, 11, 246, 3, 4, 26, 27, 28, 12, 20, 21, 1, 29, 22, 23, 144, 275, 1,
        253, 259, 260, 1, 271, 268, 269, 1, 153 };
    return menu;
}

} // namespace

const QUrl TContainerController::defaultQmlFile(QStringLiteral("qrc:/qml/container.qml"));

TContainerController::TContainerController(container::TContainerID containerId,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, std::shared_ptr<config::TClientOptions> options,
    QQuickItem* gameWindowQuickItem, QQmlEngine* engine, const QUrl& qmlFile)
    : TSidebarWidgetControllerBase(qmlFile, gameWindowQuickItem, engine)
    , m_objects(options, 0, false)
    , m_containerId(containerId)
    , m_mouseMapper(std::move(mouseMapper))
    , m_options(std::move(options))
{
    m_propertyTimer.setSingleShot(true);
    // A single shot with interval 0 fires once control is back in the event loop, so several
    // snapshots handled in a row lead to one containerPropertyChanged.
    m_propertyTimer.setInterval(0);
    connect(&m_propertyTimer, &QTimer::timeout, this, &TContainerController::containerPropertyChanged);
    QQuickItem* item = widgetQuickItem();
    // Without a QML item there is no input to connect, but the timer is already set up, so
    // property changes are still announced.
    if (!item)
        return;
    item->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    // These signals are declared in QML and have no C++ member pointers, hence the SIGNAL and SLOT
    // strings. Names and argument types must match the QML exactly; a mismatch shows only as a
    // warning at run time and the input goes nowhere.
    m_itemConnections.addConnection(connect(item, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(nextPageClicked()), this, SLOT(onNextPageClicked())));
    m_itemConnections.addConnection(connect(item, SIGNAL(previousPageClicked()), this, SLOT(onPreviousPageClicked())));
    m_itemConnections.addConnection(
        connect(item, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(searchButtonClicked()), this, SLOT(onSearchButtonClicked())));
    m_itemConnections.addConnection(
        connect(item, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
}

TContainerController::~TContainerController()
{
    // A window can go away while the mouse is over a slot, so the region entered in onSlotEntered
    // is left here.
    if (m_hoveredSlot >= 0)
        if (const auto& cursor = TMouseCursorController::instance())
            cursor->onExitRegion(static_cast<EMouseCursorRegion>(cursorRegion()));
}

void TContainerController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The list lets go of the old session's data before the new session is adopted; with a null
    // session it stays without a source.
    m_objects.releaseDataSources();
    adoptGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    if (sidebarOptions())
        sessionConnections().addConnection(connect(sidebarOptions().get(),
            &config::TSidebarOptions::optionsForAllContainersChanged, this, &TContainerController::onWidgetOptionsChanged));
    m_objects.setDataSources(gameSession()->getItemPriceStorage(), nullptr);
    // The signal connected above reports later changes only, so the saved height and state are
    // read once here.
    onWidgetOptionsChanged();
}

void TContainerController::updateFromContainerInformation(const container::TContainerRenderInformation& information)
{
    // `shown` refers to m_information itself, so both comparisons must run before the new snapshot
    // is assigned; after that they would find no difference. A change from 5 to 6 objects counts
    // as a property change, while swapping one object for another reaches QML through the list
    // model alone.
    const container::TContainerRenderInformation& shown = m_information;
    const bool propertiesChanged = shown.firstIndex != information.firstIndex
        || shown.tutorialMarkerIds != information.tutorialMarkerIds || shown.caption != information.caption
        || shown.numberOfPages != information.numberOfPages || shown.currentPage != information.currentPage
        || shown.slotsPerPage != information.slotsPerPage || shown.numberOfObjects != information.numberOfObjects
        || shown.hasParent != information.hasParent || shown.isSearchable != information.isSearchable
        || shown.isUpdatable != information.isUpdatable || shown.hasPossiblyMorePages != information.hasPossiblyMorePages;
    // The hover's cursor request belongs to the old state; it ends before the state changes.
    if (shown.isUpdatable != information.isUpdatable && m_hoveredSlot >= 0)
        onSlotExited(m_hoveredSlot);
    const bool iconChanged = shown.containerObject != information.containerObject;
    m_information = information;
    // A timer already running covers this change too, because the getters read m_information when
    // the signal fires and so return the latest snapshot.
    if (propertiesChanged && !m_propertyTimer.isActive())
        m_propertyTimer.start();
    // Emitted at once, but after the assignment, since the icon getters read the new container
    // object.
    if (iconChanged)
        emit containerIconChanged();
    // A page of 20 slots holding 5 objects passes 20 as the minimum row count and then 5 elements.
    m_objects.setMinimumRowCount(information.slotsPerPage);
    m_objects.setElements(information.objects);
    // Other snapshots leave the scroll view alone, so an ordinary update does not move it under
    // the player.
    if (information.callerFlag)
        if (QQuickItem* item = widgetQuickItem())
            QMetaObject::invokeMethod(item, "resetScrollView");
    // The object under a resting mouse may have changed without a new hover event. If the hover
    // was ended above, this does nothing until a slot is entered again.
    updateMouseCursorForCurrentSlot();
}

void TContainerController::updateMouseCursorForCurrentSlot()
{
    const auto& cursor = TMouseCursorController::instance();
    // A slot of -1 means that nothing is hovered, so there is no cursor to choose.
    if (m_hoveredSlot < 0 || !cursor || !m_mouseMapper)
        return;
    // Asks the system for the keys held right now, because this also runs after a snapshot, when
    // no mouse or key event brought the modifiers.
    const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    // Resolves a left click the same way as onSlotClicked, so the cursor announces what that click
    // would do; with no action the region gets ContainerRegion.
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_OBJECT_SLOT, Qt::LeftButton, modifiers, slotActions(m_hoveredSlot));
    cursor->setRegionCursor(
        cursorRegion(), action ? TMouseCursorController::cursorRequestForGameAction(*action) : ContainerRegion);
}

std::shared_ptr<input::TGameActionMoveObject> TContainerController::moveDroppedOnSlot(
    int slot, const input::TGameActionMoveObject& dragged) const
{
    const auto storage = gameSession() ? gameSession()->getContainerStorage() : nullptr;
    if (!storage)
        return nullptr;
    // A drop on the free area (-1) becomes 255, and any other slot becomes an index into the whole
    // container.
    const int32_t target = slot < 0 ? freeAreaSlot : containerIndex(slot);
    const auto destination
        = std::make_shared<input::TLocationContainerWithSlotGameActionContext>(m_containerId, target, 0, 0);
    // Source, object, count and flag come from the dragged move; only the destination is new, and
    // the dragged action itself stays unchanged.
    return std::make_shared<input::TGameActionMoveObject>(dragged.getSourceLocationContext(),
        dragged.getObjectContext(), dragged.getCount(), destination, dragged.getFlag());
}

QVariant TContainerController::appearanceTypeListModel() const
{
    // QVariant needs a non-const QObject pointer to hand the model to QML, hence the cast in a
    // const getter.
    return QVariant::fromValue<QObject*>(const_cast<TAppearanceInstanceListModel*>(&m_objects));
}

QList<int> TContainerController::tutorialMarkerIDs() const
{
    return QList<int>(m_information.tutorialMarkerIds.begin(), m_information.tutorialMarkerIds.end());
}

QVariant TContainerController::iconRole(int roleIndex) const
{
    return appearanceInstanceRoleData(m_information.containerObject, roleIndex, nullptr, false, nullptr, nullptr);
}

uint TContainerController::objectID() const
{
    return iconRole(static_cast<int>(EAppearanceInstanceRole::TypeID)).toUInt();
}

uint TContainerController::objectCount() const
{
    // A window without a container object reports a count of 1 and does not ask for the role.
    return m_information.containerObject ? iconRole(static_cast<int>(EAppearanceInstanceRole::CumulativeCount)).toUInt()
                                         : 1;
}

TContainerController::TLiquidType TContainerController::liquidType() const
{
    return static_cast<TLiquidType>(iconRole(static_cast<int>(EAppearanceInstanceRole::LiquideType)).toInt());
}

TContainerController::THookDirection TContainerController::hookDirection() const
{
    return static_cast<THookDirection>(iconRole(static_cast<int>(EAppearanceInstanceRole::HookDirection)).toInt());
}

void TContainerController::saveWidgetOptions()
{
    if (!sidebarOptions())
        return;
    // One map holds the settings of all containers, so it is copied, this window's entry changed
    // and the whole map written back; the other entries return as they were read.
    config::TContainersSettings containers = sidebarOptions()->containersOptions();
    // The default { 0, true } is used only when this container has no entry yet, and both values
    // are overwritten just below in either case.
    auto [entry, added] = containers.try_emplace(m_containerId, config::TSidebarWidgetBase { 0, true });
    Q_UNUSED(added);
    entry->second.contentHeight = maximizedContentHeight();
    entry->second.contentMaximized = isMaximized();
    sidebarOptions()->setContainersOptions(containers);
}

void TContainerController::removeThisContainersOptions()
{
    if (!sidebarOptions())
        return;
    config::TContainersSettings containers = sidebarOptions()->containersOptions();
    // erase returns how many entries it removed; with 0 the map is unchanged and is not written
    // back.
    if (containers.erase(m_containerId) > 0)
        sidebarOptions()->setContainersOptions(containers);
}

void TContainerController::onWidgetOptionsChanged()
{
    if (!sidebarOptions())
        return;
    const config::TContainersSettings& containers = sidebarOptions()->containersOptions();
    // A container without a saved entry keeps its present height and state.
    if (const auto found = containers.find(m_containerId); found != containers.end())
        setInitialContentHeightAndMaximized(found->second.contentHeight, found->second.contentMaximized);
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!gameSession() || !m_mouseMapper)
        return;
    const input::TGameActionList actions = slotActions(SlotIDRaw);
    // Picks one of the slot's actions by button and modifier keys; an empty result means this
    // click does nothing here.
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_OBJECT_SLOT, MouseButtonRaw, KeyboardModifiersRaw, actions);
    if (!action)
        return;
    // The context menu type is not sent on as an action: it asks for a menu, which is built below
    // from the same list of slot actions.
    if (action->getType() != contextMenuSlotActionType) {
        emit publishGameAction(action);
        return;
    }
    const input::TGameActionList entries = input::buildContextMenuActionsFromTemplate(actions, containerMenuTemplate());
    // With no entries left after applying the template, no menu is opened.
    if (const auto& menu = TContextMenuController::instance(); menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(
            entries, input::MOUSE_CONTROL_OBJECT_SLOT, m_mouseMapper->getActiveTable());
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    // Stored first, because updateMouseCursorForCurrentSlot reads it at the end of this method.
    m_hoveredSlot = SlotIDRaw;
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(static_cast<EMouseCursorRegion>(cursorRegion()));
    updateMouseCursorForCurrentSlot();
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    // When the mouse moves from slot 3 to slot 4, the entry of 4 can arrive before the exit of 3.
    // That late exit no longer matches and must not clear the hover on 4.
    if (SlotIDRaw != m_hoveredSlot)
        return;
    m_hoveredSlot = -1;
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(static_cast<EMouseCursorRegion>(cursorRegion()));
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    if (!gameSession())
        return;
    // A slot that does not offer this type of action publishes nothing.
    if (const auto action = input::findGameActionByType(slotActions(SlotIDRaw), targetSelectedSlotActionType))
        emit publishGameAction(action);
}

void TContainerController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    if (TDragAndDropController* drag = TDragAndDropController::ofQmlObject(widgetQuickItem()))
        drag->startDragOfMoveIn(pSource, slotActions(SlotIDRaw));
}

void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    TDragAndDropController* drag = TDragAndDropController::ofQmlObject(widgetQuickItem());
    // Leaves the drag controller free of container details: it supplies the dragged move, and this
    // window supplies the destination.
    const auto intoSlot = [this, SlotIDRaw](const auto& dragged) { return moveDroppedOnSlot(SlotIDRaw, dragged); };
    // The action stays empty without a drag controller or options, and when no move is taken;
    // nothing is published then.
    if (auto action = drag && m_options ? drag->takeDroppedMove(intoSlot, *m_options) : nullptr)
        emit publishGameAction(std::move(action));
}

void TContainerController::onRequestClose()
{
    const auto handler = gameSession() ? gameSession()->getContainerProtocolMessageHandler() : nullptr;
    // Without a handler the close request cannot be made, so the window stays open and keeps its
    // saved options.
    if (!handler)
        return;
    // Drops the saved height and state, so that a container opened later under the same id does
    // not take them over.
    removeThisContainersOptions();
    handler->requestCloseContainer(m_containerId);
    hide();
    announceClose();
}

void TContainerController::onLevelUpClicked()
{
    if (const auto handler = gameSession() ? gameSession()->getContainerProtocolMessageHandler() : nullptr)
        handler->requestUpContainer(m_containerId);
}

void TContainerController::onNextPageClicked()
{
    // This is only a request: the shown page and its first index stay as they are until a new
    // snapshot arrives.
    if (const auto handler = gameSession() ? gameSession()->getContainerProtocolMessageHandler() : nullptr)
        handler->requestNextPageForContainer(m_containerId);
}

void TContainerController::onPreviousPageClicked()
{
    if (const auto handler = gameSession() ? gameSession()->getContainerProtocolMessageHandler() : nullptr)
        handler->requestPreviousPageForContainer(m_containerId);
}

void TContainerController::onSearchButtonClicked()
{
    // The action is created from its type alone and does not name this container.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(requestDepotSearchActionType));
}

input::TGameActionList TContainerController::slotActions(int slot) const
{
    const auto provider = gameSession() ? gameSession()->getContainerGameActionProvider() : nullptr;
    // The free area (-1) has no slot actions, and the check also keeps a negative slot out of the
    // unsigned cast below.
    if (!provider || slot < 0)
        return {};
    return provider->getContainerSlotActions(m_containerId, static_cast<uint32_t>(containerIndex(slot)));
}

int32_t TContainerController::containerIndex(int slot) const
{
    // On a page whose first index is 40, slot 3 is index 43 of the container.
    return m_information.firstIndex + slot;
}

int TContainerController::cursorRegion() const
{
    // The region depends on the current snapshot, so a hover must be ended before isUpdatable
    // changes; otherwise the exit would name a different region from the one entered.
    return m_information.isUpdatable ? ContainerRegion : ContainerNoDropRegion;
}

} // namespace quarn::gamewindow
