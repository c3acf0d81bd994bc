/*
 * Feeds the rule violation handler from the queue and, for a live session, sends its reports and
 * those of the bug report handler back through the queue.
 */
#include "gamesession/wiring/ReportsWiring.h"

#include "gamesession/wiring/SignalRoutes.h"
#include "protocol/TProtocolMessageQueue.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"

namespace quarn::game::wiring {

// receivedMessageMessage is a shared signal: the tournament handler listens to it too, so the
// order of the wiring calls decides which of the two sees a message first.
void wireReports(protocol::TProtocolMessageQueue* queue, reporting::TRuleViolationProtocolMessageHandler* reports)
{
    using Q = protocol::TProtocolMessageQueue;
    using R = reporting::TRuleViolationProtocolMessageHandler;
    connectRoutes(queue, reports, route(&Q::receivedMessageMessage, &R::handleMessageMessage),
        route(&Q::receivedTextForReportMessage, &R::handleTextForReportMessage));
}

// bugReports appears here and not in wireReports because this wiring gives it an outgoing route
// and no incoming one.
void wireLiveReports(protocol::TProtocolMessageQueue* queue, reporting::TRuleViolationProtocolMessageHandler* reports,
    reporting::TBugReportProtocolMessageHandler* bugReports)
{
    using Q = protocol::TProtocolMessageQueue;
    using R = reporting::TRuleViolationProtocolMessageHandler;
    connectRoutes(reports, queue, route(&R::sendRuleViolationReport, &Q::sendRuleViolationReport),
        route(&R::sendGetTextForReport, &Q::sendGetTextForReport));
    connectRoutes(
        bugReports, queue, route(&reporting::TBugReportProtocolMessageHandler::sendBugReport, &Q::sendBugReport));
}

} // namespace quarn::game::wiring
