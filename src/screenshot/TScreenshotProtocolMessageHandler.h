#pragma once
// Turns the game server's screenshot events (level up, boss kill, death, ...) into requests for
// an automatic screenshot; one per game session.

#include "input/IGameAction.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>

#include <memory>

namespace quarn::screenshot {

class TScreenshotProtocolMessageHandler : public QObject {
    Q_OBJECT

signals:
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);

public slots:
    // An event the client does not know is logged and passed over.
    void handleScreenshotEventMessage(quarn::protobuf::protocol::GameserverMessageScreenshotEvent ScreenshotEvent);
};

} // namespace quarn::screenshot
