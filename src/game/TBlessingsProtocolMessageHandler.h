#pragma once
// Asks the server for the blessings dialog and turns its answer into the dialog's record.
// One per game session.

#include "game/TBlessingDialogData.h"
#include "protobuf/client_progression.pb.h"
#include "protobuf/server_blessings.pb.h"

#include <QObject>

namespace quarn::game {

class TBlessingsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TBlessingsProtocolMessageHandler();
    ~TBlessingsProtocolMessageHandler() override;

    void requestBlessingsDialogFromServer();

signals:
    void sendBlessingsDialog(const quarn::protobuf::protocol::GameclientMessageBlessingsDialog& BlessingsDialogMessage);
    void requestBlessingsDialog(quarn::game::TBlessingDialogData BlessingDialogData);

public slots:
    // A blessing or a history usage outside its enumeration throws std::invalid_argument and
    // nothing is announced.
    virtual void handleBlessingsDialogMessage(
        const quarn::protobuf::protocol::GameserverMessageBlessingsDialog& BlessingsDialogMessage);
};

} // namespace quarn::game
