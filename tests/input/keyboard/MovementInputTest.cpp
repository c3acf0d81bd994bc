#include "KeyboardTestSupport.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardInputToGameActionConverter.h"
#include "input/keyboard/TPlayerMovementInputInterpreter.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;
using quarn::keyboardtest::mainSet;

namespace {

// Real key events pass the key event handler into the keyboard status storage; every change of the storage asks
// the converter for the next intent, as the game client does, and the published intents are kept as text.
class MovementInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clientOptions->setBoolOption(config::EClientOption::RotateWithCtrl, false);
        clientOptions->setBoolOption(config::EClientOption::RotateWithShift, false);
        clientOptions->setBoolOption(config::EClientOption::RotateWithAlt, false);
        interpreter = std::make_shared<TPlayerMovementInputInterpreter>(storage, clientOptions, chatModeManager);
        converter = std::make_unique<TKeyboardInputToGameActionConverter>(interpreter);
        QObject::connect(storage.get(), &TKeyboardStatusStorage::changed, [this] {
            if (const std::shared_ptr<TPlayerMovementIntent> intent = converter->nextIntentIfChanged())
                published.push_back(describe(*intent));
        });
        receiver.installEventFilter(&keyEventHandler);
    }

    static std::string describe(const TPlayerMovementIntent& intent)
    {
        switch (intent.getKind()) {
        case MovementIntentDirection:
            return "go " + std::to_string(static_cast<const TMovementIntentDirection&>(intent).getDirection());
        case MovementIntentRotate:
            return "turn " + std::to_string(static_cast<const TMovementIntentRotate&>(intent).getDirection());
        case MovementIntentStop:
            return "stop";
        default:
            return "walk to";
        }
    }

    void setRotation(config::EClientOption option, bool on)
    {
        clientOptions->setBoolOption(option, on);
        // The rotation options are announced once per pass of the event loop.
        QCoreApplication::processEvents();
    }

    void bind(config::EHotkeyChatMode mode, const QKeySequence& keys, const QString& action)
    {
        config::THotkeyOptions options = clientOptions->getHotkeyOptions();
        options.currentHotkeySetName = mainSet;
        options.assignBinding(mainSet, mode, keys, keyboardtest::actionSetting(action));
        clientOptions->setHotkeyOptions(options);
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        keyboardtest::sendKeyPress(receiver, key, modifiers);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        keyboardtest::sendKeyRelease(receiver, key, modifiers);
    }

    std::shared_ptr<TKeyboardStatusStorage> storage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<chat::TChatModeManager> chatModeManager = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<TPlayerMovementInputInterpreter> interpreter;
    std::unique_ptr<TKeyboardInputToGameActionConverter> converter;
    TKeyEventHandler keyEventHandler { storage };
    keyboardtest::TRecordingReceiver receiver;
    std::vector<std::string> published;
};

using TMovementPublished = std::vector<std::string>;

} // namespace

TEST_F(MovementInputTest, ArrowsAndKeypadWalkEachPressOnceEachReleaseStops)
{
    struct TRow {
        int key;
        Qt::KeyboardModifiers modifiers;
        TMovementPublished expected;
    };
    const std::vector<TRow> rows {
        { Qt::Key_Up, Qt::NoModifier, { "go 0", "stop" } },
        { Qt::Key_Right, Qt::KeypadModifier, { "go 2", "stop" } },
        { Qt::Key_Down, Qt::NoModifier, { "go 4", "stop" } },
        { Qt::Key_Left, Qt::NoModifier, { "go 6", "stop" } },
        { Qt::Key_Home, Qt::KeypadModifier, { "go 7", "stop" } },
        { Qt::Key_PageUp, Qt::KeypadModifier, { "go 1", "stop" } },
        { Qt::Key_End, Qt::KeypadModifier, { "go 5", "stop" } },
        { Qt::Key_PageDown, Qt::KeypadModifier, { "go 3", "stop" } },
        // The same keys of the main block do not walk.
        { Qt::Key_Home, Qt::NoModifier, {} },
        { Qt::Key_PageDown, Qt::NoModifier, {} },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.key);
        published.clear();
        press(row.key, row.modifiers);
        // An auto-repeated press of the same key changes nothing.
        keyboardtest::sendKeyPress(receiver, row.key, row.modifiers, true);
        release(row.key, row.modifiers);
        EXPECT_EQ(published, row.expected);
    }
}

TEST_F(MovementInputTest, ANewerKeyTakesOverAndItsReleaseStops)
{
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    release(Qt::Key_Left);
    // Up is still held but was forgotten with Left.
    release(Qt::Key_Up);
    EXPECT_EQ(published, (TMovementPublished { "go 0", "go 6", "stop" }));
}

TEST_F(MovementInputTest, RotationModifiersTurnOnlyWhenEveryHeldOneIsEnabled)
{
    struct TRow {
        const char* name;
        bool ctrl, shift;
        Qt::KeyboardModifiers held;
        TMovementPublished expected;
    };
    const std::vector<TRow> rows {
        { "ctrl enabled", true, false, Qt::ControlModifier, { "turn 0", "stop" } },
        { "ctrl disabled: a held modifier forbids walking", false, false, Qt::ControlModifier, {} },
        { "shift held but disabled", true, false, Qt::ControlModifier | Qt::ShiftModifier, {} },
        { "both enabled", true, true, Qt::ControlModifier | Qt::ShiftModifier, { "turn 0", "stop" } },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        setRotation(config::EClientOption::RotateWithCtrl, row.ctrl);
        setRotation(config::EClientOption::RotateWithShift, row.shift);
        published.clear();
        press(Qt::Key_Up, row.held);
        release(Qt::Key_Up, row.held);
        EXPECT_EQ(published, row.expected);
    }

    // Every side turns with its own arrow key.
    setRotation(config::EClientOption::RotateWithAlt, true);
    published.clear();
    for (int key : { Qt::Key_Right, Qt::Key_Down, Qt::Key_Left }) {
        press(key, Qt::AltModifier);
        release(key, Qt::AltModifier);
    }
    EXPECT_EQ(published, (TMovementPublished { "turn 1", "stop", "turn 2", "stop", "turn 3", "stop" }));
}

TEST_F(MovementInputTest, SingleKeyBindingsWalkAndTwoKeyBindingsAreIgnored)
{
    bind(config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_W), "GoNorth");
    bind(config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_Q, Qt::Key_E), "GoEast");
    bind(config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_Z), "GoSouthWest");
    for (int key : { Qt::Key_W, Qt::Key_Q, Qt::Key_E, Qt::Key_Z }) {
        press(key);
        release(key);
    }
    EXPECT_EQ(published, (TMovementPublished { "go 0", "stop", "go 5", "stop" }));
}

TEST_F(MovementInputTest, SwitchingChatModeChangesTheWalkingKeys)
{
    bind(config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_W), "GoNorth");
    bind(config::HOTKEY_CHAT_MODE_ON, QKeySequence(Qt::Key_F5), "GoNorth");
    press(Qt::Key_W);
    // The watched keys change, the held key is forgotten and the walk stops.
    chatModeManager->setChatMode(chat::ChatOn);
    release(Qt::Key_W);
    press(Qt::Key_W);
    release(Qt::Key_W);
    press(Qt::Key_F5);
    release(Qt::Key_F5);
    EXPECT_EQ(published, (TMovementPublished { "go 0", "stop", "go 0", "stop" }));
}

TEST_F(MovementInputTest, WithoutOptionsNoKeyWalks)
{
    auto bareStorage = std::make_shared<TKeyboardStatusStorage>();
    auto bare = std::make_shared<TPlayerMovementInputInterpreter>(bareStorage, nullptr, chatModeManager);
    bareStorage->keyPressed(Qt::Key_Up, false, Qt::NoModifier);
    EXPECT_FALSE(bare->isGoNorthPressed());
    EXPECT_FALSE(bare->isMovementKeyPressed());
}
