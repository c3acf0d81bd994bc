/*
 * Turns two action contexts into one protobuf message and emits it as a signal, leaving the
 * sending to whoever is connected.
 */
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"

#include "protocol/TGameActionContextHelper.h"

namespace quarn::input {

TGatherAllProtocolMessageHandler::TGatherAllProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_contextHelper(std::move(contextHelper))
{
}

void TGatherAllProtocolMessageHandler::sendGatherAllRequest(const std::shared_ptr<IGameActionContext>& locationContext,
    const std::shared_ptr<IGameActionContext>& objectContext)
{
    protobuf::protocol::GameclientMessageGatherAll message;
    // Both contexts share one pointer type, so the compiler would not notice them swapped: the
    // object gives the identifier, the location the position.
    m_contextHelper->fillObjectIdentifier(objectContext, *message.mutable_object_identifier());
    m_contextHelper->fillObjectPosition(locationContext, *message.mutable_object_position());
    emit sendGatherAll(message);
}

} // namespace quarn::input
