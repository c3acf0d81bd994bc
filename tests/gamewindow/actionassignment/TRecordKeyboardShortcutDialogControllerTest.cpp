/*
 * Tests the dialog that records a keyboard shortcut, partly with real key events and partly with
 * finished sequences handed to it. Key events go to a plain object through the application, whose
 * event filters run first, so the object's counter tells whether recording swallowed a press.
 * Dialog and fixture share one event filter manager, and its shortcutRecordingActive flag shows
 * from outside that recording starts and ends with the dialog. The other tests cover how sequences
 * are trimmed, flagged and handed out.
 */
#include "gamewindow/actionassignment/TRecordKeyboardShortcutDialogController.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "game/TSpellInfoStorage.h"
#include "input/keyboard/TEventFilterManager.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TRecordKeyboardShortcutDialogController;

namespace {

// Counts the key presses that no application filter consumed.
class TKeyReceiver : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++pressesReceived;
        return QObject::event(event);
    }
    int pressesReceived = 0;
};

// Portable text reads names such as Ctrl the same way on each platform and in each language.
QKeySequence portable(const char* text)
{
    return QKeySequence::fromString(QLatin1String(text), QKeySequence::PortableText);
}

class TRecordKeyboardShortcutDialogControllerTest : public ::testing::Test {
protected:
    // sendEvent() delivers at once, so the filters have run when this returns and the event can
    // live on the stack.
    void press(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    // By default there is neither a current shortcut nor an occupied one.
    void show(bool onlySingleKey, const QKeySequence& current = QKeySequence(), std::set<QKeySequence> occupied = {})
    {
        dialog.showDialog(false, onlySingleKey, current, QStringLiteral("Attack"), std::move(occupied));
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    game::TSpellInfoStorage spells;
    // The dialog is given this same manager, so the tests can watch the recording state that the
    // dialog switches.
    std::shared_ptr<input::TEventFilterManager> manager = std::make_shared<input::TEventFilterManager>(
        std::make_shared<input::TKeyboardShortcutHandler>(clientOptions, std::make_shared<chat::TChatModeManager>(),
            std::make_shared<testsupport::TFakeClockService>(), &spells),
        std::make_shared<input::TKeyEventHandler>(std::make_shared<input::TKeyboardStatusStorage>()),
        std::make_shared<input::TRecordKeyboardShortcutHandler>());
    QQmlEngine engine;
    QQuickItem root;
    TRecordKeyboardShortcutDialogController dialog { manager, &engine, &root };
    TKeyReceiver receiver;
};

} // namespace

TEST_F(TRecordKeyboardShortcutDialogControllerTest, WhileShownEveryPressIsRecordedAndSwallowed)
{
    QSignalSpy changes(&dialog, &TRecordKeyboardShortcutDialogController::keySequenceChanged);
    show(false, portable("F2"));
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(manager->shortcutRecordingActive);
    EXPECT_EQ(dialog.getQmlItem()->property("controller").value<QObject*>(), &dialog);
    EXPECT_EQ(dialog.keySequence(), QStringLiteral("F2"));
    EXPECT_EQ(dialog.actionDescription(), QStringLiteral("Attack"));

    press(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(dialog.editedKeySequence().isEmpty()) << "a modifier alone records nothing";
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialog.editedKeySequence(), portable("Ctrl+A"));
    press(Qt::Key_A, Qt::ControlModifier, true);
    // The spy exists since before show(), so the count of 2 covers the showing as well as the
    // presses.
    EXPECT_EQ(changes.count(), 2) << "an auto-repeat records nothing";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab. The recorder has to turn it back into
    // Tab with Shift.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(dialog.keySequence(), QStringLiteral("Shift+Tab"));
    // Four presses were sent, and even the lone modifier and the auto-repeat, which record
    // nothing, must be swallowed.
    EXPECT_EQ(receiver.pressesReceived, 0);

    // Cancelling has to end the recording too, or the next press would never reach its receiver.
    dialog.onCancelButtonClicked();
    press(Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(receiver.pressesReceived, 1) << "recording ends with the dialog";
    EXPECT_FALSE(manager->shortcutRecordingActive);
}

TEST_F(TRecordKeyboardShortcutDialogControllerTest, OnlySingleKeysDropTheModifiersButKeepTheKeypad)
{
    struct TCase {
        bool onlySingleKey;
        QKeySequence entered;
        QKeySequence recorded;
    };
    // The keypad flag is part of the key and not a modifier to drop: Ctrl with keypad 8 becomes
    // keypad 8, not plain 8. Shift+F5 is cut to F5 only when single keys are asked for. A sequence
    // made of modifiers alone ends up empty in both modes.
    const TCase cases[] = {
        { true, portable("Shift+F5"), portable("F5") },
        { true, QKeySequence(int(Qt::KeypadModifier) | int(Qt::ControlModifier) | Qt::Key_8),
            QKeySequence(int(Qt::KeypadModifier) | Qt::Key_8) },
        { true, QKeySequence(int(Qt::ControlModifier) | int(Qt::AltModifier)), QKeySequence() },
        { false, portable("Shift+F5"), portable("Shift+F5") },
        { false, QKeySequence(int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)),
            QKeySequence() },
        { true, QKeySequence(), QKeySequence() },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.entered[0]);
        show(testCase.onlySingleKey, portable("F1"));
        dialog.onKeySequenceEntered(testCase.entered);
        EXPECT_EQ(dialog.editedKeySequence(), testCase.recorded);
    }
}

TEST_F(TRecordKeyboardShortcutDialogControllerTest, ReservedAndOccupiedSequencesAreFlaggedButAccepted)
{
    struct TCase {
        const char* sequence;
        bool hardcoded;
        bool occupied;
    };
    // Num+Home is reserved while Home is not, so the keypad flag must survive the lookup. Ctrl+B
    // is occupied only through the set passed to show() below.
    const TCase cases[] = {
        { "Left", true, false },
        { "Num+Home", true, false },
        { "Home", false, false },
        { "Ctrl+B", false, true },
        { "F9", false, false },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.sequence);
        show(false, QKeySequence(), { portable("Ctrl+B") });
        dialog.onKeySequenceEntered(portable(testCase.sequence));
        EXPECT_EQ(dialog.keySequenceHardcoded(), testCase.hardcoded);
        EXPECT_EQ(dialog.keySequenceOccupied(), testCase.occupied);
        // The two flags merely inform: the sequence is stored whether or not one of them is set.
        EXPECT_EQ(dialog.editedKeySequence(), portable(testCase.sequence));
    }
}

TEST_F(TRecordKeyboardShortcutDialogControllerTest, OkAndClearHandOutASequenceCancelAndCloseNone)
{
    QSignalSpy selected(&dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected);
    QSignalSpy closed(&dialog, &TRecordKeyboardShortcutDialogController::dialogClosed);

    show(false);
    // Left is a reserved sequence, as the test before shows, and OK hands it out all the same.
    dialog.onKeySequenceEntered(portable("Left"));
    dialog.onOkButtonClicked();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<QKeySequence>(), portable("Left"));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_FALSE(manager->shortcutRecordingActive);

    show(false, portable("F3"));
    // Clearing is an answer of its own: it hands out an empty sequence, whereas cancelling hands
    // out nothing.
    dialog.onClearButtonClicked();
    ASSERT_EQ(selected.count(), 2);
    EXPECT_TRUE(selected.at(1).at(0).value<QKeySequence>().isEmpty());

    show(false, portable("F3"));
    dialog.onCancelButtonClicked();
    show(false, portable("F3"));
    // Closing from outside counts as cancelling, so the number of selections stays at 2.
    dialog.requestClose();
    EXPECT_EQ(selected.count(), 2);
    // The dialog was shown four times and closed in four ways, by OK, Clear, Cancel and
    // requestClose(), with one signal each.
    EXPECT_EQ(closed.count(), 4);
    EXPECT_FALSE(manager->shortcutRecordingActive);
}
