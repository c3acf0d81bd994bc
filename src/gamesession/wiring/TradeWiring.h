#pragma once
// Wiring of trading with NPCs and players and of the character auction: the trader's offers, the player's goods,
// the quest-flag balance, the end of an NPC trade, the player's death, the two offers of a trade between players
// and the auction's configuration reach the trade handlers in every session; only a session on a game server sends
// their requests out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::trade {
class TCharacterTradeProtocolMessageHandler;
class TNPCTradeProtocolMessageHandler;
class TPlayerTradeGameActionHandler;
class TPlayerTradeProtocolMessageHandler;
} // namespace quarn::trade

namespace quarn::game::wiring {

void wireTrade(protocol::TProtocolMessageQueue* queue, trade::TNPCTradeProtocolMessageHandler* npcTrade,
    trade::TPlayerTradeProtocolMessageHandler* playerTrade, trade::TCharacterTradeProtocolMessageHandler* auction);
void wireLiveTrade(protocol::TProtocolMessageQueue* queue, trade::TNPCTradeProtocolMessageHandler* npcTrade,
    trade::TPlayerTradeProtocolMessageHandler* playerTrade, trade::TPlayerTradeGameActionHandler* playerTradeActions,
    trade::TCharacterTradeProtocolMessageHandler* auction);

} // namespace quarn::game::wiring
