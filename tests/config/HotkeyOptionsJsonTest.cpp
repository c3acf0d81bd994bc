/*
 * Feeds JSON documents to the hotkey option reader and checks what survives, then writes options
 * out and reads them back. The pattern is that a bad element costs only itself: the reader skips
 * it, in some cases with a warning that a collector created beforehand picks up, and goes on with
 * its neighbours. Large numbers are cut to their storage width rather than refused, so some
 * expected values differ from those in the text. The round trip rests on a rule of the writer,
 * which leaves out empty settings.
 */
#include "config/HotkeyOptionsJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "JsonText.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarn::config;
using quarn::configtest::json;

namespace {

// Keeps the order of the list, so comparing the result checks positions too. Portable text gives
// the same key names on each platform and in each language.
std::vector<std::pair<QString, QString>> keysAndActions(const THotkeyBindingList& list)
{
    std::vector<std::pair<QString, QString>> result;
    for (const THotkeyBinding& binding : list)
        result.emplace_back(binding.keySequence.toString(QKeySequence::PortableText), binding.setting.action);
    return result;
}

} // namespace

TEST(HotkeyOptionsJson, ActionSettingTakesTheFirstKindPresent)
{
    // Chat text wins over an action in the same setting, and the action is dropped, not kept
    // beside it.
    const TQuarnHotkeyActionSetting chat = readHotkeyActionSetting(json(R"({"action": "Logout", "chatText": "hi"})"));
    EXPECT_EQ(chat.chatText, QString("hi"));
    EXPECT_TRUE(chat.action.isEmpty());
    EXPECT_FALSE(chat.sendAutomatically);

    const TQuarnHotkeyActionSetting object = readHotkeyActionSetting(json(R"({"useObject": 70000, "useType": "Equip",
        "liquidType": 3, "upgradeTier": 2, "useEquipSmartMode": true, "passiveAbility": 4})"));
    // Object types keep 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(object.objectType, 4464);
    EXPECT_EQ(object.useType, EHotkeyUseType::Equip);
    EXPECT_TRUE(object.hasObjectWithLiquidType());
    EXPECT_EQ(object.liquidType, 3);
    // Liquid type and upgrade tier exclude each other; with both in the text the liquid type wins.
    EXPECT_FALSE(object.hasUpgradeTier);
    EXPECT_TRUE(object.useEquipSmartMode);
    EXPECT_EQ(object.passiveAbility, 0);

    const TQuarnHotkeyActionSetting tier = readHotkeyActionSetting(
        json(R"({"useObject": -5, "useType": "equip", "upgradeTier": 2, "useEquipSmartMode": true})"));
    // A negative object type becomes 0 instead of wrapping to 65531. The lower-case equip matches
    // no use type and falls back to Use, which in turn costs the smart mode flag.
    EXPECT_EQ(tier.objectType, 0);
    EXPECT_EQ(tier.useType, EHotkeyUseType::Use);
    EXPECT_TRUE(tier.hasUpgradeTier);
    EXPECT_FALSE(tier.hasObjectWithUpgradeTier());
    EXPECT_FALSE(tier.useEquipSmartMode);

    const TQuarnHotkeyActionSetting onYourself
        = readHotkeyActionSetting(json(R"({"useObject": 268, "useType": "UseOnYourself", "useEquipSmartMode": true})"));
    EXPECT_EQ(onYourself.useType, EHotkeyUseType::UseOnYourself);
    EXPECT_FALSE(onYourself.useEquipSmartMode);

    // Passive abilities keep 8 bits: 260 - 256 = 4.
    EXPECT_EQ(readHotkeyActionSetting(json(R"({"passiveAbility": 260})")).passiveAbility, 4);
    EXPECT_TRUE(readHotkeyActionSetting(json(R"({"other": 1})")).isEmpty());
}

TEST(HotkeyOptionsJson, AChatTextLongerThan255CodeUnitsCostsOnlyItsOwnBinding)
{
    // Builds a document with one set, A, whose single binding carries a chat text of the given
    // length, either on the key Ctrl+B or on an action button. Bar 258 is cut to 8 bits and
    // arrives as 2.
    const auto options = [](int length, bool inMapping) {
        QJsonObject setting { { "chatText", QString(length, 'x') } };
        QJsonObject set;
        if (inMapping)
            set["actionBarOptions"] = QJsonObject { { "mappings",
                QJsonArray {
                    QJsonObject { { "actionBar", 258 }, { "actionButton", 4 }, { "actionsetting", setting } } } } };
        else
            set["chatOff"] = QJsonArray { QJsonObject { { "keysequence", "Ctrl+B" }, { "actionsetting", setting } } };
        return QJsonObject { { "hotkeySets", QJsonObject { { "A", set } } } };
    };
    EXPECT_EQ(
        readHotkeyOptions(options(255, false)).hotkeySets.at("A").bindingLists.at(HOTKEY_CHAT_MODE_OFF).size(), 1u);
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    EXPECT_TRUE(readHotkeyOptions(options(256, false)).hotkeySets.at("A").bindingLists.at(HOTKEY_CHAT_MODE_OFF).empty());
    THotkeyOptions mapped = readHotkeyOptions(options(256, true));
    EXPECT_TRUE(mapped.hotkeySets.at("A").actionBarMappings.buttonSetting(2, 4).isEmpty());
    EXPECT_TRUE(warnings.text().contains("Hotkey Ctrl+B: Hotkey chat text is too long. It is left out."));
    // The warning names the bar as stored, 2, not the 258 from the text.
    EXPECT_TRUE(warnings.text().contains("Hotkey actionbar 2 button 4: Hotkey chat text is too long."));
}

TEST(HotkeyOptionsJson, SetsSkipMalformedElementsAndAlwaysHaveBothLists)
{
    // Of the six chatOff elements in Knight, three fail on the type of a value: a number as key, a
    // string as setting and a string as the whole element. The three left share two keys.
    const THotkeyOptions options = readHotkeyOptions(json(R"({
        "currentHotkeySetName": "missing",
        "hotkeySets": {
            "Knight": {"chatOff": [{"keysequence": 5, "actionsetting": {"action": "Copy"}},
                              {"keysequence": "Ctrl+B", "actionsetting": {"action": "Logout"}},
                              {"keysequence": "F1", "actionsetting": "no object"},
                              "no object",
                              {"keysequence": "F2", "actionsetting": {"action": "Copy"}},
                              {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}}],
                  "actionBarOptions": {"mappings": [{"actionBar": "1", "actionButton": 1, "actionsetting": {}},
                                                    {"actionBar": 257, "actionButton": 2, "actionsetting": {"action": "Copy"}}]}},
            "Druid": {"chatOn": "not a list", "actionBarOptions": []}
        }})"));
    // No set is called missing, so the choice falls on Druid, which sorts before Knight although
    // Knight comes first in the text.
    EXPECT_EQ(options.currentHotkeySetName, QString("Druid"));
    EXPECT_FALSE(options.autoSwitchHotkeyPreset);
    EXPECT_TRUE(options.showStaticHotkeysFirst);
    const THotkeySet& knight = options.hotkeySets.at("Knight");
    // A repeated key sequence keeps the later setting, at the later position.
    EXPECT_EQ(keysAndActions(knight.bindingLists.at(HOTKEY_CHAT_MODE_OFF)),
        (std::vector<std::pair<QString, QString>> { { "F2", "Copy" }, { "Ctrl+B", "ToggleBattlelist" } }));
    // Knight has no chatOn key at all; at() would throw if the reader had not made an empty list
    // for it.
    EXPECT_TRUE(knight.bindingLists.at(HOTKEY_CHAT_MODE_ON).empty());
    // The mapping with its bar given as a string is skipped, and 257 - 256 = 1 puts the other on
    // bar 1.
    ASSERT_EQ(knight.actionBarMappings.bars().size(), 1u);
    EXPECT_EQ(knight.actionBarMappings.bars().at(1).buttons.at(2).action, QString("Copy"));
    EXPECT_EQ(options.hotkeySets.at("Druid").bindingLists.size(), 2u);

    const THotkeyOptions empty = readHotkeyOptions(json(R"({"hotkeySets": {}})"));
    EXPECT_TRUE(empty.hotkeySets.empty());
    EXPECT_TRUE(empty.currentHotkeySetName.isEmpty());
    EXPECT_FALSE(empty.autoSwitchHotkeyPreset);
    EXPECT_TRUE(empty.showStaticHotkeysFirst);
}

TEST(HotkeyOptionsJson, AKeyTextThatCannotBeReadCostsOnlyItsOwnBindingAndIsNeverWrittenAsEmpty)
{
    quarn::testsupport::TLogMessageCollector warnings(QtWarningMsg);
    // Ctrl+Blorp has a valid modifier but no valid key, Zorble is no key at all, and the third
    // text is empty. Only F3 comes through.
    const THotkeyOptions options = readHotkeyOptions(json(R"({"hotkeySets": {"Mine": {
        "chatOff": [{"keysequence": "Ctrl+Blorp", "actionsetting": {"action": "Copy"}},
                    {"keysequence": "Zorble", "actionsetting": {"action": "Logout"}},
                    {"keysequence": "", "actionsetting": {"action": "ToggleBattlelist"}},
                    {"keysequence": "F3", "actionsetting": {"action": "Copy"}}]}}})"));
    const THotkeyBindingList& bindings = options.hotkeySets.at("Mine").bindingLists.at(HOTKEY_CHAT_MODE_OFF);
    EXPECT_EQ(keysAndActions(bindings), (std::vector<std::pair<QString, QString>> { { "F3", "Copy" } }));
    EXPECT_TRUE(warnings.text().contains("Hotkey key 'Ctrl+Blorp' cannot be read; its binding is left out."));
    EXPECT_TRUE(warnings.text().contains("Hotkey key 'Zorble' cannot be read"));
    // A kept unreadable key would be written as empty text and dropped on the second read, so
    // equality here shows that none was kept.
    EXPECT_EQ(readHotkeyOptions(writeHotkeyOptions(options)) == options, true);
}

TEST(HotkeyOptionsJson, UnknownActionNamesAreLeftOutInsteadOfFailing)
{
    // ToggleBattleList misses the catalogue's ToggleBattlelist by one capital letter and is
    // dropped like the action Nonsense. As chat text, Nonsense is not looked up and stays.
    const THotkeyOptions options = readHotkeyOptions(json(R"({"hotkeySets": {"Mine": {
        "chatOff": [{"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattleList"}},
                    {"keysequence": "Ctrl+C", "actionsetting": {"action": "Copy"}}],
        "actionBarOptions": {"mappings": [{"actionBar": 1, "actionButton": 1, "actionsetting": {"action": "Nonsense"}},
                                          {"actionBar": 1, "actionButton": 2, "actionsetting": {"chatText": "Nonsense"}}]}}}})"));
    const THotkeySet& set = options.hotkeySets.at("Mine");
    EXPECT_EQ(keysAndActions(set.bindingLists.at(HOTKEY_CHAT_MODE_OFF)),
        (std::vector<std::pair<QString, QString>> { { "Ctrl+C", "Copy" } }));
    EXPECT_EQ(set.actionBarMappings.bars().at(1).buttons.count(1), 0u);
    EXPECT_EQ(set.actionBarMappings.bars().at(1).buttons.at(2).chatText, QString("Nonsense"));
}

TEST(HotkeyOptionsJson, RoundTripKeepsSetsBindingsMappingsAndFlags)
{
    THotkeyOptions options;
    // Both flags are set against the reader's defaults, false and true, so a flag lost on the way
    // cannot pass unnoticed.
    options.autoSwitchHotkeyPreset = true;
    options.showStaticHotkeysFirst = false;
    TQuarnHotkeyActionSetting chat;
    chat.chatText = "exura";
    chat.sendAutomatically = true;
    options.assignBinding("Mine", HOTKEY_CHAT_MODE_OFF, QKeySequence("Num+Enter"), chat);
    TQuarnHotkeyActionSetting equip;
    equip.setObjectWithUpgradeTier(3031, 2);
    // Needed for the next line to survive: the reader drops smart mode for use types such as Use
    // and UseOnYourself.
    equip.useType = EHotkeyUseType::Equip;
    equip.useEquipSmartMode = true;
    options.assignBinding("Mine", HOTKEY_CHAT_MODE_ON, QKeySequence("Alt+PgUp"), equip);
    TQuarnHotkeyActionSetting action;
    action.action = "TriggerActionButton_8.4";
    options.assignBinding("Other", HOTKEY_CHAT_MODE_ON, QKeySequence("Shift+Backtab"), action);
    THotkeySet& set = options.hotkeySets.at("Mine");
    set.actionBarMappings.assignPassiveAbility(2, 7, 3);
    set.actionBarMappings.buttonSetting(1, 1).setObjectWithLiquidType(2874, 1);
    options.selectSet("Other");
    // Copied before the two empty settings below go in. They are not written, so options itself
    // would no longer equal what is read back.
    const THotkeyOptions expected = options;
    // Empty settings are not written.
    options.assignBinding("Mine", HOTKEY_CHAT_MODE_ON, QKeySequence("F5"), TQuarnHotkeyActionSetting());
    // Called for its side effect: asking for a button's setting puts an empty one on the bar.
    set.actionBarMappings.buttonSetting(1, 2);

    const QJsonObject written = writeHotkeyOptions(options);
    EXPECT_EQ(written["hotkeySets"]["Mine"]["chatOff"][0]["keysequence"].toString(), QString("Num+Enter"));
    EXPECT_EQ(written["hotkeySets"]["Mine"]["chatOn"].toArray().size(), 1);
    EXPECT_EQ(written["hotkeySets"]["Mine"]["actionBarOptions"]["mappings"].toArray().size(), 2);
    EXPECT_TRUE(readHotkeyOptions(written) == expected);
}

TEST(HotkeyOptionsJson, WritesBothChatModesAndEmptyMappingsForAnEmptySet)
{
    THotkeySet set;
    // To the writer, a key with an empty setting is as good as no binding. The chatOn list is not
    // touched here, yet its key must appear in the output.
    set.bindingLists[HOTKEY_CHAT_MODE_OFF].push_back({ QKeySequence("F1"), TQuarnHotkeyActionSetting() });
    EXPECT_EQ(writeHotkeySet(set), json(R"({"chatOff": [], "chatOn": [], "actionBarOptions": {"mappings": []}})"));
}
