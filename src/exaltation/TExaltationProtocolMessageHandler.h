#pragma once
// Turns the forge's server messages into changes of the session's forge storage and into game actions for the
// forge dialog, and builds the forge's requests to the server. One per game session.

#include "input/IGameAction.h"
#include "protobuf/client_prey_forge_quest.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_forge.pb.h"

#include <QObject>

#include <memory>

namespace quarn::exaltation {

class TExaltationStorage;

class TExaltationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TExaltationProtocolMessageHandler(std::shared_ptr<TExaltationStorage> pStorage);

signals:
    void sendExaltationAction(
        const quarn::protobuf::protocol::GameclientMessageExaltationAction& ExaltationActionMessage);
    void sendOpenExaltationHistory(
        const quarn::protobuf::protocol::GameclientMessageOpenExaltationHistory& OpenExaltationHistoryMessage);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> pGameAction);

public slots:
    virtual void createSlivers();
    virtual void createCore();
    virtual void raiseDustLimit();
    virtual void fuse(quint16 objectTypeId, quint8 upgradeTier, quint16 resourceTypeId, bool successChanceIncreased,
        bool tierLossImproved);
    virtual void transfer(quint16 sourceTypeId, quint8 sourceTier, quint16 targetTypeId);
    virtual void openHistoryPage(quint16 page);

    void handleResourceBalanceMessage(const quarn::protobuf::protocol::GameserverMessageResourceBalance& Message);
    void handleExaltationBaseDataMessage(const quarn::protobuf::protocol::GameserverMessageExaltationBaseData& Message);
    void handleCloseExaltationDialogMessage(
        const quarn::protobuf::protocol::GameserverMessageCloseExaltationDialog& Message);
    void handleExaltationDialogRefreshMessage(
        const quarn::protobuf::protocol::GameserverMessageExaltationDialogRefresh& Message);
    void handleExaltationHistoryMessage(const quarn::protobuf::protocol::GameserverMessageExaltationHistory& Message);
    // Shows the result of a fusion or a transfer; a result of any other action is logged and shows nothing. A bonus
    // outside the known effects throws std::runtime_error before anything is published.
    void handleExaltationResultMessage(const quarn::protobuf::protocol::GameserverMessageExaltationResult& Message);
    void handleShowMessageDialogMessage(const quarn::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

private:
    void sendAction(quarn::protobuf::protocol::EExaltationAction action);

    std::shared_ptr<TExaltationStorage> m_pStorage;
};

} // namespace quarn::exaltation
