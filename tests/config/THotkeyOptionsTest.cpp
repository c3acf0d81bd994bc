/*
 * Exercises a hotkey model from its smallest part up: a binding list that holds each key once, the
 * named sets that group such lists by chat mode, the action bar buttons, and the text and JSON of
 * a single setting. Tests build their objects from scratch, change them through the public calls
 * and read the containers back, often as lists of portable key texts so that order can be compared
 * too. What a setting displays also depends on whether a translator is installed, which one test
 * does for part of its body.
 */
#include "config/THotkeyOptions.h"

#include "support/TIdTranslator.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

// Everything but the name stays at its default, so two calls with the same name give equal
// settings. The search for keys bound to action("Logout") depends on that.
TQuarnHotkeyActionSetting action(const QString& name)
{
    TQuarnHotkeyActionSetting setting;
    setting.action = name;
    return setting;
}

// Keeps the order of the list, so a comparison checks positions as well as keys. PortableText
// spells the keys the same way on every platform.
QStringList keyTexts(const THotkeyBindingList& list)
{
    QStringList result;
    for (const THotkeyBinding& binding : list)
        result << binding.keySequence.toString(QKeySequence::PortableText);
    return result;
}

QStringList keyTexts(const std::set<QKeySequence>& sequences)
{
    QStringList result;
    for (const QKeySequence& sequence : sequences)
        result << sequence.toString(QKeySequence::PortableText);
    // The set is ordered by QKeySequence's own comparison, not by text, so the texts are sorted to
    // match expectations written alphabetically.
    result.sort();
    return result;
}

} // namespace

TEST(THotkeyBindingList, RefusesASecondBindingOfAKeyAndErasesByKey)
{
    THotkeyBindingList list;
    EXPECT_TRUE(list.push_back({ QKeySequence("F2"), action("Copy") }).second);
    // The second member of the result tells whether the binding went in. A refused one changes
    // nothing, so F2 still stands for Copy.
    EXPECT_FALSE(list.push_back({ QKeySequence("F2"), action("Logout") }).second);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().setting.action, QString("Copy"));
    // Erasing goes through the index by key sequence and returns the number removed; an unbound
    // key gives 0 and is no error.
    EXPECT_EQ(list.get<THotkeyBindingsByKeySequence>().erase(QKeySequence("F3")), 0u);
    EXPECT_EQ(list.get<THotkeyBindingsByKeySequence>().erase(QKeySequence("F2")), 1u);
    EXPECT_TRUE(list.empty());
}

TEST(THotkeyOptions, AssigningReplacesTheKeysBindingAndMovesItToTheEnd)
{
    THotkeyOptions options;
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("F2"), action("Copy"));
    // A missing set is made with both chat modes.
    EXPECT_EQ(options.hotkeySets.at("Set").bindingLists.size(), 2u);
    EXPECT_TRUE(options.hotkeySets.at("Set").bindingLists.at(HOTKEY_CHAT_MODE_ON).empty());

    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("F3"), action("Logout"));
    // F2 is already bound and the list would refuse it a second time, so the old entry has to
    // leave first. The order therefore changes from F2, F3 to F3, F2, with the new setting at the
    // back.
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("F2"), action("ShowPrey"));
    const THotkeyBindingList& list = options.hotkeySets.at("Set").bindingLists.at(HOTKEY_CHAT_MODE_OFF);
    EXPECT_EQ(keyTexts(list), (QStringList { "F3", "F2" }));
    EXPECT_EQ(list.back().setting.action, QString("ShowPrey"));

    options.removeBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("F3"));
    // Removing from an unknown set must not create it, which the count of 0 below confirms.
    options.removeBinding("Missing", HOTKEY_CHAT_MODE_OFF, QKeySequence("F3"));
    EXPECT_EQ(keyTexts(options.bindingsOf("Set").at(HOTKEY_CHAT_MODE_OFF)), QStringList { "F2" });
    EXPECT_EQ(options.hotkeySets.count("Missing"), 0u);
}

TEST(THotkeyOptions, MissingSetsAndChatModes)
{
    THotkeyOptions options;
    // Reading an unknown set differs by call: bindingsOf gives no chat modes at all, while
    // hotkeySet gives a set with two chat mode lists.
    EXPECT_TRUE(options.bindingsOf("Missing").empty());
    EXPECT_EQ(options.hotkeySet("Missing").bindingLists.size(), 2u);
    EXPECT_TRUE(options.actionBarsOf("Missing").isEmpty());

    // Unlike removeBinding, this leaves a set behind when the name was unknown: it has the other
    // chat mode and lacks only the removed one.
    options.removeChatMode("Set", HOTKEY_CHAT_MODE_ON);
    const THotkeyBindingLists bindings = options.bindingsOf("Set");
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings.begin()->first, HOTKEY_CHAT_MODE_OFF);

    THotkeyBindingList list;
    list.push_back({ QKeySequence("A"), action("GoWest") });
    // Replacing the bindings also brings back a chat mode that was removed; without that, at()
    // below would throw.
    options.replaceChatModeBindings("Set", HOTKEY_CHAT_MODE_ON, list);
    EXPECT_EQ(keyTexts(options.bindingsOf("Set").at(HOTKEY_CHAT_MODE_ON)), QStringList { "A" });
}

TEST(THotkeyOptions, SelectingAndRenamingSets)
{
    THotkeyOptions options;
    options.selectSet("Knight");
    options.selectSet("Druid");
    EXPECT_EQ(options.sortedSetNames(), (QStringList { "Druid", "Knight" }));
    // Rows follow the sorted names, not the order of creation: Druid was selected last but sorts
    // before Knight, so it is row 0.
    EXPECT_EQ(options.currentSetRow(), 0);
    // Two sets make rows 0 and 1 valid. The values just outside leave the selection as it was.
    for (int row : { -1, 2 }) {
        options.selectSetAt(row);
        EXPECT_EQ(options.currentHotkeySetName, QString("Druid"));
    }
    options.selectSetAt(1);
    EXPECT_EQ(options.currentHotkeySetName, QString("Knight"));

    options.assignBinding("Knight", HOTKEY_CHAT_MODE_OFF, QKeySequence("F1"), action("Copy"));
    options.hotkeySets.at("Knight").actionBarMappings.assignChatText(1, 1, "exura");
    // A copy is needed because the later rename removes the entry that a reference would point to.
    const THotkeySet knight = options.hotkeySets.at("Knight");
    // Old and new name are the same key here, so storing under the new name and then erasing the
    // old one would lose the set.
    options.renameSet("Knight", "Knight");
    EXPECT_TRUE(options.hotkeySets.at("Knight") == knight);
    // Renaming onto an existing name overwrites it; the current name stays and names no set now.
    options.renameSet("Knight", "Druid");
    EXPECT_TRUE(options.hotkeySets.at("Druid") == knight);
    EXPECT_EQ(options.setNames(), std::set<QString> { "Druid" });
    EXPECT_EQ(options.currentSetRow(), -1);
}

TEST(THotkeyOptions, KeySequencesBoundToASettingInTheCurrentSet)
{
    THotkeyOptions options;
    options.selectSet("Set");
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("Ctrl+L"), action("Logout"));
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("F1"), action("Copy"));
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("Ctrl+Q"), action("Logout"));
    // The keys come in binding order, and F1 is passed over because its setting differs.
    EXPECT_EQ(options.keySequencesBoundTo(HOTKEY_CHAT_MODE_OFF, action("Logout")),
        (std::vector<QKeySequence> { QKeySequence("Ctrl+L"), QKeySequence("Ctrl+Q") }));
    options.removeChatMode("Set", HOTKEY_CHAT_MODE_ON);
    EXPECT_TRUE(options.keySequencesBoundTo(HOTKEY_CHAT_MODE_ON, action("Logout")).empty());
}

TEST(THotkeyOptions, OccupiedKeySequencesAddTheRotatedWalkingAndArrowKeys)
{
    THotkeyOptions options;
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("W"), action("GoNorth"));
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence("Q"), action("GoNorthWest"));
    // A binding without a key occupies nothing, so no blank text is expected below.
    options.assignBinding("Set", HOTKEY_CHAT_MODE_OFF, QKeySequence(), action("Copy"));
    // With only the second flag on, Shift variants join the bound keys: the four arrows and
    // Shift+W for GoNorth. Q, bound to GoNorthWest, gets no Shift+Q.
    EXPECT_EQ(keyTexts(options.occupiedKeySequences("Set", HOTKEY_CHAT_MODE_OFF, false, true, false)),
        (QStringList { "Q", "Shift+Down", "Shift+Left", "Shift+Right", "Shift+Up", "Shift+W", "W" }));
    // An unknown set still yields the arrow keys, here with Ctrl and Alt for the first and third
    // flags, but no letters since nothing is bound.
    EXPECT_EQ(keyTexts(options.occupiedKeySequences("Missing", HOTKEY_CHAT_MODE_OFF, true, false, true)),
        (QStringList {
            "Alt+Down", "Alt+Left", "Alt+Right", "Alt+Up", "Ctrl+Down", "Ctrl+Left", "Ctrl+Right", "Ctrl+Up" }));
}

TEST(THotkeyActionBarMappings, AssignmentsClearTheObjectAndEmptyBarsGo)
{
    THotkeyActionBarMappings mappings;
    mappings.buttonSetting(2, 5).setObjectWithLiquidType(2874, 3);
    mappings.assignChatTextAndSendFlag(2, 5, "exura", false);
    const TQuarnHotkeyActionSetting& setting = mappings.bars().at(2).buttons.at(5);
    EXPECT_EQ(setting.objectType, 0);
    EXPECT_FALSE(setting.hasLiquidType);
    EXPECT_FALSE(setting.sendAutomatically);

    mappings.buttonSetting(2, 6).setObjectWithUpgradeTier(3031, 2);
    // Ability 0 leaves object 3031 in place; ability 4 below resets the object type to 0 but keeps
    // the upgrade tier flag.
    mappings.assignPassiveAbility(2, 6, 0);
    EXPECT_EQ(mappings.bars().at(2).buttons.at(6).objectType, 3031);
    mappings.assignPassiveAbility(2, 6, 4);
    EXPECT_EQ(mappings.bars().at(2).buttons.at(6).objectType, 0);
    EXPECT_TRUE(mappings.bars().at(2).buttons.at(6).hasUpgradeTier);

    mappings.assignChatText(3, 1, "exori");
    EXPECT_TRUE(mappings.bars().at(3).buttons.at(1).sendAutomatically);
    // Button 1 was the only one on bar 3, so the bar goes with it. Bar 2 outlives the loss of
    // button 5 because button 6 remains.
    mappings.removeButton(3, 1);
    EXPECT_EQ(mappings.bars().count(3), 0u);
    mappings.removeButton(2, 5);
    EXPECT_EQ(mappings.bars().count(2), 1u);
}

TEST(TQuarnHotkeyActionSetting, DescriptionAndJsonTakeDifferentPrecedence)
{
    TQuarnHotkeyActionSetting setting;
    EXPECT_EQ(setting.displayText(), QString("hotkey_empty"));
    setting.chatText = "hello";
    // Writing the field directly skips the clearing that setObject does, which is how text and
    // object can be present together. The text then wins.
    setting.objectType = 268;
    EXPECT_EQ(setting.displayText(), QString("hello"));
    setting.setObject(268);
    EXPECT_TRUE(setting.chatText.isEmpty());
    // With both an action and an object, the display text describes the object while the JSON
    // holds only the action.
    setting.action = "Copy";
    EXPECT_EQ(setting.displayText(), QString("hotkey_use_object"));
    EXPECT_EQ(setting.toJson(), QJsonDocument::fromJson(R"({"action": "Copy"})").object());

    const struct {
        EHotkeyUseType useType;
        const char* text;
    } useTexts[] = { { EHotkeyUseType::Use, "hotkey_use_object" },
        { EHotkeyUseType::UseOnYourself, "hotkey_use_object_on_yourself" },
        { EHotkeyUseType::UseOnTarget, "hotkey_use_object_on_target" },
        { EHotkeyUseType::SelectUseTarget, "hotkey_use_object_with_crosshair" },
        { EHotkeyUseType::Equip, "hotkey_equip_object" }, { EHotkeyUseType(7), "invalid use object type" } };
    for (const auto& useText : useTexts) {
        setting.useType = useText.useType;
        EXPECT_EQ(setting.displayText(), QString(useText.text));
    }

    // A passive ability has no display text, yet it does not count as an empty setting, so
    // "hotkey_empty" is not shown either.
    TQuarnHotkeyActionSetting passive;
    passive.passiveAbility = 5;
    EXPECT_TRUE(passive.displayText().isEmpty());
    EXPECT_EQ(passive.toJson(), QJsonDocument::fromJson(R"({"passiveAbility": 5})").object());

    TQuarnHotkeyActionSetting equip;
    equip.setObjectWithLiquidType(2874, 2);
    equip.useType = EHotkeyUseType::Equip;
    // For Equip the smart mode is written even when it is false.
    EXPECT_EQ(equip.toJson(),
        QJsonDocument::fromJson(
            R"({"useObject": 2874, "useType": "Equip", "liquidType": 2, "useEquipSmartMode": false})")
            .object());
}

TEST(TQuarnHotkeyActionSetting, ActionNamesAreDescribedByTheirLabelOrTheirName)
{
    // Without a translation, a label id stands for itself and the name is shown instead.
    EXPECT_EQ(action("Logout").displayText(), QString("Logout"));
    EXPECT_EQ(action("NoSuchAction").displayText(), QString("NoSuchAction"));

    // Has to come after the checks above, which expect untranslated names.
    const quarn::testsupport::TIdTranslator translator;
    EXPECT_EQ(action("Logout").displayText(), QString("label_gameactionidentifier_Logout %1 %2 %3"));
    // The name carries bar 8 and button 4. They fill %1 and %2 of the button text, the button
    // padded to 04, and %3 stays unfilled.
    EXPECT_EQ(action("TriggerActionButton_8.4").displayText(),
        QString("right %1 %2 %3 actionbar %1 %2 %3: actionbar_button_identifier 8 04 %3"));
    EXPECT_TRUE(action("TriggerActionButton_1.12").displayText().startsWith("bottom "));
    EXPECT_TRUE(action("TriggerActionButton_5.1").displayText().startsWith("left "));
}
