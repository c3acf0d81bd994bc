/*
 * Forwards each action to an internal router object that does the delivery, and links two such
 * routers.
 */
#include "game/TGameActionRouter.h"

namespace quarn::game {

TGameActionRouter::TGameActionRouter()
    : m_pInternalGameActionRouter(std::make_shared<TInternalGameActionRouter>())
{
}

void TGameActionRouter::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_pInternalGameActionRouter->handleGameActionInternal(std::move(pGameAction));
}

// A link in both directions takes two calls with the arguments swapped. The returned connection
// lets the caller undo the link.
QMetaObject::Connection connectGameActionRouters(TInternalGameActionRouter* from, TInternalGameActionRouter* to)
{
    return QObject::connect(from, &TInternalGameActionRouter::publishGameActionBetweenRouters, to,
        &TInternalGameActionRouter::handleGameActionFromOtherRouter, Qt::DirectConnection);
}

} // namespace quarn::game
