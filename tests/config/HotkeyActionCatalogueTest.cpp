/*
 * Checks the catalogue that turns hotkey action names into game actions, from two sides. Sampled
 * rows are compared field by field through the lookup, while one walk over the whole table
 * enforces rules that tie rows together, such as one class per type code. The total at the end of
 * the button test closes the gap, since an added or dropped row shows up there even when no sample
 * covers it. Two helpers beside the table, for movement settings and key texts, come last.
 */
#include "config/HotkeyActionCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using namespace quarn::config;

namespace {

const char* const movementNames[]
    = { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast" };

// The catalogue's fixed entries besides the movement names and the action-button triggers.
constexpr std::size_t fixedEntryCount = 110;

// A few rows checked one by one; the invariants below guard the rest of the table.
struct TExpectedEntry {
    const char* name;
    const char* gameAction;
    int type;
    std::vector<int> parameters;
    // Rows without a chat channel leave this out, and the test then demands an empty identifier
    // from the catalogue.
    const char* channelIdentifier = "";
};

const TExpectedEntry sampledEntries[] = {
    { "ToggleBattlelist", "TGameActionToggleWidget", 72, { 1, 255 } },
    { "OpenSecondaryBattleList", "TGameActionOpenSecondaryBattleListInSpecificSidebar", 74, { 255, 255 } },
    { "RequestOutfitsFromServer", "TGameActionRequestOutfitsFromServer", 102, { 0, 0, 0 } },
    { "Logout", "TGameActionQuitGame", 68, { 1 } },
    { "ShowOptionsHotkeys", "TGameActionOpenOptionsMenuDialog", 81, { 1 } },
    { "OpenLootChannel", "TGameActionChatChannel", 43, {}, "TLootChannelIdentifier" },
    { "ShowCyclopediaMap", "TGameActionOpenCyclopedia", 246, { 4 } },
    { "SetPvPModeRedFist", "TGameActionSetPvPMode", 117, { 3 } },
    { "ChatModeTemporaryOn", "TGameActionSwitchChatMode", 230, { 2 } },
    { "ToggleRightActionBars", "TGameActionToggleActionBars", 233, { 2 } },
    { "TakeScreenshot", "TGameActionTakeManualScreenshot", 266, {} },
    { "OpenOwnSkillWheel", "TGameActionSimple", 309, {} },
};

} // namespace

TEST(HotkeyActionCatalogue, SampledEntriesNameTheirGameActions)
{
    for (const TExpectedEntry& expected : sampledEntries) {
        SCOPED_TRACE(expected.name);
        const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(expected.name);
        // Ends the whole test when a name is missing, because the lines below dereference the
        // entry.
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->name, QString(expected.name));
        EXPECT_EQ(entry->gameAction, QString(expected.gameAction));
        EXPECT_EQ(entry->type, expected.type);
        EXPECT_EQ(entry->parameters, expected.parameters);
        EXPECT_EQ(entry->channelIdentifier, QString(expected.channelIdentifier));
    }
}

TEST(HotkeyActionCatalogue, EveryGameActionClassKeepsOneTypeAndOneParameterCount)
{
    // Every class but the simple action, which is told apart by its type alone, has one type code and
    // one number of parameters; no two names make the same action.
    std::map<QString, std::pair<int, std::size_t>> shapeOfClass;
    // The reverse view of shapeOfClass: it catches two classes sharing a type code, which a map
    // keyed by class cannot see.
    std::map<int, QString> classOfType;
    std::set<std::tuple<int, std::vector<int>, QString>> actions;
    for (const auto& [name, entry] : hotkeyActionCatalogue()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(entry.name, name);
        // Names without a game action, such as the movement names, leave the loop here; the prefix
        // and type checks below would fail for them.
        if (entry.gameAction.isEmpty()) {
            EXPECT_EQ(entry.type, 0);
            continue;
        }
        EXPECT_TRUE(entry.gameAction.startsWith("TGameAction"));
        EXPECT_GT(entry.type, 0);
        // Comparing two booleans checks both directions: a chat channel action needs an
        // identifier, and another class must not have one.
        EXPECT_EQ(!entry.channelIdentifier.isEmpty(), entry.gameAction == "TGameActionChatChannel");
        // emplace keeps an existing element and returns it, so the first row with a type sets the
        // class that later rows are measured against.
        const auto [knownType, newType] = classOfType.emplace(entry.type, entry.gameAction);
        EXPECT_EQ(knownType->second, entry.gameAction) << "type " << entry.type << " made by two classes";
        if (entry.gameAction != "TGameActionSimple") {
            const auto [shape, newClass] = shapeOfClass.emplace(
                entry.gameAction, std::make_pair(entry.type, entry.parameters.size()));
            EXPECT_EQ(shape->second, std::make_pair(entry.type, entry.parameters.size()));
        } else {
            EXPECT_TRUE(entry.parameters.empty());
        }
        // Chat channel rows may share type and parameters, so the identifier belongs to the key.
        // For simple actions, which have no parameters, this amounts to one type per name.
        EXPECT_TRUE(actions.emplace(entry.type, entry.parameters, entry.channelIdentifier).second)
            << "another name makes the same action";
    }
}

// The lookup finds these names, yet their game action is empty, so a successful lookup alone does
// not prove there is an action to run.
TEST(HotkeyActionCatalogue, MovementNamesAreValidWithoutAGameAction)
{
    for (const char* name : movementNames) {
        const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(name);
        ASSERT_TRUE(entry.has_value()) << name;
        EXPECT_TRUE(entry->gameAction.isEmpty()) << name;
        EXPECT_EQ(entry->type, 0) << name;
    }
}

TEST(HotkeyActionCatalogue, ActionButtonTriggersCoverNineBarsOfFiftyButtons)
{
    const struct {
        uint8_t bar;
        int button;
        const char* name;
        bool present;
    } cases[] = {
        { 1, 1, "TriggerActionButton_1.1", true },
        { 1, 12, "TriggerActionButton_1.12", true },
        { 9, 50, "TriggerActionButton_9.50", true },
        { 10, 1, "TriggerActionButton_10.1", false },
        { 1, 51, "TriggerActionButton_1.51", false },
        { 0, 1, "TriggerActionButton_0.1", false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Building a name checks no range: bar 10 gives TriggerActionButton_10.1, and only the
        // lookup turns it down.
        EXPECT_EQ(makeTriggerActionButtonActionName(testCase.bar, testCase.button), QString(testCase.name));
        const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(testCase.name);
        ASSERT_EQ(entry.has_value(), testCase.present);
        if (testCase.present) {
            EXPECT_EQ(entry->type, actionButtonTriggeredActionType);
            EXPECT_EQ(entry->parameters, (std::vector<int> { testCase.bar, testCase.button }));
        }
    }
    // 110 + 8 + 450 = 568 entries. A new fixed row in the catalogue needs fixedEntryCount raised
    // with it.
    EXPECT_EQ(hotkeyActionCatalogue().size(), fixedEntryCount + std::size(movementNames) + 9 * 50);
}

TEST(HotkeyActionCatalogue, LookupsAreCaseSensitive)
{
    EXPECT_TRUE(isHotkeyActionName("Copy"));
    EXPECT_FALSE(isHotkeyActionName("copy"));
    EXPECT_FALSE(findHotkeyAction("").has_value());
}

TEST(HotkeyActionCatalogue, MovementSettingsAndKeyDisplayTexts)
{
    // StopPlayer counts as movement although it is not in movementNames, so the two notions must
    // not be merged.
    const struct {
        const char* action;
        bool movement;
    } cases[] = { { "GoNorth", true }, { "GoSouthEast", true }, { "StopPlayer", true }, { "goNorth", false },
        { "Copy", false }, { "", false } };
    for (const auto& testCase : cases) {
        TQuarnHotkeyActionSetting setting;
        setting.action = testCase.action;
        EXPECT_EQ(isMovementActionSetting(setting), testCase.movement) << testCase.action;
    }
    // Qt reports Shift+Tab as the key Backtab, so the text for display is put back to Tab.
    EXPECT_EQ(keySequenceDisplayText("Shift+Backtab"), QString("Shift+Tab"));
    EXPECT_EQ(keySequenceDisplayText("Ctrl+B"), QString("Ctrl+B"));
}
