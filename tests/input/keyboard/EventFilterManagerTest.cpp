/*
 * Flags on the event filter manager decide which filters see key and mouse events, and a change
 * takes effect when updateEventFilters() runs. The tests set flags, send events to a receiver the
 * manager was never given, and judge the filters by their effects: published actions, keys held in
 * the status storage, emitted signals and what still reaches the receiver. The handlers behind the
 * filters are real and shared with the fixture, so their state can be read directly.
 */
#include "input/keyboard/TEventFilterManager.h"

#include "KeyboardTestSupport.h"

#include "game/TSpellInfoStorage.h"
#include "support/TFakeClockService.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;
using quarn::keyboardtest::actionSetting;
using quarn::keyboardtest::mainSet;
using quarn::keyboardtest::sendKeyPress;
using quarn::keyboardtest::sendKeyRelease;
using quarn::keyboardtest::TRecordingReceiver;

namespace {


// Which keyboard filters act, as seen from outside.
struct TKeyboardState {
    bool hotkeys;
    bool movementKeys;
    bool recording;
    // True needs two things at once: an ordinary key does not arrive, and Escape is signalled
    // exactly once.
    bool swallowAll;

    bool operator==(const TKeyboardState& other) const
    {
        return hotkeys == other.hotkeys && movementKeys == other.movementKeys && recording == other.recording
            && swallowAll == other.swallowAll;
    }
};

// gtest uses this operator in failure messages; without it a mismatch would be printed as raw
// bytes.
std::ostream& operator<<(std::ostream& stream, const TKeyboardState& state)
{
    return stream << "hotkeys " << state.hotkeys << ", movement " << state.movementKeys << ", recording "
                  << state.recording << ", swallow all " << state.swallowAll;
}

// The values are copied out, because a mouse event object need not outlive its delivery.
struct TMouseRecord {
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    QPointF localPos;
    Qt::KeyboardModifiers modifiers;
};

class TMouseRecordingReceiver : public TRecordingReceiver {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove) {
            // The cast is valid because the four types tested above are all delivered as
            // QMouseEvent.
            const auto* mouseEvent = static_cast<QMouseEvent*>(event);
            mouseEvents.push_back({ mouseEvent->type(), mouseEvent->button(), mouseEvent->buttons(),
                mouseEvent->localPos(), mouseEvent->modifiers() });
        }
        // Every event goes on to the base class, so key presses are still recorded there.
        return TRecordingReceiver::event(event);
    }

    std::vector<TMouseRecord> mouseEvents;
};

class EventFilterManagerTest : public ::testing::Test {
protected:
    EventFilterManagerTest()
    {
        config::THotkeyOptions options;
        options.currentHotkeySetName = mainSet;
        // Allowed while a dialog is open, so that it shows whether the hotkey filter is installed.
        options.assignBinding(
            mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_F3), actionSetting("TakeScreenshot"));
        options.assignBinding(
            mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_Escape), actionSetting("StopPlayer"));
        clientOptions->setHotkeyOptions(options);
        // The flag beside each key says whether the keypad version is meant: 8 is watched only on
        // the keypad. Keys that are not listed here, such as X, are free for other probes.
        keyboardStatusStorage->setWatchedKeys(
            { { Qt::Key_W, false }, { Qt::Key_8, true }, { Qt::Key_Up, false }, { Qt::Key_Shift, false } });
        QObject::connect(shortcutHandler.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
    }

    // Hotkeys and movement keys are switched together, as the tests need them for a running game,
    // and the filters are updated at once.
    void setInGame(bool inGame)
    {
        manager->hotkeysEnabled = inGame;
        manager->movementKeysEnabled = inGame;
        manager->updateEventFilters();
    }

    // The state is not asked from the manager but probed with real key events, one per filter. The
    // probes leave traces, such as published actions, so each one measures only its own change.
    TKeyboardState keyboardState()
    {
        TKeyboardState state {};
        // Earlier probes and the bound Escape key may have published already, so only growth of
        // the list counts.
        const size_t publishedBefore = published.size();
        sendKeyPress(receiver, Qt::Key_F3);
        state.hotkeys = published.size() > publishedBefore;

        sendKeyPress(receiver, Qt::Key_W);
        state.movementKeys = keyboardStatusStorage->isKeyPressed(Qt::Key_W, false);
        // W is released again so that the next probe does not find it still held.
        sendKeyRelease(receiver, Qt::Key_W);

        // A new spy per call counts only the signals of this probe.
        QSignalSpy recorded(manager.get(), &TEventFilterManager::keyboardShortcutRecorded);
        sendKeyPress(receiver, Qt::Key_F4);
        state.recording = recorded.count() == 1;

        QSignalSpy escape(manager->getDiscardAllKeyboardInputEventFilter(),
            &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
        const bool keyReached = sendKeyPress(receiver, Qt::Key_X);
        sendKeyPress(receiver, Qt::Key_Escape);
        // A key that fails to arrive could have been taken by another filter, so the Escape signal
        // is needed to tie the swallowing to this one. While recording, for example, swallowAll is
        // expected to stay false.
        state.swallowAll = !keyReached && escape.count() == 1;
        return state;
    }

    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    game::TSpellInfoStorage spellInfoStorage;
    std::shared_ptr<TKeyboardShortcutHandler> shortcutHandler
        = std::make_shared<TKeyboardShortcutHandler>(clientOptions, std::make_shared<chat::TChatModeManager>(),
            std::make_shared<testsupport::TFakeClockService>(), &spellInfoStorage);
    std::shared_ptr<TKeyboardStatusStorage> keyboardStatusStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TKeyEventHandler> keyEventHandler = std::make_shared<TKeyEventHandler>(keyboardStatusStorage);
    std::shared_ptr<TRecordKeyboardShortcutHandler> recordHandler = std::make_shared<TRecordKeyboardShortcutHandler>();
    // A unique_ptr lets a test destroy the manager early, while the handlers live on through the
    // fixture's own pointers.
    std::unique_ptr<TEventFilterManager> manager
        = std::make_unique<TEventFilterManager>(shortcutHandler, keyEventHandler, recordHandler);
    std::vector<std::shared_ptr<IGameAction>> published;
    TMouseRecordingReceiver receiver;
};

TEST_F(EventFilterManagerTest, TheFocusFlagsDecideWhichKeyboardFiltersAct)
{
    struct TCase {
        const char* situation;
        bool inGame;
        bool dialog;
        bool overlay;
        bool tutorial;
        bool recording;
        TKeyboardState expected;
    };
    // A dialog stops the movement keys but keeps the allowed hotkey. A context menu or the
    // tutorial overlay stops both and swallows the keys. Recording replaces hotkeys and movement,
    // and combined with either overlay it leaves no filter acting at all.
    const TCase cases[] = {
        { "nothing", false, false, false, false, false, { false, false, false, false } },
        { "in game", true, false, false, false, false, { true, true, false, false } },
        { "in game with a dialog", true, true, false, false, false, { true, false, false, false } },
        { "in game with a context menu", true, false, true, false, false, { false, false, false, true } },
        { "in game with the tutorial overlay", true, false, false, true, false, { false, false, false, true } },
        { "recording in game", true, true, false, false, true, { false, false, true, false } },
        { "recording under a context menu", true, true, true, false, true, { false, false, false, false } },
        { "recording under the tutorial overlay", true, false, false, true, true, { false, false, false, false } },
        { "context menu outside the game", false, false, true, false, false, { false, false, false, true } },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.situation);
        // One manager goes through all rows, so the filters of the row before must be removed as
        // well as the new ones installed. Every flag is set each time, so none carries over.
        manager->hotkeysEnabled = testCase.inGame;
        manager->movementKeysEnabled = testCase.inGame;
        manager->dialogHasFocus = testCase.dialog;
        manager->contextMenuOpen = testCase.overlay;
        manager->tutorialOverlayActive = testCase.tutorial;
        manager->shortcutRecordingActive = testCase.recording;
        manager->updateEventFilters();
        EXPECT_EQ(keyboardState(), testCase.expected);
        // The shortcut handler must learn of the dialog even in rows where its hotkeys are
        // switched off, as in the recording rows.
        EXPECT_EQ(shortcutHandler->isDialogOpen(), testCase.dialog);
    }
}

TEST_F(EventFilterManagerTest, OpeningADialogForgetsAHeldMovementKeyAtOnce)
{
    setInGame(true);
    sendKeyPress(receiver, Qt::Key_W);
    ASSERT_TRUE(keyboardStatusStorage->isKeyPressed(Qt::Key_W, false));
    // The spy starts after the key press, so the one expected change is W being forgotten.
    QSignalSpy changed(keyboardStatusStorage.get(), &TKeyboardStatusStorage::changed);

    manager->dialogHasFocus = true;
    manager->updateEventFilters();
    // No release was sent. Without this reset the character could go on walking behind the dialog,
    // since the release would no longer be seen by the movement filter.
    EXPECT_FALSE(keyboardStatusStorage->isKeyPressed(Qt::Key_W, false));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(EventFilterManagerTest, EscapeForStoppingTheCharacterReachesAnOpenDialog)
{
    setInGame(true);
    manager->dialogHasFocus = true;
    manager->updateEventFilters();
    // With the dialog open, Escape must arrive there and must not publish the stop action bound to
    // it.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_Escape));
    EXPECT_TRUE(published.empty());

    manager->dialogHasFocus = false;
    manager->updateEventFilters();
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_Escape));
    // Exactly one action also confirms that the first Escape was not published late.
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(EventFilterManagerTest, AnOpenContextMenuTakesEveryKeyPressAndEscapeClosesIt)
{
    setInGame(true);
    manager->contextMenuOpen = true;
    manager->updateEventFilters();
    int closeRequests = 0;
    manager->escapeConnection = QObject::connect(manager->getDiscardAllKeyboardInputEventFilter(),
        &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, [&] { ++closeRequests; });

    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F3));
    // Even an auto-repeated Escape asks for closing, and the key still does not reach the
    // receiver.
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_Escape, Qt::NoModifier, true));
    // Only presses are taken; the release passes through, while the receiver's list of presses
    // stays empty.
    EXPECT_TRUE(sendKeyRelease(receiver, Qt::Key_Escape));
    EXPECT_TRUE(receiver.pressedKeys.empty());
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(EventFilterManagerTest, NumLockForgetsTheKeypadKeysBeforeItIsPassedOn)
{
    setInGame(true);
    // No event for the Shift key itself is sent, so its state can come only from the modifiers of
    // this press.
    sendKeyPress(receiver, Qt::Key_8, Qt::KeypadModifier | Qt::ShiftModifier);
    ASSERT_TRUE(keyboardStatusStorage->isKeyPressed(Qt::Key_8, true));

    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_NumLock, Qt::ShiftModifier));
    // The keypad 8 is forgotten without a release, but Shift stays held, because the NumLock press
    // still carries its modifier.
    EXPECT_FALSE(keyboardStatusStorage->isKeyPressed(Qt::Key_8, true));
    EXPECT_TRUE(keyboardStatusStorage->isKeyPressed(Qt::Key_Shift, false));
}

TEST_F(EventFilterManagerTest, ArrowKeysCountTheSameFromTheKeypadAndRepeatedReleasesAreIgnored)
{
    setInGame(true);
    // Up is watched without the keypad flag, yet a press marked as keypad must count for it,
    // unlike the 8, which is watched as a keypad key.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_Up, Qt::KeypadModifier));
    EXPECT_TRUE(keyboardStatusStorage->isKeyPressed(Qt::Key_Up, false));

    // An auto-repeated release does not mean that the key went up, so Up stays held until the real
    // release below.
    EXPECT_TRUE(sendKeyRelease(receiver, Qt::Key_Up, Qt::KeypadModifier, true));
    EXPECT_TRUE(keyboardStatusStorage->isKeyPressed(Qt::Key_Up, false));
    EXPECT_TRUE(sendKeyRelease(receiver, Qt::Key_Up, Qt::KeypadModifier));
    EXPECT_FALSE(keyboardStatusStorage->isKeyPressed(Qt::Key_Up, false));
}

TEST_F(EventFilterManagerTest, MouseButtonsOtherThanLeftAndRightAreStrippedByReposting)
{
    manager->gameWindowPresent = true;
    manager->updateEventFilters();
    const QPointF position(12, 34);

    // The middle button is pressed while the left one is held. The replacement must carry no
    // button as its cause and only Left among the held ones, with type, position and modifiers
    // unchanged.
    QMouseEvent middlePress(QEvent::MouseButtonPress, position, position, position, Qt::MiddleButton,
        Qt::MiddleButton | Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(&receiver, &middlePress);
    // The original never arrives. Its replacement is posted, so it shows up only once the posted
    // events are delivered.
    EXPECT_TRUE(receiver.mouseEvents.empty());
    QCoreApplication::sendPostedEvents(&receiver);
    ASSERT_EQ(receiver.mouseEvents.size(), 1u);
    EXPECT_EQ(receiver.mouseEvents[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(receiver.mouseEvents[0].button, Qt::NoButton);
    EXPECT_EQ(receiver.mouseEvents[0].buttons, Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(receiver.mouseEvents[0].localPos, position);
    EXPECT_EQ(receiver.mouseEvents[0].modifiers, Qt::ControlModifier);

    // The move has no causing button, but Back is held, which alone is enough for a replacement,
    // here with no buttons left.
    QMouseEvent backMove(QEvent::MouseMove, position, position, position, Qt::NoButton, Qt::BackButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &backMove);
    QCoreApplication::sendPostedEvents(&receiver);
    ASSERT_EQ(receiver.mouseEvents.size(), 2u);
    EXPECT_EQ(receiver.mouseEvents[1].buttons, Qt::NoButton);

    QMouseEvent rightClick(
        QEvent::MouseButtonRelease, position, position, position, Qt::RightButton, Qt::LeftButton, Qt::NoModifier);
    // Left and right need no change, so this event arrives at once, without delivering posted
    // events first.
    QCoreApplication::sendEvent(&receiver, &rightClick);
    ASSERT_EQ(receiver.mouseEvents.size(), 3u);
    EXPECT_EQ(receiver.mouseEvents[2].button, Qt::RightButton);
    EXPECT_EQ(receiver.mouseEvents[2].buttons, Qt::MouseButtons(Qt::LeftButton));
}

TEST_F(EventFilterManagerTest, ClearingTheGameWindowRemovesOnlyTheMouseFilter)
{
    manager->gameWindowPresent = true;
    // The context menu stays open throughout, so its keyboard filter must outlast the removal of
    // the mouse filter.
    manager->contextMenuOpen = true;
    manager->updateEventFilters();
    manager->gameWindowPresent = false;
    manager->updateEventFilters();

    const QPointF position(1, 1);
    QMouseEvent middlePress(
        QEvent::MouseButtonPress, position, position, position, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &middlePress);
    ASSERT_EQ(receiver.mouseEvents.size(), 1u);
    // The middle button arrives directly and unchanged, which shows that the mouse filter no
    // longer acts.
    EXPECT_EQ(receiver.mouseEvents[0].button, Qt::MiddleButton);
    EXPECT_TRUE(keyboardState().swallowAll);
}

TEST_F(EventFilterManagerTest, UpdatingTwiceStillRemovesEachFilterWithOneUpdate)
{
    setInGame(true);
    // setInGame() has already updated once, so this second update runs with unchanged flags. It
    // must not make the single update below insufficient for removing the filters.
    manager->updateEventFilters();
    setInGame(false);
    EXPECT_EQ(keyboardState(), (TKeyboardState { false, false, false, false }));
}

TEST_F(EventFilterManagerTest, TheManagerRemovesItsFiltersWhenItGoes)
{
    setInGame(true);
    manager->gameWindowPresent = true;
    manager->updateEventFilters();
    // The handlers and the status storage outlive the manager, so a filter left behind would still
    // publish or record the keys sent next.
    manager.reset();

    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F3));
    sendKeyPress(receiver, Qt::Key_W);
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(keyboardStatusStorage->isKeyPressed(Qt::Key_W, false));
}

} // namespace
