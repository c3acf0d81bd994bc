#include "input/keyboard/TRecordKeyboardShortcutHandler.h"

#include "KeyboardTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::input;
using quarn::keyboardtest::sendKeyPress;
using quarn::keyboardtest::sendKeyRelease;
using quarn::keyboardtest::TRecordingReceiver;

namespace {

class RecordKeyboardShortcutHandlerTest : public ::testing::Test {
protected:
    RecordKeyboardShortcutHandlerTest() { QCoreApplication::instance()->installEventFilter(&handler); }
    ~RecordKeyboardShortcutHandlerTest() override { QCoreApplication::instance()->removeEventFilter(&handler); }

    QKeySequence lastRecorded() const
    {
        return recorded.isEmpty() ? QKeySequence() : recorded.last().at(0).value<QKeySequence>();
    }

    TRecordKeyboardShortcutHandler handler;
    QSignalSpy recorded { &handler, &TRecordKeyboardShortcutHandler::shortcutPressed };
    TRecordingReceiver receiver;
};

TEST_F(RecordKeyboardShortcutHandlerTest, KeysAreRecordedWithTheirModifiersAndSwallowed)
{
    // As the platform sends it: the state before the press, which the event adds Ctrl to.
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_Control));
    EXPECT_EQ(lastRecorded(), QKeySequence(Qt::CTRL));
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(lastRecorded(), QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_8, Qt::KeypadModifier));
    EXPECT_EQ(lastRecorded().toString(), QStringLiteral("Num+8"));
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(lastRecorded(), QKeySequence(Qt::Key_Backtab + Qt::SHIFT));
    EXPECT_EQ(recorded.count(), 4);
}

TEST_F(RecordKeyboardShortcutHandlerTest, AHeldKeyIsRecordedOnce)
{
    sendKeyPress(receiver, Qt::Key_F5);
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F5, Qt::NoModifier, true));
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F5, Qt::NoModifier, true));
    EXPECT_EQ(recorded.count(), 1);
}

TEST_F(RecordKeyboardShortcutHandlerTest, UnknownKeysAndReleasesPassUnrecorded)
{
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_unknown));
    EXPECT_TRUE(sendKeyRelease(receiver, Qt::Key_F5));
    EXPECT_EQ(recorded.count(), 0);
}

} // namespace
