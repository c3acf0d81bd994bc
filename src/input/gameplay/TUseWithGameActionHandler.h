#pragma once
// Finishes the actions that use one thing on another: use with (an object on an object or a
// creature), use on creature, and the target the player picks with the crosshair. One per
// game session.

#include "input/IGameAction.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_object.pb.h"

#include <QObject>

#include <memory>

namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::input {

class TGameActionUseWith;

class TUseWithGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);

    // Whether a use-with waits for its target.
    bool isSelectingTarget() const { return m_pendingUseWith != nullptr; }

signals:
    void startTargetSelection();
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    void sendUseTwoObjects(quarn::protobuf::protocol::GameclientMessageUseTwoObjects UseTwoObjects);
    void sendUseOnCreature(quarn::protobuf::protocol::GameclientMessageUseOnCreature UseOnCreature);

public slots:
    void handleGameAction(std::shared_ptr<quarn::input::IGameAction> action);

private:
    void handleUseWith(const std::shared_ptr<TGameActionUseWith>& action);
    void handleUseOnCreature(const IGameAction& action);
    void handleTargetSelected(const IGameAction& action);

    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
    std::shared_ptr<TGameActionUseWith> m_pendingUseWith;
};

} // namespace quarn::input
