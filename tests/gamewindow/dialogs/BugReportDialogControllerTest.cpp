// The bug report over a session with the real game protocol and bug-report handlers.
#include "gamewindow/dialogs/TBugReportDialogController.h"

#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionReportTypo.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <array>

using namespace quarn;
using gamewindow::TBugReportDialogController;
using TBugReport = protobuf::protocol::GameclientMessageBugReport;

namespace {

// A session with just the parts the dialog is tested against: the handler that brings the server's
// permission, the one that sends reports, and the creatures, which give the player's position.
class TBugReportTestSession : public game::IGameSession {
public:
    TBugReportTestSession()
    {
        // The members declared below are initialised before this body runs, so the storage already
        // exists. The player's position is the fallback for map reports that name no field.
        const auto player = creatures->createCreature(77);
        player->setPosition(worldmap::TWorldMapCoordinate(1020, 1033, 7));
        creatures->setPlayerId(77);
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return gameHandler;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return bugReports;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return creatures; }

    std::shared_ptr<game::TGameProtocolMessageHandler> gameHandler
        = std::make_shared<game::TGameProtocolMessageHandler>(nullptr, nullptr, nullptr, nullptr);
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> bugReports
        = std::make_shared<reporting::TBugReportProtocolMessageHandler>();
    std::shared_ptr<creatures::TCreatureStorage> creatures = std::make_shared<creatures::TCreatureStorage>();
};

class BugReportDialog : public ::testing::Test {
protected:
    BugReportDialog()
    {
        dialog.setGameSession(session);
        // Takes the place of the network: each report the handler would send is kept for the test
        // to inspect.
        QObject::connect(session->bugReports.get(), &reporting::TBugReportProtocolMessageHandler::sendBugReport,
            [this](const TBugReport& report) { sent.push_back(report); });
        QObject::connect(&dialog, &TBugReportDialogController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
    }

    // Plays the server's message that this player may report bugs. Until it arrives the dialog
    // refuses to open.
    void allow() { emit session->gameHandler->canReportBugsSettingReceived(true); }

    std::shared_ptr<TBugReportTestSession> session = std::make_shared<TBugReportTestSession>();
    QQmlEngine engine;
    QQuickItem parent;
    // Built from the engine and the parent item, so it is declared after both and destroyed before
    // them.
    TBugReportDialogController dialog { &engine, &parent };
    std::vector<TBugReport> sent;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

} // namespace

TEST_F(BugReportDialog, TheHotkeyBeforeTheServerAllowedReportsOnlyTellsThePlayer)
{
    // Action 170 is the hotkey. Without permission it opens nothing and publishes a single status
    // line instead.
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(170));
    EXPECT_FALSE(dialog.getQmlItem());
    ASSERT_EQ(published.size(), 1u);
    const auto* status = dynamic_cast<const input::TGameActionSetStatusLine*>(published.front().get());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getText(), qtTrId("bugreport_not_authorised"));

    allow();
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(170));
    EXPECT_TRUE(dialog.getQmlItem());
    // The hotkey names no kind of report, so the row after map, typo and technical is preselected.
    EXPECT_EQ(dialog.preselectedClassificationIndex(), 3);
    // Setting a session withdraws the permission, even when it is the same object as before. The
    // dialog opened above is gone afterwards too.
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(170));
    EXPECT_FALSE(dialog.getQmlItem()) << "a new session waits for its own login";
}

TEST_F(BugReportDialog, EachClassificationSendsItsDetails)
{
    allow();
    // The index chosen on sending decides the classification, not the action that opened the
    // dialog: 0 is map, 1 typo, 2 technical. Indexes outside the list, -1 and 4 here, fall back to
    // other. A coordinate of -1 means that the report must carry none.
    const struct {
        const char* what;
        std::shared_ptr<input::IGameAction> opening;
        int index;
        protobuf::protocol::EBugReportClassification classification;
        std::array<int, 3> coordinate;
        QString typoSpeaker;
    } cases[] = {
        { "map report at a field",
            std::make_shared<input::TGameActionReportMapBug>(worldmap::TWorldMapCoordinate(5, 6, 7)), 0,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP, { 5, 6, 7 }, "" },
        { "map report at (0, 0, 0)", std::make_shared<input::TGameActionReportMapBug>(worldmap::TWorldMapCoordinate()),
            0, protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP, { 1020, 1033, 7 }, "" },
        { "hotkey switched to map", std::make_shared<input::TGameActionSimple>(170), 0,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP, { 1020, 1033, 7 }, "" },
        { "typo", std::make_shared<input::TGameActionReportTypo>("Ossa", "teh ferry"), 1,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_TYPO, { -1, -1, -1 }, "Ossa" },
        { "technical", std::make_shared<input::TGameActionSimple>(170), 2,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_TECHNICAL, { -1, -1, -1 }, "" },
        { "no row", std::make_shared<input::TGameActionSimple>(170), -1,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER, { -1, -1, -1 }, "" },
        { "beyond the list", std::make_shared<input::TGameActionSimple>(170), 4,
            protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER, { -1, -1, -1 }, "" },
    };
    for (const auto& testCase : cases) {
        // The session is shared by all rows, so the previous report has to go before the count is
        // checked.
        sent.clear();
        dialog.handleGameAction(testCase.opening);
        dialog.requestSendBugReport(testCase.index, QStringLiteral("looks odd"));
        ASSERT_EQ(sent.size(), 1u) << testCase.what;
        const TBugReport& report = sent.front();
        EXPECT_EQ(report.classification(), testCase.classification) << testCase.what;
        EXPECT_EQ(report.comment(), "looks odd") << testCase.what;
        // Only map reports carry a coordinate. It is the field from the opening action or, for (0,
        // 0, 0) and for the hotkey, the player's position 1020, 1033, 7.
        EXPECT_EQ(report.has_map_coordinate(), testCase.coordinate[0] >= 0) << testCase.what;
        if (report.has_map_coordinate()) {
            // The extra parentheses are needed because the preprocessor would otherwise split the
            // macro's arguments at the commas inside the braces.
            EXPECT_EQ((std::array<int, 3> { int(report.map_coordinate().x()), int(report.map_coordinate().y()),
                          int(report.map_coordinate().z()) }),
                testCase.coordinate)
                << testCase.what;
        }
        // For reports without typo details protobuf returns a default message here, whose speaker
        // name is empty, so the row needs no special case.
        EXPECT_EQ(QString::fromStdString(report.typo_report().speaker_name()), testCase.typoSpeaker) << testCase.what;
        EXPECT_FALSE(dialog.getQmlItem()) << testCase.what;
    }
}

TEST_F(BugReportDialog, ATypoReportAfterAMapReportForgetsTheField)
{
    allow();
    // Created before the dialog opens, so that warnings raised while its QML loads are caught as
    // well.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    dialog.handleGameAction(std::make_shared<input::TGameActionReportMapBug>(worldmap::TWorldMapCoordinate(5, 6, 7)));
    // Opened over the map report, which was neither sent nor closed. Its field 5, 6, 7 must not
    // survive.
    dialog.handleGameAction(std::make_shared<input::TGameActionReportTypo>("Ossa", "teh"));
    // Lets queued work run, so that late QML warnings reach the collector before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.preselectedClassificationIndex(), 1);
    // Sent as a map report although opened as a typo. The field is then the player's, x 1020; an x
    // of 5 would mean that the earlier report's field had been kept.
    dialog.requestSendBugReport(0, QStringLiteral("wall"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().map_coordinate().x(), 1020u);
    EXPECT_EQ(warnings.text(), QString());
}
