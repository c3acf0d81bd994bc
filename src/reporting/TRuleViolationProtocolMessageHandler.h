#pragma once
// Sends the player's rule-violation reports and text-for-report requests to the game server,
// turns the server's text for a report into the game action that opens the report, and tells
// the report dialog when the server confirms a report. One per game session.

#include "input/IGameAction.h"
#include "input/TGameActionGetTextForReport.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_chat.pb.h"
#include "protobuf/client_social.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_dialogs.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace quarn::protocol {
class TGameActionContextHelper;
}

namespace quarn::reporting {

class TRuleViolationProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    explicit TRuleViolationProtocolMessageHandler(std::shared_ptr<protocol::TGameActionContextHelper> contextHelper);

    // Kinds 0 name, 1 statement, 2 bot, 3 hireling name, 4 text; reasons 0 to 20. Throws
    // std::runtime_error "unhandled enum value" for another kind and std::invalid_argument
    // "Invalid enum value" for another reason; nothing is sent then.
    void reportRuleViolation(int reportKind, int reason, const QString& characterName, const QString& comment,
        const QString& translation, uint32_t statementId, uint32_t hirelingId, uint32_t textId);
    void requestTextForReport(const input::TGameActionGetTextForReport& action);

signals:
    void sendRuleViolationReport(quarn::protobuf::protocol::GameclientMessageRuleViolationReport RuleViolationReport);
    void sendGetTextForReport(quarn::protobuf::protocol::GameclientMessageGetTextForReport GetTextForReport);
    void publishGameAction(std::shared_ptr<quarn::input::IGameAction> action);
    void ruleViolationReportConfirmed();

public slots:
    void handleMessageMessage(quarn::protobuf::protocol::GameserverMessageMessage Message);
    void handleTextForReportMessage(quarn::protobuf::protocol::GameserverMessageTextForReport TextForReport);

private:
    std::shared_ptr<protocol::TGameActionContextHelper> m_contextHelper;
};

} // namespace quarn::reporting
