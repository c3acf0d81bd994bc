/*
 * Picks actions with code 304 out of those it receives and hands their location and object
 * contexts to the protocol handler, which builds and emits the message.
 */
#include "input/gameplay/TGatherAllGameActionHandler.h"

#include "input/TGameActionGatherAll.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"

namespace quarn::input {

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<TGatherAllProtocolMessageHandler> protocolHandler)
    : m_protocolHandler(std::move(protocolHandler))
{
}

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> action)
{
    if (!action || action->getType() != 304)
        return;
    // The code does not prove the class, so an action of another class is dropped here.
    if (auto gatherAll = std::dynamic_pointer_cast<TGameActionGatherAll>(action))
        handleGatherAllAction(std::move(gatherAll));
}

void TGatherAllGameActionHandler::handleGatherAllAction(std::shared_ptr<TGameActionGatherAll> action)
{
    m_protocolHandler->sendGatherAllRequest(action->getLocationContext(), action->getObjectContext());
}

} // namespace quarn::input
