#include "config/DefaultHotkeySets.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quarn::config;

namespace {

// The global shortcuts of each chat mode, as (key sequence, action) in list order.
using TExpectedList = std::vector<std::pair<QString, QString>>;

TExpectedList expectedList(bool chatOn)
{
    // Key, action, in the chat-off list, in the chat-on list.
    const std::vector<std::tuple<QString, QString, bool, bool>> rows {
        { "Ctrl+A", "SelectAll", false, true },
        { "Ctrl+B", "ToggleBattlelist", true, true },
        { "Ctrl+C", "Copy", true, true },
        { "Alt+D", "ShowDefaultChannel", true, true },
        { "Ctrl+E", "CloseCurrentChannel", true, true },
        { "Ctrl+F", "ToggleFullscreen", true, true },
        { "Ctrl+G", "ChangeCharacter", true, true },
        { "Ctrl+H", "ShowLenshelp", true, true },
        { "Ctrl+I", "ShowIgnorelist", true, true },
        { "Ctrl+J", "NextHotkeyPreset", true, true },
        { "Ctrl+K", "ShowOptionsHotkeys", true, true },
        { "Ctrl+L", "Logout", true, true },
        { "Ctrl+M", "ToggleShowServermessagesInCurrentChannel", true, true },
        { "Ctrl+N", "ToggleCreatureHudsVisible", true, true },
        { "Ctrl+O", "OpenChannelList", true, true },
        { "Ctrl+P", "ToggleVipWidget", true, true },
        { "Ctrl+Q", "Logout", true, true },
        { "Ctrl+R", "ToggleMounted", true, true },
        { "Alt+S", "ToggleSkillsWidget", true, true },
        { "Alt+L", "ToggleSpellListWidget", true, true },
        { "Ctrl+T", "OpenHelpChannel", true, true },
        { "Ctrl+U", "ShowQuestlog", true, true },
        { "Alt+W", "ClearOldestMessage", true, true },
        { "Ctrl+Y", "ShowPrey", true, true },
        { "Ctrl+Z", "Bugreport", true, true },
        { "Esc", "StopPlayer", true, true },
        { "Tab", "NextChannel", true, true },
        { "Space", "AttackNextTarget", true, false },
        { "Ctrl+Space", "AttackPreviousTarget", true, false },
        { "Shift+Backtab", "PreviousChannel", true, true },
        { "Alt+PgUp", "MinimapFloorUp", true, true },
        { "Alt+PgDown", "MinimapFloorDown", true, true },
        { "Alt+Home", "MinimapZoomOut", true, true },
        { "Alt+End", "MinimapZoomIn", true, true },
        { "Alt+Left", "MinimapScrollWest", true, true },
        { "Alt+Right", "MinimapScrollEast", true, true },
        { "Alt+Up", "MinimapScrollNorth", true, true },
        { "Alt+Down", "MinimapScrollSouth", true, true },
        { "Alt+F8", "ToggleFPSLagIndicator", true, true },
        { "Alt+Return", "ToggleFullscreen", true, true },
        { "Return", "ChatModeTemporaryOn", true, false },
        { "Num+Enter", "ChatModeTemporaryOn", true, false },
        { "W", "GoNorth", true, false },
        { "A", "GoWest", true, false },
        { "S", "GoSouth", true, false },
        { "D", "GoEast", true, false },
        { "Q", "GoNorthWest", true, false },
        { "Z", "GoSouthWest", true, false },
        { "E", "GoNorthEast", true, false },
        { "C", "GoSouthEast", true, false },
        { "Return", "PressEnterInChat", false, true },
        { "Num+Enter", "PressEnterInChat", false, true },
    };
    TExpectedList list;
    for (const auto& [key, action, off, on] : rows)
        if (chatOn ? on : off)
            list.emplace_back(key, action);
    for (int n = 1; n <= 12; ++n)
        list.emplace_back(QString("F%1").arg(n), QString("TriggerActionButton_1.%1").arg(n));
    return list;
}

TExpectedList actualList(const THotkeyBindingList& bindings)
{
    TExpectedList list;
    for (const THotkeyBinding& binding : bindings) {
        EXPECT_TRUE(binding.setting.chatText.isEmpty());
        EXPECT_EQ(binding.setting.objectType, 0);
        list.emplace_back(binding.keySequence.toString(QKeySequence::PortableText), binding.setting.action);
    }
    return list;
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

TEST(DefaultHotkeySets, EveryPresetBindsTheGlobalShortcuts)
{
    const TExpectedList chatOff = expectedList(false);
    const TExpectedList chatOn = expectedList(true);
    ASSERT_EQ(chatOff.size(), 61u);
    ASSERT_EQ(chatOn.size(), 52u);
    const THotkeyBindingLists global = getDefaultHotkeyBindings(globalShortcutsSetName);
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ(actualList(global.at(HOTKEY_CHAT_MODE_OFF)), chatOff);
    EXPECT_EQ(actualList(global.at(HOTKEY_CHAT_MODE_ON)), chatOn);
    EXPECT_TRUE(getDefaultHotkeySet(globalShortcutsSetName).actionBarMappings.isEmpty());
    // The vocation sets take the global shortcuts over in key-sequence order.
    const auto sorted = [](TExpectedList list) {
        std::sort(list.begin(), list.end(), [](const auto& left, const auto& right) {
            return QKeySequence::fromString(left.first, QKeySequence::PortableText)
                < QKeySequence::fromString(right.first, QKeySequence::PortableText);
        });
        return list;
    };
    for (const QString& name : { knightSetName, paladinSetName, sorcererSetName, druidSetName }) {
        const THotkeyBindingLists lists = getDefaultHotkeyBindings(name);
        ASSERT_EQ(lists.size(), 2u) << name.toStdString();
        EXPECT_EQ(actualList(lists.at(HOTKEY_CHAT_MODE_OFF)), sorted(chatOff)) << name.toStdString();
        EXPECT_EQ(actualList(lists.at(HOTKEY_CHAT_MODE_ON)), sorted(chatOn)) << name.toStdString();
    }
}

TEST(DefaultHotkeySets, VocationPresetsAssignTheFirstActionBarButtons)
{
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
        for (size_t i = 0; i < buttons.size(); ++i)
            expected.buttonSetting(1, int(i) + 1) = buttons[i];
        EXPECT_TRUE(getDefaultHotkeySet(name).actionBarMappings == expected) << name.toStdString();
    }
}

TEST(DefaultHotkeySets, UnknownNamesGiveAnEmptySetAndRequestsAreEqual)
{
    for (const QString& name : { QString(), QString("knight"), QString("Mage") }) {
        EXPECT_TRUE(getDefaultHotkeySet(name) == makeEmptyHotkeySet()) << name.toStdString();
    }
    EXPECT_TRUE(getDefaultHotkeySet(druidSetName) == getDefaultHotkeySet(druidSetName));
    EXPECT_EQ(&defaultHotkeyDocument(), &defaultHotkeyDocument());
}
