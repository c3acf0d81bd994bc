#pragma once
// Turns the server's quest log, quest line and tracked-flag messages into the session's quest log storage, and
// asks for the quest log. One per game session; only a session on a game server sends its requests out.

#include "protobuf/client_prey_forge_quest.pb.h"
#include "protobuf/client_stash_tracking.pb.h"
#include "protobuf/server_questlog.pb.h"

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace quarn::questlog {

class TQuestLogStorage;

class TQuestLogProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TQuestLogProtocolMessageHandler(
        const std::shared_ptr<TQuestLogStorage>& pStorage, const std::shared_ptr<::shared::IClockService>& pClock);
    ~TQuestLogProtocolMessageHandler() override;

    void requestQuestLog();

signals:
    void sendGetQuestLog(const quarn::protobuf::protocol::GameclientMessageGetQuestLog& GetQuestLogMessage);
    void sendGetQuestLine(const quarn::protobuf::protocol::GameclientMessageGetQuestLine& GetQuestLineMessage);
    void sendTrackQuestflags(const quarn::protobuf::protocol::GameclientMessageTrackQuestflags& TrackQuestflagsMessage);

public slots:
    virtual void handleQuestLogMessage(const quarn::protobuf::protocol::GameserverMessageQuestLog& QuestLogMessage);
    virtual void handleQuestLineMessage(const quarn::protobuf::protocol::GameserverMessageQuestLine& QuestLineMessage);
    virtual void handleTrackedQuestflagsMessage(
        const quarn::protobuf::protocol::GameserverMessageTrackQuestflags& TrackedQuestflagsMessage);

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TQuestLogStorage> m_pStorage;
};

} // namespace quarn::questlog
