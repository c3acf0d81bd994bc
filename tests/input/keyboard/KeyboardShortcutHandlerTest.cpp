/*
 * Exercises the keyboard shortcut handler from key press to published game action. Tests bind a
 * key sequence in the hotkey options, push these to the client options and send key events to a
 * receiver; the handler's event filter, installed on the application, sees them first. A false
 * result from sendKeyPress goes with a key the handler took, true with one it passed on. A fake
 * clock drives the pace of auto-repeats. Other tests skip the keys: they convert a setting
 * directly, or hand an action to handleGameAction to switch the hotkey set.
 */
#include "input/keyboard/TKeyboardShortcutHandler.h"

#include "KeyboardTestSupport.h"

#include "chat/MessageColors.h"
#include "game/TSpellInfoStorage.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "support/TFakeClockService.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;
using quarn::keyboardtest::actionSetting;
using quarn::keyboardtest::mainSet;
using quarn::keyboardtest::sendKeyPress;
using quarn::keyboardtest::TRecordingReceiver;

namespace {


// Leaves the tier and liquid fields at their defaults; tests that need an upgraded or liquid
// object set the number and its has-flag on the result.
config::TQuarnHotkeyActionSetting objectSetting(uint16_t objectType, config::EHotkeyUseType useType)
{
    config::TQuarnHotkeyActionSetting setting;
    setting.objectType = objectType;
    setting.useType = useType;
    return setting;
}

config::TQuarnHotkeyActionSetting chatSetting(const QString& text, bool sendAutomatically = false)
{
    config::TQuarnHotkeyActionSetting setting;
    setting.chatText = text;
    setting.sendAutomatically = sendAutomatically;
    return setting;
}

// Holds a handler wired to real options and chat mode but a fake clock, and collects what it
// publishes. Members are built in the order declared, so what the handler is constructed from has
// to stand above it.
class KeyboardShortcutHandlerTest : public ::testing::Test {
protected:
    KeyboardShortcutHandlerTest()
    {
        options.currentHotkeySetName = mainSet;
        options.hotkeySets.emplace(mainSet, config::makeEmptyHotkeySet());
        clientOptions->setHotkeyOptions(options);
        QObject::connect(handler.get(), &TKeyboardShortcutHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
        // Installed on the application object, the filter sees events before the receiver does.
        // The QCoreApplication must therefore exist before the fixture is built.
        QCoreApplication::instance()->installEventFilter(handler->getEventFilter());
    }
    ~KeyboardShortcutHandlerTest() override
    {
        // Runs before the members are destroyed, so the handler is still there to give its filter,
        // and no later test's events go through this one.
        QCoreApplication::instance()->removeEventFilter(handler->getEventFilter());
    }

    void bind(const QString& keys, const config::TQuarnHotkeyActionSetting& setting,
        config::EHotkeyChatMode mode = config::HOTKEY_CHAT_MODE_OFF, const QString& set = mainSet)
    {
        // Edits the fixture's copy and then pushes all of it, which also overwrites the current
        // set in the client options. A bind after the handler has switched sets would undo that
        // switch. The set need not exist beforehand: OnlyTheCurrentSetIsBound binds into one that
        // was never added.
        options.assignBinding(set, mode, QKeySequence(keys), setting);
        clientOptions->setHotkeyOptions(options);
    }
    // Goes straight to the conversion, so neither the repeat pace nor an open dialog plays a part.
    std::shared_ptr<IGameAction> convert(const config::TQuarnHotkeyActionSetting& setting) const
    {
        return handler->convertActionSettingToGameAction(setting);
    }
    // The -1 stands for nothing published yet; calling back() on an empty vector would be
    // undefined.
    int32_t lastPublishedType() const { return published.empty() ? -1 : published.back()->getType(); }

    // The test's working copy. A change here reaches the handler only through setHotkeyOptions,
    // and a switch made by the handler shows in clientOptions, not here.
    config::THotkeyOptions options;
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<chat::TChatModeManager> chatModeManager = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    // The handler gets a plain pointer to this storage. Being declared first, it is destroyed
    // after the handler.
    game::TSpellInfoStorage spellInfoStorage;
    std::unique_ptr<TKeyboardShortcutHandler> handler
        = std::make_unique<TKeyboardShortcutHandler>(clientOptions, chatModeManager, clock, &spellInfoStorage);
    std::vector<std::shared_ptr<IGameAction>> published;
    TRecordingReceiver receiver;
};

TEST_F(KeyboardShortcutHandlerTest, AHeldUseObjectKeyRepeatsNoSoonerThanEveryHundredMilliseconds)
{
    bind("F1", objectSetting(3031, config::EHotkeyUseType::Use));
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(lastPublishedType(), 3);

    // The first auto-repeat has no earlier repeat to wait for.
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    // The wait runs from the first repeat, at 0 ms. At 99 ms the key is refused and passed on to
    // the receiver; at 100 ms it publishes again. The refused attempt must not restart the wait,
    // or the single millisecond added next would not be enough.
    clock->advanceMilliseconds(99);
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_EQ(published.size(), 2u);
    clock->advanceMilliseconds(1);
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_EQ(published.size(), 3u);

    // A fresh press is never held back.
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1));
    EXPECT_EQ(published.size(), 4u);
}

TEST_F(KeyboardShortcutHandlerTest, EachKindOfActionRepeatsAtItsOwnPace)
{
    struct TCase {
        config::TQuarnHotkeyActionSetting setting;
        // 0: auto-repeats never publish.
        int64_t interval;
    };
    // The expected pace depends on the use type or the action name. Using an object on something
    // waits 500 ms, five times as long as equipping it, and a chat text waits a full second.
    const TCase cases[] = {
        { objectSetting(3031, config::EHotkeyUseType::Equip), 100 },
        { objectSetting(3031, config::EHotkeyUseType::SelectUseTarget), 500 },
        { objectSetting(3031, config::EHotkeyUseType::UseOnYourself), 500 },
        { objectSetting(3031, config::EHotkeyUseType::UseOnTarget), 500 },
        { actionSetting("TriggerActionButton_2.7"), 500 },
        { chatSetting("hello"), 1000 },
        { actionSetting("MinimapScrollNorth"), 1 },
        { actionSetting("MinimapScrollWest"), 1 },
        { actionSetting("ShowOptions"), 0 },
        { actionSetting("MinimapCenter"), 0 },
    };
    // An int, so that it can be incremented: the ten cases take F1 to F10, and no case meets the
    // binding of an earlier one.
    int key = Qt::Key_F1;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(convert(testCase.setting)->getType());
        bind(QKeySequence(key).toString(), testCase.setting);
        // Emptied for each case, so the count below covers this key alone. The clock is not reset:
        // a case's first repeat falls on the same instant as the last repeat of the case before,
        // and must publish all the same.
        published.clear();
        EXPECT_FALSE(sendKeyPress(receiver, key));
        sendKeyPress(receiver, key, Qt::NoModifier, true);
        // Stops one millisecond short of the interval. For 500 the clock moves 499 and then 1; for
        // an interval of 1 it moves 0 and then 1, so the second repeat shares its instant with the
        // first. The max keeps an interval of 0 from moving the clock backwards; there the third
        // repeat comes after a full second and still must not publish.
        clock->advanceMilliseconds(std::max<int64_t>(testCase.interval - 1, 0));
        sendKeyPress(receiver, key, Qt::NoModifier, true);
        clock->advanceMilliseconds(testCase.interval == 0 ? 1000 : 1);
        sendKeyPress(receiver, key, Qt::NoModifier, true);
        // The press, then the first and the third repeat; the second came too early.
        EXPECT_EQ(published.size(), testCase.interval == 0 ? 1u : 3u);
        ++key;
    }
}

TEST_F(KeyboardShortcutHandlerTest, MinimapScrollingPublishesOnEveryRepeatOneMillisecondApart)
{
    bind("F1", actionSetting("MinimapScrollSouth"));
    // No plain press comes first, so the five actions stem from repeats alone. With an interval of
    // 1 ms, each step of the clock is just enough for the next.
    for (int repeat = 0; repeat < 5; ++repeat) {
        clock->advanceMilliseconds(1);
        EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    }
    EXPECT_EQ(published.size(), 5u);
}

TEST_F(KeyboardShortcutHandlerTest, ModifierKeysAloneNeverReachTheHandler)
{
    bind("Shift+F1", actionSetting("ShowOptions"));
    // Bound as the sequence a Shift press alone would make, it still never fires.
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_Shift + Qt::SHIFT),
        actionSetting("TakeScreenshot"));
    clientOptions->setHotkeyOptions(options);
    // As the platform sends it: the state before the press, which the event adds Shift to.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_Shift));
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1));
    EXPECT_TRUE(published.empty());

    // The counterpart to the checks above: once F1 itself carries the Shift modifier, the bound
    // sequence matches and ShowOptions, code 81, is published.
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1, Qt::ShiftModifier));
    EXPECT_EQ(lastPublishedType(), 81);

    // AltGr is a key like any other; its press carries its own modifier.
    const QKeyEvent altGr(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
    // Key and modifiers are read back from an event because Qt's modifiers() accounts for the
    // pressed modifier key itself. The binding thus has the same bits as the press sent below.
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(altGr.key() + int(altGr.modifiers())),
        actionSetting("TakeScreenshot"));
    clientOptions->setHotkeyOptions(options);
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_AltGr));
    EXPECT_EQ(lastPublishedType(), 266);
}

TEST_F(KeyboardShortcutHandlerTest, KeypadKeysAreBoundApartFromTheMainBlock)
{
    bind("Num+Enter", actionSetting("ShowOptions"));
    // Both presses use the same key code. Only KeypadModifier, which Qt writes as "Num" in a
    // sequence, tells them apart.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_Enter));
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_Enter, Qt::KeypadModifier));
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(KeyboardShortcutHandlerTest, WithADialogOpenOnlyActionsAllowedThenPublish)
{
    bind("F1", actionSetting("TakeScreenshot"));
    bind("F2", actionSetting("ShowOptions"));
    handler->setDialogOpen(true);

    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1));
    EXPECT_EQ(lastPublishedType(), 266);
    // A bound key whose action is not allowed is passed on to the receiver, not swallowed, so the
    // dialog can still make use of it.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F2));
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(KeyboardShortcutHandlerTest, ADialogThatLetsThePlayerLeaveLetsOnlyTheLogoutThrough)
{
    bind("Ctrl+L", actionSetting("Logout"));
    bind("F2", actionSetting("ShowOptions"));
    handler->setDialogOpen(true);
    // An open dialog alone blocks the logout; the separate permission set below is needed as well.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_L, Qt::ControlModifier));
    EXPECT_TRUE(published.empty());

    handler->setLeavingGameAllowedInDialog(true);
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_L, Qt::ControlModifier));
    EXPECT_EQ(lastPublishedType(), 68);
    // The permission covers leaving the game only: ShowOptions stays blocked, and the count
    // remains at the one logout.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F2));
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(KeyboardShortcutHandlerTest, ARepeatDroppedForTheDialogStillCountsForThePace)
{
    bind("F1", objectSetting(3031, config::EHotkeyUseType::Use));
    handler->setDialogOpen(true);
    // The dialog stops this repeat at 0 ms, yet its time is kept. After the dialog closes, the
    // repeat at 50 ms is still inside the 100 ms interval and is refused. Had the dropped repeat
    // not counted, the second would be the first of its series and would publish at once.
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    handler->setDialogOpen(false);
    clock->advanceMilliseconds(50);
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_TRUE(published.empty());
}

TEST_F(KeyboardShortcutHandlerTest, TheChatModeChoosesTheBindingListAtOnce)
{
    bind("F1", actionSetting("ShowOptions"), config::HOTKEY_CHAT_MODE_OFF);
    bind("F1", actionSetting("TakeScreenshot"), config::HOTKEY_CHAT_MODE_ON);

    sendKeyPress(receiver, Qt::Key_F1);
    EXPECT_EQ(lastPublishedType(), 81);
    // No options are pushed after the mode change, so the next key press must already follow the
    // chat mode itself.
    chatModeManager->setChatMode(chat::ChatOn);
    sendKeyPress(receiver, Qt::Key_F1);
    EXPECT_EQ(lastPublishedType(), 266);
    // Back to off first, so that the temporary mode is entered from there and not from ChatOn. It
    // uses the same binding list as ChatOn.
    chatModeManager->setChatMode(chat::ChatOff);
    chatModeManager->setChatMode(chat::TemporaryChatOn);
    sendKeyPress(receiver, Qt::Key_F1);
    EXPECT_EQ(lastPublishedType(), 266);
}

TEST_F(KeyboardShortcutHandlerTest, OnlyTheCurrentSetIsBound)
{
    bind("F1", actionSetting("ShowOptions"), config::HOTKEY_CHAT_MODE_OFF, QStringLiteral("Other"));
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1));

    options.currentHotkeySetName = QStringLiteral("Other");
    clientOptions->setHotkeyOptions(options);
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1));

    // A current name without a set binds nothing.
    options.currentHotkeySetName = QStringLiteral("Missing");
    clientOptions->setHotkeyOptions(options);
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1));
    // Of the three presses only the middle one publishes, when "Other" is the current set.
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(KeyboardShortcutHandlerTest, MovementNamesAndUnknownNamesYieldNoActionAndPassTheKey)
{
    // Movement has no game action in this conversion, so the key must stay available to whatever
    // else handles it. An unknown name is treated in the same way.
    bind("Up", actionSetting("GoNorth"));
    bind("F1", actionSetting("NoSuchAction"));
    EXPECT_EQ(convert(actionSetting("GoNorth")), nullptr);
    EXPECT_EQ(convert(actionSetting("NoSuchAction")), nullptr);
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_Up));
    EXPECT_TRUE(sendKeyPress(receiver, Qt::Key_F1));
    EXPECT_TRUE(published.empty());

    // A setting that carries nothing but a passive ability number converts to null as well.
    config::TQuarnHotkeyActionSetting passiveAbility;
    passiveAbility.passiveAbility = 3;
    EXPECT_EQ(convert(passiveAbility), nullptr);
}

TEST_F(KeyboardShortcutHandlerTest, ACatalogueNameAlwaysGivesTheCataloguesOwnObject)
{
    const auto first = convert(actionSetting("ChatModeOn"));
    ASSERT_NE(first, nullptr);
    // Compares the pointers: a second conversion returns the shared object and does not build a
    // new one.
    EXPECT_EQ(convert(actionSetting("ChatModeOn")), first);
}

TEST_F(KeyboardShortcutHandlerTest, AChatTextIsASpellWhenItBeginsWithASpellsWords)
{
    // Guards the dereference of begin() below. Taking the first stored spell keeps the test free
    // of any particular spell's words.
    ASSERT_NE(spellInfoStorage.begin(), spellInfoStorage.end());
    const game::TSpellInfo spell = *spellInfoStorage.begin();
    const QString spellText = spellInfoStorage.getSpellFormula(spell.enumId, QStringLiteral("x"));

    const auto spellAction
        = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(convert(chatSetting(spellText, true)));
    ASSERT_NE(spellAction, nullptr);
    EXPECT_EQ(spellAction->getText(), spellText);
    EXPECT_TRUE(spellAction->getSendAutomatically());
    EXPECT_TRUE(spellAction->getIsSpell());

    const auto plainAction = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(
        convert(chatSetting(QStringLiteral("hello there"))));
    ASSERT_NE(plainAction, nullptr);
    EXPECT_FALSE(plainAction->getIsSpell());
    EXPECT_FALSE(plainAction->getSendAutomatically());
}

// Casts the action to its concrete class and returns its object context. It gives null for a
// different class, a missing location context or a location of any kind other than unknown, so the
// caller's one null check covers all of these.
template <typename TAction>
std::shared_ptr<IGameActionContext> objectContextOf(const std::shared_ptr<IGameAction>& action)
{
    const auto typed = std::dynamic_pointer_cast<TAction>(action);
    if (!typed || !typed->getLocationContext()
        || typed->getLocationContext()->getKind() != GAME_ACTION_CONTEXT_UNKNOWN_LOCATION)
        return nullptr;
    return typed->getObjectContext();
}

TEST_F(KeyboardShortcutHandlerTest, EachUseTypeMakesItsActionWithTheObjectContext)
{
    using config::EHotkeyUseType;
    struct TCase {
        EHotkeyUseType useType;
        int32_t code;
        // A pointer to the matching objectContextOf instance, because the class to cast to must be
        // fixed at compile time while the loop runs over a table.
        std::shared_ptr<IGameActionContext> (*objectContext)(const std::shared_ptr<IGameAction>&);
    };
    const TCase cases[] = {
        { EHotkeyUseType::Use, 3, objectContextOf<TGameActionUse> },
        { EHotkeyUseType::UseOnYourself, 7, objectContextOf<TGameActionUseOnYourself> },
        { EHotkeyUseType::UseOnTarget, 6, objectContextOf<TGameActionUseOnTarget> },
        { EHotkeyUseType::SelectUseTarget, 4, objectContextOf<TGameActionUseWith> },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.code);
        // One setting goes through three stages: plain, then with a tier, then with tier and
        // liquid together. The tier flag stays set in the last stage, which makes the order of
        // precedence visible.
        config::TQuarnHotkeyActionSetting setting = objectSetting(3031, testCase.useType);
        const auto plain = convert(setting);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain->getType(), testCase.code);
        const auto plainContext
            = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(testCase.objectContext(plain));
        ASSERT_NE(plainContext, nullptr);
        EXPECT_EQ(plainContext->getTypeId(), 3031);
        EXPECT_EQ(plainContext->getVariant(), OBJECT_APPEARANCE_TYPE_CONTEXT_PLAIN);

        setting.hasUpgradeTier = true;
        setting.upgradeTier = 2;
        const auto upgradeable = std::dynamic_pointer_cast<TUpgradeableObjectApperanceTypeGameActionContext>(
            testCase.objectContext(convert(setting)));
        ASSERT_NE(upgradeable, nullptr);
        EXPECT_EQ(upgradeable->getTier(), 2);

        // The liquid wins over the tier.
        setting.hasLiquidType = true;
        setting.liquidType = 5;
        const auto liquid = std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(
            testCase.objectContext(convert(setting)));
        ASSERT_NE(liquid, nullptr);
        EXPECT_EQ(liquid->getLiquidType(), 5);
    }
    // A use type outside those in the table must end in null, not fall back to one of the actions.
    EXPECT_EQ(convert(objectSetting(3031, EHotkeyUseType(9))), nullptr);
}

TEST_F(KeyboardShortcutHandlerTest, EquipCarriesTheObjectIdentityAndSmartMode)
{
    using Identity = appearances::TObjectAppearanceInstanceTypeID;
    config::TQuarnHotkeyActionSetting setting = objectSetting(3031, config::EHotkeyUseType::Equip);
    setting.useEquipSmartMode = true;
    // The numbers are filled in while their has-flags are still unset. The first identity must
    // therefore be plain, with zeros where 3 and 7 would go: the flags decide, not the values.
    setting.upgradeTier = 3;
    setting.liquidType = 7;

    const auto plain = std::dynamic_pointer_cast<TGameActionTryToEquip>(convert(setting));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getType(), 8);
    EXPECT_TRUE(plain->getSmartMode());
    EXPECT_EQ(plain->getObjectTypeId(), (Identity { 3031, Identity::KindPlain, 0, 0, 0, 0 }));

    setting.hasUpgradeTier = true;
    setting.useEquipSmartMode = false;
    const auto upgradeable = std::dynamic_pointer_cast<TGameActionTryToEquip>(convert(setting));
    ASSERT_NE(upgradeable, nullptr);
    EXPECT_FALSE(upgradeable->getSmartMode());
    // The tier 3 lands in the last field. The liquid value 7 is still ignored, as its flag is
    // unset.
    EXPECT_EQ(upgradeable->getObjectTypeId(), (Identity { 3031, Identity::KindUpgradeable, 0, 0, 0, 3 }));

    setting.hasLiquidType = true;
    const auto liquid = std::dynamic_pointer_cast<TGameActionTryToEquip>(convert(setting));
    ASSERT_NE(liquid, nullptr);
    // With both flags set the liquid wins here too: 7 follows the kind, and the tier's place goes
    // back to 0 although the setting still holds 3.
    EXPECT_EQ(liquid->getObjectTypeId(), (Identity { 3031, Identity::KindLiquid, 7, 0, 0, 0 }));
}

// Adds three sets to the base fixture's one and starts on Druid. The base constructor has already
// run and pushed its options, so these are pushed again to take effect.
class HotkeySetSwitchTest : public KeyboardShortcutHandlerTest {
protected:
    HotkeySetSwitchTest()
    {
        for (const char* name : { "Knight", "Druid", "Paladin" })
            options.hotkeySets.emplace(name, config::makeEmptyHotkeySet());
        options.currentHotkeySetName = QStringLiteral("Druid");
        clientOptions->setHotkeyOptions(options);
    }
    // Read from the client options, where the handler records a switch; the fixture's own copy
    // would still name the old set.
    QString currentSet() const { return clientOptions->getHotkeyOptions().currentHotkeySetName; }
    // The texts of what was published, as "<code>:<text>".
    QStringList announcements() const
    {
        // Keeps the order of publishing, so a comparison also checks that order. Actions of other
        // classes are skipped and do not show in the result.
        QStringList texts;
        for (const auto& action : published) {
            if (const auto status = std::dynamic_pointer_cast<TGameActionSetStatusLine>(action))
                texts << QStringLiteral("%1:%2").arg(status->getType()).arg(status->getText());
            else if (const auto message = std::dynamic_pointer_cast<TGameActionAddTextMessage>(action))
                texts << QStringLiteral("%1:%2").arg(message->getType()).arg(message->getText());
        }
        return texts;
    }
    // Goes through qtTrId, so the expected text follows whatever translation is loaded.
    static QString switchedText(const QString& name) { return qtTrId("hotkey_preset_switched").arg(name); }
};

TEST_F(HotkeySetSwitchTest, SwitchingByNameSelectsTheSetAndAnnouncesIt)
{
    bind("F1", actionSetting("ShowOptions"), config::HOTKEY_CHAT_MODE_OFF, QStringLiteral("Knight"));
    handler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Knight"), true));
    EXPECT_EQ(currentSet(), QStringLiteral("Knight"));
    // The status line, code 99, comes before the chat message, code 157. The next check relies on
    // this when it takes the last published action as the message.
    EXPECT_EQ(announcements(), (QStringList { "99:" + switchedText("Knight"), "157:" + switchedText("Knight") }));
    const auto message = std::dynamic_pointer_cast<TGameActionAddTextMessage>(published.back());
    EXPECT_EQ(message->getColour(), chat::getChatChannelColorForMessageMode(chat::CHATMESSAGE_MODE_STATUS));

    // The bindings follow the new set.
    published.clear();
    EXPECT_FALSE(sendKeyPress(receiver, Qt::Key_F1));
    EXPECT_EQ(lastPublishedType(), 81);

    // Without announce only the chat message tells.
    published.clear();
    handler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Paladin"), false));
    EXPECT_EQ(announcements(), QStringList { "157:" + switchedText("Paladin") });
}

TEST_F(HotkeySetSwitchTest, SwitchingByNameChangesNothingWhenItCannotOrNeedNot)
{
    // There is no set called Sorcerer, and Druid is current already, so both calls are refused
    // while automatic switching is still untouched. It is turned off only for the third, whose
    // target does exist.
    handler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Sorcerer"), true));
    handler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Druid"), true));
    options.autoSwitchHotkeyPreset = false;
    clientOptions->setHotkeyOptions(options);
    handler->handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Knight"), true));
    // Compares the complete options, so a change to any part would show, not only one to the
    // current name.
    EXPECT_EQ(clientOptions->getHotkeyOptions(), options);
    EXPECT_TRUE(published.empty());
}

TEST_F(HotkeySetSwitchTest, NextAndPreviousWrapAroundTheSortedNames)
{
    // Sorted: Druid, Knight, Main, Paladin.
    options.currentHotkeySetName = QStringLiteral("Paladin");
    clientOptions->setHotkeyOptions(options);
    // Code 190 moves to the next set. Paladin is the last of the four, so it wraps to Druid; code
    // 191 moves back, wrapping to Paladin and then reaching Main.
    handler->handleGameAction(std::make_shared<TGameActionSimple>(190));
    EXPECT_EQ(currentSet(), QStringLiteral("Druid"));
    EXPECT_EQ(announcements(), (QStringList { "99:" + switchedText("Druid"), "157:" + switchedText("Druid") }));

    handler->handleGameAction(std::make_shared<TGameActionSimple>(191));
    EXPECT_EQ(currentSet(), QStringLiteral("Paladin"));
    handler->handleGameAction(std::make_shared<TGameActionSimple>(191));
    EXPECT_EQ(currentSet(), QStringLiteral("Main"));
}

TEST_F(HotkeySetSwitchTest, NextAndPreviousIgnoreTheAutoSwitchFlagAndAnnounceEvenWithoutChange)
{
    config::THotkeyOptions single;
    single.autoSwitchHotkeyPreset = false;
    single.currentHotkeySetName = mainSet;
    single.hotkeySets.emplace(mainSet, config::makeEmptyHotkeySet());
    clientOptions->setHotkeyOptions(single);
    // The only set is its own successor. Unlike a switch by name to the current set, which stays
    // silent, this one still announces, and the flag set to false does not hold it back.
    handler->handleGameAction(std::make_shared<TGameActionSimple>(190));
    EXPECT_EQ(currentSet(), mainSet);
    EXPECT_EQ(announcements(), (QStringList { "99:" + switchedText(mainSet), "157:" + switchedText(mainSet) }));
}

TEST_F(HotkeySetSwitchTest, WithoutACurrentSetNextSelectsTheFirstAndPreviousTheLast)
{
    options.currentHotkeySetName = QStringLiteral("Missing");
    clientOptions->setHotkeyOptions(options);
    handler->handleGameAction(std::make_shared<TGameActionSimple>(190));
    EXPECT_EQ(currentSet(), QStringLiteral("Druid"));

    // The first call has moved the client options to Druid. The fixture's copy still says
    // "Missing", so pushing it again restores the starting point for the second call.
    clientOptions->setHotkeyOptions(options);
    handler->handleGameAction(std::make_shared<TGameActionSimple>(191));
    EXPECT_EQ(currentSet(), QStringLiteral("Paladin"));
}

TEST_F(HotkeySetSwitchTest, WithoutAnySetNextAndPreviousDoNothing)
{
    // Default options hold no sets, so there is nothing to step to: the options stay as they are
    // and no announcement follows.
    clientOptions->setHotkeyOptions(config::THotkeyOptions());
    handler->handleGameAction(std::make_shared<TGameActionSimple>(190));
    handler->handleGameAction(std::make_shared<TGameActionSimple>(191));
    EXPECT_EQ(clientOptions->getHotkeyOptions(), config::THotkeyOptions());
    EXPECT_TRUE(published.empty());
}

TEST_F(HotkeySetSwitchTest, OtherCodesAreIgnored)
{
    handler->handleGameAction(std::make_shared<TGameActionSimple>(192));
    // A code 189 that is not the switch action's class is dropped.
    handler->handleGameAction(std::make_shared<TGameActionSimple>(189));
    // Null is a valid argument and is ignored like an unrelated code.
    handler->handleGameAction(nullptr);
    EXPECT_EQ(currentSet(), QStringLiteral("Druid"));
    EXPECT_TRUE(published.empty());
}

} // namespace
