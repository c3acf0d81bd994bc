// The survey invitation: its texts, and how yes, no and ask later leave the options' record.
#include "gamewindow/login/TSurveyInvitationDialogController.h"

#include "../DialogTestSupport.h"
#include "config/TClientOptions.h"
#include "input/TGameActionOpenSurveyUrl.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TSurveyInvitationDialogController;

namespace {

// Writes closing, aborting and published actions into one list of events, so the tests can check
// their order as well as their number. Each test starts with a fresh dialog and fresh options.
class SurveyInvitationDialogTest : public ::testing::Test {
protected:
    SurveyInvitationDialogTest()
    {
        QObject::connect(&dialog, &TSurveyInvitationDialogController::dialogClosed, [this] { events << "closed"; });
        QObject::connect(&dialog, &TSurveyInvitationDialogController::abort, [this] { events << "abort"; });
        QObject::connect(&dialog, &TSurveyInvitationDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) {
                // The survey link is the only action expected here. Another type fails the test
                // and is not recorded.
                auto* open = dynamic_cast<input::TGameActionOpenSurveyUrl*>(action.get());
                ASSERT_NE(open, nullptr);
                events << QString("open %1 %2").arg(open->getSurveyId()).arg(open->getToken());
            });
    }

    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    QQmlEngine engine;
    QQuickWindow window;
    TSurveyInvitationDialogController dialog { &engine, window.contentItem(), nullptr, options };
    QStringList events;
};

// Text and date come from the survey that was set, and the ask later button follows its setting
// even while the dialog is open.
TEST_F(SurveyInvitationDialogTest, ItemShowsTheInvitation)
{
    // Noon UTC, so the local date is the same day in every time zone the tests run in.
    dialog.setSurvey(31, "Tell us about the marshes", "tok-9", 1772625600);
    dialog.setShowAskLater(false);
    dialog.showDialog();
    QQuickItem* item = dialog.getQmlItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dialog.getDateString(), "March 4, 2026");
    EXPECT_EQ(dialogtest::findItems(item, "surveyInvitationText").value(0)->property("text").toString(),
        "Tell us about the marshes");
    EXPECT_EQ(
        dialogtest::findItems(item, "surveyInvitationDate").value(0)->property("text").toString(), "March 4, 2026");
    EXPECT_FALSE(dialogtest::findItems(item, "surveyInvitationAskLaterButton").value(0)->isVisible());
    dialog.setShowAskLater(true);
    EXPECT_TRUE(dialogtest::findItems(item, "surveyInvitationAskLaterButton").value(0)->isVisible());
}

// Yes opens the survey before closing, no closes and then aborts, ask later only closes. Yes and
// no leave status 2 in the options, ask later leaves 1.
TEST_F(SurveyInvitationDialogTest, AnswersLeaveTheRecord)
{
    struct TAnswerCase {
        const char* name;
        void (TSurveyInvitationDialogController::*answer)();
        QStringList expected;
        int status;
    };
    const std::vector<TAnswerCase> cases {
        { "yes", &TSurveyInvitationDialogController::onYesClicked, { "open 31 tok-9", "closed" }, 2 },
        { "no", &TSurveyInvitationDialogController::onNoClicked, { "closed", "abort" }, 2 },
        { "ask later", &TSurveyInvitationDialogController::onAskLaterClicked, { "closed" }, 1 },
    };
    // Set once for all answers, so the dialog must keep its survey after closing and be able to
    // show it again.
    dialog.setSurvey(31, "Tell us about the marshes", "tok-9", 1772625600);
    for (const TAnswerCase& testCase : cases) {
        // Starts from a status other than the expected one, so that an answer which stores nothing
        // fails: 1 before an expected 2, and 0 before an expected 1.
        options->setSurveyInvitationOptions({ 31, 1 - (testCase.status == 1) });
        events.clear();
        dialog.showDialog();
        (dialog.*testCase.answer)();
        EXPECT_EQ(events, testCase.expected) << testCase.name;
        EXPECT_EQ(options->getSurveyInvitationOptions(), (config::TSurveyInvitationOptions { 31, testCase.status }))
            << testCase.name;
        // After an answer the item may be gone or merely hidden. Both count as closed.
        EXPECT_FALSE(dialog.getQmlItem() && dialog.getQmlItem()->isVisible()) << testCase.name;
    }
}

} // namespace
