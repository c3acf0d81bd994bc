/*
 * Routes game actions by their type number to the protocol handler, which builds the server
 * requests. Requests for the player's own wheel, whether direct or through a creature action, meet
 * in handleRequestOnwSkillWheelGameAction, where the entry conditions are tested. That method
 * relies on m_playerCreatureId, which the constructor sets and
 * onPlayerCreatureAddedToCreatureStorage renews; 0 stands for no player.
 */
#include "skillwheel/TSkillWheelGameActionHandler.h"

#include "creatures/TCreature.h"
#include "game/TPlayerData.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionSaveSkillWheel.h"
#include "input/TGameActionSimple.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"

namespace quarn::skillwheel {

namespace {
// The own wheel opens from this level on, for a promoted vocation.
constexpr uint16_t skillWheelLevel = 51;
} // namespace

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolHandler, std::shared_ptr<game::TPlayerData> pPlayerData,
    std::weak_ptr<creatures::TCreature> pPlayer)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pPlayerData(std::move(pPlayerData))
{
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayer));
}

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case 308:
        handleCreatureGameAction(std::move(pGameAction));
        break;
    case 309:
        handleRequestOnwSkillWheelGameAction();
        break;
    case 310:
        handleSaveSkillWheelGameAction(std::move(pGameAction));
        break;
    default:
        break;
    }
}

void TSkillWheelGameActionHandler::handleCreatureGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // An action of type 308 that is not a TGameActionCreature is dropped silently.
    const auto creature = std::dynamic_pointer_cast<input::TGameActionCreature>(pGameAction);
    if (!creature)
        return;
    // The player's own id takes the detour so that the level and promotion test applies; other
    // creatures' wheels are requested without it.
    if (creature->getCreatureId() == static_cast<uint32_t>(m_playerCreatureId))
        handleRequestOnwSkillWheelGameAction();
    else
        m_pProtocolHandler->requestSkillGrid(creature->getCreatureId());
}

void TSkillWheelGameActionHandler::handleSaveSkillWheelGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (const auto save = std::dynamic_pointer_cast<input::TGameActionSaveSkillWheel>(pGameAction))
        m_pProtocolHandler->applySkillGrid(save->getTilePoints());
}

void TSkillWheelGameActionHandler::handleRequestOnwSkillWheelGameAction()
{
    if (m_playerCreatureId == 0)
        return;
    // Level 51 with the flag set passes; level 50, or a cleared flag, publishes 307 for a non-zero
    // vocation and 306 for vocation 0.
    if (m_pPlayerData->getLevel() >= skillWheelLevel && m_pPlayerData->isBasicDataFlag6Set()) {
        m_pProtocolHandler->requestSkillGrid(static_cast<uint32_t>(m_playerCreatureId));
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(m_pPlayerData->getVocation() != 0 ? 307 : 306));
}

void TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // An empty or expired pointer gives id 0, after which own-wheel requests do nothing until a
    // living creature is passed in.
    const auto player = pPlayer.lock();
    m_playerCreatureId = player ? static_cast<int32_t>(player->getId()) : 0;
}

} // namespace quarn::skillwheel
