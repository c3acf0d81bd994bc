// The server's own dialogs over a session with the real modal-dialog handler.
#include "gamewindow/dialogs/TServerModalDialogController.h"

#include "game/IGameSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace quarn;
using gamewindow::TServerModalDialogController;

namespace {

// Lets the tests open dialogs by emitting the handler's signal, the way a server message would,
// and watch the answers leaving through the same handler.
class TModalTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler> handler
        = std::make_shared<game::TServerModalDialogProtocolMessageHandler>();
};

using TAnswer = std::array<uint32_t, 3>;

// Each answer the controller sends is recorded as the ids of dialog, button and choice. Comparing
// the whole list therefore checks the number of answers as well as their content.
class ServerModalDialog : public ::testing::Test {
protected:
    ServerModalDialog()
    {
        dialog.setGameSession(session);
        QObject::connect(session->handler.get(), &game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
            [this](const protobuf::protocol::GameclientMessageAnswerModalDialog& message) {
                answers.push_back({ message.dialog_id(), message.button_id(), message.choice_id() });
            });
    }

    // The button ids 7, 9 and 12 and the choice ids 40 and 41 differ from their positions in the
    // lists. An answer that carried a position where an id belongs would show up at once.
    static game::TServerModalDialogData modal(uint32_t id, bool withChoices, bool keepOpen = false)
    {
        game::TServerModalDialogData data;
        data.dialogId = id;
        data.title = QStringLiteral("Ferry");
        // The markup is there on purpose, for the test that the text is shown as plain text.
        data.text = QStringLiteral("<b>Where</b> to?");
        if (withChoices)
            data.choices = { { 40, "Pellmoor" }, { 41, "Quessa" } };
        data.buttons = { { 7, "Go" }, { 9, "Wait" }, { 12, "Leave" } };
        // Positions in the button row, as the server sends them: "Go" and "Leave".
        data.defaultEnterButton = 0;
        data.defaultEscapeButton = 2;
        data.keepOpenWithoutSession = keepOpen;
        return data;
    }

    std::shared_ptr<TModalTestSession> session = std::make_shared<TModalTestSession>();
    QQmlEngine engine;
    QQuickItem parent;
    TServerModalDialogController dialog { &engine, &parent };
    std::vector<TAnswer> answers;
};

} // namespace

TEST_F(ServerModalDialog, AnswersCarryTheServersIdsAnd255ForWhatIsMissing)
{
    // The controller receives positions and has to look up ids. Button 1 with choice 0 gives 9 and
    // 40. Button 3 lies behind the last of three, so it becomes 255, while choice 1 still gives
    // 41: the two are looked up independently.
    const struct {
        const char* what;
        bool withChoices;
        int button;
        int choice;
        TAnswer expected;
    } cases[] = {
        { "second button, first choice", true, 1, 0, { 5, 9, 40 } },
        { "no choices", false, 0, -1, { 5, 7, 255 } },
        { "choice beyond the list", true, 2, 2, { 5, 12, 255 } },
        { "button beyond the list", true, 3, 1, { 5, 255, 41 } },
        { "negative button", true, -1, 1, { 5, 255, 41 } },
    };
    for (const auto& testCase : cases) {
        // The list is emptied for each case, so the comparison below also proves that one click
        // gives exactly one answer.
        answers.clear();
        emit session->handler->openModalDialog(modal(5, testCase.withChoices));
        dialog.answerButtonClicked(testCase.button, testCase.choice);
        EXPECT_EQ(answers, std::vector<TAnswer> { testCase.expected }) << testCase.what;
        // The dialog closes after an answer even if the button or choice was out of range.
        EXPECT_FALSE(dialog.getQmlItem()) << testCase.what;
    }
}

TEST_F(ServerModalDialog, ReturnAnswersWithTheDefaultButtonAndTheFirstChoiceShownAsPlainText)
{
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    emit session->handler->openModalDialog(modal(6, true));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.getQmlItem());
    const auto* text = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("serverModalDialogText"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->property("textFormat").toInt(), int(Qt::PlainText));
    // Calls the dialog's own handler for Return by name. No choice was made, so the answer uses
    // the first one, 40, with the button at default position 0, id 7.
    QMetaObject::invokeMethod(dialog.getQmlItem(), "answerEnter");
    EXPECT_EQ(answers, (std::vector<TAnswer> { TAnswer { 6, 7, 40 } }));
    EXPECT_EQ(warnings.text(), QString());
}

TEST_F(ServerModalDialog, ReturnAndEscapeAnswerWithTheIdsOfTheButtonsAtTheServersPositionsAnd255BeyondThem)
{
    // The defaults are positions in the button row: 1 leads to id 9 and 2 to id 12. The numbers 7
    // and 12 exist as ids but not as positions, so they have to give 255. With no choices in these
    // dialogs, the third number is 255 throughout.
    const struct {
        const char* what;
        int32_t enterPosition;
        int32_t escapePosition;
        TAnswer afterReturn;
        TAnswer afterEscape;
    } cases[] = {
        { "positions in the middle and at the end", 1, 2, { 8, 9, 255 }, { 8, 12, 255 } },
        { "the first position, also for Escape", 0, 0, { 8, 7, 255 }, { 8, 7, 255 } },
        // Ids of buttons are no positions: the row holds three buttons only.
        { "positions beyond the buttons", 7, 12, { 8, 255, 255 }, { 8, 255, 255 } },
        { "a negative position", -1, -1, { 8, 255, 255 }, { 8, 255, 255 } },
    };
    for (const auto& testCase : cases) {
        for (const char* key : { "answerEnter", "answerEscape" }) {
            answers.clear();
            // Built and opened anew for each key, because answering closes the dialog.
            game::TServerModalDialogData data = modal(8, false);
            data.defaultEnterButton = testCase.enterPosition;
            data.defaultEscapeButton = testCase.escapePosition;
            emit session->handler->openModalDialog(data);
            ASSERT_TRUE(dialog.getQmlItem()) << testCase.what;
            QMetaObject::invokeMethod(dialog.getQmlItem(), key);
            // One side has to be a std::string, since comparing two char pointers would compare
            // addresses and not the text.
            const TAnswer expected = key == std::string("answerEnter") ? testCase.afterReturn : testCase.afterEscape;
            EXPECT_EQ(answers, std::vector<TAnswer> { expected }) << testCase.what << ", " << key;
        }
    }
}

TEST_F(ServerModalDialog, ASecondDialogReplacesTheFirstWhichIsNeverAnswered)
{
    emit session->handler->openModalDialog(modal(1, false));
    emit session->handler->openModalDialog(modal(2, false));
    // The click reaches only the dialog opened last. The single entry with id 2 shows that dialog
    // 1 was dropped without any answer, not even a 255.
    dialog.answerButtonClicked(0, -1);
    EXPECT_EQ(answers, (std::vector<TAnswer> { TAnswer { 2, 7, 255 } }));
}

TEST_F(ServerModalDialog, OnlyAFlaggedDialogOutlastsTheSessionAndANewSessionClosesEvery)
{
    for (const bool keepOpen : { true, false }) {
        // The pass before ended without a session, so it is set again to let the handler's signal
        // reach the controller.
        dialog.setGameSession(session);
        emit session->handler->openModalDialog(modal(3, false, keepOpen));
        // Losing the session closes the dialog unless its data asked to stay open.
        dialog.setGameSession(nullptr);
        EXPECT_EQ(dialog.getQmlItem() != nullptr, keepOpen);
        // With the flag set, this closes the remaining dialog but sends nothing. Without it there
        // is no dialog left, and the call must have no effect.
        dialog.answerButtonClicked(0, -1);
        EXPECT_TRUE(answers.empty()) << "nothing is sent without a session";
        EXPECT_FALSE(dialog.getQmlItem());
    }
    dialog.setGameSession(session);
    emit session->handler->openModalDialog(modal(4, false, true));
    // The flag covers only the loss of a session. A different session closes even a flagged
    // dialog, whose ids belong to the previous one.
    dialog.setGameSession(std::make_shared<TModalTestSession>());
    EXPECT_FALSE(dialog.getQmlItem());
}
