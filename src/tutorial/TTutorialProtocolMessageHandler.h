#pragma once
// Turns the game server's tutorial-hint message, which any game session may receive, into the
// game action that opens the tutorial hint dialog.

#include "input/IGameAction.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>

#include <memory>

namespace quarn::tutorial {

class TTutorialProtocolMessageHandler : public QObject {
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    // Hint types 1 to 6 show hints 0 to 5; any other type is passed over.
    void handleTutorialHintMessage(quarn::protobuf::protocol::GameserverMessageTutorialHint TutorialHintMessage);
};

} // namespace quarn::tutorial
