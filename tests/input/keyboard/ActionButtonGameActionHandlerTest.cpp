/*
 * Triggering an action bar button by bar and id has to publish the action that the current hotkey
 * set stores for it. Each test edits the fixture's options through button(), hands them over with
 * store() and then triggers; store() has to come between the two, because the handler works on the
 * client options. Whatever the handler publishes is collected in one list that grows over the
 * whole test.
 */
#include "input/keyboard/TActionButtonGameActionHandler.h"

#include "KeyboardTestSupport.h"

#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionUse.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;

namespace {

class ActionButtonGameActionHandlerTest : public ::testing::Test {
protected:
    ActionButtonGameActionHandlerTest()
    {
        options.currentHotkeySetName = keyboardtest::mainSet;
        // Both sets exist from the start, because button() looks them up with operator[], which
        // would otherwise add a default-constructed set for an unknown name.
        options.hotkeySets.emplace(keyboardtest::mainSet, config::makeEmptyHotkeySet());
        options.hotkeySets.emplace(otherSet, config::makeEmptyHotkeySet());
        clientOptions->setHotkeyOptions(options);
        QObject::connect(&handler, &TActionButtonGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
    }

    // The reference leads into the fixture's options, so a test can assign fields directly. The
    // set defaults to the one that is current at the start.
    config::TQuarnHotkeyActionSetting& button(uint8_t bar, int id, const QString& set = keyboardtest::mainSet)
    {
        return options.hotkeySets[set].actionBarMappings.buttonSetting(bar, id);
    }
    void store() { clientOptions->setHotkeyOptions(options); }
    void trigger(uint8_t bar, int id)
    {
        handler.handleGameAction(std::make_shared<TGameActionActionButtonTriggered>(bar, id));
    }

    const QString otherSet = QStringLiteral("Other");
    config::THotkeyOptions options;
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    // The shortcut handler and the button handler get a plain pointer to this table. It is
    // declared above them and so is destroyed after them.
    game::TSpellInfoStorage spells;
    std::shared_ptr<TKeyboardShortcutHandler> shortcuts = std::make_shared<TKeyboardShortcutHandler>(clientOptions,
        std::make_shared<chat::TChatModeManager>(), std::make_shared<testsupport::TFakeClockService>(), &spells);
    TActionButtonGameActionHandler handler { clientOptions, shortcuts, &spells };
    std::vector<std::shared_ptr<IGameAction>> published;
};

} // namespace

TEST_F(ActionButtonGameActionHandlerTest, EmptyAndPassiveOnlyButtonsAndOtherCodesPublishNothing)
{
    button(1, 2).passiveAbility = 3;
    // Button 3 has a text but is never triggered, so a handler that ran the wrong button would
    // show up in the list.
    button(1, 3).chatText = QStringLiteral("hello");
    store();
    // The three triggers cover an empty button, one with only a passive ability and an empty
    // button on another bar.
    trigger(1, 1);
    trigger(1, 2);
    trigger(2, 7);
    EXPECT_TRUE(published.empty());
    handler.handleGameAction(std::make_shared<TGameActionSimple>(233));
    handler.handleGameAction(nullptr);
    EXPECT_TRUE(published.empty()) << "only code 234 is served";
}

TEST_F(ActionButtonGameActionHandlerTest, ChatTextsPublishType69WithTheSpellFlagFromTheSpellTable)
{
    struct TTextCase {
        const char* text;
        bool send;
        bool isSpell;
    };
    int id = 1;
    // The third case is a spell in other letter case that is not sent automatically: it must still
    // count as a spell, so the flag depends neither on case nor on sending. The text itself is
    // published unchanged.
    for (const TTextCase& testCase : { TTextCase { "exura infir", true, true },
             TTextCase { "good morning", true, false }, TTextCase { "Exura Infir", false, true } }) {
        SCOPED_TRACE(testCase.text);
        config::TQuarnHotkeyActionSetting& setting = button(4, id);
        setting.chatText = QString::fromUtf8(testCase.text);
        setting.sendAutomatically = testCase.send;
        store();
        // Bar 4 is hidden by default: its buttons still run from their hotkeys.
        trigger(4, id++);
        ASSERT_FALSE(published.empty());
        // The list keeps the actions of earlier cases, so the newest one is at the back.
        const auto chat = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(published.back());
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->getType(), 69);
        EXPECT_EQ(chat->getText(), QString::fromUtf8(testCase.text));
        EXPECT_EQ(chat->getSendAutomatically(), testCase.send);
        EXPECT_EQ(chat->getIsSpell(), testCase.isSpell);
    }
}

TEST_F(ActionButtonGameActionHandlerTest, SwitchingTheHotkeySetChangesWhatAButtonDoes)
{
    // The same bar and button id holds a text in one set and an object in the other, so the
    // published class tells which set was read.
    button(1, 5).chatText = QStringLiteral("first");
    button(1, 5, otherSet).setObject(3031);
    button(1, 5, otherSet).useType = config::EHotkeyUseType::Use;
    store();
    trigger(1, 5);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published.back()->getType(), 69);

    // Only the name of the current set changes. The handler and its shortcuts are not rebuilt, so
    // the set must be looked up again for the next trigger.
    options.currentHotkeySetName = otherSet;
    store();
    trigger(1, 5);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionUse>(published.back()));
}
