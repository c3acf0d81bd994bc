#pragma once
// Wiring of the server's own dialogs: a dialog to show reaches its handler in every session, and on a game server
// the player's answer goes back.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TServerModalDialogProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireModalDialogs(protocol::TProtocolMessageQueue* queue, TServerModalDialogProtocolMessageHandler* dialogs);
void wireLiveModalDialogs(protocol::TProtocolMessageQueue* queue, TServerModalDialogProtocolMessageHandler* dialogs);

} // namespace quarn::game::wiring
