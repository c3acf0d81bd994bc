/*
 * Checks the built-in hotkey sets: the global shortcuts, the four vocation presets and the result
 * for unknown names. Binding lists are flattened by pairsOf into key and action pairs, which can
 * be searched, counted and compared. The global set is checked in detail, and the presets are then
 * measured against it, so a changed global shortcut must reach them as well. Action bar buttons
 * are compared separately, because they are held outside the binding lists.
 */
#include "config/DefaultHotkeySets.h"
#include "config/HotkeyActionCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace quarn::config;

namespace {

// A binding list as (key sequence, action) pairs in list order.
using TBindingPairs = std::vector<std::pair<QString, QString>>;

// The pairs drop the chat text and object type, so both are first checked to be unset; otherwise a
// difference there would go unnoticed in later comparisons.
TBindingPairs pairsOf(const THotkeyBindingList& bindings)
{
    TBindingPairs list;
    for (const THotkeyBinding& binding : bindings) {
        EXPECT_TRUE(binding.setting.chatText.isEmpty());
        EXPECT_EQ(binding.setting.objectType, 0);
        // Portable text does not depend on the platform or language, so it can be compared with
        // the literals below.
        list.emplace_back(binding.keySequence.toString(QKeySequence::PortableText), binding.setting.action);
    }
    return list;
}

// Takes the list by value and sorts that copy. Equal keys could end up in either order, which does
// not matter while each key is bound once per chat mode.
TBindingPairs sortedByKey(TBindingPairs list)
{
    // Comparing key sequences instead of their text follows the key codes: F2 comes before F12,
    // while as text "F12" would come first.
    std::sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
        return QKeySequence::fromString(left.first, QKeySequence::PortableText)
            < QKeySequence::fromString(right.first, QKeySequence::PortableText);
    });
    return list;
}

// A key that types text into the chat line while chat is on.
bool typesText(const QString& key)
{
    // A modifier makes the text longer than one character, so "W" counts as typing but "Ctrl+A"
    // and "F1" do not.
    return key == "Space" || (key.size() == 1 && key.at(0).isLetterOrNumber());
}

TQuarnHotkeyActionSetting objectOnYourself(uint16_t objectTypeId)
{
    TQuarnHotkeyActionSetting setting;
    setting.setObject(objectTypeId);
    setting.useType = EHotkeyUseType::UseOnYourself;
    return setting;
}

TQuarnHotkeyActionSetting spell(const QString& words)
{
    TQuarnHotkeyActionSetting setting;
    setting.chatText = words;
    setting.sendAutomatically = true;
    return setting;
}

} // namespace

TEST(DefaultHotkeySets, GlobalShortcutsBindEachKeyOnceToAKnownAction)
{
    const THotkeyBindingLists global = getDefaultHotkeyBindings(globalShortcutsSetName);
    // Stops the test here if a chat mode is missing, before the lists are looked up.
    ASSERT_EQ(global.size(), 2u);
    const TBindingPairs chatOff = pairsOf(global.at(HOTKEY_CHAT_MODE_OFF));
    const TBindingPairs chatOn = pairsOf(global.at(HOTKEY_CHAT_MODE_ON));
    // The exact counts catch a binding that is added or lost, so they must change together with
    // the default set.
    EXPECT_EQ(chatOff.size(), 61u);
    EXPECT_EQ(chatOn.size(), 52u);
    EXPECT_TRUE(getDefaultHotkeySet(globalShortcutsSetName).actionBarMappings.isEmpty());
    for (const auto& [mode, pairs] : { std::make_pair("chat off", chatOff), std::make_pair("chat on", chatOn) }) {
        SCOPED_TRACE(mode);
        std::set<QString> keys;
        for (const auto& [key, action] : pairs) {
            // The insertion fails for a key already seen. The set is new for each chat mode, since
            // the same key may be bound in both.
            EXPECT_TRUE(keys.insert(key).second) << key.toStdString() << " is bound twice";
            EXPECT_TRUE(isHotkeyActionName(action)) << action.toStdString();
            EXPECT_FALSE(QKeySequence::fromString(key, QKeySequence::PortableText).isEmpty()) << key.toStdString();
        }
    }
    for (const auto& [key, action] : chatOn)
        EXPECT_FALSE(typesText(key)) << key.toStdString() << " would not reach the chat line";

    // Rows of the preset table, checked one by one.
    const struct {
        // A nullptr action means that the key is not bound in that chat mode, as for "W" while
        // chat is on.
        const char* key;
        const char* chatOffAction;
        const char* chatOnAction;
    } sampled[] = {
        { "Ctrl+A", nullptr, "SelectAll" },
        { "Ctrl+B", "ToggleBattlelist", "ToggleBattlelist" },
        { "Ctrl+Q", "Logout", "Logout" },
        { "Shift+Backtab", "PreviousChannel", "PreviousChannel" },
        { "Space", "AttackNextTarget", nullptr },
        { "Return", "ChatModeTemporaryOn", "PressEnterInChat" },
        { "Num+Enter", "ChatModeTemporaryOn", "PressEnterInChat" },
        { "W", "GoNorth", nullptr },
        { "C", "GoSouthEast", nullptr },
        { "F1", "TriggerActionButton_1.1", "TriggerActionButton_1.1" },
        { "F12", "TriggerActionButton_1.12", "TriggerActionButton_1.12" },
    };
    // A key without a binding gives a null QString, which equals the one made from a nullptr in
    // the table.
    const auto actionOf = [](const TBindingPairs& pairs, const QString& key) {
        const auto found
            = std::find_if(pairs.begin(), pairs.end(), [&](const auto& binding) { return binding.first == key; });
        return found == pairs.end() ? QString() : found->second;
    };
    for (const auto& row : sampled) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(actionOf(chatOff, row.key), QString(row.chatOffAction));
        EXPECT_EQ(actionOf(chatOn, row.key), QString(row.chatOnAction));
    }
    // The first entries pin the list order of the global set; Ctrl+A has no binding while chat is
    // off, so that list starts with Ctrl+B.
    EXPECT_EQ(chatOff.front(), std::make_pair(QString("Ctrl+B"), QString("ToggleBattlelist")));
    EXPECT_EQ(chatOn.front(), std::make_pair(QString("Ctrl+A"), QString("SelectAll")));
}

TEST(DefaultHotkeySets, VocationPresetsCarryTheGlobalShortcutsInKeyOrder)
{
    const THotkeyBindingLists global = getDefaultHotkeyBindings(globalShortcutsSetName);
    // The presets must hold the same bindings as the global set, but sorted by key, whereas the
    // global lists keep an order of their own. Hence only the expected side is sorted.
    for (const QString& name : { knightSetName, paladinSetName, sorcererSetName, druidSetName }) {
        SCOPED_TRACE(name.toStdString());
        const THotkeyBindingLists lists = getDefaultHotkeyBindings(name);
        ASSERT_EQ(lists.size(), 2u);
        for (const EHotkeyChatMode mode : { HOTKEY_CHAT_MODE_OFF, HOTKEY_CHAT_MODE_ON })
            EXPECT_EQ(pairsOf(lists.at(mode)), sortedByKey(pairsOf(global.at(mode))));
    }
}

TEST(DefaultHotkeySets, VocationPresetsAssignTheFirstActionBarButtons)
{
    // The position in each list is the button's position on the first action bar.
    const std::vector<std::pair<QString, std::vector<TQuarnHotkeyActionSetting>>> presets {
        { knightSetName, { objectOnYourself(7876), objectOnYourself(268), spell("exura infir ico") } },
        { paladinSetName,
            { objectOnYourself(7876), objectOnYourself(268), spell("exura infir"), spell("exevo infir con") } },
        { druidSetName,
            { objectOnYourself(7876), objectOnYourself(268), spell("exura infir"), spell("exori infir tera"),
                spell("exevo infir frigo hur") } },
        { sorcererSetName,
            { objectOnYourself(7876), objectOnYourself(268), spell("exura infir"), spell("exori infir vis"),
                spell("exevo infir flam hur") } },
    };
    for (const auto& [name, buttons] : presets) {
        THotkeyActionBarMappings expected;
        // Bars and buttons count from 1, so index 2 of the knight's list, "exura infir ico", goes
        // to button 3 of bar 1. The mappings are then compared as a whole.
        for (size_t i = 0; i < buttons.size(); ++i)
            expected.buttonSetting(1, int(i) + 1) = buttons[i];
        EXPECT_TRUE(getDefaultHotkeySet(name).actionBarMappings == expected) << name.toStdString();
    }
}

TEST(DefaultHotkeySets, UnknownNamesGiveAnEmptySetAndRequestsAreEqual)
{
    // A name that matches no set gives the empty set rather than an exception.
    for (const QString& name : { QString(), QString("knight"), QString("Mage") }) {
        EXPECT_TRUE(getDefaultHotkeySet(name) == makeEmptyHotkeySet()) << name.toStdString();
    }
    EXPECT_TRUE(getDefaultHotkeySet(druidSetName) == getDefaultHotkeySet(druidSetName));
    // Comparing addresses shows that repeated calls return the same document object, not equal
    // copies.
    EXPECT_EQ(&defaultHotkeyDocument(), &defaultHotkeyDocument());
}
