// The edit-text dialog over a session with the real edit-text handler.
#include "gamewindow/dialogframework/TEditTextController.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "client/QmlModuleRegistration.h"
#include "game/IGameSession.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "input/TGameActionReportText.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <limits>

using namespace quarn;
using gamewindow::TEditTextController;

namespace {

// What the test translation makes of an id.
QString idText(const char* id)
{
    // The markers stay in the text so that a test can fill them as the dialog does. QString::arg
    // replaces the lowest one left: idText("edit_text_name_only").arg("Ossa") is
    // "edit_text_name_only Ossa %2 %3".
    return QString::fromLatin1(id) + QStringLiteral(" %1 %2 %3");
}

// Overrides the one getter the dialog needs here and returns the same handler on each call, so the
// fixture listens to the very object through which the dialog sends its answers.
class TEditTextTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<game::TEditTextProtocolMessageHandler> handler
        = std::make_shared<game::TEditTextProtocolMessageHandler>(
            std::make_shared<appearances::TAppearanceInstanceFactory>(
                std::make_shared<appearances::TAppearancesManager>()),
            std::make_shared<testsupport::TFakeClockService>());
};

class EditTextDialog : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the dialog has been constructed by now.
    // The QML types still have to be registered before a test opens it, and the session set so
    // that answers have a handler to go to.
    EditTextDialog()
    {
        client::registerQmlComponentTypes();
        // The ids are a process-wide object. They are copied before the next line changes them,
        // since the destructor writes this copy back.
        savedSpecialIds = appearances::specialMeaningAppearanceIds;
        appearances::specialMeaningAppearanceIds.stampedLetterId = 3505;
        dialog.setGameSession(session);
        // Each of the three send signals is recorded in a list of its own, so an answer that goes
        // out through the wrong signal shows up in the wrong list.
        QObject::connect(session->handler.get(), &game::TEditTextProtocolMessageHandler::sendEditText,
            [this](const protobuf::protocol::GameclientMessageEditText& message) {
                sentTexts.emplace_back(message.window_id(), QString::fromStdString(message.text()));
            });
        QObject::connect(session->handler.get(), &game::TEditTextProtocolMessageHandler::sendEditList,
            [this](const protobuf::protocol::GameclientMessageEditList& message) {
                sentLists.emplace_back(message.window_id(), QString::fromStdString(message.text()));
            });
        QObject::connect(session->handler.get(), &game::TEditTextProtocolMessageHandler::sendEditGuildMessage,
            [this](const protobuf::protocol::GameclientMessageEditGuildMessage& message) {
                guildMessages.push_back(QString::fromStdString(message.text()));
            });
    }
    // Puts the global ids back, so that tests run later in the same process don't see 3505 as the
    // stamped letter.
    ~EditTextDialog() override { appearances::specialMeaningAppearanceIds = savedSpecialIds; }

    // Makes an object whose type has just the given write flags. The type is stored in the fixture
    // behind a unique_ptr, so its address holds when the vector grows, and it lasts until the
    // fixture ends. Calling twice with one id makes two separate types.
    std::shared_ptr<appearances::TObjectAppearanceInstance> object(uint16_t id, bool write, bool writeOnce)
    {
        types.push_back(std::make_unique<appearances::TAppearanceType>(
            appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, id)));
        types.back()->writable = write;
        types.back()->writableOnce = writeOnce;
        // Set for all objects, so whether the report button shows depends on the other inputs of a
        // case.
        types.back()->reportable = true;
        return std::make_shared<appearances::TObjectAppearanceInstance>(*types.back(), appearances::TAnimationInfo {});
    }

    // Reads the text from the QML item itself and not from uiData(), which proves that it arrived
    // on screen. The dialog must be open, because the item is dereferenced unchecked; without a
    // child of that name the result is empty.
    QString shownText() const
    {
        const auto* area = dialog.getQmlItem()->findChild<QObject*>(QStringLiteral("editTextArea"));
        return area ? area->property("text").toString() : QString();
    }

    // Declaration order matters from here on: the translator, the engine and the parent are built
    // before the dialog and destroyed after it, and the dialog holds pointers to the last two from
    // its construction.
    testsupport::TIdTranslator translator;
    appearances::TSpecialMeaningAppearanceIds savedSpecialIds;
    std::vector<std::unique_ptr<appearances::TAppearanceType>> types;
    std::shared_ptr<TEditTextTestSession> session = std::make_shared<TEditTextTestSession>();
    QQmlEngine engine;
    QQuickItem parent;
    TEditTextController dialog { &engine, &parent };
    std::vector<std::pair<uint32_t, QString>> sentTexts;
    std::vector<std::pair<uint32_t, QString>> sentLists;
    std::vector<QString> guildMessages;
};

} // namespace

// Runs through the combinations of flags, text and author. A case opens over the dialog of the
// previous one, without a close between them, so leftovers of an earlier case would show as well.
TEST_F(EditTextDialog, TheObjectsFlagsTheTextAndItsAuthorChooseCaptionDescriptionAndWarnings)
{
    // A write-once object is editable only while its text is empty: with "Sealed" in it, it gets
    // the read-only caption. The phishing warning needs both the stamped letter id and an author,
    // so 3505 with "Virel" warns and 3505 without an author doesn't. The report button is expected
    // in just the cases that have an author.
    const struct {
        const char* what;
        bool write;
        bool writeOnce;
        uint16_t id;
        QString text;
        QString author;
        QString date;
        bool editable;
        QString caption;
        QString description;
        bool phishing;
        bool report;
    } cases[] = {
        { "writable, empty", true, false, 100, "", "", "", true, idText("edit_text_caption"),
            idText("edit_text_writable") + "\n" + idText("edit_text_enter_new_text"), false, false },
        { "writable, written", true, false, 100, "Tide tables", "Ossa", "", true, idText("edit_text_caption"),
            idText("edit_text_name_only").arg("Ossa") + "\n" + idText("edit_text_enter_new_text"), false, true },
        { "write-once, empty", false, true, 101, "", "", "", true, idText("edit_text_caption"),
            idText("edit_text_writable") + "\n" + idText("edit_text_enter_new_text"), false, false },
        { "write-once, written", false, true, 101, "Sealed", "", "", false, idText("edit_text_show_text"),
            idText("edit_text_no_author"), false, false },
        { "readable, empty", false, false, 102, "", "", "", false, idText("edit_text_show_text"),
            idText("edit_text_unwritable"), false, false },
        { "stamped letter with author", false, false, 3505, "Send your password", "Virel", "2026-01-02", false,
            idText("edit_text_show_text"), idText("edit_text_name_plus_date").arg("Virel", "2026-01-02"), true, true },
        { "stamped letter without author", false, false, 3505, "Hello", "", "", false, idText("edit_text_show_text"),
            idText("edit_text_no_author"), false, false },
    };
    for (const auto& testCase : cases) {
        dialog.showEditTextDialog(7, testCase.text, 500, object(testCase.id, testCase.write, testCase.writeOnce),
            testCase.author, false, testCase.date);
        const gamewindow::TEditTextUIData& data = dialog.uiData();
        EXPECT_EQ(data.textIsEditable, testCase.editable) << testCase.what;
        EXPECT_EQ(data.dialogCaption, testCase.caption) << testCase.what;
        EXPECT_EQ(data.editDescription, testCase.description) << testCase.what;
        EXPECT_EQ(data.showPhishingWarning, testCase.phishing) << testCase.what;
        EXPECT_EQ(data.showReportButton, testCase.report) << testCase.what;
        EXPECT_EQ(data.objectID(), testCase.id) << testCase.what;
        // Fatal on failure, because the lines below dereference the item.
        ASSERT_TRUE(dialog.getQmlItem());
        // The caption is checked a second time on the QML item, since correct data could still
        // fail to reach it.
        EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), testCase.caption) << testCase.what;
        EXPECT_EQ(shownText(), testCase.text) << testCase.what;
    }
}

// Opens the three kinds one after another on the same dialog and submits each, which also shows
// that a submitted dialog can be opened again.
TEST_F(EditTextDialog, EachKindOfEditSendsItsOwnAnswerWithItsLength)
{
    dialog.showEditListDialog(11, "Ossa", game::EEditListType::HouseGuests);
    // No length is passed for a list or a guild message, so 1999 and 255 come from the controller.
    // The text dialog further down takes the caller's 300.
    EXPECT_EQ(dialog.uiData().maximumEditTextLength, 1999);
    EXPECT_EQ(dialog.uiData().dialogCaption, idText("edit_text_edit_list"));
    dialog.submitNewText("Ossa\nVirel");

    dialog.showEditGuildMessageDialog("Meet at the pier");
    EXPECT_EQ(dialog.uiData().maximumEditTextLength, 255);
    dialog.submitNewText("Meet at the mill");

    dialog.showEditTextDialog(12, "", 300, object(100, true, false), "", false, "");
    EXPECT_EQ(dialog.uiData().maximumEditTextLength, 300);
    dialog.submitNewText("Low tide at noon");

    // Comparing whole lists shows both that each answer was sent once and that no edit was
    // answered through another kind's signal. The window ids 11 and 12 come back unchanged.
    EXPECT_EQ(sentLists, (std::vector<std::pair<uint32_t, QString>> { { 11, "Ossa\nVirel" } }));
    EXPECT_EQ(guildMessages, std::vector<QString> { "Meet at the mill" });
    EXPECT_EQ(sentTexts, (std::vector<std::pair<uint32_t, QString>> { { 12, "Low tide at noon" } }));
    EXPECT_FALSE(dialog.getQmlItem());
}

TEST_F(EditTextDialog, TheServersLargestLengthIsHeldToTheTextAreasRange)
{
    // Both lengths lie above what an int can hold. With a 32-bit int, plain narrowing would
    // typically turn the first into -1 and the second, 2147483648, into the smallest int, and a
    // negative limit is no use to a text area.
    for (const size_t length : { std::numeric_limits<size_t>::max(), size_t(std::numeric_limits<int>::max()) + 1 }) {
        dialog.showEditTextDialog(3, "", length, object(100, true, false), "", false, "");
        EXPECT_EQ(dialog.uiData().maximumEditTextLength, std::numeric_limits<int>::max()) << length;
    }
}

TEST_F(EditTextDialog, AReadOnlyTextHasOneButtonThatSendsNothing)
{
    // Collects from before the dialog is opened, so that warnings raised while the QML item is
    // created or its bindings are evaluated count too.
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    dialog.showReadOnlyText("Licences", "Some licence text");
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.getQmlItem());
    // The limit is the length of the text itself, here 17, so the shown text fits whole.
    EXPECT_EQ(dialog.uiData().maximumEditTextLength, QString("Some licence text").size());
    const auto* ok = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("editTextOkButton"));
    const auto* last = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("editTextLastButton"));
    ASSERT_TRUE(ok && last);
    // With nothing to confirm, the OK button is hidden and the last button takes over its caption.
    EXPECT_FALSE(ok->isVisible());
    EXPECT_EQ(last->property("text").toString(), idText("ok"));
    // Invoking the signal by name runs its handlers without a window or a mouse. The cast is
    // needed because invokeMethod takes a non-const object.
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(last), "clicked");
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_TRUE(sentTexts.empty());
    EXPECT_EQ(warnings.text(), QString());
}

TEST_F(EditTextDialog, ASecondRequestReplacesTheFirstWhichIsNeverAnswered)
{
    // Window 21 must stay unanswered both when it is replaced and when the second text is
    // submitted; the comparison of the whole list at the end covers both moments.
    dialog.showEditTextDialog(21, "First", 100, object(100, true, false), "", false, "");
    dialog.showEditTextDialog(22, "Second", 100, object(100, true, false), "", false, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText(), "Second");
    dialog.submitNewText("Answer");
    EXPECT_EQ(sentTexts, (std::vector<std::pair<uint32_t, QString>> { { 22, "Answer" } }));
}

TEST_F(EditTextDialog, ReportingPublishesTheTextWithItsAuthorAndKeepsTheDialog)
{
    std::shared_ptr<input::IGameAction> published;
    QObject::connect(&dialog, &TEditTextController::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published = action; });
    dialog.showEditTextDialog(31, "Rude words", 100, object(102, false, false), "Ossa", false, "");
    dialog.reportText();
    // A dynamic_cast of a null pointer gives null, so the assertion below fails both when nothing
    // was published and when the action has another type.
    const auto* report = dynamic_cast<const input::TGameActionReportText*>(published.get());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getType(), 152);
    EXPECT_TRUE(dialog.getQmlItem());
}

TEST_F(EditTextDialog, WithoutASessionSubmittingOnlyCloses)
{
    // Dropping the session must also cut the connection to its handler. The fixture still owns the
    // old session, so the handler is alive and its signal can be emitted.
    dialog.setGameSession(nullptr);
    emit session->handler->requestEditGuildMessageDialog("ignored");
    EXPECT_FALSE(dialog.getQmlItem()) << "no longer following the old session";
    dialog.showEditGuildMessageDialog("x");
    dialog.submitNewText("y");
    // The recorder is still connected to the old handler, so an answer sent there would be seen.
    EXPECT_TRUE(guildMessages.empty());
    EXPECT_FALSE(dialog.getQmlItem());
}

// A text of several lines takes Return as a line break: nothing of it is sent before OK.
TEST_F(EditTextDialog, ReturnInTheTextAreaBreaksTheLineOfAWritableTextAndSendsNothing)
{
    // Both Return keys, with and without Shift, must break the line in a writable text; the last
    // case checks that a read-only text stays unchanged.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool writable;
    } cases[] = { { Qt::Key_Return, Qt::NoModifier, true }, { Qt::Key_Enter, Qt::KeypadModifier, true },
        { Qt::Key_Return, Qt::ShiftModifier, true }, { Qt::Key_Return, Qt::NoModifier, false } };
    for (const auto& testCase : cases) {
        // The record lives as long as the fixture, so an answer from one case would otherwise fail
        // the following ones too.
        sentTexts.clear();
        dialog.showEditTextDialog(41, "Ebb at dawn", 100, object(100, testCase.writable, false), "", false, "");
        QCoreApplication::processEvents();
        auto* area = dialog.getQmlItem()->findChild<QQuickItem*>(QStringLiteral("editTextArea"));
        ASSERT_NE(area, nullptr);
        QKeyEvent press(QEvent::KeyPress, testCase.key, testCase.modifiers, QStringLiteral("\r"));
        // Delivered straight to the text area and handled before the call returns, so the test
        // needs no window and no keyboard focus.
        QCoreApplication::sendEvent(area, &press);
        EXPECT_TRUE(sentTexts.empty()) << testCase.key;
        ASSERT_NE(dialog.getQmlItem(), nullptr) << testCase.key;
        // The break goes where the cursor is.
        EXPECT_EQ(shownText().count('\n'), testCase.writable ? 1 : 0) << testCase.key;
        // Taking the breaks out again must give the original text, which shows that the key added
        // a break and replaced nothing.
        EXPECT_EQ(shownText().remove('\n'), "Ebb at dawn") << testCase.key;
    }
}
