/*
 * Carries server dialogs in and the player's answers out as two separate functions, so a session
 * wired without the live one can receive a dialog while no answer is queued.
 */
#include "gamesession/wiring/ModalDialogWiring.h"

#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"

namespace quarn::game::wiring {

void wireModalDialogs(protocol::TProtocolMessageQueue* queue, TServerModalDialogProtocolMessageHandler* dialogs)
{
    connectRoutes(queue, dialogs,
        route(&protocol::TProtocolMessageQueue::receivedShowModalDialogMessage,
            &TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage));
}

void wireLiveModalDialogs(protocol::TProtocolMessageQueue* queue, TServerModalDialogProtocolMessageHandler* dialogs)
{
    // The handler is the source here, the reverse of the call above.
    connectRoutes(dialogs, queue,
        route(&TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            &protocol::TProtocolMessageQueue::sendAnswerModalDialog));
}

} // namespace quarn::game::wiring
