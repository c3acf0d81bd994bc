/*
 * Declares a controller whose container properties are read from one stored snapshot,
 * m_information. Two signals split them: containerPropertyChanged covers the caption, paging and
 * slot figures, and containerIconChanged covers the four values taken from the container's own
 * object. The objects reach QML through a list model that stays the same for the controller's
 * whole life, so that property is constant while its rows change. Slot methods take numbers
 * relative to the shown page, and a session must be set before slot clicks or paging have any
 * effect.
 */
#pragma once
// One open container as a sidebar window: its caption, icon and page figures, its objects as a grid of slots,
// paging, going up to the parent, and what a click, a hover or a drop on a slot does.

#include "container/TContainerRenderInformation.h"
#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "input/ContextMenuTemplates.h"
#include "qmlcomponents/TObjectAppearanceInstanceInfoQmlType.h"

#include <QTimer>
#include <QUrl>

namespace quarn::input {
// Named only through references and shared pointers here, so the full definitions are left to the
// source file.
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace quarn::input

namespace quarn::gamewindow {

class TContainerController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int indexOfFirstVisibleObject READ indexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QList<int> tutorialMarkerIDs READ tutorialMarkerIDs NOTIFY containerPropertyChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages READ numberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage READ currentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots READ numberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfFilledContainerSlots READ numberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible READ levelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages READ hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY containerIconChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType
            NOTIFY containerIconChanged)
    Q_PROPERTY(quarn::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
            hookDirection NOTIFY containerIconChanged)

public:
    using TLiquidType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using THookDirection = qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // Used when the constructor gets no other file. A replacement must offer the same slot and
    // paging signals, since the constructor connects to them by name.
    static const QUrl defaultQmlFile;
    // The target slot of a drop on the window's free area: the server puts the object where it fits.
    static constexpr uint8_t freeAreaSlot = 255;

    TContainerController(container::TContainerID containerId,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<config::TClientOptions> options, QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
        const QUrl& qmlFile = defaultQmlFile);
    ~TContainerController() override;

    // A null session is accepted: the list releases its data sources, and slot clicks, paging and
    // closing then do nothing.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    // The one place where m_information is replaced; it compares old and new first, so that QML is
    // told only about the group that changed.
    void updateFromContainerInformation(const container::TContainerRenderInformation& information);
    // Reads the modifier keys afresh on each call, so it also suits a change of keys without any
    // mouse movement; without a hovered slot it does nothing.
    void updateMouseCursorForCurrentSlot();
    // The dragged move with this container's `slot` of the shown page as its destination, counted over the whole
    // container (-1 the free area); none without a session.
    std::shared_ptr<input::TGameActionMoveObject> moveDroppedOnSlot(
        int slot, const input::TGameActionMoveObject& dragged) const;

    container::TContainerID containerId() const { return m_containerId; }
    // Gives access to the same model that QML receives through appearanceTypeListModel, so changes
    // made here show in the window.
    TAppearanceInstanceListModel& objectList() { return m_objects; }
    QVariant appearanceTypeListModel() const;
    int indexOfFirstVisibleObject() const { return m_information.firstIndex; }
    QList<int> tutorialMarkerIDs() const;
    QString caption() const { return m_information.caption; }
    uint numberOfPages() const { return static_cast<uint>(m_information.numberOfPages); }
    uint currentPage() const { return static_cast<uint>(m_information.currentPage); }
    uint numberOfContainerSlots() const { return static_cast<uint>(m_information.slotsPerPage); }
    uint numberOfFilledContainerSlots() const { return static_cast<uint>(m_information.numberOfObjects); }
    bool levelUpButtonVisible() const { return m_information.hasParent; }
    bool searchButtonVisible() const { return m_information.isSearchable; }
    bool isUpdatable() const { return m_information.isUpdatable; }
    bool hasPossiblyMorePages() const { return m_information.hasPossiblyMorePages; }
    uint objectID() const;
    uint objectCount() const;
    TLiquidType liquidType() const;
    THookDirection hookDirection() const;

signals:
    // Comes slightly after the update, through the timer, and once for several updates in a row.
    void containerPropertyChanged();
    // Emitted during the update itself, when the container object differs from the one before.
    void containerIconChanged();

public slots:
    // Stores the maximised content height and the maximised state under this container's id;
    // without sidebar options nothing is saved.
    void saveWidgetOptions() override;
    void removeThisContainersOptions();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    // Ignores a slot other than the hovered one.
    void onSlotExited(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    // Takes -1 for the window's free area, which moveDroppedOnSlot turns into freeAreaSlot.
    void onSlotDragDropped(int SlotIDRaw);
    void onRequestClose() override;
    void onLevelUpClicked() override;
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();

protected slots:
    // Applies the saved height and state for this container's id, if there are any.
    void onWidgetOptionsChanged() override;

private:
    // Asks the provider on each call instead of keeping a list; empty without a session or
    // provider and for a negative slot.
    input::TGameActionList slotActions(int slot) const;
    // The QML numbers the slots of the shown page; the server counts the whole container, page by page.
    int32_t containerIndex(int slot) const;
    int cursorRegion() const;
    // Takes an EAppearanceInstanceRole as an int and reads that role from the container's own
    // object, not from the objects inside it.
    QVariant iconRole(int roleIndex) const;

    ::shared::TQtConnectionManager m_itemConnections;
    // Must stay declared above m_options: members are initialised in this order, and the
    // constructor hands `options` to the list before moving it into m_options.
    TAppearanceInstanceListModel m_objects;
    // Being a member, the timer ends with the controller and cannot fire afterwards.
    QTimer m_propertyTimer;
    container::TContainerID m_containerId;
    // The latest snapshot; until the first update the getters return its initial values.
    container::TContainerRenderInformation m_information;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    std::shared_ptr<config::TClientOptions> m_options;
    // Slot number on the shown page, or -1 when none is hovered. While it is 0 or more, a cursor
    // region is entered and still has to be left.
    int m_hoveredSlot = -1;
};

} // namespace quarn::gamewindow
