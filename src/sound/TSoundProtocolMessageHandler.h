#pragma once
// Applies the server's sound triggers of one game session to the client's sound controller: the area's ambience
// stream, its music template and single numeric sounds.

#include "protobuf/server_effects.pb.h"

#include <QObject>

#include <memory>

namespace quarn::sound {

class TSoundController;

class TSoundProtocolMessageHandler : public QObject {
    Q_OBJECT
public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> soundController);
    ~TSoundProtocolMessageHandler() override;

public slots:
    // Unknown trigger types are ignored; a missing id counts as 0.
    void handleSoundTriggerMessage(quarn::protobuf::protocol::GameserverMessageSoundTrigger message);

private:
    std::shared_ptr<TSoundController> m_soundController;
};

} // namespace quarn::sound
