/*
 * Translates between the client's rule-violation reporting and protocol messages in both
 * directions. Outgoing reports and text requests are filled into fresh messages and emitted as
 * signals; incoming server messages become a confirmation signal or a game action. No record of
 * sent reports is kept, so a confirmation is not matched to a particular one.
 */
#include "reporting/TRuleViolationProtocolMessageHandler.h"

#include "input/TGameActionReportText.h"
#include "protocol/ProtocolEnumConversion.h"
#include "protocol/TGameActionContextHelper.h"

#include <stdexcept>

namespace quarn::reporting {

namespace {
    // The chat message mode by which the server confirms a report.
    constexpr int reportConfirmationMessageMode = 38;
} // namespace

using protobuf::protocol::GameclientMessageGetTextForReport;
using protobuf::protocol::GameclientMessageRuleViolationReport;

TRuleViolationProtocolMessageHandler::TRuleViolationProtocolMessageHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> contextHelper)
    : m_contextHelper(std::move(contextHelper))
{
}

void TRuleViolationProtocolMessageHandler::reportRuleViolation(int reportKind, int reason, const QString& characterName,
    const QString& comment, const QString& translation, uint32_t statementId, uint32_t hirelingId, uint32_t textId)
{
    // Kind and reason are both checked before the message is built. The kind is converted through
    // a protocol map, whereas the reason keeps its number and is only tested for being a known
    // value.
    const int32_t protocolKind
        = protocol::convertClientValue(protocol::EProtocolEnumMap::RuleViolationReportKind, reportKind);
    if (!protobuf::protocol::ERuleviolationReason_IsValid(reason))
        throw std::invalid_argument("Invalid enum value");

    GameclientMessageRuleViolationReport message;
    message.set_report_type(static_cast<protobuf::protocol::ERuleviolation>(protocolKind));
    message.set_reason(static_cast<uint32_t>(reason));
    message.set_reported_name(characterName.toStdString());
    message.set_comment(comment.toStdString());
    message.set_translation(translation.toStdString());
    // The three ids are set whatever the kind is, so the caller decides what to pass for those
    // that its kind does not use.
    message.set_statement_id(statementId);
    message.set_hireling_creature_id(hirelingId);
    message.set_text_id(textId);
    emit sendRuleViolationReport(message);
}

void TRuleViolationProtocolMessageHandler::requestTextForReport(const input::TGameActionGetTextForReport& action)
{
    GameclientMessageGetTextForReport message;
    // The position and the object come from two separate contexts of the action; the helper fills
    // both submessages in place.
    m_contextHelper->fillObjectPosition(action.getLocationContext(), *message.mutable_position());
    m_contextHelper->fillObjectIdentifier(action.getObjectContext(), *message.mutable_object());
    emit sendGetTextForReport(message);
}

void TRuleViolationProtocolMessageHandler::handleMessageMessage(
    quarn::protobuf::protocol::GameserverMessageMessage Message)
{
    // Messages with another mode, or with none at all, are ignored here.
    if (Message.has_mode() && Message.mode() == reportConfirmationMessageMode)
        emit ruleViolationReportConfirmed();
}

void TRuleViolationProtocolMessageHandler::handleTextForReportMessage(
    quarn::protobuf::protocol::GameserverMessageTextForReport TextForReport)
{
    // The action is held by a shared pointer, so all receivers of the signal work on the same
    // object.
    emit publishGameAction(
        std::make_shared<input::TGameActionReportText>(QString::fromStdString(TextForReport.author()),
            TextForReport.text_id(), QString::fromStdString(TextForReport.text())));
}

} // namespace quarn::reporting
