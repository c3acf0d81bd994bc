/*
 * Answers QML's property reads from cached members through small getters; the signal named in a
 * property's NOTIFY clause is what makes bindings read it again, so a member must be changed
 * before its signal goes out. Input comes back from QML through the invokable requests and the
 * slots, and actions leave through publishGameAction. The session, the options and the attached
 * item each have their own connection manager, so the connections of one can be dropped without
 * touching those of the others.
 */
#pragma once
// The inventory panel: the equipment slots, soul points and capacity, the state icons, the blessing button, the
// combat controls (attack, chase, secure and PvP modes) and the stop and store inbox buttons. The status bar under
// the map holds a second one for its combat controls and states.

#include "gamewindow/sidebarbase/TSidebarPanelControllerBase.h"
#include "input/ContextMenuTemplates.h"

#include <QList>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace quarn::config {
// Forward declarations are enough here because these types appear only as pointers, references or
// smart pointer arguments. Code that calls their members has to include their own headers.
class TClientOptions;
class TSidebarOptions;
} // namespace quarn::config
namespace quarn::container {
class TContainerSlotQmlInformation;
}
namespace quarn::creatures {
class TCreature;
}
namespace quarn::game {
class IGameSession;
}
namespace quarn::input {
class TGameActionMoveObject;
class TMouseInputToGameActionMapper;
} // namespace quarn::input

namespace quarn::gamewindow {

class TPlayerInventoryAndStatusController : public TSidebarPanelControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool inventoryMinimized READ inventoryMinimized WRITE setInventoryMinimized NOTIFY
            inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasZeroCapacity READ hasZeroCapacity NOTIFY capacityChanged)
    Q_PROPERTY(bool hasCapacityBoost READ hasCapacityBoost NOTIFY capacityChanged)
    Q_PROPERTY(QList<QObject*> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool combatOffensive READ combatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ combatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ combatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ chaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ secureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ pvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ pvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ pvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ pvpModeRedFist NOTIFY pvpModeChanged)
    Q_PROPERTY(bool exportModeButtonEnable READ exportModeButtonEnable NOTIFY exportModeButtonEnableChanged)
    Q_PROPERTY(bool adventurersBlessing READ adventurersBlessing NOTIFY blessingChanged)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor NOTIFY blessingChanged)
    Q_PROPERTY(QString blessings READ blessings NOTIFY blessingChanged)

public:
    // Slot 0 stands for no slot; 1 to 11 are the equipment slots, 11 the store inbox.
    static constexpr int slotCount = 12;

    // Every argument may be left out. The status bar passes the options but no mouse mapper, so
    // code using m_mouseMapper has to allow for null.
    explicit TPlayerInventoryAndStatusController(std::shared_ptr<config::TClientOptions> options = nullptr,
        std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper = nullptr, QObject* parent = nullptr);
    ~TPlayerInventoryAndStatusController() override;

    void setGameSession(std::shared_ptr<game::IGameSession> session);
    void attachQuickItem(QQuickItem* item) override;
    // The dragged move with inventory `slot` as its destination; none without a session.
    std::shared_ptr<input::TGameActionMoveObject> moveDroppedOnSlot(
        int slot, const input::TGameActionMoveObject& dragged) const;
    // Returns the controller's own vector by reference, not a copy, so the reference must not
    // outlive the controller.
    const std::vector<container::TContainerSlotQmlInformation*>& slotObjects() const { return m_slots; }

    bool inventoryMinimized() const;
    void setInventoryMinimized(bool minimized);
    int soulpoints() const { return m_soulpoints; }
    // The stored figure is in hundredths and the integer division drops the rest: a stored 12345
    // is shown as 123.
    int capacity() const { return static_cast<int>(m_capacity / 100); }
    // Tests the stored figure, not the shown one: with 50 stored, capacity() gives 0 while this is
    // still false.
    bool hasZeroCapacity() const { return m_capacity == 0; }
    // Shares capacityChanged with the two capacity properties, so a change of the boost alone has
    // to emit that signal too.
    bool hasCapacityBoost() const { return m_hasCapacityBoost; }
    // Copies the list but not the objects in it, so a pointer taken from the copy is good only as
    // long as the state object itself lives.
    QList<QObject*> playerStates() const { return m_stateList; }
    // The three combat getters compare one number, so at most one of them is true: 1 is offensive,
    // 2 balanced, 3 defensive. Any other value would leave all three buttons unselected.
    bool combatOffensive() const { return m_combatMode == 1; }
    bool combatBalanced() const { return m_combatMode == 2; }
    bool combatDefensive() const { return m_combatMode == 3; }
    bool chaseEnabled() const { return m_chaseEnabled; }
    bool secureModeEnabled() const { return m_secureModeEnabled; }
    // The PvP modes count from 0, unlike the combat modes, which start at 1. All four getters hang
    // on pvpModeChanged, so one emit moves the selection from the old button to the new one.
    bool pvpModeDove() const { return m_pvpMode == 0; }
    bool pvpModeWhiteHand() const { return m_pvpMode == 1; }
    bool pvpModeYellowHand() const { return m_pvpMode == 2; }
    bool pvpModeRedFist() const { return m_pvpMode == 3; }
    // QML binds by the property name, so QML has to use this spelling, although the member behind
    // it is spelled differently.
    bool exportModeButtonEnable() const { return m_expertModeButtonEnabled; }
    bool adventurersBlessing() const;
    QString blessingButtonColor() const { return m_blessingButtonColor; }
    QString blessings() const;

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool ChaseOpponents);
    Q_INVOKABLE void onToggleChaseMode();
    Q_INVOKABLE void onSecureModeEnabledRequested(bool SecureModeEnabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    Q_INVOKABLE void onBlessingsButtonClicked();
    Q_INVOKABLE void onStoreInboxButtonClicked();

signals:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    void capacityChanged();
    void playerStatesChanged();
    void blessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void updateMouseCursorForCurrentSlot();
    void applyPlayerTacticsAndInventorySizeFromOptions();
    void onPlayerCreatureAdded();
    void onPlayerDataChanged();
    void onInventoryChanged();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onStopButtonClicked();
    void onRestingAreaStateChanged(bool InRestingArea, bool HasBonus, const QString& BonusText);
    void onInventoryOptionsChanged();

private:
    bool setCombatMode(int mode);
    bool setChaseMode(bool enabled);
    void setPvpMode(int mode);
    void publishTactics();
    void rebuildStateList();
    input::TGameActionList slotActions(int slot) const;

    // Does not keep the creature alive. Lock it for each use and expect null once the creature is
    // gone.
    std::weak_ptr<creatures::TCreature> m_player;
    std::shared_ptr<config::TSidebarOptions> m_sidebarOptions;
    int m_soulpoints = 0;
    // In hundredths of the unit shown, and unsigned, so a subtraction below zero would wrap to a
    // huge value.
    uint32_t m_capacity = 0;
    bool m_hasCapacityBoost = false;
    std::vector<int32_t> m_states;
    uint8_t m_playerKillerFlag = 0;
    uint8_t m_guildFlag = 0;
    // A set, so an id added twice counts once and the ids are walked in ascending order.
    std::set<int32_t> m_blessings;
    QString m_blessingButtonColor = QStringLiteral("grey");
    bool m_hungry = false;
    bool m_inRestingArea = false;
    bool m_restingAreaBonus = false;
    QString m_restingAreaBonusText;
    // Starts as balanced, with chasing off, secure mode on and the dove PvP mode, until other
    // tactics are set.
    int m_combatMode = 2;
    bool m_chaseEnabled = false;
    bool m_secureModeEnabled = true;
    bool m_expertModeButtonEnabled = false;
    int m_pvpMode = 0;
    std::shared_ptr<game::IGameSession> m_session;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::shared_ptr<config::TClientOptions> m_options;
    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_itemConnections;
    std::vector<container::TContainerSlotQmlInformation*> m_slots;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_mouseMapper;
    // Starts at -1, which lies outside the slot range and so differs from slot 0; check it before
    // using it as an index.
    int m_hoveredSlot = -1;
    QList<QObject*> m_stateList;
};

} // namespace quarn::gamewindow
