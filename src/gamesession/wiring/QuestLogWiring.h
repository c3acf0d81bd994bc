#pragma once
// Wiring of the quest log: the quest log, quest line and tracked-flag messages reach its handler in every session;
// only a session on a game server sends the quest log's requests and tracking changes out.

namespace quarn::protocol {
class TProtocolMessageQueue;
}

namespace quarn::questlog {
class TQuestLogGameActionHandler;
class TQuestLogProtocolMessageHandler;
} // namespace quarn::questlog

namespace quarn::game::wiring {

void wireQuestLog(protocol::TProtocolMessageQueue* queue, questlog::TQuestLogProtocolMessageHandler* questLog);
void wireLiveQuestLog(protocol::TProtocolMessageQueue* queue, questlog::TQuestLogProtocolMessageHandler* questLog,
    questlog::TQuestLogGameActionHandler* actions);

} // namespace quarn::game::wiring
