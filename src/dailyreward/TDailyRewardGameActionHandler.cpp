/*
 * Dispatches game actions by their numeric type to one slot each, which passes the request on to
 * the protocol handler. Opening the wall depends on a flag in the player data, and both collect
 * requests read the shrine flag from the storage at the moment of collecting. Nothing is written
 * to the storage here.
 */
#include "dailyreward/TDailyRewardGameActionHandler.h"

#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "game/TPlayerData.h"

namespace quarn::dailyreward {

namespace {

constexpr int32_t rewardWallNotOfferedYetActionType = 239;

} // namespace

TDailyRewardGameActionHandler::TDailyRewardGameActionHandler(
    std::shared_ptr<TDailyRewardProtocolMessageHandler> pProtocolHandler, std::shared_ptr<TDailyRewardStorage> pStorage,
    std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pProtocolHandler(std::move(pProtocolHandler))
    , m_pStorage(std::move(pStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TDailyRewardGameActionHandler::~TDailyRewardGameActionHandler() = default;

void TDailyRewardGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // A null action is dropped, and so is any type without a case below.
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case 236:
        handleRequestOpenRewardWallGameAction();
        break;
    case 241:
        handleRequestDailyRewardHistoryGameAction();
        break;
    case 242:
        handleCollectFixedItemsDailyRewardGameAction();
        break;
    case 243:
        // The type is just a number, so the cast checks that the action really carries picked
        // items; another class bearing 243 is ignored.
        if (auto collect = std::dynamic_pointer_cast<input::TGameActionCollectPickItemsDailyReward>(pGameAction))
            handleCollectPickItemsDailyRewardGameAction(std::move(collect));
        break;
    default:
        break;
    }
}

void TDailyRewardGameActionHandler::handleRequestOpenRewardWallGameAction()
{
    // The reached-main flag of the player's basic data: before it the wall cannot be offered.
    if (m_pPlayerData->isBasicDataFlag4Set())
        m_pProtocolHandler->requestOpenRewardWall();
    else
        emit publishGameAction(std::make_shared<input::TGameActionSimple>(rewardWallNotOfferedYetActionType));
}

void TDailyRewardGameActionHandler::handleRequestDailyRewardHistoryGameAction()
{
    m_pProtocolHandler->requestDailyRewardHistory();
}

void TDailyRewardGameActionHandler::handleCollectFixedItemsDailyRewardGameAction()
{
    // The request carries the opposite of the stored flag: at a shrine (true) it passes false,
    // elsewhere true. Until a wall message has set the flag it is false, so true is passed.
    m_pProtocolHandler->requestCollectDailyReward(!m_pStorage->isUsingRewardShrine());
}

void TDailyRewardGameActionHandler::handleCollectPickItemsDailyRewardGameAction(
    std::shared_ptr<input::TGameActionCollectPickItemsDailyReward> pGameAction)
{
    // Same inverted flag as for fixed items, with the picked objects added to the request.
    m_pProtocolHandler->requestCollectDailyReward(!m_pStorage->isUsingRewardShrine(), pGameAction->getPickedItems());
}

} // namespace quarn::dailyreward
