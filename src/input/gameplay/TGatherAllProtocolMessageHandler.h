#pragma once
// Builds the request to gather all co-op loot of one object for the game server. One per game session.

#include "input/IGameActionContext.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_prey_forge_quest.pb.h"

#include <QObject>

#include <memory>

namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::input {

class TGatherAllProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TGatherAllProtocolMessageHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);

    virtual void sendGatherAllRequest(const std::shared_ptr<IGameActionContext>& locationContext,
        const std::shared_ptr<IGameActionContext>& objectContext);

signals:
    void sendGatherAll(quarn::protobuf::protocol::GameclientMessageGatherAll GatherAll);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
};

} // namespace quarn::input
