#include "config/HotkeyOptionsJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

std::string thrownText(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no exception";
}

} // namespace

TEST(HotkeyOptionsJson, ActionSettingTakesTheFirstKindPresent)
{
    const THotkeyActionSetting chat = readActionSetting(json(R"({"action": "Logout", "chatText": "hi"})"));
    EXPECT_EQ(chat.chatText, QString("hi"));
    EXPECT_TRUE(chat.action.isEmpty());
    EXPECT_FALSE(chat.sendAutomatically);

    const THotkeyActionSetting object = readActionSetting(json(R"({"useObject": 70000, "useType": "Equip",
        "liquidType": 3, "upgradeTier": 2, "useEquipSmartMode": true, "passiveAbility": 4})"));
    EXPECT_EQ(object.objectTypeId, 4464);
    EXPECT_EQ(object.useObjectType, EHotkeyUseObjectType::Equip);
    EXPECT_TRUE(object.hasLiquidType);
    EXPECT_EQ(object.liquidType, 3);
    EXPECT_FALSE(object.hasUpgradeTier);
    EXPECT_TRUE(object.smartMode);
    EXPECT_EQ(object.passiveAbility, 0);

    const THotkeyActionSetting tier = readActionSetting(
        json(R"({"useObject": -5, "useType": "equip", "upgradeTier": 2, "useEquipSmartMode": true})"));
    EXPECT_EQ(tier.objectTypeId, 0);
    EXPECT_EQ(tier.useObjectType, EHotkeyUseObjectType::Use);
    EXPECT_TRUE(tier.hasUpgradeTier);
    EXPECT_FALSE(tier.smartMode);

    EXPECT_EQ(readActionSetting(json(R"({"passiveAbility": 260})")).passiveAbility, 4);
    EXPECT_TRUE(readActionSetting(json(R"({"other": 1})")).isEmpty());
}

TEST(HotkeyOptionsJson, ChatTextsLongerThan255CharactersFailTheWholeDocument)
{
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
    EXPECT_EQ(thrownText([&] { readHotkeyOptions(options(256, false)); }), "Ctrl+B: Hotkey chat text is too long.");
    EXPECT_EQ(thrownText([&] { readHotkeyOptions(options(256, true)); }),
        "actionbar 2 button 4: Hotkey chat text is too long.");
}

TEST(HotkeyOptionsJson, SetsSkipMalformedElementsAndAlwaysHaveBothLists)
{
    const THotkeyOptions options = readHotkeyOptions(json(R"({
        "currentHotkeySetName": "missing",
        "hotkeySets": {
            "B": {"chatOff": [{"keysequence": 5, "actionsetting": {"action": "A"}},
                              {"keysequence": "Ctrl+B", "actionsetting": {"action": "First"}},
                              {"keysequence": "F1", "actionsetting": "no object"},
                              "no object",
                              {"keysequence": "Ctrl+B", "actionsetting": {"action": "Second"}}],
                  "actionBarOptions": {"mappings": [{"actionBar": "1", "actionButton": 1, "actionsetting": {}},
                                                    {"actionBar": 1, "actionButton": 2, "actionsetting": {"action": "X"}}]}},
            "A": {"chatOn": "not a list"}
        }})"));
    EXPECT_EQ(options.currentHotkeySetName, QString("A"));
    EXPECT_FALSE(options.autoSwitchHotkeyPreset);
    EXPECT_TRUE(options.showStaticHotkeysFirst);
    const THotkeySet& b = options.hotkeySets.at("B");
    ASSERT_EQ(b.bindingLists.at(HOTKEY_CHAT_MODE_OFF).size(), 1u);
    EXPECT_EQ(b.bindingLists.at(HOTKEY_CHAT_MODE_OFF)[0].second.action, QString("Second"));
    EXPECT_TRUE(b.bindingLists.at(HOTKEY_CHAT_MODE_ON).empty());
    ASSERT_EQ(b.actionBarOptions.mappings.size(), 1u);
    EXPECT_EQ(b.actionBarOptions.mappings.begin()->first, std::make_pair(uint8_t(1), uint8_t(2)));
    const THotkeySet& a = options.hotkeySets.at("A");
    EXPECT_EQ(a.bindingLists.size(), 2u);

    EXPECT_TRUE(readHotkeyOptions(QJsonObject()).currentHotkeySetName.isEmpty());
}

TEST(HotkeyOptionsJson, WritingAndReadingGiveTheSameOptions)
{
    THotkeyOptions options;
    options.currentHotkeySetName = "Mine";
    options.autoSwitchHotkeyPreset = true;
    options.showStaticHotkeysFirst = false;
    THotkeySet& set = options.hotkeySets["Mine"];
    THotkeyActionSetting chat;
    chat.chatText = "exura";
    chat.sendAutomatically = true;
    set.addBinding(HOTKEY_CHAT_MODE_OFF, QKeySequence("Num+Enter"), chat);
    THotkeyActionSetting equip;
    equip.objectTypeId = 3031;
    equip.useObjectType = EHotkeyUseObjectType::Equip;
    equip.hasUpgradeTier = true;
    equip.upgradeTier = 2;
    equip.smartMode = true;
    set.addBinding(HOTKEY_CHAT_MODE_ON, QKeySequence("Alt+PgUp"), equip);
    THotkeyActionSetting passive;
    passive.passiveAbility = 3;
    set.actionBarOptions.mappings[{ 2, 7 }] = passive;
    THotkeyActionSetting liquid;
    liquid.objectTypeId = 2874;
    liquid.hasLiquidType = true;
    liquid.liquidType = 1;
    set.actionBarOptions.mappings[{ 1, 1 }] = liquid;
    // Empty settings are not written.
    set.addBinding(HOTKEY_CHAT_MODE_ON, QKeySequence("F5"), THotkeyActionSetting());
    set.actionBarOptions.mappings[{ 1, 2 }] = THotkeyActionSetting();

    const QJsonObject written = writeHotkeyOptions(options);
    EXPECT_EQ(written["hotkeySets"]["Mine"]["chatOff"][0]["keysequence"].toString(), QString("Num+Enter"));
    EXPECT_EQ(written["hotkeySets"]["Mine"]["chatOn"].toArray().size(), 1);
    EXPECT_EQ(writeActionSetting(THotkeyActionSetting()), QJsonObject());

    const THotkeyOptions read = readHotkeyOptions(written);
    EXPECT_EQ(read.currentHotkeySetName, QString("Mine"));
    EXPECT_TRUE(read.autoSwitchHotkeyPreset);
    EXPECT_FALSE(read.showStaticHotkeysFirst);
    THotkeySet expected = set;
    expected.bindingLists[HOTKEY_CHAT_MODE_ON].pop_back();
    expected.actionBarOptions.mappings.erase({ 1, 2 });
    EXPECT_TRUE(read.hotkeySets.at("Mine") == expected);
}
