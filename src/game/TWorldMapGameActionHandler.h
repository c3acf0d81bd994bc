#pragma once
// Turns an object dropped on a field of the world map into the client's move-object request;
// moves into containers or the inventory are left to the other handlers. One per game session.

#include "protobuf/client_object.pb.h"

#include <QObject>

#include <memory>

namespace quarn::input {
class IGameAction;
class TGameActionMoveObject;
} // namespace quarn::input
namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::worldmap {

class TWorldMapGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);
    ~TWorldMapGameActionHandler() override;

signals:
    void sendMoveObject(const quarn::protobuf::protocol::GameclientMessageMoveObject& MoveObjectMessage);

public slots:
    // Takes move-object actions; every other action and a null one are ignored.
    virtual void handleGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);
    // Sends nothing unless the destination is a map field other than the one the object lies on.
    virtual void handleMoveObjectGameAction(std::shared_ptr<quarn::input::TGameActionMoveObject> pGameActionMoveObject);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
};

} // namespace quarn::worldmap
