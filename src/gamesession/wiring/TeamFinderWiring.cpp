/*
 * Connects the team finder handler and the queue in both directions within one function.
 */
#include "gamesession/wiring/TeamFinderWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireTeamFinder(protocol::TProtocolMessageQueue* queue, teamfinder::TTeamFinderProtocolMessageHandler* teamFinder)
{
    using Q = protocol::TProtocolMessageQueue;
    using H = teamfinder::TTeamFinderProtocolMessageHandler;
    connectRoutes(queue, teamFinder,
        route(&Q::receivedTeamFinderTeamLeaderMessage, &H::handleTeamFinderTeamLeaderMessage),
        route(&Q::receivedTeamFinderTeamMemberMessage, &H::handleTeamFinderTeamMemberMessage));
    // Unlike the quest log or the store, there is no separate live function: the requests are
    // connected in the same call, whatever kind of session makes it.
    connectRoutes(teamFinder, queue, route(&H::sendTeamFinderAssembleTeam, &Q::sendTeamFinderAssembleTeam),
        route(&H::sendTeamFinderJoinTeam, &Q::sendTeamFinderJoinTeam));
}

} // namespace quarn::game::wiring
