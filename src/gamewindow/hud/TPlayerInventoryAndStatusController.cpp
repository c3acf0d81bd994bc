/*
 * Keeps the inventory slots, the combat tactics and the list of player states in step with the
 * session, and turns input on them into actions emitted through publishGameAction. Data comes in
 * through handlers that compare it with cached members and signal the differences. Tactics chosen
 * by the player are cached, signalled and then published as one action, while tactics read from
 * player data are cached without publishing. Connections are kept in separate groups for session,
 * item and options, and each group is dropped before it is wired again, so replacing one does not
 * double its handlers.
 */
#include "gamewindow/hud/TPlayerInventoryAndStatusController.h"

#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "game/BlessingNames.h"
#include "game/IGameSession.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TPlayerData.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/records/ObjectSlotActionTypes.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/hud/PlayerStateList.h"
#include "gamewindow/sidebarbase/SessionSidebarOptions.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionSetCombatMode.h"
#include "input/TGameActionSetPvPMode.h"
#include "input/TGameActionSetTactics.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "shared/ImageProviders.h"

#include <QGuiApplication>
#include <QQuickItem>

namespace quarn::gamewindow {

namespace {

constexpr int32_t openStoreInboxActionType = 27;
constexpr int32_t toggleChaseModeActionType = 119;
constexpr int32_t toggleSecureModeActionType = 120;
constexpr int32_t playerMovesActionType = 146;
constexpr int32_t stopActionType = 192;
// Used as an index into the same slot numbering that slotActions and m_slots work with.
constexpr int storeInboxSlot = 11;

// Lists the action types a slot click may resolve to; onSlotClicked reduces the slot's offered
// actions with it before the mouse mapping is asked. The list is built on the first call and
// shared by reference afterwards.
const std::vector<int32_t>& inventoryMenuTemplate()
{
    static const std::vector<int32_t> menu { 9, 11, 246, 3, 4, 27, 2, 1, 144, 275, 198, 1, 253, 259, 260, 1, 271,
        269, 1, 153 };
    return menu;
}

// The context menu leaves out the entries that would open it again.
const std::vector<int32_t>& inventoryMenuWithoutMenuEntries()
{
    static const std::vector<int32_t> menu = [] {
        // Works on a copy, because the full template is still needed to resolve clicks.
        std::vector<int32_t> shortened = inventoryMenuTemplate();
        // Both types have to stay in the full template: erase needs an iterator to a real element,
        // and find returns the end iterator for a missing one.
        for (const int32_t type : { contextMenuSlotActionType, 198 })
            shortened.erase(std::find(shortened.begin(), shortened.end(), type));
        return shortened;
    }();
    return menu;
}

// Accepts 1 to 3, the same numbers the three combat mode buttons pass; 0 and 4 are refused.
bool isCombatMode(int mode)
{
    return mode >= 1 && mode <= 3;
}

// The range starts at 0 here, unlike that of the combat modes, so 0 is a real mode and not a
// missing value.
bool isPvpMode(int mode)
{
    return mode >= 0 && mode <= 3;
}

} // namespace

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(std::shared_ptr<config::TClientOptions> options,
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper, QObject* parent)
    : m_options(std::move(options))
    , m_mouseMapper(std::move(mouseMapper))
{
    setParent(parent);
    // The slot objects serve the option and inventory handlers also while no item is attached.
    for (int slot = 0; slot < slotCount; ++slot) {
        // The slots are created in ascending order and exist for index 0 too, so a slot number can
        // be used directly as the index into m_slots.
        auto* slotObject = new container::TContainerSlotQmlInformation(this);
        slotObject->setBackgroundImage(shared::getInventorySlotImageUrl(slot));
        m_slots.push_back(slotObject);
    }
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    // If the panel dies under the mouse no exit event follows, so the cursor region is left here.
    if (m_hoveredSlot >= 0)
        if (const auto& cursor = TMouseCursorController::instance())
            cursor->onExitRegion(ContainerRegion);
    // This class owns the state entries; they are deleted here or when rebuildStateList replaces
    // them.
    qDeleteAll(m_stateList);
}

// The old session is fully let go before the new one is read. For the new one all signals are
// connected first and then each handler is called once by hand, since the signals tell only of
// later changes. A null session leaves the controller unwired.
void TPlayerInventoryAndStatusController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    m_sidebarOptions.reset();
    // Forgetting the creature makes onPlayerCreatureAdded connect again, even if the new session
    // returns the same object.
    m_player.reset();
    if (m_session) {
        m_sidebarOptions = sidebarOptionsOf(*m_session);
        if (const auto player = m_session->getPlayerData())
            m_sessionConnections.addConnection(connect(player.get(), &game::TPlayerData::playerDataChanged, this,
                &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        if (const auto storage = m_session->getContainerStorage())
            if (const auto inventory = storage->getInventoryContainer())
                m_sessionConnections.addConnection(connect(inventory.get(), &container::TInventoryContainer::inventoryChanged,
                    this, &TPlayerInventoryAndStatusController::onInventoryChanged));
        if (const auto dailyReward = m_session->getDailyRewardProtocolMessageHandler())
            m_sessionConnections.addConnection(connect(dailyReward.get(),
                &dailyreward::TDailyRewardProtocolMessageHandler::restingAreaStateChanged, this,
                &TPlayerInventoryAndStatusController::onRestingAreaStateChanged));
        m_sessionConnections.addConnection(connect(m_session.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage,
            this, &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
        if (m_sidebarOptions)
            m_sessionConnections.addConnection(connect(m_sidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged,
                this, &TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions));
        // The stored options are applied before the player data, so where the two disagree the
        // player data wins: a stored mode 2 and a reported mode 1 end as 1, which is also written
        // back to the options.
        applyPlayerTacticsAndInventorySizeFromOptions();
        onPlayerCreatureAdded();
        onPlayerDataChanged();
        onInventoryChanged();
    }
    // Starts from "not resting" with or without a session, so a state from the previous one does
    // not linger.
    onRestingAreaStateChanged(false, false, QString());
}

// May be called with null to detach. The option handler is wired in that case as well, because the
// slot objects live on without an item; only the item's own signals and its model are skipped.
void TPlayerInventoryAndStatusController::attachQuickItem(QQuickItem* item)
{
    TSidebarPanelControllerBase::attachQuickItem(item);
    m_itemConnections.disconnectAll();
    m_optionsConnections.disconnectAll();
    if (m_options) {
        m_optionsConnections.addConnection(connect(m_options.get(), &config::TClientOptions::containerStorageControllerOptionsChanged,
            this, &TPlayerInventoryAndStatusController::onInventoryOptionsChanged));
        onInventoryOptionsChanged();
    }
    if (!item)
        return;
    QList<QObject*> slotList(m_slots.begin(), m_slots.end());
    // The model is a list of object pointers, so later slot changes reach the view through the
    // objects and the list need not be set again.
    item->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(slotList));
    // The item's signals are looked up by name at run time, which needs the string form of
    // connect. A name or argument list that does not match is found only when this line runs, not
    // by the compiler.
    m_itemConnections.addConnection(connect(item, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int))));
    m_itemConnections.addConnection(connect(item, SIGNAL(stopClicked()), this, SLOT(onStopButtonClicked())));
    m_itemConnections.addConnection(
        connect(item, SIGNAL(slotStartDrag(int, QObject*)), this, SLOT(onSlotStartDrag(int, QObject*))));
    m_itemConnections.addConnection(connect(item, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int))));
    // onInventoryChanged returns early while there is no panel item, so updates that arrived
    // before are fetched now.
    onInventoryChanged();
}

// Builds a copy of the dragged move in which only the destination differs; source, object, count
// and flag are taken over. Returns null without a session.
std::shared_ptr<input::TGameActionMoveObject> TPlayerInventoryAndStatusController::moveDroppedOnSlot(
    int slot, const input::TGameActionMoveObject& dragged) const
{
    if (!m_session)
        return nullptr;
    return std::make_shared<input::TGameActionMoveObject>(dragged.getSourceLocationContext(), dragged.getObjectContext(),
        dragged.getCount(), std::make_shared<input::TLocationInventoryGameActionContext>(slot), dragged.getFlag());
}

// There is no cached copy of this flag; it is read from the sidebar options, and without them the
// inventory counts as not minimized.
bool TPlayerInventoryAndStatusController::inventoryMinimized() const
{
    return m_sidebarOptions && m_sidebarOptions->sidebarPanelsOptions().minimizeInventory;
}

void TPlayerInventoryAndStatusController::setInventoryMinimized(bool minimized)
{
    if (!m_sidebarOptions || minimized == inventoryMinimized())
        return;
    // The options are replaced as a whole record, so the current one is copied and a single field
    // changed to keep the other panel settings.
    config::TSidebarPanelSettings record = m_sidebarOptions->sidebarPanelsOptions();
    record.minimizeInventory = minimized;
    m_sidebarOptions->setSidebarPanelsOptions(record);
    emit inventoryMinimizedChanged();
}

bool TPlayerInventoryAndStatusController::adventurersBlessing() const
{
    return m_blessings.count(1) != 0;
}

// One name per line in ascending id order, without duplicates, because the ids are kept in a set.
QString TPlayerInventoryAndStatusController::blessings() const
{
    if (m_blessings.empty())
        return qtTrId("inventory_blessing_tooltip_empty");
    QStringList names;
    for (const int32_t blessing : m_blessings)
        names << game::getBlessingName(blessing);
    return qtTrId("inventory_blessing_tooltip").arg(names.join(QLatin1Char('\n')));
}

void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    // A click on the mode already active returns false, so nothing is published.
    if (setCombatMode(1))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    if (setCombatMode(2))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    if (setCombatMode(3))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool ChaseOpponents)
{
    if (setChaseMode(ChaseOpponents))
        publishTactics();
}

void TPlayerInventoryAndStatusController::onToggleChaseMode()
{
    // Inverting the flag is bound to change it, so the result needs no check before publishing.
    setChaseMode(!m_chaseEnabled);
    publishTactics();
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool SecureModeEnabled)
{
    if (SecureModeEnabled == m_secureModeEnabled) {
        // Signalled even without a change, so that a bound control which has already switched
        // itself reads the true value again.
        emit secureModeEnabledChanged();
        return;
    }
    m_secureModeEnabled = SecureModeEnabled;
    emit secureModeEnabledChanged();
    publishTactics();
}

// The four PvP requests need no publish call of their own, since setPvpMode publishes when the
// mode changes.
void TPlayerInventoryAndStatusController::onPvPModeDoveRequested() { setPvpMode(0); }

void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested() { setPvpMode(1); }

void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested() { setPvpMode(2); }

void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested() { setPvpMode(3); }

void TPlayerInventoryAndStatusController::onBlessingsButtonClicked()
{
    if (const auto handler = m_session ? m_session->getBlessingsProtocolMessageHandler() : nullptr)
        handler->requestBlessingsDialogFromServer();
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    // The button sends the action the slot itself offers, so nothing happens while that slot has
    // none of this type.
    if (const auto action = input::findGameActionByType(slotActions(storeInboxSlot), openStoreInboxActionType))
        emit publishGameAction(action);
}

void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!m_session || !pGameAction)
        return;
    if (const auto combat = std::dynamic_pointer_cast<input::TGameActionSetCombatMode>(pGameAction)) {
        // Numbers from an action can be anything, unlike the constants the buttons pass, so they
        // are checked first: mode 4 is dropped without a signal.
        if (isCombatMode(combat->getCombatMode()) && setCombatMode(combat->getCombatMode()))
            publishTactics();
        return;
    }
    if (const auto pvp = std::dynamic_pointer_cast<input::TGameActionSetPvPMode>(pGameAction)) {
        if (isPvpMode(pvp->getPvpMode()))
            setPvpMode(pvp->getPvpMode());
        return;
    }
    switch (pGameAction->getType()) {
    case toggleChaseModeActionType:
        onToggleChaseMode();
        break;
    case toggleSecureModeActionType:
        m_secureModeEnabled = !m_secureModeEnabled;
        emit secureModeEnabledChanged();
        publishTactics();
        break;
    case playerMovesActionType: {
        // Walking away ends the chase unless the options keep it.
        const auto creatures = m_session->getCreatureStorage();
        const bool attacking = creatures && creatures->getAttackId() != 0;
        const bool autoChase = m_options && m_options->getBoolOption(config::EClientOption::AutoChaseEnabled);
        // The order of the conditions matters: setChaseMode changes state, so it may run only when
        // the first two hold. It returns true on a real change, so the first step of a walk
        // publishes and the following steps do not.
        if (!autoChase && attacking && setChaseMode(false))
            publishTactics();
        break;
    }
    default:
        break;
    }
}

// Shows the cursor for what a left click on the hovered slot would do now. It is called when a
// slot is entered and after the inventory changed, because the object under a resting mouse may be
// a different one.
void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    const auto& cursor = TMouseCursorController::instance();
    if (m_hoveredSlot < 0 || !m_session || !cursor || !m_mouseMapper)
        return;
    // Asks for the keys held at this moment; the usual accessor reports the state of the last
    // event, which may be out of date when an inventory update is the trigger.
    const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_OBJECT_SLOT, Qt::LeftButton, modifiers, slotActions(m_hoveredSlot));
    cursor->setRegionCursor(
        ContainerRegion, action ? TMouseCursorController::cursorRequestForGameAction(*action) : ContainerRegion);
}

// Runs at session start and whenever the sidebar options change, also when setCombatMode or
// setChaseMode wrote them. It assigns the members directly, so it neither writes the options again
// nor publishes tactics.
void TPlayerInventoryAndStatusController::applyPlayerTacticsAndInventorySizeFromOptions()
{
    if (m_sidebarOptions) {
        const config::TSidebarPanelSettings& record = m_sidebarOptions->sidebarPanelsOptions();
        m_combatMode = record.attackMode;
        m_chaseEnabled = record.chaseModeEnabled;
    }
    emit inventoryMinimizedChanged();
    emit combatModeChanged();
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded()
{
    const auto creature = m_session ? m_session->getPlayerCreature().lock() : nullptr;
    // The check for the same creature prevents a second pair of connections when the signal
    // repeats.
    if (!creature || creature == m_player.lock())
        return;
    m_player = creature;
    m_sessionConnections.addConnection(connect(creature.get(), &creatures::TCreature::playerKillerMarkChanged, this,
        &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    m_sessionConnections.addConnection(connect(creature.get(), &creatures::TCreature::playerGuildFlagChanged, this,
        &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    // Player killer mark and guild flag are read from the creature, so they can be taken over only
    // now that it is known.
    onPlayerDataChanged();
}

// Handles changes of the player data and of the creature's mark and guild flag alike. Values are
// compared with the cached ones, and those that feed the state list only set a flag, so the list
// is rebuilt at most once per call.
void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    if (!player)
        return;
    if (const int soul = player->getSoulPoints(); soul != m_soulpoints) {
        m_soulpoints = soul;
        emit soulpointsChanged();
    }
    const uint32_t capacity = player->getFreeCapacity();
    // A boost means the total exceeds the base: 400 base and 450 total count as boosted, equal
    // numbers do not. It shares one signal with the free capacity.
    const bool boost = player->getBaseCapacity() < player->getTotalCapacity();
    if (capacity != m_capacity || boost != m_hasCapacityBoost) {
        m_capacity = capacity;
        m_hasCapacityBoost = boost;
        emit capacityChanged();
    }
    bool statesChanged = false;
    if (std::vector<int32_t> states = player->getPlayerStates(); states != m_states) {
        m_states = std::move(states);
        statesChanged = true;
    }
    if (std::set<int32_t> blessings = player->getBlessings(); blessings != m_blessings) {
        m_blessings = std::move(blessings);
        emit blessingChanged();
    }
    const int32_t completion = player->getBlessingCompletion();
    // Completion 2 gives green and 1 gives gold; every other number falls back to grey.
    const QString colour = completion == 2 ? QStringLiteral("green")
        : completion == 1                  ? QStringLiteral("gold")
                                           : QStringLiteral("grey");
    if (colour != m_blessingButtonColor) {
        m_blessingButtonColor = colour;
        emit blessingChanged();
    }
    // The setters are used without publishTactics, so values that came from the player data are
    // not sent straight back.
    setCombatMode(player->getAttackMode());
    setChaseMode(player->isChaseModeEnabled());
    m_secureModeEnabled = player->isSecureModeEnabled();
    emit secureModeEnabledChanged();
    if (player->getPvpMode() != m_pvpMode) {
        // Assigned directly, because setPvpMode would publish the mode that has just been
        // received.
        m_pvpMode = player->getPvpMode();
        emit pvpModeChanged();
    }
    if (player->isExpertModeEnabled() != m_expertModeButtonEnabled) {
        m_expertModeButtonEnabled = player->isExpertModeEnabled();
        emit exportModeButtonEnableChanged();
    }
    // Hunger is derived, not reported: a remaining food time of exactly zero sets it. It feeds the
    // state list and therefore has no signal of its own.
    if (const bool hungry = player->getFoodTime().count() == 0; hungry != m_hungry) {
        m_hungry = hungry;
        statesChanged = true;
    }
    // The creature is held weakly; once it is gone the last mark and flag stay in use.
    if (const auto creature = m_player.lock()) {
        if (creature->getPlayerKillerMark() != m_playerKillerFlag || creature->getGuildFlag() != m_guildFlag) {
            m_playerKillerFlag = creature->getPlayerKillerMark();
            m_guildFlag = creature->getGuildFlag();
            statesChanged = true;
        }
    }
    if (statesChanged)
        rebuildStateList();
}

void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    const auto provider = m_session ? m_session->getContainerRenderProvider() : nullptr;
    if (!provider || !panelQuickItem())
        return;
    // Entries outside the range 1 to slotCount - 1 are skipped, which also keeps the index into
    // m_slots valid. Slots absent from the result keep their old data.
    for (const auto& [slot, data] : provider->getInventorySlotInformation())
        if (slot > 0 && slot < slotCount)
            m_slots[static_cast<size_t>(slot)]->setSlotData(data);
    updateMouseCursorForCurrentSlot();
}

// The slot's actions are cut down to the template, then the mouse mapping picks one by button and
// modifier keys. A normal action is published; the context menu type opens a menu instead.
void TPlayerInventoryAndStatusController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_session || !m_mouseMapper)
        return;
    const input::TGameActionList offered = slotActions(SlotIDRaw);
    const input::TGameActionList reduced = input::buildContextMenuActionsFromTemplate(offered, inventoryMenuTemplate());
    const auto action = m_mouseMapper->resolveMouseClickAction(
        input::MOUSE_CONTROL_OBJECT_SLOT, MouseButtonRaw, KeyboardModifiersRaw, reduced);
    if (!action)
        return;
    if (action->getType() != contextMenuSlotActionType) {
        emit publishGameAction(action);
        return;
    }
    // The menu is built from the already reduced list, and types that would lead back to a menu
    // are removed. If nothing is left, no menu opens.
    const input::TGameActionList entries
        = input::buildContextMenuActionsFromTemplate(reduced, inventoryMenuWithoutMenuEntries());
    if (const auto& menu = TContextMenuController::instance(); menu && !entries.empty())
        menu->showForGameActionsWithModifierHints(entries, input::MOUSE_CONTROL_OBJECT_SLOT, m_mouseMapper->getActiveTable());
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    m_hoveredSlot = SlotIDRaw;
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onEnterRegion(ContainerRegion);
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    // When the mouse moves from slot 5 to slot 6, the exit of 5 may arrive after 6 was entered; it
    // must not clear the new slot.
    if (SlotIDRaw != m_hoveredSlot)
        return;
    m_hoveredSlot = -1;
    if (const auto& cursor = TMouseCursorController::instance())
        cursor->onExitRegion(ContainerRegion);
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    // The target is published only if the slot offers an action of this type; an empty list from
    // slotActions ends here as well.
    if (const auto action = input::findGameActionByType(slotActions(SlotIDRaw), targetSelectedSlotActionType))
        emit publishGameAction(action);
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw, QObject* pSource)
{
    if (TDragAndDropController* drag = TDragAndDropController::ofQmlObject(panelQuickItem()))
        drag->startDragOfMoveIn(pSource, slotActions(SlotIDRaw));
}

// The drag controller calls the lambda to turn the dragged move into one that ends in this slot.
// The lambda is generic because the controller decides the argument type, and moveDroppedOnSlot
// may answer null, in which case nothing is published.
void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    TDragAndDropController* drag = TDragAndDropController::ofQmlObject(panelQuickItem());
    const auto intoSlot = [this, SlotIDRaw](const auto& dragged) { return moveDroppedOnSlot(SlotIDRaw, dragged); };
    if (auto action = drag && m_options ? drag->takeDroppedMove(intoSlot, *m_options) : nullptr)
        emit publishGameAction(std::move(action));
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(stopActionType));
}

void TPlayerInventoryAndStatusController::onRestingAreaStateChanged(
    bool InRestingArea, bool HasBonus, const QString& BonusText)
{
    // Rebuilding replaces all state objects, so repeated reports of the same state stop here.
    if (InRestingArea == m_inRestingArea && HasBonus == m_restingAreaBonus && BonusText == m_restingAreaBonusText)
        return;
    m_inRestingArea = InRestingArea;
    m_restingAreaBonus = HasBonus;
    m_restingAreaBonusText = BonusText;
    rebuildStateList();
}

void TPlayerInventoryAndStatusController::onInventoryOptionsChanged()
{
    if (!m_options)
        return;
    const bool showExpire = m_options->getBoolOption(config::EClientOption::ShowExpireInInventory);
    const bool whenUnused = m_options->getBoolOption(config::EClientOption::ShowExpireWhenUnused);
    for (container::TContainerSlotQmlInformation* slot : m_slots) {
        slot->setShowRemainingTime(showExpire);
        // Hiding the expiry also has to remove text already shown. The data is changed in a copy
        // and set again as a whole, and slots without text are left alone.
        if (!showExpire && !slot->text().isEmpty()) {
            container::TContainerSlotData data = slot->slotData();
            data.text.clear();
            slot->setSlotData(data);
        }
        slot->setShowAlsoWhenUnused(whenUnused);
    }
}

// Returns whether the mode changed and leaves publishing to the caller, so that handlers of
// incoming data can use it too. The signal is emitted in either case, which makes bound controls
// read the value again.
bool TPlayerInventoryAndStatusController::setCombatMode(int mode)
{
    const bool changed = mode != m_combatMode;
    if (changed) {
        m_combatMode = mode;
        if (m_sidebarOptions) {
            config::TSidebarPanelSettings record = m_sidebarOptions->sidebarPanelsOptions();
            // Both tactics are written together because
            // applyPlayerTacticsAndInventorySizeFromOptions reads both back; an outdated chase
            // flag in the record would overwrite the current one.
            record.attackMode = m_combatMode;
            record.chaseModeEnabled = m_chaseEnabled;
            m_sidebarOptions->setSidebarPanelsOptions(record);
        }
    }
    emit combatModeChanged();
    return changed;
}

// Works like setCombatMode, with the same split between changing and publishing.
bool TPlayerInventoryAndStatusController::setChaseMode(bool enabled)
{
    const bool changed = enabled != m_chaseEnabled;
    if (changed) {
        m_chaseEnabled = enabled;
        if (m_sidebarOptions) {
            config::TSidebarPanelSettings record = m_sidebarOptions->sidebarPanelsOptions();
            record.attackMode = m_combatMode;
            record.chaseModeEnabled = m_chaseEnabled;
            m_sidebarOptions->setSidebarPanelsOptions(record);
        }
    }
    emit chaseModeChanged();
    return changed;
}

// Unlike the two setters above, this one publishes by itself and stays silent when the mode is the
// same.
void TPlayerInventoryAndStatusController::setPvpMode(int mode)
{
    if (mode == m_pvpMode)
        return;
    m_pvpMode = mode;
    emit pvpModeChanged();
    publishTactics();
}

// The action carries all four tactics at once, so the members must be up to date before the call,
// even if just one of them changed.
void TPlayerInventoryAndStatusController::publishTactics()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionSetTactics>(m_combatMode, m_chaseEnabled, m_secureModeEnabled, m_pvpMode));
}

void TPlayerInventoryAndStatusController::rebuildStateList()
{
    // The old entries are set aside and deleted last: until playerStatesChanged has been handled,
    // the view may still refer to them.
    const QList<QObject*> old = std::exchange(m_stateList, {});
    buildPlayerStateList(m_states, m_stateList, m_inRestingArea, m_restingAreaBonus, m_guildFlag != 0, m_hungry,
        m_playerKillerFlag, m_restingAreaBonusText);
    emit playerStatesChanged();
    qDeleteAll(old);
}

// Gives an empty list without a session or provider and for slot 0 or below, so callers can pass
// raw slot ids such as -1 and need no check of their own.
input::TGameActionList TPlayerInventoryAndStatusController::slotActions(int slot) const
{
    const auto provider = m_session ? m_session->getContainerGameActionProvider() : nullptr;
    return provider && slot > 0 ? provider->getInventorySlotActions(slot) : input::TGameActionList();
}

} // namespace quarn::gamewindow
