/*
 * Runs a player trade as a two-step exchange of game actions. A trade action that already names a
 * creature becomes a protocol message at once; one without a creature is parked in m_pendingTrade
 * while a target selection is requested. When the selection comes back, a new trade action with
 * the chosen player's id is published, and it leads to the message once it reaches
 * handleGameAction again. At most one trade waits at a time.
 */
#include "trade/TPlayerTradeGameActionHandler.h"

#include "creatures/TCreatureStorage.h"
#include "input/GameActionFactories.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <QColor>

#include <utility>

namespace quarn::trade {

namespace {

// These numbers must equal what getType() returns for the two actions, since handleGameAction
// picks its branch by them.
constexpr int32_t playerTradeItemType = 144;
constexpr int32_t targetSelectedType = 78;

} // namespace

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_creatureStorage(std::move(creatureStorage))
    , m_contextHelper(std::move(contextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == playerTradeItemType) {
        // The type number alone does not prove the class, so an action that fails the cast is
        // dropped.
        if (auto trade = std::dynamic_pointer_cast<input::TGameActionPlayerTradeItem>(pGameAction))
            startTrade(trade);
    } else if (pGameAction->getType() == targetSelectedType) {
        onTargetSelected(*pGameAction);
    }
}

void TPlayerTradeGameActionHandler::startTrade(const std::shared_ptr<input::TGameActionPlayerTradeItem>& action)
{
    // Creature id 0 stands for a partner not yet chosen.
    if (action->getCreatureId() == 0) {
        // The action is parked before the selection is requested, so an answer that arrives during
        // the emit already finds it. A trade still waiting from before is replaced.
        m_pendingTrade = action;
        emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
        return;
    }
    protobuf::protocol::GameclientMessageTradeObject message;
    m_contextHelper->fillObjectPosition(action->getLocationContext(), *message.mutable_position());
    m_contextHelper->fillObjectIdentifier(action->getObjectContext(), *message.mutable_object());
    message.set_creature_id(action->getCreatureId());
    emit sendTradeObject(message);
}

void TPlayerTradeGameActionHandler::onTargetSelected(const input::IGameAction& action)
{
    const auto* selected = dynamic_cast<const input::TGameActionTargetSelected*>(&action);
    // A target selected while no trade is waiting does not concern this handler.
    if (!selected || !m_pendingTrade)
        return;
    // Taking the pending trade out first means it is used up whatever was picked, so a later
    // selection cannot start it again.
    const std::shared_ptr<input::TGameActionPlayerTradeItem> pending = std::exchange(m_pendingTrade, nullptr);
    // The kind is checked before the static_cast below, which checks nothing itself. Without a
    // creature storage the partner stays null, which also keeps the later getPlayerId() call from
    // being reached.
    const auto& target = selected->getObjectContext();
    std::shared_ptr<creatures::TCreature> partner;
    if (target && target->getKind() == input::GAME_ACTION_CONTEXT_OBJECT_CREATURE && m_creatureStorage)
        partner = m_creatureStorage->getCreature(
            static_cast<const input::TObjectCreatureGameActionContext&>(*target).getCreatureId());
    // The creature type tells players from monsters and NPCs; the own character is one too, but no partner.
    if (partner && partner->isOfPlayerType() && partner->getId() != m_creatureStorage->getPlayerId()) {
        // The object and its location come from the parked action; only the creature id is new,
        // which steers startTrade into its sending branch.
        emit publishGameAction(std::make_shared<input::TGameActionPlayerTradeItem>(
            pending->getLocationContext(), pending->getObjectContext(), partner->getId()));
        return;
    }
    // Any other pick ends the attempt, and the player has to offer the object again.
    emit publishGameAction(input::makeSharedGameActionSetStatusLine(
        qtTrId("player_trade_select_player_to_trade"), QColor(240, 240, 240, 255)));
}

} // namespace quarn::trade
