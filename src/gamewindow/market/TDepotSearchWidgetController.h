/*
 * Declares the controller that stands between the widget's QML view and the game session. The view
 * reads the properties and calls the public slots; the slots change the filter state or publish
 * actions, and the signals tell the view which properties to read again. One list model covers the
 * searchable types and three more the detail list, whose content comes from a storage shared with
 * the session. setGameSession rebinds all of this whenever the session changes.
 */
#pragma once
// The depot search sidebar widget: a categorised, filterable list of the object types with the counts the server
// reported for the player's depot, supply stash and inbox; the search for one type, where its objects lie (the
// detail list), and their retrieval. It acts only by publishing game actions.

#include "container/TObjectCountStorage.h"
#include "gamewindow/itemlists/TAppearanceInstanceListModel.h"
#include "gamewindow/itemlists/TAppearanceTypeListFilter.h"
#include "gamewindow/itemlists/TAppearanceTypeListModelSortFilterProxy.h"
#include "gamewindow/itemlists/TClassificationAndTierSelection.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerWithFocusHandling.h"
#include "input/ContextMenuTemplates.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQuickItem;

namespace quarn::container {
// Held only through a shared_ptr here, so the full type is needed in the cpp alone.
class TDepotSearchDetailListStorage;
}
namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

// The models and m_filters are plain members handed to QML by address. Their properties are
// CONSTANT because the addresses never change, while the contents do; the view must not use them
// after the controller is gone.
class TDepotSearchWidgetController : public TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QObject* appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(QObject* stashAppearanceTypeListModel READ stashAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QObject* depotAppearanceTypeListModel READ depotAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QObject* inboxAppearanceTypeListModel READ inboxAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showDetailList READ showDetailList NOTIFY detailListDataChanged)
    Q_PROPERTY(QString detailListObjectName READ detailListObjectName NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountDepot READ totalCountDepot NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountStash READ totalCountStash NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountInbox READ totalCountInbox NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountDepotString READ totalCountDepotString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountStashString READ totalCountStashString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountInboxString READ totalCountInboxString NOTIFY detailListDataChanged)
    Q_PROPERTY(bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(int indexOfSelectedNPC READ indexOfSelectedNPC WRITE setIndexOfSelectedNPC NOTIFY
            indexOfSelectedNPCChanged)
    Q_PROPERTY(QStringList availableNPCs READ availableNPCs NOTIFY availableNPCsChanged)
    Q_PROPERTY(quarn::gamewindow::TClassificationAndTierSelection* filters READ filters CONSTANT)

public:
    static const QUrl defaultQmlFile;
    // Where a detail list's objects lie.
    enum EStorageLocation { Depot = 0, Stash = 1, Inbox = 2 };

    // The mouse mapper may be null: clicks then do nothing and the hover cursor stays plain.
    TDepotSearchWidgetController(std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper,
        std::shared_ptr<config::TClientOptions> options, QQuickItem* gameWindowQuickItem, QQmlEngine* engine,
        std::shared_ptr<input::TEventFilterManager> eventFilterManager, const QUrl& qmlFile = defaultQmlFile);
    ~TDepotSearchWidgetController() override;

    // Accepts null, which empties the lists and leaves the widget without a detail list.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;

    // Built once in the constructor, with the entry for all categories in front.
    QList<QObject*> categories() const { return m_categories; }
    QObject* appearanceTypeListModel() { return &m_searchList; }
    QObject* stashAppearanceTypeListModel() { return &m_stashList; }
    QObject* depotAppearanceTypeListModel() { return &m_depotObjects; }
    QObject* inboxAppearanceTypeListModel() { return &m_inboxObjects; }
    bool showDetailList() const;
    QString detailListObjectName() const;
    uint totalCountDepot() const;
    // Capped at the largest 32-bit value and not wrapped.
    uint totalCountStash() const;
    uint totalCountInbox() const;
    QString totalCountDepotString() const;
    QString totalCountStashString() const;
    QString totalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    bool showLockerOnly() const { return m_searchList.showLockerOnly(); }
    int indexOfSelectedNPC() const { return m_indexOfSelectedNPC; }
    // Only stores the index and announces it; filtering the list again is up to the caller.
    void setIndexOfSelectedNPC(int index);
    QStringList availableNPCs() const { return m_availableNPCs; }
    TClassificationAndTierSelection* filters() { return &m_filters; }

    // The same four models as the QObject* getters above, with their real types for C++ callers.
    TAppearanceTypeListModelSortFilterProxy& searchList() { return m_searchList; }
    TAppearanceTypeListModelSortFilterProxy& stashList() { return m_stashList; }
    TAppearanceInstanceListModel& depotObjects() { return m_depotObjects; }
    TAppearanceInstanceListModel& inboxObjects() { return m_inboxObjects; }

signals:
    // One signal for all the detail properties, since they change together when the storage does.
    void detailListDataChanged();
    void showLockerOnlyChanged();
    void indexOfSelectedNPCChanged();
    // Sent for every session change, even if the names are the same. The selected index is left as
    // it was.
    void availableNPCsChanged();
    // Asks the view to select a row of categories, when the controller changes the category by
    // itself.
    void categoryListSelectionRequest(int Index);

public slots:
    void saveWidgetOptions() override;
    // The level, vocation, hand and locker flags come with each filter call because this class
    // stores none of them itself; the view has to pass its current state every time.
    void requestCategorySelect(int Category, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(QString Name, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
        bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Selects without searching; requestItemChosen does both.
    void requestItemSelect(int TypeId, int Tier);
    void requestItemChosen(int TypeId, int Tier);
    void onClassificationFilterWasSelected(int Index, QString Name, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int Index, QString Name, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onNpcFilterWasSelected(int Index, QString Name, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onSearchedItemClicked(int TypeId, int Tier, int MouseButton, int KeyboardModifiers);
    void requestSearch();
    void requestRefresh();
    void requestRetrieveFromStash(int TypeId);
    // StorageLocation is an EStorageLocation passed as int, as in the slot calls below. Values
    // outside 0 to 2 are ignored by this and by slotClicked.
    void requestRetrieveFromDepotInbox(int StorageLocation);
    void slotClicked(int StorageLocation, int SlotId, int MouseButton, int KeyboardModifiers);
    void slotEntered(int StorageLocation, int SlotId);
    void slotExited(int StorageLocation, int SlotId);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotId, QQuickItem* SourceItem);
    void slotTargetSelected(int StorageLocation, int SlotId);
    void onWidgetOptionsChanged() override;
    // Also called directly by setGameSession, not only by the storage's signal.
    void onDetailListChanged();
    void onRequestClose() override;
    void onLevelUpClicked() override;

private:
    // Reads the trader index and the rows held in m_filters, so these must be up to date before
    // the call.
    TAppearanceTypeListFilter buildFilter(
        bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const;
    void setUpTierAndClassification(int category);
    input::TGameActionList slotActions(int location, int slotId) const;
    void updateHoverCursor();
    // withoutOpen drops the open action from the menu, as is done for depot and inbox slots.
    void showContextMenu(const input::TGameActionList& actions, const std::vector<int32_t>& menuTemplate,
        int mouseControlKind, bool withoutOpen);

    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    QList<QObject*> m_categories;
    // Has to stay above m_filters, which is built from it: members are constructed in the order of
    // declaration and destroyed in reverse.
    TAppearanceTypeListModelSortFilterProxy m_searchList;
    TAppearanceTypeListModelSortFilterProxy m_stashList;
    TAppearanceInstanceListModel m_depotObjects;
    TAppearanceInstanceListModel m_inboxObjects;
    // 0 while nothing is selected. The tier below counts only if m_selectedHasTier is set, and
    // both are rewritten with each selection.
    uint16_t m_selectedTypeId = 0;
    bool m_selectedHasTier = false;
    uint8_t m_selectedTier = 0;
    // -1 in both while no slot is under the pointer.
    int m_hoveredLocation = -1;
    int m_hoveredSlot = -1;
    TClassificationAndTierSelection m_filters { m_searchList };
    // Index into m_availableNPCs, where 0 means no restriction to a trader.
    int m_indexOfSelectedNPC = 0;
    // -1 before the first category is chosen and while a typed name drives the list; 255 stands
    // for all categories.
    int m_lastCategory = -1;
    QString m_nameFilter;
    QStringList m_availableNPCs;
    // Shared with the session and null without one, so each use checks it first.
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_detailList;
};

// The stash's total of a detail list: the pieces of every entry, not the number of entries.
uint32_t depotSearchStashTotal(const container::TObjectCounts& stashCounts);

} // namespace quarn::gamewindow
