#pragma once
// Wiring of the server's text editing: the texts, lists and guild messages to edit reach the edit-text handler in
// every session, and on a game server the edited ones go back.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::game {
class TEditTextProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireEditText(protocol::TProtocolMessageQueue* queue, TEditTextProtocolMessageHandler* editText);
void wireLiveEditText(protocol::TProtocolMessageQueue* queue, TEditTextProtocolMessageHandler* editText);

} // namespace quarn::game::wiring
