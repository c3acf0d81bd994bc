/*
 * Places the login handler between the queue and the session. Login messages enter from the queue,
 * login requests go back to it, and errors, advice, waits and challenges are passed on to the
 * session. The session routes and the queue routes are made by separate functions, and a complete
 * login path needs both.
 */
#include "gamesession/wiring/LoginWiring.h"

#include "authentication/TLoginProtocolMessageHandler.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

// Four routes would work on any IGameSession; the notice about the secondary connection ends at a
// member of TGameserverGameSession, so the concrete class is required.
void wireLoginToSession(authentication::TLoginProtocolMessageHandler* login, TGameserverGameSession* session)
{
    using L = authentication::TLoginProtocolMessageHandler;
    // Success is not among these routes: it reaches the session from the game handler, in
    // wireGameToSession.
    connectRoutes(login, session, route(&L::gameLoginErrorMessage, &IGameSession::gameLoginErrorMessage),
        route(&L::gameLoginAdviceMessage, &IGameSession::gameLoginAdviceMessage),
        route(&L::gameLoginWaitMessage, &IGameSession::gameLoginWaitMessage),
        route(&L::gameLoginChallengeMessage, &IGameSession::gameLoginChallengeMessage),
        route(&L::gameReadyForSecondaryConnection, &TGameserverGameSession::onGameReadyForSecondaryConnection));
}

void wireLogin(protocol::TProtocolMessageQueue* queue, authentication::TLoginProtocolMessageHandler* login)
{
    using Q = protocol::TProtocolMessageQueue;
    using L = authentication::TLoginProtocolMessageHandler;
    connectRoutes(queue, login, route(&Q::receivedMessage, &L::handleGameserverMessage),
        route(&Q::receivedLoginErrorMessage, &L::handleLoginErrorMessage),
        route(&Q::receivedLoginWaitMessage, &L::handleLoginWaitMessage),
        route(&Q::receivedLoginAdviceMessage, &L::handleLoginAdviceMessage),
        route(&Q::receivedLoginSuccessMessage, &L::handleLoginSuccessMessage),
        route(&Q::receivedReadyForSecondaryConnectionMessage, &L::handleReadyForSecondaryConnectionMessage));
    connectRoutes(login, queue, route(&L::sendLoginMessage, &Q::sendLogin),
        route(&L::sendSecondaryLoginMessage, &Q::sendSecondaryLogin));
}

} // namespace quarn::game::wiring
