// The bug and rule-violation report handlers: what reaches the server per report, what is
// refused, and what the server's answers turn into.
#include "input/TGameActionGetTextForReport.h"
#include "input/TGameActionReportText.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace quarn {
namespace {
using protobuf::protocol::GameclientMessageBugReport;
using protobuf::protocol::GameclientMessageGetTextForReport;
using protobuf::protocol::GameclientMessageRuleViolationReport;

// Calls the report handlers directly and records the protobuf messages and game actions they emit,
// with no server or event loop involved. For rule violations, RuleViolationReportTest connects the
// handler's signals to lists and a counter, which the tests read as soon as a call returns. The
// tests cover both directions: reports and text requests going out, and server messages that
// become a confirmation or a game action. The bug report test builds its own handler and tells its
// four messages apart by their order.
struct TRuleViolationReportRow {
    const char* what;
    int kind;
    uint32_t statementId;
    uint32_t hirelingId;
    uint32_t textId;
    const char* translation;
};

// GoogleTest builds a new fixture for each test, so the lists and the counter start empty every
// time.
class RuleViolationReportTest : public ::testing::Test {
protected:
    RuleViolationReportTest()
    {
        // A lambda connected without a receiver object runs inside the emitting call, so the tests
        // can check the results straight away without waiting. The message is copied because the
        // reference is promised only for the length of the call.
        QObject::connect(&handler, &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport,
            [this](const GameclientMessageRuleViolationReport& message) { sent.push_back(message); });
        QObject::connect(&handler, &reporting::TRuleViolationProtocolMessageHandler::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
        QObject::connect(&handler, &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed,
            [this] { ++confirmations; });
    }

    // Members are initialised before the constructor body runs, so the handler already exists when
    // its signals are connected.
    reporting::TRuleViolationProtocolMessageHandler handler { std::make_shared<protocol::TGameActionContextHelper>() };
    std::vector<GameclientMessageRuleViolationReport> sent;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    int confirmations = 0;
};

TEST_F(RuleViolationReportTest, EveryKindSendsAllEightFieldsWithOnlyItsOwnId)
{
    // Each row sets at most one of the three ids, and each id has its own value, so an id written
    // to the wrong field shows up as a mismatch. The name and bot kinds carry no id at all.
    const TRuleViolationReportRow rows[] = {
        { "name", 0, 0, 0, 0, "" },
        { "statement", 1, 4711, 0, 0, "you are a slug" },
        { "bot", 2, 0, 0, 0, "" },
        { "hireling name", 3, 0, 90210, 0, "" },
        { "text", 4, 0, 0, 31337, "scribbled insults" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this, front() would still return the first row's message in every later round.
        sent.clear();
        handler.reportRuleViolation(row.kind, 7, QStringLiteral("Velmora Thistlewick"),
            QStringLiteral("Sieht übel aus"), QString::fromUtf8(row.translation), row.statementId, row.hirelingId,
            row.textId);
        ASSERT_EQ(sent.size(), 1u);
        const auto& message = sent.front();
        // Every field travels, zeros and empty strings included.
        EXPECT_TRUE(message.has_report_type() && message.has_reason() && message.has_reported_name()
            && message.has_comment() && message.has_translation() && message.has_statement_id()
            && message.has_hireling_creature_id() && message.has_text_id());
        // Presence is checked separately above because protobuf getters return the default for a
        // field that isn't set: a missing id and an id of 0 would both read as 0 here.
        EXPECT_EQ(message.report_type(), row.kind);
        EXPECT_EQ(message.reason(), 7u);
        EXPECT_EQ(message.reported_name(), "Velmora Thistlewick");
        EXPECT_EQ(message.comment(), "Sieht übel aus");
        EXPECT_EQ(message.translation(), row.translation);
        EXPECT_EQ(message.statement_id(), row.statementId);
        EXPECT_EQ(message.hireling_creature_id(), row.hirelingId);
        EXPECT_EQ(message.text_id(), row.textId);
    }
}

TEST_F(RuleViolationReportTest, UndeclaredKindOrReasonThrowsAndSendsNothing)
{
    // Reason 20 is the highest accepted one, so 20 and 21 together mark the upper limit. This call
    // does send a report, so the list is cleared for the final check to cover the refused calls
    // alone.
    EXPECT_NO_THROW(handler.reportRuleViolation(1, 20, "Orm", "", "", 1, 0, 0));
    sent.clear();
    try {
        handler.reportRuleViolation(1, 21, "Orm", "", "", 1, 0, 0);
        // Reached only if nothing was thrown; without it the test would pass when the bad reason
        // is accepted.
        ADD_FAILURE() << "reason 21 was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid enum value");
    }
    EXPECT_THROW(handler.reportRuleViolation(1, -1, "Orm", "", "", 1, 0, 0), std::invalid_argument);
    try {
        // An unknown kind raises a different exception from an unknown reason.
        // std::invalid_argument doesn't derive from std::runtime_error, so neither handler here
        // can catch the other's error by mistake.
        handler.reportRuleViolation(5, 0, "Orm", "", "", 0, 0, 0);
        ADD_FAILURE() << "kind 5 was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(RuleViolationReportTest, OnlyReportModeMessagesConfirm)
{
    // 37 and 39 are the direct neighbours of the confirming mode 38, so a range check in place of
    // an exact comparison would be noticed.
    for (const int mode : { 0, 1, 30, 37, 39, 54 }) {
        protobuf::protocol::GameserverMessageMessage message;
        message.set_mode(static_cast<protobuf::protocol::EChatmessageMode>(mode));
        handler.handleMessageMessage(message);
    }
    // A message whose mode was never set must not confirm either.
    handler.handleMessageMessage({});
    EXPECT_EQ(confirmations, 0);
    protobuf::protocol::GameserverMessageMessage report;
    report.set_mode(static_cast<protobuf::protocol::EChatmessageMode>(38));
    handler.handleMessageMessage(report);
    EXPECT_EQ(confirmations, 1);
    // A confirmation is reported through its own signal and creates no game action.
    EXPECT_TRUE(published.empty());
}

TEST_F(RuleViolationReportTest, TextForReportBecomesOneReportTextAction)
{
    protobuf::protocol::GameserverMessageTextForReport answer;
    // This id doesn't fit a signed 32-bit integer, where it would turn into -2, so the test shows
    // that it stays unsigned all the way.
    answer.set_text_id(0xfffffffeu);
    answer.set_text("Grünspan was here");
    answer.set_author("Quillon Marsh");
    handler.handleTextForReportMessage(answer);

    ASSERT_EQ(published.size(), 1u);
    // The static_cast below isn't checked at run time, so the test has to stop here if the action
    // is of another type.
    ASSERT_EQ(published.front()->getType(), 152);
    const auto& action = static_cast<const input::TGameActionReportText&>(*published.front());
    EXPECT_EQ(action.getName(), QStringLiteral("Quillon Marsh"));
    EXPECT_EQ(action.getTextId(), 0xfffffffeu);
    EXPECT_EQ(action.getText(), QStringLiteral("Grünspan was here"));
    // Receiving the text neither files a report nor counts as a confirmation.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(confirmations, 0);
}

TEST_F(RuleViolationReportTest, TextRequestNamesThePlaceAndTheObjectOfTheAction)
{
    std::vector<GameclientMessageGetTextForReport> requests;
    QObject::connect(&handler, &reporting::TRuleViolationProtocolMessageHandler::sendGetTextForReport,
        [&](const GameclientMessageGetTextForReport& message) { requests.push_back(message); });

    handler.requestTextForReport(
        input::TGameActionGetTextForReport(std::make_shared<input::TLocationInventoryGameActionContext>(6),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(3021)));

    ASSERT_EQ(requests.size(), 1u);
    // Asserted first because protobuf returns an empty default for an unset inventory, and the
    // slot would then read as 0.
    ASSERT_TRUE(requests.front().position().has_inventory());
    EXPECT_EQ(requests.front().position().inventory().slot(), 6);
    EXPECT_EQ(requests.front().object().type_id(), 3021u);
}

TEST(BugReportTest, EachClassificationCarriesExactlyItsDetails)
{
    reporting::TBugReportProtocolMessageHandler handler;
    std::vector<GameclientMessageBugReport> sent;
    QObject::connect(&handler, &reporting::TBugReportProtocolMessageHandler::sendBugReport,
        [&](const GameclientMessageBugReport& message) { sent.push_back(message); });

    handler.reportMapBug(QStringLiteral("Wand ohne Tür"), worldmap::TWorldMapCoordinate(32000, 31000, 7));
    // Null strings stand for fields the player left empty. They must still be sent as present but
    // empty, as the has_ checks on the typo message show.
    handler.reportTypo(QString(), QString(), QStringLiteral("Welcom to Brindlemoor"));
    handler.reportTechnicalBug(QStringLiteral("frozen"));
    handler.reportOtherBug(QString());
    ASSERT_EQ(sent.size(), 4u);

    const auto& map = sent[0];
    EXPECT_EQ(map.classification(), protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP);
    // The bytes are spelled out to pin UTF-8: the ü takes two, c3 and bc. The escape ends before
    // the r, which isn't a hexadecimal digit.
    EXPECT_EQ(map.comment(), "Wand ohne T\xc3\xbcr");
    // The details are a protobuf oneof, which holds at most one member, so this also proves that
    // no typo details are attached.
    ASSERT_EQ(map.details_case(), GameclientMessageBugReport::kMapCoordinate);
    EXPECT_TRUE(map.map_coordinate().has_x() && map.map_coordinate().has_y() && map.map_coordinate().has_z());
    // The three coordinates differ, so swapped axes would fail.
    EXPECT_EQ(map.map_coordinate().x(), 32000u);
    EXPECT_EQ(map.map_coordinate().y(), 31000u);
    EXPECT_EQ(map.map_coordinate().z(), 7u);

    const auto& typo = sent[1];
    EXPECT_EQ(typo.classification(), protobuf::protocol::BUG_REPORT_CLASSIFICATION_TYPO);
    EXPECT_TRUE(typo.has_comment());
    ASSERT_EQ(typo.details_case(), GameclientMessageBugReport::kTypoReport);
    EXPECT_TRUE(typo.typo_report().has_speaker_name());
    EXPECT_EQ(typo.typo_report().speaker_name(), "");
    EXPECT_EQ(typo.typo_report().text(), "Welcom to Brindlemoor");

    EXPECT_EQ(sent[2].classification(), protobuf::protocol::BUG_REPORT_CLASSIFICATION_TECHNICAL);
    EXPECT_EQ(sent[2].comment(), "frozen");
    // Technical and other reports consist of a classification and a comment, with the oneof left
    // unset.
    EXPECT_EQ(sent[2].details_case(), GameclientMessageBugReport::DETAILS_NOT_SET);
    EXPECT_EQ(sent[3].classification(), protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER);
    EXPECT_TRUE(sent[3].has_comment());
    EXPECT_EQ(sent[3].details_case(), GameclientMessageBugReport::DETAILS_NOT_SET);
}

} // namespace
} // namespace quarn
