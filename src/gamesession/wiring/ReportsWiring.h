#pragma once
// Wiring of the reports: the messages a rule-violation report quotes reach its handler in every session, and on a
// game server the rule-violation and bug reports leave through the queue.

namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
} // namespace quarn::reporting

namespace quarn::game::wiring {

void wireReports(protocol::TProtocolMessageQueue* queue, reporting::TRuleViolationProtocolMessageHandler* reports);
void wireLiveReports(protocol::TProtocolMessageQueue* queue, reporting::TRuleViolationProtocolMessageHandler* reports,
    reporting::TBugReportProtocolMessageHandler* bugReports);

} // namespace quarn::game::wiring
