/*
 * Drives the chat mode manager through its setter, its operations without arguments and game
 * actions, and checks the resulting mode and the number of change signals. Each test gets a fresh
 * manager that starts off, with a spy attached before the first call, so a count covers just the
 * changes of that test.
 */
#include "chat/TChatModeManager.h"

#include "input/TGameActionSimple.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::chat;
using quarn::input::TGameActionSwitchChatMode;

namespace {

class ChatModeManagerTest : public ::testing::Test {
protected:
    // Takes a plain number so that a test can also send one that must be ignored, such as 3.
    void switchTo(int32_t mode) { manager.handleGameAction(std::make_shared<TGameActionSwitchChatMode>(mode)); }

    TChatModeManager manager;
    // Has to stay below the manager: members are initialised in the order of their declaration,
    // and the spy connects to the manager at once.
    QSignalSpy changed { &manager, &TChatModeManager::chatModeChanged };
};

TEST_F(ChatModeManagerTest, StartsOffAndSignalsOnlyRealChanges)
{
    EXPECT_EQ(manager.getChatMode(), ChatOff);
    manager.setChatMode(ChatOff);
    EXPECT_EQ(changed.count(), 0);
    manager.setChatMode(ChatOn);
    manager.setChatMode(ChatOn);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ChatModeManagerTest, OperationsMoveBetweenTheModes)
{
    struct TCase {
        void (TChatModeManager::*operation)();
        EChatMode from;
        EChatMode to;
    };
    const TCase cases[] = {
        { &TChatModeManager::toggleChatMode, ChatOff, ChatOn },
        { &TChatModeManager::toggleChatMode, ChatOn, ChatOff },
        { &TChatModeManager::toggleChatMode, TemporaryChatOn, ChatOff },
        { &TChatModeManager::endTemporaryChatMode, TemporaryChatOn, ChatOff },
        { &TChatModeManager::endTemporaryChatMode, ChatOn, ChatOn },
        { &TChatModeManager::switchChatOnIfOff, ChatOff, ChatOn },
        { &TChatModeManager::switchChatOnIfOff, TemporaryChatOn, TemporaryChatOn },
        { &TChatModeManager::onCurrentGamesessionDisconnected, TemporaryChatOn, ChatOff },
        { &TChatModeManager::onCurrentGamesessionDisconnected, ChatOn, ChatOn },
    };
    for (const TCase& testCase : cases) {
        // Sets the starting mode afresh, so a case does not depend on where the one before it
        // ended.
        manager.setChatMode(testCase.from);
        (manager.*testCase.operation)();
        EXPECT_EQ(manager.getChatMode(), testCase.to) << "from " << testCase.from;
    }
}

TEST_F(ChatModeManagerTest, TheSwitchActionSetsTheModeItNames)
{
    switchTo(1);
    EXPECT_EQ(manager.getChatMode(), ChatOn);
    // Temporarily on only from off.
    switchTo(2);
    EXPECT_EQ(manager.getChatMode(), ChatOn);
    switchTo(0);
    EXPECT_EQ(manager.getChatMode(), ChatOff);
    switchTo(2);
    EXPECT_EQ(manager.getChatMode(), TemporaryChatOn);
    switchTo(3);
    EXPECT_EQ(manager.getChatMode(), TemporaryChatOn);
    // The three signals are off to on, on to off and off to temporarily on. The refused 2 and the
    // ignored 3 add none.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(ChatModeManagerTest, OtherActionsAreIgnored)
{
    manager.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(231));
    // Code 230 in another class is not a switch.
    manager.handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(230));
    manager.handleGameAction(nullptr);
    EXPECT_EQ(manager.getChatMode(), ChatOff);
    EXPECT_EQ(changed.count(), 0);
}

} // namespace
