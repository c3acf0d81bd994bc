/*
 * Builds one protobuf message per player report and hands it on through the sendBugReport signal.
 * Each report method starts with a fresh message, lets fillBugReport set the two fields common to
 * all kinds, adds the part that only its own kind carries, and emits last. No state is kept
 * between reports, so the calls do not depend on each other or on their order.
 */
#include "reporting/TBugReportProtocolMessageHandler.h"

#include <stdexcept>

namespace quarn::reporting {

using protobuf::protocol::GameclientMessageBugReport;

void TBugReportProtocolMessageHandler::fillBugReport(
    GameclientMessageBugReport& message, EBugReportClassification classification, const QString& comment)
{
    const int value = static_cast<int>(classification);
    // The cast relies on both enums using the same numbers, for example 2 for Technical. The check
    // runs before a field is set, and its exception leaves the calling report method ahead of the
    // emit.
    if (!protobuf::protocol::EBugReportClassification_IsValid(value))
        throw std::invalid_argument("Invalid enum value");
    message.set_classification(static_cast<protobuf::protocol::EBugReportClassification>(value));
    message.set_comment(comment.toStdString());
}

void TBugReportProtocolMessageHandler::reportMapBug(
    const QString& comment, const worldmap::TWorldMapCoordinate& coordinate)
{
    GameclientMessageBugReport message;
    fillBugReport(message, EBugReportClassification::Map, comment);
    // The mutable accessor creates the submessage, so only map reports carry a position.
    auto* position = message.mutable_map_coordinate();
    position->set_x(static_cast<uint32_t>(coordinate.x));
    position->set_y(static_cast<uint32_t>(coordinate.y));
    position->set_z(static_cast<uint32_t>(coordinate.z));
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::reportTypo(
    const QString& comment, const QString& speakerName, const QString& text)
{
    GameclientMessageBugReport message;
    fillBugReport(message, EBugReportClassification::Typo, comment);
    auto* typo = message.mutable_typo_report();
    typo->set_speaker_name(speakerName.toStdString());
    typo->set_text(text.toStdString());
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::reportTechnicalBug(const QString& comment)
{
    GameclientMessageBugReport message;
    fillBugReport(message, EBugReportClassification::Technical, comment);
    emit sendBugReport(message);
}

void TBugReportProtocolMessageHandler::reportOtherBug(const QString& comment)
{
    GameclientMessageBugReport message;
    fillBugReport(message, EBugReportClassification::Other, comment);
    emit sendBugReport(message);
}

} // namespace quarn::reporting
