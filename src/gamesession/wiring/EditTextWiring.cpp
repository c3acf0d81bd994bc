/*
 * Carries three kinds of content, single texts, lists and guild messages, from the queue to the
 * handler and back. Each kind keeps its own route in both directions, so a further kind would take
 * one more route in each function.
 */
#include "gamesession/wiring/EditTextWiring.h"

#include "game/TEditTextProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireEditText(protocol::TProtocolMessageQueue* queue, TEditTextProtocolMessageHandler* editText)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = TEditTextProtocolMessageHandler;
    connectRoutes(queue, editText, route(&Q::receivedEditTextMessage, &E::handleEditTextMessage),
        route(&Q::receivedEditListMessage, &E::handleEditListMessage),
        route(&Q::receivedEditGuildMessageMessage, &E::handleEditGuildMessageMessage));
}

void wireLiveEditText(protocol::TProtocolMessageQueue* queue, TEditTextProtocolMessageHandler* editText)
{
    using Q = protocol::TProtocolMessageQueue;
    using E = TEditTextProtocolMessageHandler;
    connectRoutes(editText, queue, route(&E::sendEditText, &Q::sendEditText), route(&E::sendEditList, &Q::sendEditList),
        route(&E::sendEditGuildMessage, &Q::sendEditGuildMessage));
}

} // namespace quarn::game::wiring
