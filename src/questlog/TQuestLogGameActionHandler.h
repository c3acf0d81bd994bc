#pragma once
// Turns the player's changes of the tracked quest flags into the whole tracked set for the server. The storage
// changes only with the server's answer.

#include "input/IGameAction.h"
#include "protobuf/client_stash_tracking.pb.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionChangeTrackedQuestflags;
}

namespace quarn::questlog {

class TQuestLogStorage;

class TQuestLogGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TQuestLogGameActionHandler(std::shared_ptr<TQuestLogStorage> pStorage);
    ~TQuestLogGameActionHandler() override;

signals:
    void sendTrackQuestflags(const quarn::protobuf::protocol::GameclientMessageTrackQuestflags& TrackQuestflagsMessage);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    void handleChangeTrackedQuestflagsGameAction(
        std::shared_ptr<quarn::input::TGameActionChangeTrackedQuestflags> pGameAction);

private:
    std::shared_ptr<TQuestLogStorage> m_pStorage;
};

} // namespace quarn::questlog
