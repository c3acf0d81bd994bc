/*
 * Brings eight server messages to the daily reward handler and takes three requests from it to the
 * queue. The second function adds only the outgoing half, so a session that calls it alone could
 * ask for the reward wall but would get no answer through these routes.
 */
#include "gamesession/wiring/DailyRewardWiring.h"

#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireDailyReward(
    protocol::TProtocolMessageQueue* queue, dailyreward::TDailyRewardProtocolMessageHandler* dailyReward)
{
    using Q = protocol::TProtocolMessageQueue;
    using D = dailyreward::TDailyRewardProtocolMessageHandler;
    // Two of these signals are shared with other wirings: resource balance also reaches the
    // cyclopedia and exaltation handlers, and the show-message dialog also reaches the boss
    // bestiary, container and exaltation handlers.
    connectRoutes(queue, dailyReward, route(&Q::receivedRestingAreaStateMessage, &D::handleRestingAreaStateMessage),
        route(&Q::receivedOpenRewardWallMessage, &D::handleOpenRewardWallMessage),
        route(&Q::receivedCloseRewardWallMessage, &D::handleCloseRewardWallMessage),
        route(&Q::receivedResourceBalanceMessage, &D::handleResourceBalanceMessage),
        route(&Q::receivedDailyRewardBasicMessage, &D::handleDailyRewardBasicMessage),
        route(&Q::receivedDailyRewardHistoryMessage, &D::handleDailyRewardHistoryMessage),
        route(&Q::receivedDailyRewardCollectionStateMessage, &D::handleDailyRewardCollectionStateMessage),
        route(&Q::receivedShowMessageDialogMessage, &D::handleShowMessageDialogMessage));
}

void wireLiveDailyReward(
    protocol::TProtocolMessageQueue* queue, dailyreward::TDailyRewardProtocolMessageHandler* dailyReward)
{
    using Q = protocol::TProtocolMessageQueue;
    using D = dailyreward::TDailyRewardProtocolMessageHandler;
    connectRoutes(dailyReward, queue, route(&D::sendOpenRewardWall, &Q::sendOpenRewardWall),
        route(&D::sendDailyRewardHistory, &Q::sendDailyRewardHistory),
        route(&D::sendCollectDailyReward, &Q::sendCollectDailyReward));
}

} // namespace quarn::game::wiring
