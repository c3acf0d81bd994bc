/*
 * Checks a hotkey options page by loading hotkey options into it, driving it as QML and its
 * dialogs would, and comparing both the rows it shows and the options it writes back. A fixture
 * owns the page and its collaborators, and the tests take their input through one client options
 * store, which also receives most saves. Edits travel from a request with a row index, through a
 * dialog signal, into a row, and reach the store when the page is saved. Two kinds of index are in
 * play: a position among the visible rows for requests, and a position among all rows for the
 * assignment slots. A rebuild replaces the row objects, so tests look rows up again after changing
 * the filter or the chat mode.
 */
#include "gamewindow/options/THotkeysQMLOptionsPage.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/TChatModeManager.h"
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyActionCatalogue.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/actionassignment/TAssignObjectActionDialogController.h"
#include "gamewindow/actionassignment/TAssignTextActionDialogController.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/actionassignment/TRecordKeyboardShortcutDialogController.h"
#include "input/keyboard/TEventFilterManager.h"
#include "input/keyboard/TKeyEventHandler.h"
#include "input/keyboard/TKeyboardShortcutHandler.h"
#include "input/keyboard/TKeyboardStatusStorage.h"
#include "input/keyboard/TRecordKeyboardShortcutHandler.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include "QuarnBuildPaths.h"
#include <algorithm>
#include <memory>

using namespace quarn;
using namespace quarn::config;

namespace {

const QString mainPreset = QStringLiteral("Main");

// Translates the page's text ids only (they have no context), so that Qt's own key names stay as they are.
class TTextIdTranslator : public testsupport::TIdTranslator {
public:
    // Qt asks the next translator, and finally falls back to the source text, when a translator
    // returns a null string. The empty result for a call with a context therefore leaves key names
    // such as "Ctrl" alone, while text ids, which arrive without a context, go to the base class.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (context && *context)
            return {};
        return TIdTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// Leaves the other fields at their defaults. Rows are compared by the whole setting, so a test
// that expects another flag has to set it on the result.
TQuarnHotkeyActionSetting actionSetting(const QString& action)
{
    TQuarnHotkeyActionSetting setting;
    setting.action = action;
    return setting;
}

TQuarnHotkeyActionSetting textSetting(const QString& text)
{
    TQuarnHotkeyActionSetting setting;
    setting.chatText = text;
    return setting;
}

// Members are built in declaration order and destroyed in reverse. The page comes last because it
// receives raw pointers to the engine and the dialog parent, which thus outlive it.
class THotkeysQMLOptionsPageTest : public ::testing::Test {
protected:
    using TRow = THotkeysQMLOptionsPage::TRow;

    // Loads a store whose only preset is "Main", current, with the given chat-on bindings.
    void load(const std::vector<THotkeyBinding>& chatOnBindings)
    {
        // The options are built from scratch, so a second call would replace the earlier bindings
        // in the store instead of adding to them. The page sees nothing until it loads from the
        // store.
        THotkeyOptions options;
        options.selectSet(mainPreset);
        for (const THotkeyBinding& binding : chatOnBindings)
            options.assignBinding(mainPreset, HOTKEY_CHAT_MODE_ON, binding.keySequence, binding.setting);
        store.setHotkeyOptions(options);
        page.loadFromClientOptions(store);
    }

    // Searches the rows of the current chat mode whether or not the category or the filter shows
    // them, and returns null if no setting is equal. The pointer belongs to the page and dangles
    // once the rows are rebuilt, so don't keep it across a filter or chat mode change.
    TRow* rowWith(const TQuarnHotkeyActionSetting& setting) const
    {
        const auto& rows = page.allRows();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](TRow* row) { return row->setting() == setting; });
        return row != rows.end() ? *row : nullptr;
    }

    // The index that the page's request methods expect. It is -1 for a row that the current
    // category or filter hides, and the page ignores a request with that index. The cast is needed
    // because the model holds non-const QObject pointers.
    int visibleIndexOf(const TRow* row) const { return page.hotkeyModel().indexOf(const_cast<TRow*>(row)); }

    // The index that the assignment slots expect. A row that isn't found, null included, gives the
    // number of rows, which those slots take as a request to add a row.
    int rowIndexOf(const TRow* row) const
    {
        const auto& rows = page.allRows();
        return static_cast<int>(std::find(rows.begin(), rows.end(), row) - rows.begin());
    }

    // Records a key for the first or second key of the row through the key-recording dialog.
    void recordKey(const TRow* row, int keySequenceIndex, const QKeySequence& keySequence)
    {
        // The request has to come first, since it tells the page which row and key the next
        // selected sequence is for. The row must be visible under the current category and filter,
        // or the sequence is dropped.
        page.requestEnterNewHotkeyForAction(visibleIndexOf(row), keySequenceIndex);
        emit page.recordKeyDialog().keySequenceSelected(keySequence);
    }

    // The bindings the store holds for the current preset and chat mode after a save.
    THotkeyBindingList savedBindings(EHotkeyChatMode mode = HOTKEY_CHAT_MODE_ON)
    {
        page.saveToClientOptions(store);
        const THotkeyOptions saved = store.getHotkeyOptions();
        const THotkeyBindingLists lists = saved.bindingsOf(saved.currentHotkeySetName);
        const auto list = lists.find(mode);
        return list != lists.end() ? list->second : THotkeyBindingList();
    }

    // A committed list holds the same bindings in row order.
    static std::map<QString, TQuarnHotkeyActionSetting> byKey(const THotkeyBindingList& list)
    {
        // Makes a comparison independent of row order by sorting on the key's text. If a key
        // occurred twice, emplace would keep the first binding and hide the second.
        std::map<QString, TQuarnHotkeyActionSetting> bindings;
        for (const THotkeyBinding& binding : list)
            bindings.emplace(binding.keySequence.toString(), binding.setting);
        return bindings;
    }

    // Keeps the order of the list, so an expected { "F1", "Ctrl+F9" } also checks that the first
    // key is written before the second.
    static std::vector<QString> keysOf(const THotkeyBindingList& list, const TQuarnHotkeyActionSetting& setting)
    {
        std::vector<QString> keys;
        for (const THotkeyBinding& binding : list) {
            if (binding.setting == setting)
                keys.push_back(binding.keySequence.toString());
        }
        return keys;
    }

    TTextIdTranslator translator;
    QQmlEngine engine;
    QQuickItem dialogParent;
    // Separate from the store below: the shortcut handler reads these options, so what a test
    // loads or saves through the page doesn't reach the handler.
    std::shared_ptr<TClientOptions> keyboardOptions = std::make_shared<TClientOptions>();
    std::shared_ptr<game::TSpellInfoStorage> spells = std::make_shared<game::TSpellInfoStorage>();
    // The shortcut handler gets the spells as a raw pointer. The storage is declared earlier, so
    // the fixture's own reference keeps it alive for as long as the manager member exists.
    std::shared_ptr<input::TEventFilterManager> eventFilterManager = std::make_shared<input::TEventFilterManager>(
        std::make_shared<input::TKeyboardShortcutHandler>(keyboardOptions, std::make_shared<chat::TChatModeManager>(),
            std::make_shared<testsupport::TFakeClockService>(), spells.get()),
        std::make_shared<input::TKeyEventHandler>(std::make_shared<input::TKeyboardStatusStorage>()),
        std::make_shared<input::TRecordKeyboardShortcutHandler>());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(
            std::make_shared<appearances::TAppearancesManager>());
    TClientOptions store;
    THotkeysQMLOptionsPage page { &engine, &dialogParent, spells, eventFilterManager, factory };
};

} // namespace

TEST_F(THotkeysQMLOptionsPageTest, AStaticActionShowsItsFirstTwoKeysAndOnlyThoseAreSaved)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    // Three keys for one action, one more than a row can hold. F3 has no place in the row, and
    // since the save is made from the rows, it is missing afterwards.
    load({ { QKeySequence("F1"), logout }, { QKeySequence("F2"), logout }, { QKeySequence("F3"), logout } });
    const TRow* row = rowWith(logout);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->firstKeySequence(), QKeySequence("F1"));
    EXPECT_EQ(row->secondKeySequence(), QKeySequence("F2"));
    EXPECT_EQ(keysOf(savedBindings(), logout), (std::vector<QString> { "F1", "F2" }));
}

TEST_F(THotkeysQMLOptionsPageTest, EachModeShowsItsOwnRowsInRowOrder)
{
    const TQuarnHotkeyActionSetting hello = textSetting("hello");
    const TQuarnHotkeyActionSetting bye = textSetting("bye");
    const TQuarnHotkeyActionSetting twoKeys = textSetting("two keys");
    const TQuarnHotkeyActionSetting ctrlA = textSetting("ctrl a");
    const TQuarnHotkeyActionSetting unbound = textSetting("unbound");
    // Loaded in an order that differs from the expected one, so the result can't come from the
    // insertion order. With Qt's codes, A is 0x41, B is 0x42 and Ctrl+A is 0x04000041, which puts
    // hello before bye before ctrlA. The sequence "A, B" has two keys and follows the single ones,
    // and the empty sequence ends the list.
    load({ { QKeySequence("Ctrl+A"), ctrlA }, { QKeySequence("A, B"), twoKeys }, { QKeySequence("B"), bye },
        { QKeySequence(), unbound }, { QKeySequence("A"), hello } });
    // Created after the load, so that just the mode switches below are counted.
    QSignalSpy modeChanged(&page, &THotkeysQMLOptionsPage::hotkeyModeChanged);

    page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    std::vector<TQuarnHotkeyActionSetting> custom;
    for (QObject* row : page.hotkeyModel())
        custom.push_back(static_cast<TRow*>(row)->setting());
    // Fewer keys first, then by key code with modifiers; rows without a key last.
    EXPECT_EQ(custom, (std::vector<TQuarnHotkeyActionSetting> { hello, bye, ctrlA, twoKeys, unbound }));
    EXPECT_EQ(page.allRows().front()->setting(), hello) << "custom rows come before all others";

    // Reads the model anew at each call, because a mode switch changes which rows it holds.
    const auto visibleDescriptions = [this] {
        QStringList texts;
        for (QObject* row : page.hotkeyModel())
            texts << static_cast<TRow*>(row)->descriptionText();
        return texts;
    };
    for (auto mode : { THotkeysQMLOptionsPage::ActionButtons, THotkeysQMLOptionsPage::DefaultHotkeys }) {
        page.setHotkeyMode(mode);
        const QList<QObject*> visible = page.hotkeyModel();
        ASSERT_FALSE(visible.isEmpty());
        for (QObject* object : visible) {
            // A custom row has an empty action and would fail the lookup, so this also proves that
            // no text row leaks into the two static categories.
            const auto entry = findHotkeyAction(static_cast<TRow*>(object)->setting().action);
            ASSERT_TRUE(entry) << "only catalogue actions in mode " << mode;
            // Checked in both directions: button triggers must appear under ActionButtons, and
            // they must not appear under DefaultHotkeys.
            EXPECT_EQ(entry->type == actionButtonTriggeredActionType, mode == THotkeysQMLOptionsPage::ActionButtons);
        }
        const QStringList texts = visibleDescriptions();
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    }
    // One signal for each switch: to CustomHotkeys, to ActionButtons and to DefaultHotkeys.
    EXPECT_EQ(modeChanged.count(), 3);
    page.setHotkeyMode(THotkeysQMLOptionsPage::DefaultHotkeys);
    EXPECT_EQ(modeChanged.count(), 3) << "the same mode again changes nothing";
}

// Qt reports Shift together with Tab as Backtab, so the stored sequence reads "Shift+Backtab". The
// filter has to match the text the player sees, "Shift+Tab", and without regard to case.
TEST_F(THotkeysQMLOptionsPageTest, NameFilterFindsShiftBacktabAsShiftTab)
{
    const TQuarnHotkeyActionSetting previous = actionSetting("PreviousChannel");
    load({ { QKeySequence("Shift+Backtab"), previous }, { QKeySequence("F1"), actionSetting("Logout") } });
    QSignalSpy listChanged(&page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);
    page.setNameFilter("shift+tab");
    EXPECT_EQ(listChanged.count(), 1);
    const QList<QObject*> visible = page.hotkeyModel();
    // The Logout row with F1 drops out as well, so the match is on the key text and not merely on
    // whether a row has a key.
    ASSERT_EQ(visible.size(), 1);
    EXPECT_EQ(static_cast<TRow*>(visible.front())->setting(), previous);

    page.setNameFilter("shift+tab");
    EXPECT_EQ(listChanged.count(), 1) << "the same filter again does not rebuild";
    page.setNameFilter("");
    EXPECT_GT(page.hotkeyModel().size(), 1);
}

// A key belongs to at most one row within a chat mode. Recording F1 for the battle row must
// therefore clear it from the logout row and announce that row's change, or QML would go on
// showing the old key.
TEST_F(THotkeysQMLOptionsPageTest, RecordingAKeyMovesItFromTheRowThatHadIt)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    const TQuarnHotkeyActionSetting battle = actionSetting("ToggleBattlelist");
    load({ { QKeySequence("F1"), logout }, { QKeySequence("F2"), battle } });
    // Both pointers are used throughout the test. That works because recording a key edits the
    // rows in place and doesn't rebuild them.
    TRow* logoutRow = rowWith(logout);
    TRow* battleRow = rowWith(battle);
    QSignalSpy logoutChanged(logoutRow, &TRow::changed);

    recordKey(battleRow, 0, QKeySequence("F1"));
    EXPECT_TRUE(logoutRow->firstKeySequence().isEmpty());
    EXPECT_EQ(logoutChanged.count(), 1);
    EXPECT_EQ(battleRow->firstKeySequence(), QKeySequence("F1"));

    recordKey(battleRow, 1, QKeySequence("Ctrl+F9"));
    EXPECT_EQ(battleRow->secondKeySequence(), QKeySequence("Ctrl+F9"));
    const THotkeyBindingList saved = savedBindings();
    EXPECT_TRUE(keysOf(saved, logout).empty());
    EXPECT_EQ(keysOf(saved, battle), (std::vector<QString> { "F1", "Ctrl+F9" }));

    // The dialog's clear removes the chosen key only.
    recordKey(battleRow, 0, QKeySequence());
    // The second key doesn't move up into the freed first place: the first stays empty while
    // Ctrl+F9 is still saved.
    EXPECT_TRUE(battleRow->firstKeySequence().isEmpty());
    EXPECT_EQ(keysOf(savedBindings(), battle), (std::vector<QString> { "Ctrl+F9" }));
}

TEST_F(THotkeysQMLOptionsPageTest, KeyRecordingDialogIsShownWhatTheRowAllows)
{
    // StopPlayer is left without a binding on purpose. Static actions have a row even when no key
    // is bound to them, so its lookup in the loop still succeeds.
    load({ { QKeySequence("W"), actionSetting("GoNorth") }, { QKeySequence("F1"), actionSetting("Logout") } });
    const struct {
        const char* action;
        bool onlySingleKey;
    } cases[] = { { "GoNorth", true }, { "StopPlayer", true }, { "Logout", false } };
    for (const auto& testCase : cases) {
        const TRow* row = rowWith(actionSetting(testCase.action));
        page.requestEnterNewHotkeyForAction(visibleIndexOf(row), 0);
        // The limit depends on the action and not on the current keys: GoNorth has a key and
        // StopPlayer has none, yet both allow a single key.
        EXPECT_EQ(page.recordKeyDialog().onlySingleKey(), testCase.onlySingleKey) << testCase.action;
        EXPECT_EQ(page.recordKeyDialog().actionDescription(), row->descriptionText());
        EXPECT_TRUE(page.recordKeyDialog().chatModeOn());
        // Ends this recording before the next case starts its own.
        page.recordKeyDialog().onCancelButtonClicked();
    }
}

// The page must not hold on to a row pointer blindly while a dialog is open. If the row it
// remembers is gone, the key is dropped rather than given to whichever row now has the same
// setting or index.
TEST_F(THotkeysQMLOptionsPageTest, AKeyRecordedForARowThatWasRebuiltAwayIsDropped)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    load({ { QKeySequence("F1"), logout } });
    page.requestEnterNewHotkeyForAction(visibleIndexOf(rowWith(logout)), 0);
    // The rows are made anew while the dialog is open: the row of the recording is deleted.
    page.setNameFilter("Logout");
    emit page.recordKeyDialog().keySequenceSelected(QKeySequence("F5"));
    // Looks the row up again, since the filter change deleted the one that was found before.
    EXPECT_EQ(rowWith(logout)->firstKeySequence(), QKeySequence("F1"));
    const THotkeyBindingList saved = savedBindings();
    EXPECT_EQ(keysOf(saved, logout), (std::vector<QString> { "F1" }));
    // Searches the whole list by key, because keysOf above would miss F5 if it had landed on
    // another action.
    EXPECT_EQ(saved.get<THotkeyBindingsByKeySequence>().count(QKeySequence("F5")), 0u);
}

// QML can send an index that is out of date or was never valid. The requests take it as a visible
// row and ignore it when it is out of range, unlike the assignment slots, where an index outside
// the rows adds one.
TEST_F(THotkeysQMLOptionsPageTest, IndexesFromQmlOutsideTheRowsAreIgnored)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    load({ { QKeySequence("F1"), logout } });
    const int visibleRows = page.hotkeyModel().size();
    const std::size_t rowCount = page.allRows().size();
    QSignalSpy setsChanged(&page, &THotkeysQMLOptionsPage::hotkeySetsChanged);
    const struct {
        int row;
        // The cases are a row before the first, a row just past the last, and a valid row with key
        // index 2, where 0 and 1 are the two keys of a row.
        int key;
    } requests[] = { { -1, 0 }, { visibleRows, 0 }, { visibleIndexOf(rowWith(logout)), 2 } };
    for (const auto& request : requests)
        page.requestEnterNewHotkeyForAction(request.row, request.key);
    // None of the requests was accepted, so the page has no row waiting for a key and the sequence
    // must go nowhere.
    emit page.recordKeyDialog().keySequenceSelected(QKeySequence("F5"));
    page.requestEditActionForHotkey(visibleRows);
    // With one preset, 0 is the sole valid index. Both 1 and -1 have to leave the current preset
    // as it is and send no signal.
    page.setHotkeySetNamesIndex(1);
    page.setHotkeySetNamesIndex(-1);
    EXPECT_EQ(setsChanged.count(), 0);
    EXPECT_EQ(page.hotkeySetNamesIndex(), 0);
    EXPECT_EQ(keysOf(savedBindings(), logout), (std::vector<QString> { "F1" }));
    EXPECT_EQ(page.allRows().size(), rowCount) << "no row was added";
}

TEST_F(THotkeysQMLOptionsPageTest, ANewCustomRowWithoutKeysSurvivesChatModeSwitchesButIsNotSaved)
{
    load({});
    page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    // Row -1 means a new row, and the last argument becomes sendAutomatically. That flag is part
    // of the comparison, so the expected setting has to carry it too.
    page.onTextAssignedToHotkeyAction(-1, "hello", true);
    TQuarnHotkeyActionSetting hello = textSetting("hello");
    hello.sendAutomatically = true;
    ASSERT_NE(rowWith(hello), nullptr);
    EXPECT_EQ(page.hotkeyModel().size(), 1);

    // Switching replaces the rows by those of the other chat mode. A row without keys can't be
    // recovered from saved bindings, so the page has to remember it for the way back.
    page.setChatModeOn(false);
    EXPECT_EQ(rowWith(hello), nullptr) << "the other chat mode has its own rows";
    page.setChatModeOn(true);
    ASSERT_NE(rowWith(hello), nullptr);
    // The row is still on the page at this point, but a binding needs a key, so the saved list is
    // empty.
    EXPECT_TRUE(savedBindings().empty());
}

// Rows without keys exist in the page alone. This runs them through a commit caused by another row
// and two rebuilds, then gives one of them a key to show that it is still a working row.
TEST_F(THotkeysQMLOptionsPageTest, CustomRowsWithoutKeysSurviveLaterEditsAndRebuilds)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    load({ { QKeySequence("F1"), logout } });
    page.onTextAssignedToHotkeyAction(-1, "one", false);
    page.onTextAssignedToHotkeyAction(-1, "two", false);
    // An edit of another row commits the rows, among them the static rows without keys.
    recordKey(rowWith(logout), 0, QKeySequence("F2"));
    // Setting and clearing the filter makes the rows anew twice, which would lose any row that
    // wasn't carried over.
    page.setNameFilter("o");
    page.setNameFilter("");
    ASSERT_NE(rowWith(textSetting("one")), nullptr);
    // Recording goes through the visible index, so the custom category has to be shown before
    // "two" can get a key.
    page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    TRow* two = rowWith(textSetting("two"));
    ASSERT_NE(two, nullptr);

    recordKey(two, 0, QKeySequence("F3"));
    const THotkeyBindingList saved = savedBindings();
    EXPECT_EQ(keysOf(saved, textSetting("two")), (std::vector<QString> { "F3" }));
    EXPECT_TRUE(keysOf(saved, textSetting("one")).empty()) << "only bound keys are saved";
    EXPECT_EQ(keysOf(saved, logout), (std::vector<QString> { "F2" }));
}

TEST_F(THotkeysQMLOptionsPageTest, QmlEditsOfARowSurviveTheNextRebuild)
{
    load({ { QKeySequence("F4"), textSetting("hi") } });
    // Sets the flag through the property system, the way a QML assignment does, so no method of
    // the page is called. The page has to pick the change up from the row itself before the rows
    // are replaced.
    rowWith(textSetting("hi"))->setProperty("sendAutomatically", true);
    page.setChatModeOn(false);
    page.setChatModeOn(true);
    TQuarnHotkeyActionSetting sent = textSetting("hi");
    sent.sendAutomatically = true;
    ASSERT_NE(rowWith(sent), nullptr);
    EXPECT_EQ(rowWith(sent)->firstKeySequence(), QKeySequence("F4"));
}

// An assignment changes what a row does and leaves its keys alone. An index outside the rows adds
// a row instead.
TEST_F(THotkeysQMLOptionsPageTest, AssignmentsReplaceTheRowSettingOrAddARow)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    load({ { QKeySequence("F1"), logout }, { QKeySequence("F2"), textSetting("old") } });
    // Takes whichever spell comes first, so the test doesn't depend on a particular one being in
    // the storage.
    const game::TSpellInfo spell = *spells->begin();

    // A spell isn't stored as such: it becomes the chat text for the spell and its parameter, here
    // "x", and is sent automatically. The row keeps F2 from the text it replaces.
    page.onSpellAssignedToHotkeyAction(rowIndexOf(rowWith(textSetting("old"))), spell.enumId, "x");
    TQuarnHotkeyActionSetting spellText = textSetting(spells->getChatTextForSpell(spell.enumId, "x"));
    spellText.sendAutomatically = true;
    ASSERT_NE(rowWith(spellText), nullptr);
    EXPECT_EQ(rowWith(spellText)->firstKeySequence(), QKeySequence("F2"));

    appearances::TObjectAppearanceInstanceTypeID potion;
    potion.typeId = 2874;
    potion.kind = appearances::TObjectAppearanceInstanceTypeID::KindLiquid;
    potion.liquid = 7;
    page.onObjectAssignedToHotkeyAction(rowIndexOf(rowWith(logout)), potion, EHotkeyUseType::UseOnYourself, true);
    // The expected setting is built through the liquid setter, which checks that both the type
    // 2874 and the liquid 7 of the assigned object arrive, and not the type alone.
    TQuarnHotkeyActionSetting object;
    object.setObjectWithLiquidType(2874, 7);
    object.useType = EHotkeyUseType::UseOnYourself;
    object.useEquipSmartMode = true;
    const TRow* objectRow = rowWith(object);
    ASSERT_NE(objectRow, nullptr);
    EXPECT_NE(objectRow->objectPreview(), nullptr);
    // The row goes from object to text and back. The preview must follow the current setting, so
    // it has to vanish with the text instead of staying from the object before.
    page.onTextAssignedToHotkeyAction(rowIndexOf(objectRow), "no object", false);
    EXPECT_EQ(objectRow->objectPreview(), nullptr) << "a text shows no object";
    page.onObjectAssignedToHotkeyAction(rowIndexOf(objectRow), potion, EHotkeyUseType::UseOnYourself, true);

    // The row count is one past the last index, which adds a row just as -1 does.
    page.onTextAssignedToHotkeyAction(static_cast<int>(page.allRows().size()), "new", false);
    EXPECT_NE(rowWith(textSetting("new")), nullptr);

    const THotkeyBindingList saved = savedBindings();
    // F1 belonged to logout before its row was given the object. The key stayed with the row,
    // which is why the static action that comes back has none.
    EXPECT_EQ(keysOf(saved, object), (std::vector<QString> { "F1" }));
    EXPECT_EQ(keysOf(saved, spellText), (std::vector<QString> { "F2" }));
    ASSERT_NE(rowWith(logout), nullptr) << "the static action comes back without keys";
    EXPECT_TRUE(rowWith(logout)->firstKeySequence().isEmpty());
}

TEST_F(THotkeysQMLOptionsPageTest, TheActionMenuOffersWhatTheRowHasAndActsOnlyOnItsOwnRow)
{
    using gamewindow::TContextMenuController;
    using gamewindow::TContextMenuEntryItem;
    const TQuarnHotkeyActionSetting hi = textSetting("hi");
    load({ { QKeySequence("F1"), hi } });
    page.setHotkeyMode(THotkeysQMLOptionsPage::CustomHotkeys);
    std::shared_ptr<TContextMenuController>& menu = TContextMenuController::instance();
    // Resets the global menu when the test ends, also when a failed ASSERT returns early. A
    // shared_ptr calls its custom deleter even for a null pointer, so this works as a scope guard.
    // The menu holds the fixture's engine and must be gone before that is destroyed.
    const std::shared_ptr<void> releaseMenu(nullptr, [](void*) { TContextMenuController::instance().reset(); });
    menu = std::make_shared<TContextMenuController>(&engine, &dialogParent, eventFilterManager);
    // The text ids serve as captions here, so the checks can look for ids and don't depend on a
    // language.
    const auto caption = [&menu](int entry) { return menu->getEntries().at(entry)->property("text").toString(); };
    const auto trigger
        = [&menu](int entry) { emit static_cast<TContextMenuEntryItem*>(menu->getEntries().at(entry))->triggered(); };

    page.requestAddNewCustomHotkey();
    ASSERT_EQ(menu->getEntries().size(), 3) << "nothing to clear on a new row";
    EXPECT_TRUE(caption(0).startsWith("actionbar_contextmenu_assign actionbar_contextmenu_spell"));
    // The entries of a new row are spell, object and text, so entry 2 opens the text dialog.
    trigger(2);
    page.textDialog().onOkClicked("new", true);
    TQuarnHotkeyActionSetting added = textSetting("new");
    added.sendAutomatically = true;
    EXPECT_NE(rowWith(added), nullptr);

    page.requestEditActionForHotkey(visibleIndexOf(rowWith(hi)));
    // Two entries more than for a new row: a separator at 3 and the clear entry at 4. The text
    // entry now says edit instead of assign, because the row already holds a text.
    ASSERT_EQ(menu->getEntries().size(), 5);
    EXPECT_TRUE(caption(1).startsWith("actionbar_contextmenu_assign actionbar_contextmenu_object"));
    EXPECT_TRUE(caption(2).startsWith("actionbar_contextmenu_edit actionbar_contextmenu_text"));
    EXPECT_TRUE(menu->getEntries().at(3)->property("isSeparator").toBool());
    // The rows are made anew while the menu is open: its entries no longer act.
    page.setNameFilter("h");
    trigger(4);
    EXPECT_NE(rowWith(hi), nullptr);

    // So does the dialog an entry opened.
    page.requestEditActionForHotkey(visibleIndexOf(rowWith(hi)));
    trigger(2);
    page.setNameFilter("");
    page.textDialog().onOkClicked("changed", false);
    EXPECT_NE(rowWith(hi), nullptr);
    EXPECT_EQ(rowWith(textSetting("changed")), nullptr);

    // The same clear entry as before, now without a rebuild in between. It shows that the earlier
    // trigger did nothing because its row was gone, and not because the entry never works.
    page.requestEditActionForHotkey(visibleIndexOf(rowWith(hi)));
    trigger(4);
    EXPECT_EQ(rowWith(hi), nullptr);
    EXPECT_TRUE(keysOf(savedBindings(), hi).empty());
}

TEST_F(THotkeysQMLOptionsPageTest, PresetsAreAddedCopiedRenamedAndRemoved)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    load({ { QKeySequence("F1"), logout } });
    QSignalSpy setsChanged(&page, &THotkeysQMLOptionsPage::hotkeySetsChanged);

    page.requestAddPreset();
    EXPECT_EQ(page.presetNameDialog().maxInputLength, 29);
    EXPECT_TRUE(page.presetNameDialog().caption.startsWith("add_hokey_preset_caption"));
    emit page.presetNameDialog().textEntered("Added");
    // The names are sorted, so "Added" comes before "Main", and index 0 shows that the new preset
    // also became the current one.
    EXPECT_EQ(page.hotkeySetNamesModel(), (QStringList { "Added", "Main" }));
    EXPECT_EQ(page.hotkeySetNamesIndex(), 0);
    const THotkeyBindingLists defaults = getDefaultHotkeyBindings(globalShortcutsSetName);
    // The shown chat mode is committed from the rows and may be in another order than the
    // defaults, so it is compared by key. The chat-off list wasn't shown and has to match exactly,
    // order included.
    EXPECT_TRUE(byKey(savedBindings(HOTKEY_CHAT_MODE_ON)) == byKey(defaults.at(HOTKEY_CHAT_MODE_ON)));
    EXPECT_TRUE(savedBindings(HOTKEY_CHAT_MODE_OFF) == defaults.at(HOTKEY_CHAT_MODE_OFF));
    EXPECT_TRUE(store.getHotkeyOptions().actionBarsOf("Added").isEmpty());

    // Goes back to "Main", so that the copy is taken from a preset with a known binding.
    page.setHotkeySetNamesIndex(1);
    page.requestCloneCurrentPreset();
    emit page.presetNameDialog().textEntered("Copy");
    EXPECT_EQ(rowWith(logout)->firstKeySequence(), QKeySequence("F1"));
    page.requestRenameCurrentPreset();
    // The dialog starts with the current name when renaming.
    EXPECT_EQ(page.presetNameDialog().enteredText, "Copy");
    emit page.presetNameDialog().textEntered("Renamed");
    EXPECT_EQ(page.hotkeySetNamesModel(), (QStringList { "Added", "Main", "Renamed" }));
    EXPECT_EQ(page.hotkeySetNamesIndex(), 2);
    EXPECT_EQ(keysOf(savedBindings(), logout), (std::vector<QString> { "F1" }));

    page.requestRemoveCurrentPreset();
    page.messageDialog().onDialogButtonClicked(gamewindow::TMessageDialogButton::OK, false);
    EXPECT_EQ(page.hotkeySetNamesModel(), (QStringList { "Added", "Main" }));
    EXPECT_EQ(page.hotkeySetNamesIndex(), 0) << "the first preset by name becomes current";
    // Add, the switch to "Main", copy, rename and remove make five signals. The load came before
    // the spy and isn't counted.
    EXPECT_EQ(setsChanged.count(), 5);
    // A second confirmation without a new question removes nothing more.
    page.onMessageDialogConfirmed();
    EXPECT_EQ(page.hotkeySetNamesModel(), (QStringList { "Added", "Main" }));
}

// Add, copy and rename share the same rule for names: a taken one changes nothing and brings up a
// notice. The final comparison of the whole record also catches a half-done change, such as an
// overwritten action bar of "Other".
TEST_F(THotkeysQMLOptionsPageTest, ANameThatIsTakenIsRefusedAndThePlayerIsTold)
{
    const TQuarnHotkeyActionSetting logout = actionSetting("Logout");
    THotkeyOptions options;
    options.assignBinding("Other", HOTKEY_CHAT_MODE_ON, QKeySequence("F7"), actionSetting("ToggleMounted"));
    options.hotkeySets["Other"].actionBarMappings.assignChatText(1, 2, "exura");
    options.assignBinding(mainPreset, HOTKEY_CHAT_MODE_ON, QKeySequence("F1"), logout);
    options.selectSet(mainPreset);
    store.setHotkeyOptions(options);
    page.loadFromClientOptions(store);
    QSignalSpy setsChanged(&page, &THotkeysQMLOptionsPage::hotkeySetsChanged);

    for (auto request : { &THotkeysQMLOptionsPage::requestAddPreset, &THotkeysQMLOptionsPage::requestCloneCurrentPreset,
             &THotkeysQMLOptionsPage::requestRenameCurrentPreset }) {
        (page.*request)();
        emit page.presetNameDialog().textEntered("Other");
        QQuickItem* message = page.messageDialog().getQmlItem();
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->property("message").toString().startsWith("hokey_preset_name_taken_text Other"));
        // Confirming the notice removes nothing.
        page.messageDialog().onDialogButtonClicked(gamewindow::TMessageDialogButton::OK, false);
    }
    // Renaming a preset to its own name isn't a clash with another preset. It leaves the record as
    // it was and sends no signal.
    page.requestRenameCurrentPreset();
    emit page.presetNameDialog().textEntered(mainPreset);
    EXPECT_EQ(setsChanged.count(), 0);
    page.saveToClientOptions(store);
    EXPECT_TRUE(store.getHotkeyOptions() == options);
}

// Without a preset there is no valid index, so it becomes -1. The static rows remain, but without
// keys, and the store keeps the old name as its current one.
TEST_F(THotkeysQMLOptionsPageTest, RemovingTheOnlyPresetLeavesItsNameOnAnEmptyList)
{
    load({ { QKeySequence("F1"), actionSetting("Logout") } });
    page.requestRemoveCurrentPreset();
    EXPECT_TRUE(page.messageDialog().getQmlItem()->property("message").toString().startsWith("delete_hokey_text Main"));
    emit page.messageDialog().acceptClicked(false);
    EXPECT_TRUE(page.hotkeySetNamesModel().isEmpty());
    EXPECT_EQ(page.hotkeySetNamesIndex(), -1);
    EXPECT_TRUE(rowWith(actionSetting("Logout"))->firstKeySequence().isEmpty());
    page.saveToClientOptions(store);
    EXPECT_EQ(store.getHotkeyOptions().currentHotkeySetName, mainPreset);
}

// A preset has one binding list for each chat mode, plus its action bars. Reset works on the list
// that is shown, so the other list and the bars must come out as they went in.
TEST_F(THotkeysQMLOptionsPageTest, ResetReplacesOnlyTheShownChatModeWithTheDefaults)
{
    THotkeyOptions options;
    options.assignBinding(knightSetName, HOTKEY_CHAT_MODE_ON, QKeySequence("F1"), actionSetting("Logout"));
    // Both lists start out equal, so a reset that hit the wrong one shows up in the comparisons
    // below.
    options.assignBinding(knightSetName, HOTKEY_CHAT_MODE_OFF, QKeySequence("F1"), actionSetting("Logout"));
    options.hotkeySets[knightSetName].actionBarMappings.assignChatText(1, 2, "exura");
    options.selectSet(knightSetName);
    store.setHotkeyOptions(options);
    TChatOptions chat;
    // The page takes its starting chat mode from the chat options at the load, so this has to be
    // in the store before loadFromClientOptions.
    chat.chatModeOn = false;
    store.setChatOptions(chat);
    page.loadFromClientOptions(store);
    EXPECT_FALSE(page.chatModeOn());

    page.resetCurrentPresetToDefaults();
    page.saveToClientOptions(store);
    const THotkeySet saved = store.getHotkeyOptions().hotkeySet(knightSetName);
    const THotkeySet defaults = getDefaultHotkeySet(knightSetName);
    // Compared by key, because the reset list passes through the rows and is written in their
    // order. The untouched list below has to be equal as it stands.
    EXPECT_TRUE(
        byKey(saved.bindingLists.at(HOTKEY_CHAT_MODE_OFF)) == byKey(defaults.bindingLists.at(HOTKEY_CHAT_MODE_OFF)));
    EXPECT_TRUE(
        saved.bindingLists.at(HOTKEY_CHAT_MODE_ON) == options.bindingsOf(knightSetName).at(HOTKEY_CHAT_MODE_ON));
    EXPECT_TRUE(saved.actionBarMappings == options.actionBarsOf(knightSetName));
}

TEST_F(THotkeysQMLOptionsPageTest, ClearingAnActionBarKeepsTheOtherBarsAndTheRows)
{
    THotkeyOptions options;
    options.assignBinding(mainPreset, HOTKEY_CHAT_MODE_ON, QKeySequence("F1"), actionSetting("Logout"));
    options.hotkeySets[mainPreset].actionBarMappings.assignChatText(1, 2, "exura");
    options.hotkeySets[mainPreset].actionBarMappings.assignChatText(2, 3, "exori");
    options.selectSet(mainPreset);
    store.setHotkeyOptions(options);
    page.loadFromClientOptions(store);
    QSignalSpy listChanged(&page, &THotkeysQMLOptionsPage::hotkeyListModelChanged);

    // Action bars aren't part of the rows, so clearing one must not rebuild the list. That would
    // delete row objects that QML or an open dialog still refers to.
    page.clearActionBarOfCurrentPreset(1);
    EXPECT_EQ(listChanged.count(), 0);
    page.saveToClientOptions(store);
    const THotkeyActionBarMappings mappings = store.getHotkeyOptions().actionBarsOf(mainPreset);
    const THotkeyActionBarMappings::TBars& bars = mappings.bars();
    // The cleared bar has no entry left at all, rather than an entry without buttons.
    EXPECT_EQ(bars.count(1), 0u);
    EXPECT_EQ(bars.count(2), 1u);
    EXPECT_TRUE(store.getHotkeyOptions().bindingsOf(mainPreset) == options.bindingsOf(mainPreset));
}

TEST_F(THotkeysQMLOptionsPageTest, LoadAndSaveRoundTripTheWholeRecord)
{
    THotkeyOptions options;
    options.autoSwitchHotkeyPreset = false;
    options.showStaticHotkeysFirst = false;
    options.assignBinding("Alpha", HOTKEY_CHAT_MODE_OFF, QKeySequence("F1"), actionSetting("Logout"));
    options.assignBinding("Alpha", HOTKEY_CHAT_MODE_ON, QKeySequence("Ctrl+F1"), textSetting("hi"));
    options.hotkeySets["Alpha"].actionBarMappings.assignChatText(2, 5, "exori");
    options.assignBinding("Beta", HOTKEY_CHAT_MODE_ON, QKeySequence("F2"), actionSetting("ToggleMounted"));
    options.selectSet("Beta");
    store.setHotkeyOptions(options);
    store.setAntialiasingMode(1);
    QSignalSpy autoSwitchChanged(&page, &THotkeysQMLOptionsPage::autoswitchHotkeyPresetChanged);
    page.loadFromClientOptions(store);
    EXPECT_TRUE(page.objectDialog().clientSettingSmoothFiltering()) << "antialiasing smooths the object pictures";
    EXPECT_FALSE(page.autoSwitchHotkeyPreset());
    EXPECT_EQ(page.hotkeySetNamesIndex(), 1);

    // Saving into a second, fresh store proves that the page carries the complete record itself.
    // In the first store, anything the page had lost could still be there from before.
    TClientOptions other;
    QSignalSpy hotkeysChanged(&other, &TClientOptions::hotkeyOptionsChanged);
    page.saveToClientOptions(other);
    EXPECT_TRUE(other.getHotkeyOptions() == options);
    EXPECT_EQ(hotkeysChanged.count(), 1);
    // The options are compared before they are announced, so listeners aren't woken by a save
    // without changes.
    page.saveToClientOptions(other);
    EXPECT_EQ(hotkeysChanged.count(), 1) << "an unchanged record is not announced";

    page.setAutoSwitchHotkeyPreset(true);
    page.setAutoSwitchHotkeyPreset(true);
    // The load turned the flag from true to false, and the first setter call turned it back. The
    // second call finds it already true and stays silent.
    EXPECT_EQ(autoSwitchChanged.count(), 2) << "once at the load, once for the change";
    page.saveToClientOptions(other);
    EXPECT_TRUE(other.getHotkeyOptions().autoSwitchHotkeyPreset);
}

TEST_F(THotkeysQMLOptionsPageTest, QmlBindsToThePage)
{
    load({ { QKeySequence("Shift+Backtab"), actionSetting("PreviousChannel") } });
    // The name has to be in the context before the component is created, as the bindings in the
    // QML text are evaluated then.
    engine.rootContext()->setContextProperty("hotkeys", &page);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml 2.15
        QtObject {
            property int rowCount: hotkeys.hotkeyModel.length
            property string firstKey: hotkeys.hotkeyModel.length > 0 ? hotkeys.hotkeyModel[0].firstHotkeyText : ""
            property var names: hotkeys.hotkeySetNamesModel
            property int nameIndex: hotkeys.hotkeySetNamesIndex
            property bool chatMode: hotkeys.chatModeOn
            function filter(text) { hotkeys.nameFilter = text }
            function record() { hotkeys.requestEnterNewHotkeyForAction(0, 1) }
        })",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_GT(object->property("rowCount").toInt(), 1);
    EXPECT_EQ(object->property("names").toStringList(), QStringList { mainPreset });
    EXPECT_EQ(object->property("nameIndex").toInt(), 0);
    EXPECT_TRUE(object->property("chatMode").toBool());

    // Parameters of a QML function without types are QVariants, so the argument must be passed as
    // one for the call to be found. The row count then changes through the page's notify signal,
    // without the test reading the page.
    QMetaObject::invokeMethod(object.get(), "filter", Q_ARG(QVariant, "shift+tab"));
    EXPECT_EQ(object->property("rowCount").toInt(), 1);
    EXPECT_EQ(object->property("firstKey").toString(), "Shift+Tab");
    QMetaObject::invokeMethod(object.get(), "record");
    // Row 0 is counted among the visible rows. With the filter still set, that is PreviousChannel,
    // so the dialog must show its description.
    EXPECT_EQ(page.recordKeyDialog().actionDescription(), rowWith(actionSetting("PreviousChannel"))->descriptionText());

    page.setChatModeOn(false);
    EXPECT_FALSE(object->property("chatMode").toBool());
}

TEST_F(THotkeysQMLOptionsPageTest, EveryRowReadsInEnglishWordsUnderTheProgramsTranslation)
{
    // The program's own English texts, searched before the fixture's id translator.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("client.en"), QStringLiteral(QUARN_BINARY_DIR "/bin")));
    // Qt searches the translator installed last first, so the English texts win over the ids. An
    // id missing from them would fall through to the fixture's translator and appear as an id,
    // which the loop below looks for.
    QCoreApplication::installTranslator(&english);
    load({});
    engine.rootContext()->setContextProperty("hotkeys", &page);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml 2.15
        QtObject {
            function texts() { return hotkeys.hotkeyModel.map(function(row) { return row.descriptionText }) }
        })",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Reads the texts through QML, so the check covers what the page exposes to its view and not
    // just the C++ getter.
    const auto shownTexts = [&] {
        QVariant texts;
        QMetaObject::invokeMethod(object.get(), "texts", Q_RETURN_ARG(QVariant, texts));
        return texts.toStringList();
    };

    // The default category lists every action but the action-button triggers, each by its label: never its id,
    // never the bare action name the page falls back to.
    const QStringList defaults = shownTexts();
    const auto& catalogue = hotkeyActionCatalogue();
    // The expected number comes from the catalogue itself, so a new action doesn't break the test,
    // but one without a row does.
    ASSERT_EQ(defaults.size(), std::count_if(catalogue.begin(), catalogue.end(), [](const auto& action) {
        return action.second.type != actionButtonTriggeredActionType;
    }));
    for (const QString& text : defaults) {
        EXPECT_FALSE(text.contains(QLatin1String("label_gameactionidentifier_"))) << text.toStdString();
        EXPECT_FALSE(isHotkeyActionName(text)) << text.toStdString();
    }
    EXPECT_TRUE(defaults.contains("Log Out"));
    EXPECT_TRUE(defaults.contains("Walk North-West"));
    EXPECT_TRUE(defaults.contains("Minimap: Zoom In"));

    page.setHotkeyMode(THotkeysQMLOptionsPage::ActionButtons);
    const QStringList buttons = shownTexts();
    // 9 bars with 50 buttons each give 450 rows. The labels read bar.button with a two-digit
    // button, so 1.01 is the first button of bar 1 and 9.50 the last of bar 9.
    ASSERT_EQ(buttons.size(), 9 * 50);
    EXPECT_TRUE(buttons.contains("Bottom Action Bar: Button 1.01"));
    EXPECT_TRUE(buttons.contains("Left Action Bar: Button 4.17"));
    EXPECT_TRUE(buttons.contains("Right Action Bar: Button 9.50"));
    // The translator is a local object while the list of installed ones belongs to the
    // application, so it is taken out here to keep later tests on text ids.
    QCoreApplication::removeTranslator(&english);
}
