#pragma once
// One open battle list in a sidebar: its filtered and sorted view of the shared rows, its stored
// name, filters and sort order, and what hovering, clicking and picking a row does.

#include "config/OptionFileEnumerations.h"
#include "config/SidebarWidgetSettings.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/sidebar/TBattleListDataModelSortFilterProxy.h"
#include "gamewindow/sidebar/TBattleListID.h"
#include "gamewindow/sidebarbase/TSidebarWidgetControllerBase.h"
#include "input/ContextMenuTemplates.h"

#include <QMetaObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace quarn::game {
class TPremiumTimeStorage;
}
namespace quarn::input {
class TMouseInputToGameActionMapper;
}

namespace quarn::gamewindow {

class TBattleListDataModel;

class TBattleListController : public TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isPartyView READ isPartyView NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isPrimary READ isPrimary NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool hasPremiumStatus READ hasPremiumStatus NOTIFY premiumTimeChanged FINAL)
    Q_PROPERTY(QVariant battleListModel READ battleListModel CONSTANT FINAL)

public:
    // The stored filter keys, for QML's filter buttons (BattleListController.HIDE_PLAYERS and so on).
    enum EBattleListWidgetFilterKey {
        HIDE_PLAYERS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_PLAYERS),
        HIDE_KNIGHTS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_KNIGHTS),
        HIDE_PALADINS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_PALADINS),
        HIDE_DRUIDS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_DRUIDS),
        HIDE_SORCERERS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_SORCERERS),
        HIDE_NPCS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_NPCS),
        HIDE_MONSTERS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_MONSTERS),
        HIDE_NON_SKULLED_PLAYERS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_NON_SKULLED_PLAYERS),
        HIDE_PARTY_MEMBERS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_PARTY_MEMBERS),
        HIDE_PLAYER_SUMMONS = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_PLAYER_SUMMONS),
        HIDE_MEMBERS_OF_OWN_GUILD = static_cast<int>(config::EBattleListWidgetFilterKey::HIDE_MEMBERS_OF_OWN_GUILD),
        _EBattleListWidgetFilterKey_AfterLast,
    };
    Q_ENUM(EBattleListWidgetFilterKey)

    // The creature menu's entries in order; 1 separates groups.
    static const std::vector<int32_t>& creatureContextMenuTemplate();

    // The list reads its options only when it gets a session.
    TBattleListController(TBattleListID battleListId,
        const std::shared_ptr<input::TMouseInputToGameActionMapper>& mouseMapper, TBattleListDataModel* sourceModel,
        QQuickItem* gameWindowQuickItem, QQmlEngine* engine);
    ~TBattleListController() override;

    // Loads the list's record from the session's sidebar options.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage);

    TBattleListID battleListId() const { return m_battleListId; }
    const config::TBattleListSettings& options() const { return m_options; }
    const TBattleListDataModelSortFilterProxy& proxy() const { return m_battleListModel; }
    // The rename dialog, for the owner's tests and the dialog stack.
    TGenericEnterTextDialogController& renameDialog() { return m_renameDialog; }

    bool filterButtonsVisible() const { return m_options.showFilters; }
    bool isPartyView() const { return m_options.isPartyView; }
    // As stored: escaped once for the caption's rich text.
    QString name() const { return m_options.name; }
    bool isPrimary() const { return m_options.isPrimary; }
    bool hasPremiumStatus() const;
    QVariant battleListModel();

signals:
    void optionsChanged();
    void premiumTimeChanged();
    void battleListClosed(quarn::gamewindow::TBattleListID BattleListID);

public slots:
    void onShowConfigurationMenu();
    void onRequestClose() override;
    void onFilterButtonsVisibleClicked();
    void saveWidgetOptions() override;
    bool isFilterActive(quarn::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey) const;
    void toggleFilter(quarn::gamewindow::TBattleListController::EBattleListWidgetFilterKey FilterKey);
    void requestOpenSecondaryBattleList();
    void requestEditName();
    void onNewNameEntered(QString EnteredName);
    void requestMakePrimary();
    // A secondary list's record goes; the primary and the party list's are parked under 254 and 253.
    void removeThisBattleListOptionsIfNotSpecialBattleList();

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onThisWidgetOptionsChanged(quarn::gamewindow::TBattleListID BattleListID);
    void onContextMenuControllerMenuClosed();
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);
    // The creature menu acts on its row's creature: it closes once the list no longer shows that creature.
    void closeContextMenuOfCreatureNoLongerListed();

private:
    int mouseControlKind() const;
    // Sorts by `sortOrder` first, then by age, as the configuration menu's entries do.
    void selectSortOrder(int sortOrder);
    input::TGameActionList gameActionsOfCreature(uint32_t creatureId) const;
    bool isListed(uint32_t creatureId) const;
    void showCreatureContextMenu(const input::TGameActionList& entries);

    ::shared::TQtConnectionManager m_ownConnections;
    TGenericEnterTextDialogController m_renameDialog;
    const TBattleListID m_battleListId;
    std::shared_ptr<game::TPremiumTimeStorage> m_premiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    TBattleListDataModelSortFilterProxy m_battleListModel;
    uint32_t m_contextMenuCreatureId = 0;
    uint32_t m_hoveredCreatureId = 0;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    config::TBattleListSettings m_options;
    QMetaObject::Connection m_contextMenuClosedConnection;
};

} // namespace quarn::gamewindow
