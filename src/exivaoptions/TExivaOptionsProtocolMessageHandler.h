#pragma once
// Puts the server's locate-spell options into the session's storage, tells of a suppressed locate attempt,
// and asks the server for a change. One per game session.

#include "exivaoptions/TExivaOptionsChange.h"
#include "input/IGameAction.h"
#include "protobuf/client_progression.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"

#include <QObject>

#include <memory>

namespace quarn::exivaoptions {

class TExivaOptionsStorage;

class TExivaOptionsProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TExivaOptionsProtocolMessageHandler(std::shared_ptr<TExivaOptionsStorage> pStorage);

    virtual void setExivaOptions(const TExivaOptionsChange& change);

signals:
    void sendSetExivaOptions(const quarn::protobuf::protocol::GameclientMessageUpdateExivaOptions& UpdateExivaMessage);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    void handleExivaSuppressedMessage(const quarn::protobuf::protocol::GameserverMessageExivaSuppressed& Message);
    // The lists are changes: a name in neither list keeps its place.
    void handleUpdateExivaOptionsMessage(const quarn::protobuf::protocol::GameserverMessageUpdateExivaOptions& Message);

private:
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

} // namespace quarn::exivaoptions
