/*
 * Ties the game handler to the queue on one side and to the session on the other. Server messages
 * come in from the queue, and what the handler announces goes on to the session, so the whole path
 * from server to session needs both wirings. The live function adds to the general one and does
 * not replace it.
 */
#include "gamesession/wiring/GameWiring.h"

#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TGameSessionBase.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

// The last four routes end at members of TGameSessionBase, not of IGameSession, which is why the
// session is taken as the base class.
void wireGameToSession(TGameProtocolMessageHandler* game, TGameSessionBase* session)
{
    using G = TGameProtocolMessageHandler;
    using S = TGameSessionBase;
    connectRoutes(game, session, route(&G::loginSuccess, &IGameSession::gameLoginSuccessful),
        route(&G::deadMessage, &IGameSession::deadMessage),
        route(&G::sessionEndInformation, &IGameSession::sessionEndInformation),
        route(&G::settingHintsFromServer, &S::onSettingHintsFromServerChanged),
        route(&G::canReportBugsSettingReceived, &S::onCanReportBugsSettingReceived),
        route(&G::worldTypeReceived, &S::onWorldTypeReceived),
        route(&G::worldTournamentTypeRecieved, &S::onWorldTournamentTypeReceived));
}

void wireGame(protocol::TProtocolMessageQueue* queue, TGameProtocolMessageHandler* game)
{
    using Q = protocol::TProtocolMessageQueue;
    using G = TGameProtocolMessageHandler;
    connectRoutes(queue, game, route(&Q::receivedLoginSuccessMessage, &G::handleLoginSuccessMessage),
        route(&Q::receivedSessionEndInformationMessage, &G::handleSessionEndInformationMessage),
        route(&Q::receivedSessionDumpStartMessage, &G::handleSessionDumpStartMessage),
        route(&Q::receivedInspectionListMessage, &G::handleInspectionListMessage),
        route(&Q::receivedSpellDataModificationMessage, &G::handleSpellDataModificationMessage),
        route(&Q::receivedOutfitMemorialMessage, &G::handleOutfitMemorialMessage));
}

void wireLiveGame(protocol::TProtocolMessageQueue* queue, TGameProtocolMessageHandler* game)
{
    using Q = protocol::TProtocolMessageQueue;
    using G = TGameProtocolMessageHandler;
    // Death is routed to this handler here and not in wireGame, while wireImbuing routes the same
    // queue member to the imbuing handler in its general part.
    connectRoutes(queue, game, route(&Q::receivedPendingStateEnteredMessage, &G::handlePendingStateEnteredMessage),
        route(&Q::receivedDeadMessage, &G::handleDeadMessage));
    connectRoutes(game, queue, route(&G::sendEnterWorldMessage, &Q::sendEnterWorld),
        route(&G::sendInspectObject, &Q::sendInspectObject));
}

} // namespace quarn::game::wiring
