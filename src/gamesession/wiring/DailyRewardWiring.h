#pragma once
// Wiring of the daily reward wall: its messages, the resting-area state and the jokers' and instant accesses'
// balances reach its handler in every session; only a session on a game server sends the wall's requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::dailyreward {
class TDailyRewardProtocolMessageHandler;
}

namespace quarn::game::wiring {

void wireDailyReward(
    protocol::TProtocolMessageQueue* queue, dailyreward::TDailyRewardProtocolMessageHandler* dailyReward);
void wireLiveDailyReward(
    protocol::TProtocolMessageQueue* queue, dailyreward::TDailyRewardProtocolMessageHandler* dailyReward);

} // namespace quarn::game::wiring
