#pragma once
// Turns the server's show-modal-dialog message into the record the dialog controller shows, and
// the player's answer into the client's answer message. One per game session.

#include "game/TServerModalDialogData.h"
#include "protobuf/client_social.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>

#include <cstdint>

namespace quarn::game {

class TServerModalDialogProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TServerModalDialogProtocolMessageHandler();
    ~TServerModalDialogProtocolMessageHandler() override;

    // 255 stands for "no button" or "no choice"; every value is sent as given.
    void answerModalDialog(uint32_t dialogId, uint32_t buttonId, uint32_t choiceId);

signals:
    void openModalDialog(quarn::game::TServerModalDialogData RequestedDialog);
    void sendAnswerModalDialog(
        const quarn::protobuf::protocol::GameclientMessageAnswerModalDialog& AnswerModalDialogMessage);

public slots:
    virtual void handleShowModalDialogMessage(
        const quarn::protobuf::protocol::GameserverMessageShowModalDialog& ShowModalDialogMessage);
};

} // namespace quarn::game
