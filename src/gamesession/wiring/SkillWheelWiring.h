#pragma once
// Wiring of the skill wheel: its skill grid and the unspent skill points reach the handler in every session; only a
// session on a game server sends the wheel's requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::skillwheel {
class TSkillWheelProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireSkillWheel(protocol::TProtocolMessageQueue* queue, skillwheel::TSkillWheelProtocolMessageHandler* skillWheel);
void wireLiveSkillWheel(
    protocol::TProtocolMessageQueue* queue, skillwheel::TSkillWheelProtocolMessageHandler* skillWheel);

} // namespace quarn::game::wiring
