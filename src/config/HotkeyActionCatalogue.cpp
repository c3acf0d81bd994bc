/*
 * Holds the table of known hotkey actions by name and answers lookups on it, with a few helpers
 * that build or inspect action names. The table is assembled once from three sources, in this
 * order: the fixed entries, the movement names and one generated entry per action bar button. It
 * is created through hotkeyActionCatalogue and only read afterwards. Names made by
 * makeTriggerActionButtonActionName are found only if their bar and button lie within the
 * generated ranges.
 */
#include "config/HotkeyActionCatalogue.h"

#include <algorithm>

namespace quarn::config {

namespace {

// Bars are numbered from 1 to this value, the same range as the parameters of the nine
// TGameActionToggleActionBar rows below. With 50 buttons each, the catalogue gets 9 * 50 = 450
// generated entries.
constexpr int actionBarCount = 9;
// Buttons also count from 1, so TriggerActionButton_1.50 is known and TriggerActionButton_1.51 is
// not.
constexpr int buttonsPerActionBar = 50;

// Used twice: buildCatalogue gives each name an entry, and isMovementActionSetting recognises it.
// A name added here takes part in both.
const char* const movementActionNames[]
    = { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast" };

struct TFixedEntry {
    const char* name;
    // Many rows share a game action and differ elsewhere: TGameActionSimple rows by type, such as
    // 90 for MinimapFloorUp and 91 for MinimapFloorDown, TGameActionToggleWidget rows by
    // parameters, such as { 1, 255 } and { 3, 255 } under type 72.
    const char* gameAction;
    int type;
    // The vector member means that fixedEntries is filled at run time, during static
    // initialisation. The start-up call that builds the catalogue must therefore stay below the
    // table in this file.
    std::vector<int> parameters;
    // Only the TGameActionChatChannel rows set this. They share type 43 and empty parameters, so
    // the identifier is what tells, say, OpenHelpChannel from OpenLootChannel; the default lets
    // the other rows leave it out.
    const char* channelIdentifier = "";
};

// The fixed actions in the order the catalogue is built; the movement names follow them.
const TFixedEntry fixedEntries[] = {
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

// The map sorts by name, so iterating over it does not give the order of the tables.
std::map<QString, THotkeyActionCatalogueEntry> buildCatalogue()
{
    std::map<QString, THotkeyActionCatalogueEntry> catalogue;
    // emplace leaves an existing entry untouched, so if a name occurs twice the earlier one stays
    // and the later one is dropped without notice.
    const auto add = [&](THotkeyActionCatalogueEntry entry) { catalogue.emplace(entry.name, std::move(entry)); };
    for (const TFixedEntry& entry : fixedEntries)
        add({ entry.name, entry.gameAction, entry.type, entry.parameters, entry.channelIdentifier });
    // Movement names get an empty game action, type 0 and no parameters. The entry makes the name
    // known to lookups but carries nothing that describes how to perform it.
    for (const char* name : movementActionNames)
        add({ name, QString(), 0, {}, QString() });
    // Bar and button go into both the name and the parameters: bar 2, button 7 becomes
    // TriggerActionButton_2.7 with parameters { 2, 7 }. The cast to uint8_t loses nothing while
    // there are at most 255 bars.
    for (int bar = 1; bar <= actionBarCount; ++bar)
        for (int button = 1; button <= buttonsPerActionBar; ++button)
            add({ makeTriggerActionButtonActionName(uint8_t(bar), button),
                QStringLiteral("TGameActionActionButtonTriggered"), actionButtonTriggeredActionType, { bar, button },
                QString() });
    return catalogue;
}

// Builds the catalogue during static initialisation, so that no lookup pays for it.
[[maybe_unused]] const auto& catalogueBuiltBeforeMain = hotkeyActionCatalogue();

} // namespace

const std::map<QString, THotkeyActionCatalogueEntry>& hotkeyActionCatalogue()
{
    // The first call builds the map and later calls return the same object, so references to
    // entries may be kept while the program runs.
    static const std::map<QString, THotkeyActionCatalogueEntry> catalogue = buildCatalogue();
    return catalogue;
}

std::optional<THotkeyActionCatalogueEntry> findHotkeyAction(const QString& name)
{
    const auto& catalogue = hotkeyActionCatalogue();
    const auto entry = catalogue.find(name);
    if (entry == catalogue.end())
        return std::nullopt;
    // The entry is copied out, so a caller may change the result without touching the catalogue.
    return entry->second;
}

bool isHotkeyActionName(const QString& name)
{
    // The match is exact and case-sensitive: "Logout" is found, "logout" is not.
    return hotkeyActionCatalogue().count(name) != 0;
}

QByteArray hotkeyActionLabelId(const QString& name)
{
    // The name is appended as it stands and not looked up: "Logout" gives
    // label_gameactionidentifier_Logout.
    return "label_gameactionidentifier_" + name.toUtf8();
}

QString makeTriggerActionButtonActionName(uint8_t bar, int button)
{
    // bar is formatted as a decimal number, not as a character. The dot keeps names distinct:
    // without it, bar 1 button 12 and bar 11 button 2 would both end in 112. Neither number is
    // checked against the catalogue's ranges.
    return QStringLiteral("TriggerActionButton_%1.%2").arg(bar).arg(button);
}

bool isMovementActionSetting(const TQuarnHotkeyActionSetting& setting)
{
    // StopPlayer is tested separately because it has a fixed entry with its own game action and is
    // not in movementActionNames. A setting with an empty action is turned down before any name is
    // compared.
    return !setting.action.isEmpty()
        && (setting.action == QLatin1String("StopPlayer")
            || std::any_of(std::begin(movementActionNames), std::end(movementActionNames),
                [&](const char* name) { return setting.action == QLatin1String(name); }));
}

QString keySequenceDisplayText(const QString& text)
{
    // replace edits in place, so it runs on a copy and the caller's text keeps its value:
    // "Shift+Backtab" is shown as "Shift+Tab" while the key sequence itself is unchanged.
    return QString(text).replace(QStringLiteral("Backtab"), QStringLiteral("Tab"));
}

} // namespace quarn::config
