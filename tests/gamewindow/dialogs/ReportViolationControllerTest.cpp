// Rule violation reports over a session with the real rule-violation handler.
#include "gamewindow/dialogs/TReportViolationController.h"

#include "game/IGameSession.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionReportHireling.h"
#include "input/TGameActionReportStatement.h"
#include "input/TGameActionReportText.h"
#include "protocol/TGameActionContextHelper.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "support/TFakeClockService.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <array>

using namespace quarn;
using gamewindow::TReportViolationController;
using TViolationReport = protobuf::protocol::GameclientMessageRuleViolationReport;

namespace {

// Gives the controller a real rule-violation handler and leaves it open to the tests, which listen
// to its outgoing reports and feed it server messages.
class TReportTestSession : public game::IGameSession {
public:
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> handler
        = std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(
            std::make_shared<protocol::TGameActionContextHelper>());
};

// A submitted report goes from the dialog through the session's handler to its send signal, where
// it lands in sent. Actions the dialog publishes are kept by type alone, in the order they arrive,
// so a test can compare the whole sequence with a list of numbers.
class ReportViolation : public ::testing::Test {
protected:
    ReportViolation()
    {
        clock->setNanoseconds(1'700'000'000'000'000'000);
        dialog.setGameSession(session);
        QObject::connect(session->handler.get(),
            &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
            [this](const TViolationReport& report) { sent.push_back(report); });
        QObject::connect(&dialog, &TReportViolationController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action->getType()); });
    }

    // Runs one complete report: open, choose the first reason, submit. If the dialog opens, this
    // sends a report and starts the waiting time for the next one. The translation is left empty.
    void reportStatement()
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionReportStatement>("Ossa", 41, "buy gold cheap"));
        dialog.selectReportReason(0);
        dialog.submitReport("spam", "");
    }

    // Passes a message in report mode through the handler's normal message processing. The
    // controller takes it as confirmation of the last report and lets the next one open without
    // waiting.
    void confirmByServer()
    {
        protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(protobuf::protocol::CHATMESSAGE_MODE_REPORT);
        session->handler->handleMessageMessage(message);
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TReportTestSession> session = std::make_shared<TReportTestSession>();
    QQmlEngine engine;
    QQuickItem parent;
    TReportViolationController dialog { clock, &engine, &parent };
    std::vector<TViolationReport> sent;
    std::vector<int> published;
};

} // namespace

TEST_F(ReportViolation, EachKindOffersItsOwnReasons)
{
    // The last row uses 5, which is none of the named kinds, and expects an empty list for it.
    const struct {
        int kind;
        std::size_t count;
    } cases[] = { { TReportViolationController::Name, 11 }, { TReportViolationController::Hireling, 11 },
        { TReportViolationController::Statement, 27 }, { TReportViolationController::Text, 22 },
        { TReportViolationController::Bot, 1 }, { 5, 0 } };
    for (const auto& testCase : cases)
        EXPECT_EQ(TReportViolationController::reasonsOf(testCase.kind).size(), testCase.count) << testCase.kind;
    // The single bot reason has the value 13 although its position is 0, so a position in the list
    // must not be taken for the value that is sent.
    const auto bot = TReportViolationController::reasonsOf(TReportViolationController::Bot);
    EXPECT_EQ(bot.front().value, 13);
    EXPECT_EQ(bot.front().example, qtTrId("using_unofficial_software_to_play_bot_example"));
    // None of these five captions may appear among the reasons for a text. They match the
    // difference in the counts above: 27 for statements less 5 is 22. Both sides go through
    // qtTrId, which returns the id itself when no translation is loaded, so the comparison works
    // with or without one.
    for (const auto& reason : TReportViolationController::reasonsOf(TReportViolationController::Text))
        for (const char* absent : { "duplicated_statement_reason_caption", "badly_formatted_nonsensical_reason_caption",
                 "off_topic_reason_caption", "violating_language_restriction_reason_caption",
                 "false_information_to_brakkon_reason_caption" })
            EXPECT_NE(reason.caption, qtTrId(absent));
}

TEST_F(ReportViolation, EachKindSendsItsOwnFields)
{
    // Each row pairs an opening action with the report it must lead to. The action types 149 and
    // 150 carry the same name but open a name report and a bot report. The ids stand in the order
    // statement, hireling, text, and those a kind does not use read as 0. The bot row expects an
    // empty translation although one is submitted.
    const struct {
        const char* what;
        std::shared_ptr<input::IGameAction> opening;
        protobuf::protocol::ERuleviolation type;
        uint32_t reason;
        const char* translation;
        std::array<uint32_t, 3> ids;
    } cases[] = {
        { "statement", std::make_shared<input::TGameActionReportStatement>("Ossa", 41, "buy gold"),
            protobuf::protocol::RULEVIOLATION_STATEMENT_REPORT, 5, "in English", { 41, 0, 0 } },
        { "name", std::make_shared<input::TGameActionReportCharacter>(149, "Ossa"),
            protobuf::protocol::RULEVIOLATION_NAME_REPORT, 0, "in English", { 0, 0, 0 } },
        { "bot", std::make_shared<input::TGameActionReportCharacter>(150, "Ossa"),
            protobuf::protocol::RULEVIOLATION_BOT_REPORT, 13, "", { 0, 0, 0 } },
        { "hireling", std::make_shared<input::TGameActionReportHireling>("Ossa", 77),
            protobuf::protocol::RULEVIOLATION_HIRELING_NAME_REPORT, 0, "in English", { 0, 77, 0 } },
        { "text", std::make_shared<input::TGameActionReportText>("Ossa", 9, "a letter"),
            protobuf::protocol::RULEVIOLATION_TEXT_REPORT, 5, "in English", { 0, 0, 9 } },
    };
    for (const auto& testCase : cases) {
        sent.clear();
        // Each case sends a report, and without this confirmation the next case would be refused
        // for ten minutes. On the first pass there is no report to confirm, and the call changes
        // nothing the case depends on.
        confirmByServer();
        dialog.handleGameAction(testCase.opening);
        ASSERT_TRUE(dialog.getQmlItem()) << testCase.what;
        // Takes a position in the kind's list, while the report carries the reason's value.
        // Position 0 becomes 5 for a statement, 0 for a name and 13 for a bot.
        dialog.selectReportReason(0);
        dialog.submitReport("rude", "in English");
        // An assertion, not an expectation, because front() below needs an element.
        ASSERT_EQ(sent.size(), 1u) << testCase.what;
        EXPECT_EQ(sent.front().report_type(), testCase.type) << testCase.what;
        EXPECT_EQ(sent.front().reason(), testCase.reason) << testCase.what;
        EXPECT_EQ(sent.front().reported_name(), "Ossa") << testCase.what;
        EXPECT_EQ(sent.front().translation(), testCase.translation) << testCase.what;
        EXPECT_EQ((std::array<uint32_t, 3> {
                      sent.front().statement_id(), sent.front().hireling_creature_id(), sent.front().text_id() }),
            testCase.ids)
            << testCase.what;
    }
}

// The wait counts from the last report sent. It ends after 600 seconds or with the server's
// confirmation, whichever comes first.
TEST_F(ReportViolation, ANewReportWaitsTenMinutesUnlessTheServerConfirmedTheLast)
{
    reportStatement();
    ASSERT_EQ(sent.size(), 1u);
    clock->advanceMilliseconds(10'000);
    dialog.handleGameAction(std::make_shared<input::TGameActionReportCharacter>(149, "Virel"));
    EXPECT_FALSE(dialog.getQmlItem());
    // The list is not cleared in between, so it covers both the report that was sent and the
    // attempt that was refused.
    EXPECT_EQ(published, (std::vector<int> { 157, 158 }));

    // 10,000 ms and 589,000 ms make 599 seconds, one short of the limit. The next second opens the
    // dialog, which also shows that the two refused attempts did not start the wait again.
    clock->advanceMilliseconds(589'000);
    dialog.handleGameAction(std::make_shared<input::TGameActionReportCharacter>(149, "Virel"));
    EXPECT_FALSE(dialog.getQmlItem()) << "599 seconds";
    clock->advanceMilliseconds(1'000);
    dialog.handleGameAction(std::make_shared<input::TGameActionReportCharacter>(149, "Virel"));
    EXPECT_TRUE(dialog.getQmlItem()) << "600 seconds";
    // Closes the dialog without sending, so no new wait begins and the report below can open at
    // once.
    dialog.cancelReport();

    reportStatement();
    confirmByServer();
    // The clock has not moved since the report above, so only the confirmation can have lifted the
    // wait.
    dialog.handleGameAction(std::make_shared<input::TGameActionReportCharacter>(149, "Virel"));
    EXPECT_TRUE(dialog.getQmlItem()) << "confirmed";
}

TEST_F(ReportViolation, AReasonOutsideTheListChangesNothingAndNoReasonSendsNothing)
{
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    dialog.handleGameAction(std::make_shared<input::TGameActionReportCharacter>(150, "Ossa"));
    QCoreApplication::processEvents();
    // The bot list has one entry, at position 0. The values -1 and 1 are its nearest neighbours on
    // both sides, and neither may select anything.
    for (const int index : { -1, 1 }) {
        dialog.selectReportReason(index);
        EXPECT_EQ(dialog.selectedReportReasonName(), QString()) << index;
    }
    // With nothing selected, submitting logs a warning and leaves the dialog open, so the user can
    // still choose a reason.
    dialog.submitReport("bot", "");
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(dialog.getQmlItem()) << "the dialog stays";
    EXPECT_TRUE(warnings.text().contains("no reason"));
    // The refused submit leaves the dialog usable: a valid position is accepted afterwards.
    dialog.selectReportReason(0);
    EXPECT_EQ(dialog.selectedReportReasonName(), qtTrId("using_unofficial_software_to_play_reason_caption"));
}
