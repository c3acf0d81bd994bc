#pragma once
// Sends the request that moves an object (from the map, a container or the inventory) onto a
// field of the world map.

#include "input/IGameAction.h"
#include "protobuf/client_object.pb.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class TGameActionMoveObject;
}
namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::worldmap {

class TWorldMapGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);

public slots:
    // Only moves onto a map field; other actions and destinations are ignored.
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Nothing is sent when the object would stay on its field.
    virtual void handleMoveObjectGameAction(std::shared_ptr<quarn::input::TGameActionMoveObject> pGameAction);

signals:
    void sendMoveObject(const quarn::protobuf::protocol::GameclientMessageMoveObject& MoveObjectMessage);

private:
    const std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
};

} // namespace quarn::worldmap
