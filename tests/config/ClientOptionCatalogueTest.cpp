/*
 * Compares the client option catalogue and the option store with a table written by hand, one row
 * for each option. A row's id serves as index into the catalogue's definitions and, cast, as the
 * option's enum value; through it the tests read the key, type, default and areas and compare them
 * with the row. A second pass changes each option in a fresh store and counts the signals, first
 * before and then after the event loop has run. The small helpers turn typed values into the
 * table's words and pick a value that differs from the current one. The last tests check key
 * uniqueness, the range of sound options and the lookups for renderers and antialiasing modes.
 */
#include "config/ClientOptionCatalogue.h"
#include "config/RendererChoice.h"
#include "config/TClientOptions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace quarn::config;

namespace {

// Every option as the options file stores it, written down apart from the catalogue so that a slip in either shows:
// id, key, type, default, areas (by position, from 1).
struct TOptionRow {
    // Used both as the position in clientOptionDefinitions and as the value cast to EClientOption,
    // so it must be in range. The row's own place in the table does not matter to the tests.
    int id;
    // Compared character by character with the catalogue's key and with clientOptionNames, so a
    // spelling cannot be changed on one side only.
    const char* key;
    // One of the words that typeName returns for an enumerator.
    const char* type;
    // Text exactly as storedDefault formats it: a float of 1 is "1" and not "1.0", an empty string
    // is "empty", a null date-time is "null date-time".
    const char* defaultValue;
    // Empty when changing the option raises no area signal. An option may sit in several areas:
    // colorizeLootStyle has 2, 13, 14 and 17, and one change must reach all four.
    std::set<int> areas;
};

// Both table-driven tests walk these rows, so a new option needs a row here as well as its
// catalogue entry. The row count is checked against clientOptionCount, but a repeated id would
// keep the count right and leave another option unchecked.
const TOptionRow optionTable[] = {
    { 0, "actionBarBottomLocked", "bool", "false", { 1 } },
    { 1, "actionBarLeftLocked", "bool", "false", { 1 } },
    { 2, "actionBarRightLocked", "bool", "false", { 1 } },
    { 3, "actionBarShowBottom1", "bool", "true", { 1 } },
    { 4, "actionBarShowBottom2", "bool", "false", { 1 } },
    { 5, "actionBarShowBottom3", "bool", "false", { 1 } },
    { 6, "actionBarsShowBottom", "bool", "true", { 1 } },
    { 7, "actionBarShowLeft1", "bool", "false", { 1 } },
    { 8, "actionBarShowLeft2", "bool", "false", { 1 } },
    { 9, "actionBarShowLeft3", "bool", "false", { 1 } },
    { 10, "actionBarsShowLeft", "bool", "true", { 1 } },
    { 11, "actionBarShowRight1", "bool", "false", { 1 } },
    { 12, "actionBarShowRight2", "bool", "false", { 1 } },
    { 13, "actionBarShowRight3", "bool", "false", { 1 } },
    { 14, "actionBarsShowRight", "bool", "true", { 1 } },
    { 15, "actionButtonAllowTooltip", "bool", "true", { 1 } },
    { 16, "actionButtonShowAmount", "bool", "true", { 1 } },
    { 17, "actionButtonShowCooldownNumbers", "bool", "true", { 1 } },
    { 18, "actionButtonShowGraphicalCooldown", "bool", "true", { 1 } },
    { 19, "actionButtonShowHotkey", "bool", "true", { 1 } },
    { 20, "actionButtonShowSpellParameters", "bool", "true", { 1 } },
    { 21, "characterSelectionShowHidden", "bool", "true", { 15 } },
    { 22, "characterSelectionShowOutfits", "bool", "true", { 15 } },
    { 23, "characterSelectionSortAscendingOrder", "bool", "true", { 15 } },
    { 24, "characterSelectionSortColumn", "int", "1", { 15 } },
    { 25, "openNewPrivateMessagesInNewTab", "bool", "false", { 2 } },
    { 26, "consoleShowJoinLeaveMessages", "bool", "true", { 2 } },
    { 27, "consoleShowEventMessages", "bool", "true", { 2 } },
    { 28, "consoleShowInfoMessages", "bool", "true", { 2 } },
    { 29, "consoleShowLevels", "bool", "true", { 3 } },
    { 30, "consoleShowStatusMessagesOfOthers", "bool", "true", { 2 } },
    { 31, "consoleShowStatusMessagesOwn", "bool", "true", { 2 } },
    { 32, "consoleShowTimestamps", "bool", "true", { 3 } },
    { 33, "consoleShowTimestampsSeconds", "bool", "false", { 3 } },
    { 34, "controlSchemeIndex", "int", "2", { 7 } },
    { 35, "dragAndDropDefaultActionIsMoveAll", "bool", "true", {} },
    { 36, "keyboardDelayMs", "int", "250", {} },
    { 37, "lootSchemeIndex", "int", "0", { 7 } },
    { 38, "rotateWithAlt", "bool", "false", { 8 } },
    { 39, "rotateWithCtrl", "bool", "true", { 8 } },
    { 40, "rotateWithShift", "bool", "false", { 8 } },
    { 41, "keyboardDelayUseDefault", "bool", "true", {} },
    { 42, "lightAmbientLevel", "float", "0.25", {} },
    { 43, "lightLevelSeparatorLevel", "float", "0.8", {} },
    { 44, "lightAttenuationCloudsIndoor", "float", "0.75", {} },
    { 45, "lightEffectsEnabled", "bool", "true", { 4 } },
    { 46, "mapWindowHeight", "int", "352", { 12 } },
    { 47, "gameWindowScaleOnlyByEvenMultiples", "bool", "false", { 4 } },
    { 48, "gameWindowShowBoostedCreatureMessages", "bool", "true", { 2 } },
    { 49, "combatShowFrames", "bool", "true", { 6 } },
    { 50, "gameWindowShowHotkeyUsageMessages", "bool", "true", { 2 } },
    { 51, "gameWindowShowLootMessages", "bool", "true", { 2 } },
    { 52, "gameWindowShowMessages", "bool", "true", { 2 } },
    { 53, "gameWindowShowOfflineTrainingMessages", "bool", "true", { 2 } },
    { 54, "gameWindowShowOthersSpells", "bool", "true", { 2 } },
    { 55, "gameWindowShowOwnSpells", "bool", "true", { 2 } },
    { 56, "gameWindowShowPotionMessages", "bool", "true", { 2 } },
    { 57, "gameWindowShowPrivateMessages", "bool", "true", { 2 } },
    { 58, "combatShowPvpFrames", "bool", "true", { 6 } },
    { 59, "gameWindowShowStoreMessages", "bool", "true", { 2 } },
    { 60, "gameWindowShowTragetFrame", "bool", "true", { 6 } },
    { 61, "gameWindowShowTargetHighlight", "bool", "true", {} },
    { 62, "gameWindowShowTextualEffects", "bool", "true", { 2, 4 } },
    { 63, "inspectPlayerAllowAllEnabled", "bool", "false", {} },
    { 64, "autoChaseEnabled", "bool", "false", {} },
    { 65, "quickLootAllCorpsesOnCoordinateEnabled", "bool", "true", {} },
    { 66, "storeAskBeforeBuyingProducts", "bool", "true", {} },
    { 67, "stashAskBeforeStowContainerContent", "bool", "true", {} },
    { 68, "quickLogin", "bool", "true", {} },
    { 69, "connectionStabilityOptimizationEnabled", "bool", "true", {} },
    { 70, "linkCopyWarningEnabled", "bool", "true", {} },
    { 71, "antialiasingMode", "int", "2", { 4, 12 } },
    { 72, "frameRateLimit", "int", "60", {} },
    { 73, "frameRateLimitEnabled", "bool", "false", {} },
    { 74, "rendererIndex", "int", "0", {} },
    { 75, "vSyncEnabled", "bool", "true", {} },
    { 76, "creatureHudEnabled", "bool", "true", { 5 } },
    { 77, "creatureShowHealth", "bool", "true", { 5 } },
    { 78, "creatureShowMarks", "bool", "true", { 5 } },
    { 79, "creatureShowName", "bool", "true", { 5 } },
    { 80, "creatueShowNpcIcon", "bool", "true", { 5 } },
    { 81, "playerHudArcDistance", "float", "0.25", { 5 } },
    { 82, "playerHudArcHeight", "float", "0.35", { 5 } },
    { 83, "playerHudArcOpacity", "float", "1", { 5 } },
    { 84, "playerHudArcWidth", "int", "10", { 5 } },
    { 85, "playerHudEnabled", "bool", "true", { 5 } },
    { 86, "playerHudShowArcs", "bool", "false", { 5 } },
    { 87, "playerHudShowBars", "bool", "true", { 5 } },
    { 88, "playerShowHealth", "bool", "true", { 5 } },
    { 89, "playerShowMana", "bool", "true", { 5 } },
    { 90, "playerShowMarks", "bool", "true", { 5 } },
    { 91, "playerShowName", "bool", "true", { 5 } },
    { 92, "statusBarEnabled", "bool", "true", { 10 } },
    { 93, "statusPanelEnabled", "bool", "false", { 11 } },
    { 94, "mouseAnimatedCursor", "bool", "true", { 19 } },
    { 95, "mouseBigCursor", "bool", "false", { 19 } },
    { 96, "colorizeLootStyle", "int", "1", { 2, 13, 14, 17 } },
    { 97, "mouseHighlightTarget", "bool", "true", {} },
    { 98, "cooldownBarEnabled", "bool", "true", { 12 } },
    { 99, "showExpireInContainers", "bool", "false", { 17 } },
    { 100, "showExpireInInventory", "bool", "true", { 14 } },
    { 101, "showExpireWhenUnused", "bool", "true", { 14, 17 } },
    { 102, "mouseSystemCursor", "bool", "false", { 19 } },
    { 103, "charTradePaymentRemindAgain", "int", "0", {} },
    { 104, "loginEmailAddress", "string", "empty", {} },
    { 105, "emergencyDialogVersion", "int", "0", {} },
    { 106, "rememberLoginEmail", "bool", "false", {} },
    { 107, "showEMailAsPlainText", "bool", "true", {} },
    { 108, "sessionRemainLoggedIn", "bool", "true", {} },
    { 109, "marketShowLockerOnly", "bool", "false", { 18 } },
    { 110, "optionsShowAdvanced", "bool", "false", {} },
    { 111, "screenshotsAchievementEnabled", "bool", "true", {} },
    { 112, "screenshotsAutoScreenshotsEnabled", "bool", "true", {} },
    { 113, "screenshotsBestiaryFullEnabled", "bool", "false", {} },
    { 114, "screenshotsBestiaryPartlyEnabled", "bool", "false", {} },
    { 115, "screenshotsBossKillEnabled", "bool", "false", {} },
    { 116, "screenshotsDeathPvEEnabled", "bool", "true", {} },
    { 117, "screenshotsDeathPvPEnabled", "bool", "true", {} },
    { 118, "screenshotsGiftOfLifeEnabled", "bool", "true", {} },
    { 119, "screenshotsLevelUpEnabled", "bool", "true", {} },
    { 120, "screenshotsLowHitPointsEnabled", "bool", "false", {} },
    { 121, "screenshotsNewMaxDamageEnabled", "bool", "false", {} },
    { 122, "screenshotsNewMaxHealingEnabled", "bool", "false", {} },
    { 123, "screnshotsOnlyGameWindow", "bool", "true", { 9 } },
    { 124, "screenshotsPlayerKillAssistEnabled", "bool", "false", {} },
    { 125, "screenshotsPlayerKillFullEnabled", "bool", "false", {} },
    { 126, "screenshotsPvPAttackEnabled", "bool", "false", {} },
    { 127, "screenshotsRewardChestEnabled", "bool", "false", {} },
    { 128, "screenshotsSkillUpEnabled", "bool", "true", {} },
    { 129, "screenshotsTrackedLootEnabled", "bool", "false", {} },
    { 130, "screenshotsUseBacklog", "bool", "false", { 9 } },
    { 131, "soundAmbienceVolume", "int", "100", { 20 } },
    { 132, "soundBattleCreaturesAttacksEnabled", "bool", "true", { 20 } },
    { 133, "soundBattleCreaturesDeathEnabled", "bool", "true", { 20 } },
    { 134, "soundBattleCreaturesNoisesEnabled", "bool", "true", { 20 } },
    { 135, "soundBattleCreaturesVolume", "int", "100", { 20 } },
    { 136, "soundBattleOthersAttackSpellsEnabled", "bool", "true", { 20 } },
    { 137, "soundBattleOthersHealingSpellsEnabled", "bool", "true", { 20 } },
    { 138, "soundBattleOthersSpellsEnabled", "bool", "true", { 20 } },
    { 139, "soundBattleOthersSupportSpellsEnabled", "bool", "true", { 20 } },
    { 140, "soundBattleOthersVolume", "int", "100", { 20 } },
    { 141, "soundBattleOthersWeaponsEnabled", "bool", "true", { 20 } },
    { 142, "soundBattleOwnAttackSpellsEnabled", "bool", "true", { 20 } },
    { 143, "soundBattleOwnHealingSpellsEnabled", "bool", "true", { 20 } },
    { 144, "soundBattleOwnSpellsEnabled", "bool", "true", { 20 } },
    { 145, "soundBattleOwnSupportSpellsEnabled", "bool", "true", { 20 } },
    { 146, "soundBattleOwnVolume", "int", "100", { 20 } },
    { 147, "soundBattleOwnWeaponsEnabled", "bool", "true", { 20 } },
    { 148, "ChatEnabled", "bool", "true", { 20 } },
    { 149, "soundEatingEnabled", "bool", "true", { 20 } },
    { 150, "soundEventsVolume", "int", "100", { 20 } },
    { 151, "GlobalMessagesEnabled", "bool", "true", { 20 } },
    { 152, "GuildMessagesEnabled", "bool", "true", { 20 } },
    { 153, "soundItemsVolume", "int", "100", { 20 } },
    { 154, "soundAnthemEnabled", "bool", "true", { 20 } },
    { 155, "soundMasterVolume", "int", "100", { 20 } },
    { 156, "soundMasterVolumeOld", "int", "100", {} },
    { 157, "soundMoveItemEnabled", "bool", "true", { 20 } },
    { 158, "soundMusicVolume", "int", "50", { 20 } },
    { 159, "NpcMessageseEnabled", "bool", "true", { 20 } },
    { 160, "soundPartyEnabled", "bool", "true", { 20 } },
    { 161, "PartyMessagesEnabled", "bool", "true", { 20 } },
    { 162, "PrivateMessagesEnabled", "bool", "true", { 20 } },
    { 163, "PrivateMessagesWithoutTabEnabled", "bool", "true", { 20 } },
    { 164, "RaidMessagesEnabled", "bool", "true", { 20 } },
    { 165, "SystemMessagesEnabled", "bool", "true", { 20 } },
    { 166, "TeamFinderMessagesEnabled", "bool", "true", { 20 } },
    { 167, "soundUiInteractionsEnabled", "bool", "true", { 20 } },
    { 168, "soundUiVolume", "int", "100", { 20 } },
    { 169, "soundVipEnabled", "bool", "true", { 20 } },
    { 170, "tournamentButtonLastHighlightDateTime", "date-time", "null date-time", {} },
    { 171, "openCharacterTrackingChannelOnLogin", "bool", "true", {} },
    { 172, "showDailyRemainingTournamentPlaytimeIndicator", "bool", "true", { 16 } },
};

// The area signals in area order.
const char* const areaSignals[] = { SIGNAL(actionBarsOptionsChanged()),
    SIGNAL(chatProtocolMessageHandlerOptionsChanged()), SIGNAL(chatChannelControllerOptionsChanged()),
    SIGNAL(mapWindowControllerOptionsChanged()), SIGNAL(creatureHUDRenderProviderOptionsChanged()),
    SIGNAL(creatureMarksOptionsChanged()), SIGNAL(controlOrLootSchemeOptionsChanged()),
    SIGNAL(rotateKeyOptionsChanged()), SIGNAL(screenshotMangerOptionsChanged()), SIGNAL(statusBarEnabledChanged()),
    SIGNAL(statusPanelEnabledChanged()), SIGNAL(gameWindowControllerOptionsChanged()),
    SIGNAL(itemTrackingStorageOptionsChanged()), SIGNAL(containerStorageControllerOptionsChanged()),
    SIGNAL(characterSelectionControllerOptionsChanged()),
    SIGNAL(dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged()),
    SIGNAL(appearanceTypeListModelOptionsChanged()), SIGNAL(marketOtpionsChanged()),
    SIGNAL(mouseCursorControllerOptionsChanged()), SIGNAL(soundOptionsChanged()) };

// Gives the table's word for a type, so that a mismatch is reported in readable words instead of
// enum numbers.
const char* typeName(EClientOptionType type)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a type is added.
    switch (type) {
    case EClientOptionType::Bool:
        return "bool";
    case EClientOptionType::Int:
        return "int";
    case EClientOptionType::Float:
        return "float";
    case EClientOptionType::String:
        return "string";
    case EClientOptionType::DateTime:
        return "date-time";
    }
    // Reached only for a value that is none of the enumerators above. No row has this word as its
    // type, so the comparison then fails.
    return "?";
}

// The store's default of an option, written as the table writes it.
QString storedDefault(const TClientOptions& options, EClientOption id, EClientOptionType type)
{
    // The type comes from the catalogue's definition, not from the row, so the getter used is the
    // one that the catalogue declares for the option.
    switch (type) {
    case EClientOptionType::Bool:
        return options.getBoolOption(id) ? "true" : "false";
    case EClientOptionType::Int:
        return QString::number(options.getIntOption(id));
    case EClientOptionType::Float:
        // The float widens to double and is printed with six significant digits, which hides the
        // rounding of the float: 0.8f is about 0.80000001 as a double, yet it gives "0.8" as the
        // table has it.
        return QString::number(options.getFloatOption(id));
    case EClientOptionType::String:
        // The word stands for an empty text, so that the table shows an intended empty default.
        // Any other default would appear as itself.
        return options.getStringOption(id).isEmpty() ? "empty" : options.getStringOption(id);
    case EClientOptionType::DateTime:
        // No row expects "set", so a date-time default that is not null fails the comparison
        // without its value having to be formatted.
        return options.getDateTimeOption(id).isNull() ? "null date-time" : "set";
    }
    return "?";
}

// Changes an option to a value other than its current one.
void changeOption(TClientOptions& options, EClientOption id, EClientOptionType type)
{
    // The new value must really differ, because the caller expects exactly one optionChanged.
    // Numbers are therefore derived from the current value instead of being fixed ones that could
    // equal a default.
    switch (type) {
    case EClientOptionType::Bool:
        options.setBoolOption(id, !options.getBoolOption(id));
        break;
    case EClientOptionType::Int:
        // For example soundMasterVolume goes from 100 to 101. The test relies on the store taking
        // a value just above the default.
        options.setIntOption(id, options.getIntOption(id) + 1);
        break;
    case EClientOptionType::Float:
        // The step is large enough to survive float rounding at these magnitudes: 0.25 becomes
        // 0.75, and 1 becomes 1.5.
        options.setFloatOption(id, options.getFloatOption(id) + 0.5f);
        break;
    case EClientOptionType::String:
        options.setStringOption(id, "changed");
        break;
    case EClientOptionType::DateTime:
        // Any valid moment would do, since the default is null; a fixed one keeps the run
        // repeatable.
        options.setDateTimeOption(id, QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
        break;
    }
}

TEST(ClientOptionCatalogueTest, EveryOptionHasTheKeyTypeDefaultAndAreasOfTheTable)
{
    // Stops the test when a row is missing or surplus, before row ids are used as indexes. Without
    // it, an option added only to the catalogue would go unnoticed, because the loop follows the
    // table.
    ASSERT_EQ(std::size(optionTable), static_cast<size_t>(clientOptionCount));
    // Built without a file system helper and never changed, so the getters return the built-in
    // defaults.
    const TClientOptions defaults;
    for (const TOptionRow& row : optionTable) {
        SCOPED_TRACE(row.key);
        // Looked up by position; the id comparison below then proves that the definitions are
        // stored in id order, on which such indexing depends.
        const TClientOptionDefinition& definition = clientOptionDefinitions[row.id];
        const EClientOption id = static_cast<EClientOption>(row.id);
        EXPECT_EQ(definition.id, id);
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(definition.key, row.key);
        // The name map is a second place that holds the key, and it must agree with the
        // definition.
        EXPECT_EQ(clientOptionNames.at(id), QString(row.key));
        EXPECT_STREQ(typeName(definition.type), row.type);
        EXPECT_EQ(storedDefault(defaults, id, definition.type), QString(row.defaultValue));
        // Compares membership for each area, so an area too many fails just like one that is
        // missing. For gameWindowShowTextualEffects with { 2, 4 }, both sides are true at 2 and 4
        // and false at the others. Areas count from 1 and the array from 0, hence the subtraction.
        for (int area = 1; area <= clientOptionAreaCount; ++area)
            EXPECT_EQ(clientOptionAreaIds[area - 1].count(id) == 1, row.areas.count(area) == 1) << "area " << area;
    }
}

TEST(ClientOptionCatalogueTest, ChangingAnOptionSignalsItAtOnceAndEachOfItsAreasOnceLater)
{
    for (const TOptionRow& row : optionTable) {
        SCOPED_TRACE(row.key);
        // A new store for each row, so that signals still pending from an earlier option cannot be
        // counted for this one.
        TClientOptions options;
        const EClientOption id = static_cast<EClientOption>(row.id);
        QSignalSpy changed(&options, &TClientOptions::optionChanged);
        // Held by pointer because a QSignalSpy is a QObject, which cannot be copied when the
        // vector grows.
        std::vector<std::unique_ptr<QSignalSpy>> areaSpies;
        // The spies are created in the order of areaSignals, so position area - 1 belongs to that
        // area. They must exist before the change, or an early signal would be missed.
        for (const char* signal : areaSignals)
            areaSpies.push_back(std::make_unique<QSignalSpy>(&options, signal));
        changeOption(options, id, clientOptionDefinitions[row.id].type);
        // An assertion that ends the test, because the next line reads the first recorded emission
        // and needs it to exist.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<EClientOption>(), id);
        // Area signals must not have been sent from inside the setter; they wait for the event
        // loop.
        for (const auto& spy : areaSpies)
            EXPECT_EQ(spy->count(), 0);
        // Delivers what the store has queued. Without this call the area counts below would stay
        // at 0.
        QCoreApplication::processEvents();
        // The count must be exactly 1 in the option's areas and 0 elsewhere. For
        // soundMasterVolumeOld, which has no areas, all spies stay at 0 although optionChanged was
        // sent.
        for (int area = 1; area <= clientOptionAreaCount; ++area)
            EXPECT_EQ(areaSpies[area - 1]->count(), row.areas.count(area) ? 1 : 0) << "area " << area;
    }
}

TEST(ClientOptionCatalogueTest, KeysAreUnique)
{
    // QString elements make the set compare text; a set of char pointers would accept equal keys
    // stored at different addresses.
    std::set<QString> keys;
    // The second member of insert's result is false when the key was already there, so the message
    // names the repeated key.
    for (const TClientOptionDefinition& definition : clientOptionDefinitions)
        EXPECT_TRUE(keys.insert(definition.key).second) << definition.key;
}

TEST(ClientOptionCatalogueTest, SoundOptionsAreTheIdsFrom131To169)
{
    // Runs over all ids, so both borders are covered: 130 and 170 must be false, 131 and 169 true.
    // Id 156 counts as a sound option although its row lists no area.
    for (int id = 0; id < clientOptionCount; ++id)
        EXPECT_EQ(isSoundOption(static_cast<EClientOption>(id)), id >= 131 && id <= 169) << id;
}

TEST(RendererChoiceTest, DisplayNamesAndSupport)
{
    // Without a loaded translation qtTrId returns the id itself, so these comparisons hold whether
    // or not one is installed.
    EXPECT_EQ(getRendererDisplayName(1), qtTrId("renderer_opengl"));
    // An index without a renderer, here 6, gives the text for unknown instead of failing; the same
    // goes for the antialiasing mode -1 below.
    EXPECT_EQ(getRendererDisplayName(6), qtTrId("dummy_unknown"));
    EXPECT_EQ(getAntialiasingModeDisplayName(2), qtTrId("antialiasingmode_retro"));
    EXPECT_EQ(getAntialiasingModeDisplayName(-1), qtTrId("dummy_unknown"));
    // These two must be supported wherever the test runs; the test makes no claim about the other
    // renderers, whose support may depend on the machine.
    EXPECT_TRUE(isRendererSupported(EQtRenderer::Automatic));
    EXPECT_TRUE(isRendererSupported(EQtRenderer::Software));
    // Caught by hand, since EXPECT_THROW would check the exception's type but not its message.
    try {
        isRendererSupported(static_cast<EQtRenderer>(6));
        // Reached only if the call returned. An exception of another type is not caught here and
        // is reported by GoogleTest as a failure.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "illegal value for EQtRenderer");
    }
}

} // namespace
