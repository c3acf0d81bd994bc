/*
 * Drives a bar through its public methods and compares what comes out in three places: the button
 * controllers, the hotkey options stored in the client options, and the QML items. A typical test
 * edits the environment's options, stores them, makes a bar and gives it a session, or null where
 * player data plays no part. Edits made through the bar, such as swaps, drops and key assignments,
 * go into the client options, and the buttons follow from there. Cooldowns and the first visible
 * button take another path: they live in the session and are picked up when a frame is announced
 * with updateWithTimestamp.
 */
#include "gamewindow/actionbars/TActionBarController.h"

#include "ActionBarTestSupport.h"

#include "config/HotkeyActionCatalogue.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

using namespace quarn;
using quarn::gamewindow::TActionBarController;
using quarn::gamewindow::TActionButtonController;

namespace {

// GoogleTest makes a new fixture for each test, so stored settings, bindings and the chat mode do
// not carry over from one test to the next.
class TActionBarControllerTest : public ::testing::Test, protected actionbartest::TActionBarEnvironment {
protected:
    // The bar comes without a session; a test sets one, or null, afterwards. The 50 is the number
    // of buttons, whose ids run from 1 to 50. The options, engine and parent items are the
    // fixture's, so the bar must not outlive it.
    std::unique_ptr<TActionBarController> makeBar(uint8_t barId)
    {
        return std::make_unique<TActionBarController>(barId, false, 0, clientOptions, chatModeManager, filters.manager,
            &spells, &abilities, 50, &engine, &grid, &gameWindowItem);
    }

    // The session is built on the same spell and ability tables as the bar, so an id given to its
    // cooldown storage means the same entry to both.
    std::shared_ptr<actionbartest::TActionBarTestSession> makeSession()
    {
        return std::make_shared<actionbartest::TActionBarTestSession>(&spells, &abilities, installation.basePath());
    }

    // The first passive ability of the table reported in the given way.
    game::TPassiveAbilityInfo abilityOfKind(game::TPassiveAbilityInfo::EDataKind kind)
    {
        // Two rows of the test table are counters, 2 and 3, so callers use the enumId of the
        // returned row and do not assume a number.
        for (auto ability = abilities.begin(); ability != abilities.end(); ++ability)
            if (ability->dataKind == kind)
                return *ability;
        // Throwing ends the calling test as failed, where returning would need an ability the
        // table does not have.
        throw std::runtime_error("no passive ability of that kind");
    }

    QQuickItem grid;
};

} // namespace

TEST_F(TActionBarControllerTest, SettingsBecomeButtonsChatTextFirstThenObjectActionAndAbility)
{
    const game::TPassiveAbilityInfo counted = abilityOfKind(game::TPassiveAbilityInfo::COUNTER);
    setting(2, 1).chatText = QStringLiteral("exura infir");
    // This flag alone separates buttons 1 and 2: the same words become a spell when sent at once
    // and stay a text otherwise.
    setting(2, 1).sendAutomatically = true;
    setting(2, 2).chatText = QStringLiteral("exura infir");
    // The reference points into the options' mappings and is done with before the next call of
    // setting() adds an entry there.
    config::TQuarnHotkeyActionSetting& both = setting(2, 3);
    both.objectType = 3031;
    both.chatText = QStringLiteral("hello there");
    setting(2, 4).action = QStringLiteral("ToggleChatMode");
    setting(2, 4).passiveAbility = counted.enumId;
    setting(2, 5).passiveAbility = counted.enumId;
    // The table has ids 1 to 4, so the lookup of 250 finds nothing and the button has to stay
    // empty.
    setting(2, 6).passiveAbility = 250;
    setting(2, 7).setObject(3031);
    store();
    const auto bar = makeBar(2);
    // With a null session, texts, spells and abilities still become buttons, but an object setting
    // does not, as button 7 shows.
    bar->setGameSession(nullptr);

    const auto spell = bar->buttonById(1);
    EXPECT_EQ(spell->type(), TActionButtonController::SPELL);
    EXPECT_EQ(spell->spellId(), 174);
    // The stored words are exactly those of the spell, so nothing is left over to become a
    // parameter.
    EXPECT_EQ(spell->spellParameters(), QString());
    EXPECT_EQ(bar->buttonById(2)->type(), TActionButtonController::TEXT) << "words not sent at once stay a text";
    EXPECT_EQ(bar->buttonById(2)->text(), QStringLiteral("exura infir"));
    EXPECT_EQ(bar->buttonById(3)->text(), QStringLiteral("hello there")) << "chat text wins over the object";
    EXPECT_EQ(bar->buttonById(4)->type(), TActionButtonController::TEXT) << "the action name wins over the ability";
    EXPECT_EQ(bar->buttonById(4)->text(), QStringLiteral("ToggleChatMode"));
    // The action name is shown like a text, but must not be taken for words to be sent at once.
    EXPECT_FALSE(bar->buttonById(4)->sendAutomatically());
    EXPECT_EQ(bar->buttonById(5)->type(), TActionButtonController::PASSIVEABILITY);
    EXPECT_EQ(bar->buttonById(5)->progressType(), TActionButtonController::COUNTER_COOLDOWN);
    EXPECT_EQ(bar->buttonById(6)->type(), TActionButtonController::EMPTY) << "an ability the table lacks";
    EXPECT_EQ(bar->buttonById(7)->type(), TActionButtonController::EMPTY) << "objects wait for a session";
    for (int id = 8; id <= 50; ++id)
        EXPECT_EQ(bar->buttonById(id)->type(), TActionButtonController::EMPTY) << id;
    EXPECT_EQ(bar->actionButtonModel().size(), 50);
    // Ids outside 1 to 50 give a null button, so a caller with an unchecked id has to test the
    // result.
    EXPECT_FALSE(bar->buttonById(0));
    EXPECT_FALSE(bar->buttonById(51));

    // No setting was made for bar 6, so the stored mappings hold nothing for it; the bar must
    // still offer its 50 buttons, empty.
    const auto unnamed = makeBar(6);
    unnamed->setGameSession(nullptr);
    for (int id = 1; id <= 50; ++id)
        EXPECT_EQ(unnamed->buttonById(id)->type(), TActionButtonController::EMPTY) << id;
}

// Re-applying compares each button's new content with what it already shows. A spell, a text, an
// ability and the empty buttons are covered, since each kind could report a needless change in its
// own way.
TEST_F(TActionBarControllerTest, ApplyingTheSameSettingsAgainChangesNoButton)
{
    setting(1, 1).chatText = QStringLiteral("exura infir");
    setting(1, 1).sendAutomatically = true;
    setting(1, 2).chatText = QStringLiteral("see you");
    setting(1, 3).passiveAbility = abilities.begin()->enumId;
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    // A signal spy can be neither copied nor moved, so the vector holds pointers. The spies are
    // attached after the first application, whose changes are not to be counted.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int id = 1; id <= 50; ++id)
        spies.push_back(std::make_unique<QSignalSpy>(bar->buttonById(id).get(), &TActionButtonController::changed));
    bar->onActionBarOptionsChanged();
    // Spies are indexed from 0 while button ids start at 1, hence the shift by one.
    for (int id = 1; id <= 50; ++id)
        EXPECT_EQ(spies[std::size_t(id - 1)]->count(), 0) << id;
}

TEST_F(TActionBarControllerTest, HotkeyTextsFollowTheChatMode)
{
    // A lambda called on the spot lets the setting be filled in and still be const.
    const config::TQuarnHotkeyActionSetting trigger = [] {
        config::TQuarnHotkeyActionSetting setting;
        // The action name carries bar and button, here 1 and 3, and this is how a bar finds the
        // keys that belong to its buttons.
        setting.action = config::makeTriggerActionButtonActionName(1, 3);
        return setting;
    }();
    // One trigger is bound under both chat modes with different keys, so the keys shown tell which
    // mode's bindings the bar has read.
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_F5), trigger);
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_ON, QKeySequence(Qt::CTRL + Qt::Key_F5), trigger);
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    const auto button = bar->buttonById(3);
    // The chat mode has not been set yet, and the bar reads the bindings for chat off.
    EXPECT_EQ(button->hotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::Key_F5) });
    EXPECT_EQ(button->hotkeyShort(), QStringLiteral("F5"));
    EXPECT_TRUE(bar->buttonById(4)->hotkeys().empty());

    QSignalSpy changed(button.get(), &TActionButtonController::changed);
    chatModeManager->setChatMode(chat::ChatOn);
    EXPECT_EQ(button->hotkeys(), std::vector<QKeySequence> { QKeySequence(Qt::CTRL + Qt::Key_F5) });
    // One switch of the mode gives one report for the button, though both its key and its short
    // text change.
    EXPECT_EQ(changed.count(), 1);
    // The short form reduces the Ctrl modifier to a leading C, so Ctrl and F5 read CF5.
    EXPECT_EQ(button->hotkeyShort(), QStringLiteral("CF5"));
}

TEST_F(TActionBarControllerTest, EachFrameReportsCooldownsThatChanged)
{
    const game::TPassiveAbilityInfo counted = abilityOfKind(game::TPassiveAbilityInfo::COUNTER);
    setting(1, 1).chatText = QStringLiteral("exura infir");
    setting(1, 1).sendAutomatically = true;
    setting(1, 2).passiveAbility = counted.enumId;
    store();
    const auto bar = makeBar(1);
    const auto session = makeSession();
    bar->setGameSession(session);
    QSignalSpy spell(bar->buttonById(1).get(), &TActionButtonController::cooldownChanged);
    QSignalSpy counter(bar->buttonById(2).get(), &TActionButtonController::cooldownChanged);
    const int64_t now = 400000;
    // The cooldown is given as the time it ends, not as a length: seen from now, an end at now +
    // 500 leaves the 500 ms expected below.
    session->cooldowns->setSpellCooldown(174, now + 500);
    // One of four is counted, so three remain: the signal carries 3 * 100 / 4 = 75 percent, the
    // value 3, and false because the value is no duration.
    session->cooldowns->setPassiveAbilityCounter(counted.enumId, 1, 4);

    bar->updateWithTimestamp(now);
    ASSERT_EQ(spell.count(), 1);
    EXPECT_EQ(spell.last().at(1).toInt(), 500);
    EXPECT_GT(spell.last().at(0).toInt(), 0);
    ASSERT_EQ(counter.count(), 1);
    EXPECT_EQ(counter.last(), (QList<QVariant> { 75, 3, false }));

    // The same time again leaves the spell's remaining time as it was, so the spell keeps quiet;
    // counters are sent without such a comparison.
    bar->updateWithTimestamp(now);
    EXPECT_EQ(spell.count(), 1) << "nothing changed for the spell";
    EXPECT_EQ(counter.count(), 2) << "a counter is reported on every frame";
    // This is 100 ms past the end. The report must read 0 and not -100, and without it a slot
    // would keep showing the last remainder.
    bar->updateWithTimestamp(now + 600);
    EXPECT_EQ(spell.last().at(1).toInt(), 0) << "the ended cooldown is reported once more, at zero";

    bar->setGameSession(nullptr);
    // The count is taken after the session is removed, so that a report made by the removal itself
    // would not be mistaken for one made by the frame.
    const int before = counter.count();
    bar->updateWithTimestamp(now + 700);
    EXPECT_EQ(counter.count(), before) << "without a session a frame does nothing";
}

// The cooldown number of a button as its QML slot shows it: hours, minutes, whole seconds, tenths below ten seconds,
// a counter's plain value. It is made again only when it reads differently, so each step is checked after the last.
TEST_F(TActionBarControllerTest, TheCooldownNumberReadsInTheUnitOfTheRemainingTime)
{
    const auto bar = makeBar(1);
    ASSERT_NE(bar->qmlItem(), nullptr);
    // The button's slot, its cooldown overlay and the overlay's number, through the item tree.
    const std::function<QQuickItem*(QQuickItem*, const std::function<bool(QQuickItem*)>&)> find
        = [&find](QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted) -> QQuickItem* {
        // Walks the tree depth first and tests a child before its own children, so the outermost
        // match on a branch is found. The starting item itself is not tested.
        for (QQuickItem* child : item->childItems()) {
            if (wanted(child))
                return child;
            if (QQuickItem* found = find(child, wanted))
                return found;
        }
        return nullptr;
    };
    // Slots share one object name, so the button object behind the slot decides which one belongs
    // to button 1.
    QQuickItem* slot = find(bar->qmlItem(), [&bar](QQuickItem* item) {
        return item->objectName() == QStringLiteral("actionBarButton")
            && item->property("button").value<QObject*>() == bar->buttonById(1).get();
    });
    ASSERT_NE(slot, nullptr);
    QQuickItem* number
        = find(slot, [](QQuickItem* item) { return item->objectName() == QStringLiteral("actionButtonCooldown"); });
    ASSERT_NE(number, nullptr);
    // The number is recognized by having a text property; the first such item inside the overlay
    // is taken.
    QQuickItem* text = find(number, [](QQuickItem* item) { return item->metaObject()->indexOfProperty("text") >= 0; });
    ASSERT_NE(text, nullptr);
    struct TCase {
        int percent;
        int value;
        bool isDurationMs;
        const char* shown;
    };
    // Hours, minutes and seconds are cut off, tenths are rounded. One millisecond below three
    // hours gives 2h and 15500 ms gives 15s, but 9960 ms gives 10.0 and 1490 ms gives 1.5. The
    // limit is tested on the raw time, so 10000 ms still reads 10s while 9960 ms already shows
    // tenths. Zero time left shows nothing, yet 40 ms reads 0.0. A value that is no duration is
    // shown as it is, and -1 as nothing.
    const TCase cases[] = {
        { 90, 3 * 3600 * 1000 + 5, true, "3h" },
        { 90, 3 * 3600 * 1000 - 1, true, "2h" },
        { 85, 3599000, true, "59m" },
        { 80, 90000, true, "1m" },
        { 70, 15500, true, "15s" },
        { 70, 14200, true, "14s" },
        { 60, 10000, true, "10s" },
        { 50, 9960, true, "10.0" },
        { 50, 9900, true, "9.9" },
        { 40, 1540, true, "1.5" },
        { 40, 1490, true, "1.5" },
        { 40, 40, true, "0.0" },
        { 0, 0, true, "" },
        { 75, 3, false, "3" },
        { 100, 4, false, "4" },
        { 0, -1, false, "" },
    };
    for (const TCase& c : cases) {
        // The signal is emitted directly on the button, so the slot's display is checked without a
        // session, a cooldown storage or a frame.
        emit bar->buttonById(1)->cooldownChanged(c.percent, c.value, c.isDurationMs);
        EXPECT_EQ(text->property("text").toString().toStdString(), c.shown) << c.value;
    }
}

// A text button's words start below its key, so that neither covers the other.
TEST_F(TActionBarControllerTest, ATextButtonsWordsLieBelowItsKey)
{
    // Button 6 needs both a bound key and a text, for only then do the two share the slot.
    config::TQuarnHotkeyActionSetting trigger;
    trigger.action = config::makeTriggerActionButtonActionName(1, 6);
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_F6), trigger);
    setting(1, 6).chatText = QStringLiteral("hi there friend");
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    ASSERT_NE(bar->qmlItem(), nullptr);
    // If the bar had not picked up the binding, there would be no key to measure against, so the
    // test stops here.
    ASSERT_EQ(bar->buttonById(6)->hotkeyShort(), QStringLiteral("F6"));
    const std::function<QQuickItem*(QQuickItem*, const std::function<bool(QQuickItem*)>&)> find
        = [&find](QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted) -> QQuickItem* {
        // A child is tested before its descendants, and null comes back when a whole branch has no
        // match.
        for (QQuickItem* child : item->childItems()) {
            if (wanted(child))
                return child;
            if (QQuickItem* found = find(child, wanted))
                return found;
        }
        return nullptr;
    };
    QQuickItem* slot = find(bar->qmlItem(), [&bar](QQuickItem* item) {
        return item->objectName() == QStringLiteral("actionBarButton")
            && item->property("button").value<QObject*>() == bar->buttonById(6).get();
    });
    ASSERT_NE(slot, nullptr);
    // Makes a condition for find(). The inner lambda keeps only the pointer to the name, which is
    // enough as the names passed are string literals.
    const auto named = [](const char* name) {
        return [name](QQuickItem* item) { return item->objectName() == QLatin1String(name); };
    };
    QQuickItem* words = find(slot, named("actionButtonText"));
    QQuickItem* key = find(slot, named("actionButtonHotkey"));
    ASSERT_TRUE(words && key);
    // The position of a hidden item says nothing about overlap, so both have to be showing before
    // they are measured.
    ASSERT_TRUE(words->isVisible() && key->isVisible());
    EXPECT_EQ(key->property("text").toString(), QStringLiteral("F6"));
    // Where each draws its text: the words' lines from their top, the key's one line at its right edge.
    const qreal keyBottom = key->mapToItem(slot, QPointF(0, key->property("contentHeight").toReal())).y();
    // Both edges are mapped into the slot's coordinates, because the two items may have different
    // parents. For the key it is the height of the drawn text that counts, as the item itself may
    // be taller.
    const qreal wordsTop = words->mapToItem(slot, QPointF()).y();
    EXPECT_GE(wordsTop, keyBottom);
    // Moving the words below the key must not push them out of the slot at the bottom.
    EXPECT_LE(words->mapToItem(slot, QPointF(0, words->height())).y(), slot->height());
}

TEST_F(TActionBarControllerTest, SpellsAreUsableOnlyWhenKnownAndAllowed)
{
    setting(1, 1).chatText = QStringLiteral("exura infir");
    setting(1, 1).sendAutomatically = true;
    store();
    const auto bar = makeBar(1);
    const auto session = makeSession();
    bar->setGameSession(session);
    const auto button = bar->buttonById(1);
    // The new session's player data lists no known spell, and that is enough to keep the button
    // disabled.
    EXPECT_FALSE(button->isEnabled()) << "the player does not know the spell";
    session->playerData->setLevel(10);
    session->playerData->setVocation(2);
    session->playerData->addKnownSpell(174);
    // Player data is changed in several steps; the bar is then told once to judge its buttons
    // again.
    bar->onEnableConditionsChanged();
    EXPECT_TRUE(button->isEnabled());
    // Level and known spell stay as they were, so the vocation alone has to disable the button.
    session->playerData->setVocation(1);
    bar->onEnableConditionsChanged();
    EXPECT_FALSE(button->isEnabled()) << "vocation 1 may not cast it";
}

TEST_F(TActionBarControllerTest, FirstVisibleButtonIsStoredOnlyWhenAllowedAndReloadedOnTheNextFrame)
{
    const auto bar = makeBar(4);
    const auto session = makeSession();
    bar->setGameSession(session);
    // Setting 7 twice must signal once: a value equal to the present one is no change.
    QSignalSpy changed(bar.get(), &TActionBarController::firstVisibleButtonIdChanged);
    bar->setFirstVisibleButtonId(7);
    bar->setFirstVisibleButtonId(7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(session->actionBarOptions->firstVisibleButtonId(4), 7);

    // With saving turned off the bar still moves to button 9, but the session's option keeps 7.
    // View and stored value may therefore differ while this is in force.
    bar->setFirstVisibleButtonIdCanBeSaved(false);
    bar->setFirstVisibleButtonId(9);
    EXPECT_EQ(bar->firstVisibleButtonId(), 9);
    EXPECT_EQ(session->actionBarOptions->firstVisibleButtonId(4), 7) << "not written while not allowed";

    bar->setFirstVisibleButtonIdCanBeSaved(true);
    // The option is changed behind the bar's back. The bar takes the 20 over with the next frame,
    // so until then it still answers 9.
    session->actionBarOptions->setFirstVisibleButtonId(4, 20);
    EXPECT_EQ(bar->firstVisibleButtonId(), 9) << "the reload waits for the next frame";
    bar->updateWithTimestamp(1000);
    EXPECT_EQ(bar->firstVisibleButtonId(), 20);
}

TEST_F(TActionBarControllerTest, ContextMenuOffersAssignOrEditPerKindAndClearForFilledButtons)
{
    // Installs the shared context menu and removes it again at the end. Declared before the bar,
    // it is destroyed after it, so the menu is there for as long as the bar is.
    actionbartest::TContextMenuControllerHolder holder(engine, gameWindowItem, filters.manager);
    config::TQuarnHotkeyActionSetting trigger;
    trigger.action = config::makeTriggerActionButtonActionName(1, 2);
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_F2), trigger);
    setting(1, 2).chatText = QStringLiteral("hello");
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    // Turns the menu's entries into comparable strings: a dash for a separator, otherwise the
    // first two words of the text, which name the operation and the kind. Whatever follows them is
    // cut off.
    const auto texts = [&] {
        QStringList result;
        for (QObject* entry : holder.menu->getEntries()) {
            const auto* item = qobject_cast<gamewindow::TContextMenuEntryItem*>(entry);
            result << (item->isSeparator() ? QStringLiteral("-") : item->getText().section(QLatin1Char(' '), 0, 1));
        }
        return result;
    };

    // Button 1 has neither content nor key, so each kind is offered for assigning, and there is no
    // separator or clear entry.
    bar->onRequestContextMenu(1);
    EXPECT_EQ(texts(),
        (QStringList { "actionbar_contextmenu_assign actionbar_contextmenu_spell",
            "actionbar_contextmenu_assign actionbar_contextmenu_object",
            "actionbar_contextmenu_assign actionbar_contextmenu_text",
            "actionbar_contextmenu_assign actionbar_contextmenu_passiveability",
            "actionbar_contextmenu_assign actionbar_contextmenu_hotkey" }));

    // Button 2 holds a text and has F2 bound, so exactly these two entries change to edit. The
    // other kinds can still be assigned, which would replace the text.
    bar->onRequestContextMenu(2);
    EXPECT_EQ(texts(),
        (QStringList { "actionbar_contextmenu_assign actionbar_contextmenu_spell",
            "actionbar_contextmenu_assign actionbar_contextmenu_object",
            "actionbar_contextmenu_edit actionbar_contextmenu_text",
            "actionbar_contextmenu_assign actionbar_contextmenu_passiveability",
            "actionbar_contextmenu_edit actionbar_contextmenu_hotkey", "-", "actionbar_contextmenu_clear_action %1" }));
}

TEST_F(TActionBarControllerTest, SwappingMovesSettingsAndLeavesNoEmptyOneBehind)
{
    setting(1, 1).chatText = QStringLiteral("first");
    // This setting lies on bar 7 while the bar under test is bar 1; the last swap has to reach it
    // through the stored options.
    setting(7, 4).passiveAbility = abilities.begin()->enumId;
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    QSignalSpy stored(clientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged);
    // The arguments are bar and button of one side, then bar and button of the other.
    bar->onSwapActions(1, 1, 1, 1);
    EXPECT_EQ(stored.count(), 0) << "a button swapped with itself stores nothing";
    // Drag payloads come from QML: ids beyond the bars and buttons make no settings.
    bar->onSwapActions(1, 1, 10, 1);
    bar->onSwapActions(1, 1, 2, 51);
    bar->onSwapActions(0, 1, 1, 1);
    EXPECT_EQ(stored.count(), 0);

    // Button 9 has no setting yet, so the swap is really a move: the text goes to 9 and the entry
    // of button 1 is removed, not kept with empty content.
    bar->onSwapActions(1, 1, 1, 9);
    config::THotkeyActionBarMappings mappings = storedMappings();
    EXPECT_EQ(mappings.bars().at(1).buttons.count(1), 0u) << "no empty setting is left";
    EXPECT_EQ(mappings.bars().at(1).buttons.at(9).chatText, QStringLiteral("first"));
    EXPECT_EQ(bar->buttonById(9)->text(), QStringLiteral("first")) << "the bar follows the stored options";
    EXPECT_EQ(bar->buttonById(1)->type(), TActionButtonController::EMPTY);

    bar->onSwapActions(1, 9, 7, 4);
    // storedMappings() returns a copy, so it has to be fetched again after the second swap.
    mappings = storedMappings();
    EXPECT_EQ(mappings.bars().at(1).buttons.at(9).passiveAbility, abilities.begin()->enumId);
    EXPECT_EQ(mappings.bars().at(7).buttons.at(4).chatText, QStringLiteral("first")) << "across areas";
}

TEST_F(TActionBarControllerTest, DroppedSpellIconsBelow269AreAssignedAndObjectsKeepOnlyTheirKindsValue)
{
    const auto bar = makeBar(3);
    bar->setGameSession(nullptr);
    // The limit is exclusive: 269 is refused and leaves no entry at all for the bar, 268 is the
    // highest id accepted.
    bar->onSpellIconDropped(4, 269);
    EXPECT_TRUE(storedMappings().bars().empty()) << "269 is beyond the spells that can be dropped";
    bar->onSpellIconDropped(4, 268);
    ASSERT_EQ(storedMappings().bars().count(3), 1u);
    EXPECT_EQ(storedMappings().bars().at(3).buttons.at(4).chatText, spells.getChatTextForSpell(268, QString()));
    // Without this flag the words would come back as a plain text button and not as a spell.
    EXPECT_TRUE(storedMappings().bars().at(3).buttons.at(4).sendAutomatically);

    // Pairs an object kind with the two extra values that may be stored for it.
    struct TObjectCase {
        int32_t kind;
        bool liquid;
        bool tier;
    };
    int button = 10;
    for (const TObjectCase& testCase :
        { TObjectCase { appearances::TObjectInstanceDescription::KindCumulative, false, false },
            TObjectCase { appearances::TObjectInstanceDescription::KindLiquid, true, false },
            TObjectCase { appearances::TObjectInstanceDescription::KindUpgradeable, false, true } }) {
        // The identity carries a count, a liquid and a tier all at once, whatever its kind. Only
        // the value that fits the kind may reach the setting: the liquid for a liquid object, the
        // tier for an upgradeable one, neither for a cumulative one.
        appearances::TObjectAppearanceInstanceTypeID identity;
        identity.typeId = 3031;
        identity.kind = testCase.kind;
        identity.count = 7;
        identity.liquid = 5;
        identity.tier = 2;
        bar->onRequestAssignObject(button, identity, config::EHotkeyUseType::UseOnTarget, true);
        // Buttons 10, 11 and 12 are used in turn, so a flag left by an earlier case cannot show up
        // in a later one.
        const config::TQuarnHotkeyActionSetting stored = storedMappings().bars().at(3).buttons.at(button);
        EXPECT_EQ(stored.objectType, 3031) << testCase.kind;
        EXPECT_EQ(stored.hasLiquidType, testCase.liquid) << testCase.kind;
        EXPECT_EQ(stored.hasUpgradeTier, testCase.tier) << testCase.kind;
        EXPECT_EQ(stored.useType, config::EHotkeyUseType::UseOnTarget);
        EXPECT_TRUE(stored.useEquipSmartMode);
        ++button;
    }
}

TEST_F(TActionBarControllerTest, AnEmptyRecordedKeyRemovesTheBindingOfTheCurrentChatModeOnly)
{
    config::TQuarnHotkeyActionSetting trigger;
    trigger.action = config::makeTriggerActionButtonActionName(1, 3);
    // The same button gets F5 with chat off and F6 with chat on, so a removal that reached into
    // the other mode would be seen.
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_OFF, QKeySequence(Qt::Key_F5), trigger);
    options.assignBinding(mainSet, config::HOTKEY_CHAT_MODE_ON, QKeySequence(Qt::Key_F6), trigger);
    store();
    const auto bar = makeBar(1);
    bar->setGameSession(nullptr);
    // The call notes which button the recorded key is meant for, so it has to come before the
    // dialog's signal, which carries only the key.
    bar->onAssignHotkey(3);
    // The dialog's answer is emitted by hand; an empty sequence stands for no key and removes the
    // binding.
    emit bar->keySequenceDialog().keySequenceSelected(QKeySequence());
    const config::THotkeyOptions stored = clientOptions->getHotkeyOptions();
    EXPECT_TRUE(stored.keySequencesBoundTo(config::HOTKEY_CHAT_MODE_OFF, trigger).empty());
    EXPECT_EQ(stored.keySequencesBoundTo(config::HOTKEY_CHAT_MODE_ON, trigger),
        std::vector<QKeySequence> { QKeySequence(Qt::Key_F6) });
    EXPECT_TRUE(bar->buttonById(3)->hotkeys().empty());

    bar->onAssignHotkey(4);
    // F6 is still bound to button 3 with chat on. Giving it to button 4 with chat off is no
    // conflict, as the two modes keep separate bindings.
    emit bar->keySequenceDialog().keySequenceSelected(QKeySequence(Qt::Key_F6));
    // The trigger is renamed to button 4 only for the lookup; the bar has made its own binding by
    // then.
    trigger.action = config::makeTriggerActionButtonActionName(1, 4);
    EXPECT_EQ(clientOptions->getHotkeyOptions().keySequencesBoundTo(config::HOTKEY_CHAT_MODE_OFF, trigger),
        std::vector<QKeySequence> { QKeySequence(Qt::Key_F6) });
}
