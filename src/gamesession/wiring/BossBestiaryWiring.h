#pragma once
// Wiring of the bosstiary: the server's bosstiary, boss slots, boss tracking, highlight and podium-received messages
// reach the bosstiary handler; only a session on a game server sends its requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireBossBestiary(
    protocol::TProtocolMessageQueue* queue, bossbestiary::TBossBestiaryProtocolMessageHandler* bossBestiary);
void wireLiveBossBestiary(
    protocol::TProtocolMessageQueue* queue, bossbestiary::TBossBestiaryProtocolMessageHandler* bossBestiary);

} // namespace quarn::game::wiring
