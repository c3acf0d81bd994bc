/*
 * Joins the tournament handler to the queue in both directions with one call, first the incoming
 * messages, then the requests.
 */
#include "gamesession/wiring/TournamentWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

namespace quarn::game::wiring {

void wireTournament(protocol::TProtocolMessageQueue* queue, tournament::TTournamentProtocolMessageHandler* tournament)
{
    using Q = protocol::TProtocolMessageQueue;
    using T = tournament::TTournamentProtocolMessageHandler;
    // Balances and chat messages are shared signals, also routed to the NPC trade and report
    // handlers, so this handler gets them whether or not they concern a tournament.
    connectRoutes(queue, tournament,
        route(&Q::receivedTournamentInformationMessage, &T::handleTournamentInformationMessage),
        route(&Q::receivedTournamentLeaderboardMessage, &T::handleTournamentLeaderboardMessage),
        route(&Q::receivedResourceBalanceMessage, &T::handleResourceBalanceMessage),
        route(&Q::receivedMessageMessage, &T::handleMessageMessage));
    // Call the function once for a pair of objects: a second call would connect these rows again
    // and send each request twice.
    connectRoutes(tournament, queue, route(&T::sendTournamentLeaderboard, &Q::sendTournamentLeaderboard),
        route(&T::sendSubscribeToUpdates, &Q::sendSubscribeToUpdates),
        route(&T::sendTournamentInformation, &Q::sendTournamentInformation),
        route(&T::sendTournamentTicketAction, &Q::sendTournamentTicketAction),
        route(&T::sendClaimTournamentReward, &Q::sendClaimTournamentReward));
}

} // namespace quarn::game::wiring
