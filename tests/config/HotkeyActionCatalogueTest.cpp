#include "config/HotkeyActionCatalogue.h"

#include <gtest/gtest.h>

using namespace quarn::config;

namespace {

struct TExpectedEntry {
    const char* name;
    const char* gameAction;
    int type;
    std::vector<int> parameters;
    const char* channelIdentifier = "";
};

// The fixed actions as the hotkey settings name them.
const TExpectedEntry expectedEntries[] = {
    { "ToggleBattlelist", "TGameActionToggleWidget", 72, { 1, 255 } },
    { "OpenSecondaryBattleList", "TGameActionOpenSecondaryBattleListInSpecificSidebar", 74, { 255, 255 } },
    { "TogglePartyBattlelist", "TGameActionToggleWidget", 72, { 2, 255 } },
    { "ToggleMounted", "TGameActionToggleMounted", 66, {} },
    { "RequestOutfitsFromServer", "TGameActionRequestOutfitsFromServer", 102, { 0, 0, 0 } },
    { "Logout", "TGameActionQuitGame", 68, { 1 } },
    { "ShowOptions", "TGameActionOpenOptionsMenuDialog", 81, { 0 } },
    { "ShowOptionsHotkeys", "TGameActionOpenOptionsMenuDialog", 81, { 1 } },
    { "SelectAll", "TGameActionSelectAllText", 139, {} },
    { "ClearOldestMessage", "TGameActionClearOldestMessageFromMapwindow", 100, {} },
    { "OpenHelpChannel", "TGameActionChatChannel", 43, {}, "THelpChannelIdentifier" },
    { "StopPlayer", "TGameActionSimple", 192, {} },
    { "ToggleCreatureHudsVisible", "TGameActionToggleCreatureHudsVisible", 101, {} },
    { "ShowDefaultChannel", "TGameActionChatChannel", 43, {}, "TLocalChatChannelIdentifier" },
    { "OpenServerChannel", "TGameActionChatChannel", 43, {}, "TServerLogChannelIdentifier" },
    { "OpenNPCChannel", "TGameActionChatChannel", 43, {}, "TNpcChatChannelIdentifier" },
    { "OpenLootChannel", "TGameActionChatChannel", 43, {}, "TLootChannelIdentifier" },
    { "OpenChannelList", "TGameActionGetChatChannelList", 42, {} },
    { "CloseCurrentChannel", "TGameActionCloseCurrentChatChannel", 46, {} },
    { "ToggleShowServermessagesInCurrentChannel", "TGameActionToggleServerLogSubscriptionInCurrentChatChannel", 55,
        {} },
    { "NextChannel", "TGameActionDisplayNextChatChannelTab", 107, {} },
    { "PreviousChannel", "TGameActionDisplayPreviousChatChannelTab", 108, {} },
    { "AttackNextTarget", "TGameActionAttackNextTarget", 159, {} },
    { "AttackPreviousTarget", "TGameActionAttackPreviousTarget", 160, {} },
    { "ToggleVipWidget", "TGameActionToggleWidget", 72, { 3, 255 } },
    { "ToggleSkillsWidget", "TGameActionToggleWidget", 72, { 0, 255 } },
    { "ToggleSpellListWidget", "TGameActionToggleWidget", 72, { 6, 255 } },
    { "TogglePreyWidget", "TGameActionToggleWidget", 72, { 5, 255 } },
    { "ToggleAnalyticsSelectorWidget", "TGameActionToggleWidget", 72, { 20, 255 } },
    { "ToggleBestiaryTrackerWidget", "TGameActionToggleWidget", 72, { 11, 255 } },
    { "ToggleQuestTrackerWidget", "TGameActionToggleWidget", 72, { 10, 255 } },
    { "ToggleLootTrackerWidget", "TGameActionToggleWidget", 72, { 13, 255 } },
    { "ToggleLootAnalyserWidget", "TGameActionToggleWidget", 72, { 15, 255 } },
    { "ToggleSupplyAnalyserWidget", "TGameActionToggleWidget", 72, { 16, 255 } },
    { "ToggleImpactAnalyserWidget", "TGameActionToggleWidget", 72, { 17, 255 } },
    { "ToggleDamageInputAnalyserWidget", "TGameActionToggleWidget", 72, { 18, 255 } },
    { "ToggleXPAnalyserWidget", "TGameActionToggleWidget", 72, { 14, 255 } },
    { "ToggleHuntingSessionAnalyserWidget", "TGameActionToggleWidget", 72, { 19, 255 } },
    { "ToggleBossCooldownsWidget", "TGameActionToggleWidget", 72, { 12, 255 } },
    { "PartyHuntAnalyserWidget", "TGameActionToggleWidget", 72, { 22, 255 } },
    { "ImbuementTrackerWidget", "TGameActionToggleWidget", 72, { 23, 255 } },
    { "MinimapFloorUp", "TGameActionSimple", 90, {} },
    { "MinimapFloorDown", "TGameActionSimple", 91, {} },
    { "MinimapZoomOut", "TGameActionSimple", 93, {} },
    { "MinimapZoomIn", "TGameActionSimple", 92, {} },
    { "MinimapScrollWest", "TGameActionSimple", 97, {} },
    { "MinimapScrollEast", "TGameActionSimple", 95, {} },
    { "MinimapScrollNorth", "TGameActionSimple", 94, {} },
    { "MinimapScrollSouth", "TGameActionSimple", 96, {} },
    { "MinimapCenter", "TGameActionSimple", 98, {} },
    { "Copy", "TGameActionRequestCopySelectedTextToClipboard", 140, {} },
    { "ChangeCharacter", "TGameActionChangeCharacter", 145, {} },
    { "ShowIgnorelist", "TGameActionSimple", 154, {} },
    { "ShowExivaOptions", "TGameActionSimple", 155, {} },
    { "NextHotkeyPreset", "TGameActionSimple", 190, {} },
    { "PreviousHotkeyPreset", "TGameActionSimple", 191, {} },
    { "ToggleFPSLagIndicator", "TGameActionSimple", 164, {} },
    { "ToggleDailyRemainingTournamentPlaytimeIndicator", "TGameActionSimple", 165, {} },
    { "OpenTournamentDialog", "TGameActionOpenTournamentDialog", 248, { 0 } },
    { "ToggleTournamentLeaderboardWidget", "TGameActionToggleWidget", 72, { 21, 255 } },
    { "Bugreport", "TGameActionSimple", 170, {} },
    { "ToggleFullscreen", "TGameActionSimple", 193, {} },
    { "ShowLenshelp", "TGameActionSimple", 194, {} },
    { "ShowPrey", "TGameActionOpenPreyDialog", 82, { 0 } },
    { "ShowCompendium", "TGameActionOpenNewsDialog", 226, { 0 } },
    { "ShowQuestlog", "TGameActionSimple", 147, {} },
    { "ShowItemInformation", "TGameActionOpenCyclopedia", 246, { 0 } },
    { "ShowBestiary", "TGameActionOpenCyclopedia", 246, { 1 } },
    { "ShowCharacterInfo", "TGameActionOpenCyclopedia", 246, { 2 } },
    { "ShowCharms", "TGameActionOpenCyclopedia", 246, { 3 } },
    { "ShowCyclopediaMap", "TGameActionOpenCyclopedia", 246, { 4 } },
    { "OpenRewardWall", "TGameActionSimple", 236, {} },
    { "OpenManageLootContainer", "TGameActionSimple", 253, {} },
    { "SetCombatModeBalanced", "TGameActionSetCombatMode", 116, { 2 } },
    { "SetCombatModeDefensive", "TGameActionSetCombatMode", 116, { 3 } },
    { "SetCombatModeOffensive", "TGameActionSetCombatMode", 116, { 1 } },
    { "SetPvPModeDove", "TGameActionSetPvPMode", 117, { 0 } },
    { "SetPvPModeRedFist", "TGameActionSetPvPMode", 117, { 3 } },
    { "SetPvPModeWhiteHand", "TGameActionSetPvPMode", 117, { 1 } },
    { "SetPvPModeYellowHand", "TGameActionSetPvPMode", 117, { 2 } },
    { "ChatModeTemporaryOn", "TGameActionSwitchChatMode", 230, { 2 } },
    { "ChatModeOff", "TGameActionSwitchChatMode", 230, { 0 } },
    { "ChatModeOn", "TGameActionSwitchChatMode", 230, { 1 } },
    { "PressEnterInChat", "TGameActionSimple", 63, {} },
    { "ToggleActionBar1", "TGameActionToggleActionBar", 232, { 1 } },
    { "ToggleActionBar2", "TGameActionToggleActionBar", 232, { 2 } },
    { "ToggleActionBar3", "TGameActionToggleActionBar", 232, { 3 } },
    { "ToggleBottomActionBars", "TGameActionToggleActionBars", 233, { 0 } },
    { "ToggleLeftActionBar1", "TGameActionToggleActionBar", 232, { 4 } },
    { "ToggleLeftActionBar2", "TGameActionToggleActionBar", 232, { 5 } },
    { "ToggleLeftActionBar3", "TGameActionToggleActionBar", 232, { 6 } },
    { "ToggleLeftActionBars", "TGameActionToggleActionBars", 233, { 1 } },
    { "ToggleRightActionBar1", "TGameActionToggleActionBar", 232, { 7 } },
    { "ToggleRightActionBar2", "TGameActionToggleActionBar", 232, { 8 } },
    { "ToggleRightActionBar3", "TGameActionToggleActionBar", 232, { 9 } },
    { "ToggleRightActionBars", "TGameActionToggleActionBars", 233, { 2 } },
    { "ToggleChaseOpponents", "TGameActionSimple", 119, {} },
    { "ToggleSecureMode", "TGameActionSimple", 120, {} },
    { "ToggleExiaAllowAll", "TGameActionSimple", 261, {} },
    { "TakeScreenshot", "TGameActionTakeManualScreenshot", 266, {} },
    { "FriendList", "TGameActionOpenSocialDialog", 282, { 0 } },
    { "FriendInvites", "TGameActionOpenSocialDialog", 282, { 1 } },
    { "AccountSearch", "TGameActionOpenSocialDialog", 282, { 2 } },
    { "Badges", "TGameActionOpenSocialDialog", 282, { 3 } },
    { "FriendsConfiguration", "TGameActionOpenSocialDialog", 282, { 4 } },
    { "JoinTeam", "TGameActionOpenSocialDialog", 282, { 5 } },
    { "AssembleTeam", "TGameActionOpenSocialDialog", 282, { 6 } },
    { "OpenExaltationForgeDialog", "TGameActionSimple", 289, {} },
    { "ToggleSound", "TGameActionSimple", 303, {} },
    { "OpenOwnSkillWheel", "TGameActionSimple", 309, {} },
};

} // namespace

TEST(HotkeyActionCatalogue, FixedEntriesNameTheirGameActions)
{
    for (const TExpectedEntry& expected : expectedEntries) {
        SCOPED_TRACE(expected.name);
        const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(expected.name);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->gameAction, QString(expected.gameAction));
        EXPECT_EQ(entry->type, expected.type);
        EXPECT_EQ(entry->parameters, expected.parameters);
        EXPECT_EQ(entry->channelIdentifier, QString(expected.channelIdentifier));
    }
}

TEST(HotkeyActionCatalogue, MovementNamesAreValidWithoutAGameAction)
{
    for (const char* name :
        { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast" }) {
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
        EXPECT_EQ(makeTriggerActionButtonActionName(testCase.bar, testCase.button), QString(testCase.name));
        const std::optional<THotkeyActionCatalogueEntry> entry = findHotkeyAction(testCase.name);
        ASSERT_EQ(entry.has_value(), testCase.present);
        if (testCase.present) {
            EXPECT_EQ(entry->type, actionButtonTriggeredActionType);
            EXPECT_EQ(entry->parameters, (std::vector<int> { testCase.bar, testCase.button }));
        }
    }
    EXPECT_EQ(hotkeyActionCatalogue().size(), std::size(expectedEntries) + 8 + 9 * 50);
}

TEST(HotkeyActionCatalogue, LookupsAreCaseSensitive)
{
    EXPECT_TRUE(isHotkeyActionName("Copy"));
    EXPECT_FALSE(isHotkeyActionName("copy"));
    EXPECT_FALSE(findHotkeyAction("").has_value());
}

TEST(HotkeyActionCatalogue, MovementSettingsAndKeyDisplayTexts)
{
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
    EXPECT_EQ(keySequenceDisplayText("Shift+Backtab"), QString("Shift+Tab"));
    EXPECT_EQ(keySequenceDisplayText("Ctrl+B"), QString("Ctrl+B"));
}
