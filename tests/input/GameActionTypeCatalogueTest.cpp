/*
 * Compares the game action type catalogue with a written-out copy of its rows, then checks the
 * lookups built on it. The first test walks both lists side by side, splits each text row into
 * fields and asks findGameActionType for every code it meets. The others cover codes without a
 * row, codes that have to keep their class, and the agreement with the hotkey catalogue, where a
 * name listed in a row must lead back to that row's code and class. A changed code, class, caption
 * or hotkey name therefore has to be entered both in the catalogue and in the rows here.
 */
#include "input/GameActionTypeCatalogue.h"

#include "config/HotkeyActionCatalogue.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

// The catalogue holds its lists as C strings, where == would compare addresses. Turning them into
// a QStringList makes the comparison go by text and by order. An empty vector gives an empty list,
// which has to match what split returns for an empty field.
QStringList joined(const std::vector<const char*>& texts)
{
    QStringList list;
    for (const char* text : texts)
        list << text;
    return list;
}

// QString::split on an empty text returns a list with one empty element, not an empty list.
// Without the check a row without captions, such as 1, would be compared as one entry against none
// and fail. For 12 the field context_loot,context_loot_all becomes two entries; a space after the
// comma would stay in the text and break the match.
QStringList split(const QString& field)
{
    return field.isEmpty() ? QStringList() : field.split(',');
}

// Every used code as "code|class|context-menu caption ids|hotkey action names".
const char* const expectedRows[] = {
    "1|TGameActionContextMenuSeparator||",
    "2|TGameActionContextMenu||",
    "3|TGameActionUse|context_use|",
    "4|TGameActionUseWith|context_use_with|",
    "5|TGameActionUseOnCreature||",
    "6|TGameActionUseOnTarget||",
    "7|TGameActionUseOnYourself||",
    "8|TGameActionTryToEquip||",
    "9|TGameActionLook|context_look|",
    "10|TGameActionCreature|context_look|",
    "11|TGameActionInspectObject|context_inspect_object|",
    "12|TGameActionQuickLoot|context_loot,context_loot_all|",
    "13|TGameActionCreatureWithName|context_invite_to_inspect_player|",
    "14|TGameActionCreatureWithName|context_ask_to_inspect|",
    "15|TGameActionCreatureWithName|context_allow_inspect_player|",
    "16|TGameActionCreatureWithName|context_inspect_player|",
    "17|TGameActionCreatureWithName|context_revoke_inspect_player|",
    "18|TGameActionSimple||",
    "19|TGameActionSimple||",
    "20|TGameActionWrap|context_wrap|",
    "21|TGameActionUnwrap|context_unwrap|",
    "22|TGameActionRotate|context_rotate|",
    "23|TGameActionConfigureShowOffSocket|context_configure_show_off_socket|",
    "24|TGameActionTeleportToCoordinate||",
    "25|TGameActionBrowseField|context_browsefield|",
    "26|TGameActionOpen|context_open|",
    "27|TGameActionOpenInNewWindow|context_open_new_window|",
    "28|TGameActionOpenParentContainer|context_open_parent_container|",
    "29|TGameActionMoveUp|context_move_up|",
    "30|TGameActionSimple||",
    "31|TGameActionSimple||",
    "32|TGameActionRequestSearchTypeInDepot||",
    "33|TGameActionCreature|context_attack|",
    "34|TGameActionCreature|context_stop_attack|",
    "35|TGameActionCreature|context_follow|",
    "36|TGameActionCreature|context_stop_follow|",
    "37|TGameActionCreature||",
    "38|TGameActionCreature|context_copy_name|",
    "39|TGameActionMoveObject||",
    "40|TGameActionShowConfirmMoveObjectToStashDialog||",
    "41|TGameActionPlayerMovementIntent||",
    "42|TGameActionGetChatChannelList||OpenChannelList",
    "43|TGameActionChatChannel||OpenHelpChannel,ShowDefaultChannel,OpenServerChannel,OpenNPCChannel,OpenLootChannel",
    "44|TGameActionOpenMessageToChatChannel|context_message_to|",
    "45|TGameActionChatChannel|context_close_chat|",
    "46|TGameActionCloseCurrentChatChannel||CloseCurrentChannel",
    "47|TGameActionChatChannel|context_clear_chat|",
    "48|TGameActionChatChannel|context_show_server_messages|",
    "49|TGameActionChatChannel|context_hide_server_messages|",
    "50|TGameActionChatChannel|context_mute_chat_channel|",
    "51|TGameActionChatChannel|context_unmute_chat_channel|",
    "52|TGameActionChatChannel|context_show_as_secondary_chat|",
    "53|TGameActionChatChannel|context_select_as_secondary_chat|",
    "54|TGameActionChatChannel|context_hide_as_secondary_chat|",
    "55|TGameActionToggleServerLogSubscriptionInCurrentChatChannel||ToggleShowServermessagesInCurrentChannel",
    "56|TGameActionVisibleChatChannel|context_save_channel|",
    "57|TGameActionVisibleChatChannel|context_select_all|",
    "58|TGameActionCopyChatEntryToClipboard|context_copy_message|",
    "59|TGameActionCopyCreatureNameToClipboard|context_copy_name|",
    "60|TGameActionInvitePlayerToChatChannel||",
    "61|TGameActionInvitePlayerToPrivateChatChannel|context_invite_to_channel|",
    "62|TGameActionExcludePlayerFromChatChannel||",
    "63|TGameActionSimple||PressEnterInChat",
    "64|TGameActionMountPlayer|context_mount|",
    "65|TGameActionUnmountPlayer|context_dismount|",
    "66|TGameActionToggleMounted||ToggleMounted",
    "68|TGameActionQuitGame||Logout",
    "69|TGameActionSetCurrentChatChannelInputText||",
    "70|TGameActionStartTalkingToNPC|context_talk|",
    "72|TGameActionToggleWidget||ToggleBattlelist,ToggleVipWidget",
    "73|TGameActionOpenContainerInSpecificSidebar||",
    "74|TGameActionOpenSecondaryBattleListInSpecificSidebar||OpenSecondaryBattleList",
    "75|TGameActionMakeBattleListPrimary||",
    "77|TGameActionStartTargetSelection||",
    "78|TGameActionTargetSelected||",
    "79|TGameActionSimple||",
    "80|TGameActionShowSplitStackDialog||",
    "81|TGameActionOpenOptionsMenuDialog||ShowOptions,ShowOptionsHotkeys",
    "82|TGameActionOpenPreyDialog|context_open_prey_dialog|",
    "83|TGameActionVisibleChatChannel|context_invite|",
    "84|TGameActionVisibleChatChannel|context_exclude|",
    "85|TGameActionSimple||",
    "86|TGameActionShowDialogCreateMinimapMarker|context_create_mark|",
    "87|TGameActionShowDialogEditMinimapMarker|context_edit_mark|",
    "89|TGameActionDeleteMinimapMarker|context_delete_mark|",
    "90|TGameActionSimple||MinimapFloorUp",
    "91|TGameActionSimple||MinimapFloorDown",
    "92|TGameActionSimple||MinimapZoomIn",
    "93|TGameActionSimple||MinimapZoomOut",
    "94|TGameActionSimple||MinimapScrollNorth",
    "95|TGameActionSimple||MinimapScrollEast",
    "96|TGameActionSimple||MinimapScrollSouth",
    "97|TGameActionSimple||MinimapScrollWest",
    "98|TGameActionSimple||MinimapCenter",
    "99|TGameActionSetStatusLine||",
    "100|TGameActionClearOldestMessageFromMapwindow||ClearOldestMessage",
    "101|TGameActionToggleCreatureHudsVisible||ToggleCreatureHudsVisible",
    "102|TGameActionRequestOutfitsFromServer|context_select_outfit|RequestOutfitsFromServer",
    "103|TGameActionSetPlayerOutfit||",
    "104|TGameActionSetHirelingOutfit||",
    "105|TGameActionSetHirelingName||",
    "106|TGameActionSetShowOffSocketConfiguration||",
    "107|TGameActionDisplayNextChatChannelTab||NextChannel",
    "108|TGameActionDisplayPreviousChatChannelTab||PreviousChannel",
    "109|TGameActionCreatureWithName|context_join_aggression|",
    "110|TGameActionCreatureWithName|context_invite_to_party|",
    "111|TGameActionCreatureWithName|context_join_party|",
    "112|TGameActionCreatureWithName|context_revoke_party_invitation|",
    "113|TGameActionCreatureWithName|context_pass_party_leadership|",
    "114|TGameActionSimple|context_leave_party|",
    "115|TGameActionSetSharedExperience|context_shared_exp_on,context_shared_exp_off|",
    "116|TGameActionSetCombatMode||SetCombatModeOffensive,SetCombatModeBalanced,SetCombatModeDefensive",
    "117|TGameActionSetPvPMode||SetPvPModeDove,SetPvPModeWhiteHand,SetPvPModeYellowHand,SetPvPModeRedFist",
    "119|TGameActionSimple||ToggleChaseOpponents",
    "120|TGameActionSimple||ToggleSecureMode",
    "122|TGameActionOpenAddVipDialog|context_add_vip|",
    "123|TGameActionAddNewVip|context_add_player_to_vip|",
    "124|TGameActionRemoveVip|context_remove_vip|",
    "125|TGameActionOpenEditVipDialog|context_edit_vip|",
    "126|TGameActionRequestVipDataUpdate||",
    "127|TGameActionOpenAddVipGroupDialog|context_add_vip_group|",
    "128|TGameActionAddNewVipGroup||",
    "129|TGameActionRemoveVipGroup|context_remove_vip_group|",
    "130|TGameActionOpenEditVipGroupDialog|context_edit_vip_group|",
    "131|TGameActionRequestVipGroupUpdate||",
    "132|TGameActionSortFilterVipList|context_sort_vip_by_name|",
    "133|TGameActionSortFilterVipList||",
    "134|TGameActionSortFilterVipList||",
    "135|TGameActionSortFilterVipList||",
    "136|TGameActionSortFilterVipList||",
    "137|TGameActionSortFilterVipList||",
    "138|TGameActionSortFilterVipList|context_hide_vip_groups|",
    "139|TGameActionSelectAllText||SelectAll",
    "140|TGameActionRequestCopySelectedTextToClipboard||Copy",
    "141|TGameActionCopyTextToClipboard|context_copy_selection|",
    "142|TGameActionCopyTrustedTextToClipboard||",
    "143|TGameActionRequestConformationForCopyingTextToClipboard||",
    "144|TGameActionPlayerTradeItem|context_trade|",
    "145|TGameActionChangeCharacter||ChangeCharacter",
    "146|TGameActionSimple||",
    "147|TGameActionSimple||ShowQuestlog",
    "148|TGameActionReportStatement|context_report_statement|",
    "149|TGameActionReportCharacter|context_report_name|",
    "150|TGameActionReportCharacter|context_report_bot|",
    "151|TGameActionReportHireling|context_report_hireling_name|",
    "152|TGameActionReportText||",
    "153|TGameActionGetTextForReport|context_report_text|",
    "154|TGameActionSimple||ShowIgnorelist",
    "155|TGameActionSimple||ShowExivaOptions",
    "156|TGameActionThankYou|context_thank_player|",
    "157|TGameActionAddTextMessage||",
    "158|TGameActionAddTextMessage||",
    "159|TGameActionAttackNextTarget||AttackNextTarget",
    "160|TGameActionAttackPreviousTarget||AttackPreviousTarget",
    "161|TGameActionIgnoreName|context_ignore|",
    "162|TGameActionUnignoreName|context_unignore|",
    "163|TGameActionRecentlyTraded|context_recently_traded|",
    "164|TGameActionSimple||ToggleFPSLagIndicator",
    "165|TGameActionSimple||ToggleDailyRemainingTournamentPlaytimeIndicator",
    "167|TGameActionGetGuildMessage|context_edit_guild_message|",
    "168|TGameActionSimple|context_show_join_leave_messages|",
    "169|TGameActionSimple|context_hide_join_leave_messages|",
    "170|TGameActionSimple||Bugreport",
    "171|TGameActionReportMapBug|context_report_coordinate|",
    "172|TGameActionReportTypo|context_report_typo|",
    "173|TGameActionOpenGetPremiumUrl||",
    "174|TGameActionSimple||",
    "175|TGameActionSimple||",
    "176|TGameActionSimple||",
    "177|TGameActionSimple||",
    "178|TGameActionSimple||",
    "179|TGameActionSimple||",
    "180|TGameActionSimple||",
    "181|TGameActionOpenSurveyUrl||",
    "182|TGameActionSimple||",
    "183|TGameActionSimple||",
    "184|TGameActionSimple||",
    "185|TGameActionSimple||",
    "186|TGameActionSimple||",
    "187|TGameActionSimple||",
    "188|TGameActionOpenUrl||",
    "189|TGameActionTryToSwitchHotkeySet||",
    "190|TGameActionSimple||NextHotkeyPreset",
    "191|TGameActionSimple||PreviousHotkeyPreset",
    "192|TGameActionSimple||StopPlayer",
    "193|TGameActionSimple||ToggleFullscreen",
    "194|TGameActionSimple||ShowLenshelp",
    "195|TGameActionShowLenshelp||",
    "196|TGameActionSimple||",
    "197|TGameActionShowTutorialHint||",
    "198|TGameActionSmartClick||",
    "199|TGameActionSendChatMessageWithSpeechVolume||",
    "200|TGameActionSendChatMessage||",
    "201|TGameActionSendChatMessageWithChannelID||",
    "202|TGameActionSendChatMessageWithRecipient||",
    "203|TGameActionSendChatMessageToNpc||",
    "204|TGameActionPreySystem||",
    "205|TGameActionSelectPreyMonsterFromList||",
    "206|TGameActionPreySystem||",
    "207|TGameActionChangeAutoPreyExtendType||",
    "208|TGameActionPreySystem||",
    "209|TGameActionSelectPreyMonsterFromBestiary||",
    "210|TGameActionSwitchClientOptions||",
    "211|TGameActionSessiondumpStart||",
    "212|||",
    "213|||",
    "214|TGameActionSessiondumpSkipTo||",
    "215|TGameActionAddGUITutorialMarker||",
    "216|TGameActionRemoveAllTutorialMarkers||",
    "217|TGameActionAddHintAtTutorialMarker||",
    "218|TGameActionAddMouseTrailHintAtTutorialMarker||",
    "219|TGameActionFinishedTutorialForCharacter||",
    "220|TGameActionTutorialProgress||",
    "221|TGameActionChangeContextMenuEnabled||",
    "222|TGameActionChangeTutorialModeEnabled||",
    "223|TGameActionOpenStore||",
    "224|TGameActionSimple||",
    "225|TGameActionBuyHirelingNameOrSexChange|context_store_dialog,context_buy_hireling_name_or_sex_change|",
    "226|TGameActionOpenNewsDialog||",
    "227|TGameActionOpenNewsDialogWithCategory||",
    "228|TGameActionRefreshCompendiumNews||",
    "229|TGameActionSetTactics||",
    "230|TGameActionSwitchChatMode||ChatModeOff,ChatModeOn,ChatModeTemporaryOn",
    "231|TGameActionRequestResourceBalance||",
    "232|TGameActionToggleActionBar||ToggleActionBar1,ToggleActionBar2,ToggleActionBar3,ToggleLeftActionBar1,"
    "ToggleLeftActionBar2,ToggleLeftActionBar3,ToggleRightActionBar1,ToggleRightActionBar2,ToggleRightActionBar3",
    "233|TGameActionToggleActionBars||ToggleBottomActionBars,ToggleLeftActionBars,ToggleRightActionBars",
    "234|TGameActionActionButtonTriggered||",
    "236|TGameActionSimple||OpenRewardWall",
    "237|TGameActionSimple||",
    "238|TGameActionSimple||",
    "239|TGameActionSimple||",
    "240|TGameActionShowMessageDialog||",
    "241|TGameActionSimple||",
    "242|TGameActionSimple||",
    "243|TGameActionCollectPickItemsDailyReward||",
    "244|TGameActionSimple||",
    "245|TGameActionSimple||",
    "246|TGameActionOpenCyclopedia|context_open_in_cyclopedia|",
    "247|TGameActionSimple||",
    "248|TGameActionOpenTournamentDialog||",
    "249|TGameActionOpenTournamentTicketConfigurationDialog||",
    "250|TGameActionTournamentTicketPurchaseStateChanged||",
    "251|TGameActionChangeTrackedQuestflags||",
    "252|TGameActionSimple||",
    "253|TGameActionSimple|managelootcontainer_caption|OpenManageLootContainer",
    "254|TGameActionSimple|managelootcontainer_caption|",
    "255|TGameActionSelectLootContainer||",
    "256|TGameActionClearLootContainer||",
    "257|TGameActionOpenLootContainer||",
    "258|TGameActionSetLootContainerFallback||",
    "259|TGameActionToggleBlackWhitelistStatus|context_add_to_loot_blackwhitelist|",
    "260|TGameActionToggleBlackWhitelistStatus|context_remove_from_loot_blackwhitelist|",
    "261|TGameActionSimple||ToggleExiaAllowAll",
    "262|TGameActionUpdateExivaOptions||",
    "263|TGameActionSimple||",
    "264|TGameActionVip|context_add_vip_to_exiva_whitelist|",
    "265|TGameActionVip|context_remove_vip_from_exiva_whitelist|",
    "266|TGameActionTakeManualScreenshot||TakeScreenshot",
    "267|TGameActionTakeAutomaticScreenshot||",
    "268|TGameActionStashStowType|context_stash_stow_type|",
    "269|TGameActionStashStowContainerContent|context_stash_stow_container_content|",
    "270|TGameActionStashStowStack||",
    "271|TGameActionStashOpenStowStackDialog|context_stash_open_stow_stack_dialog|",
    "272|TGameActionStashRetrieve||",
    "273|TGameActionStashOpenRetrieveDialog|context_stash_open_retrieve_dialog|",
    "274|TGameActionDepotSearchRetrieve||",
    "275|TGameActionMarketBrowse|context_trade_via_market|",
    "276|TGameActionRemoveSpriteIdentifierFromCache||",
    "277|TGameActionResolveSprite||",
    "278|TGameActionSpriteResolved||",
    "279|TGameActionCyclopediaMapSelectionItem||",
    "280|TGameActionRequestTransactionDetailsFromServer||",
    "281|TGameActionSimple||",
    "282|TGameActionOpenSocialDialog||FriendList,FriendInvites,AccountSearch,Badges,FriendsConfiguration,JoinTeam,"
    "AssembleTeam",
    "283|TGameActionFriendsDialogSearchAccount||",
    "284|TGameActionHighlightTournamentButton||",
    "285|TGameActionOpenHighscoresDialog||",
    "286|TGameActionOpenTradeCharacterDialog||",
    "287|TGameActionSaveTextToFile||",
    "288|TGameActionSaveJsonDocumentToFile||",
    "289|TGameActionSimple||OpenExaltationForgeDialog",
    "290|TGameActionSimple||",
    "291|TGameActionSimple||",
    "292|TGameActionSimple||",
    "293|TGameActionExaltationForgeFusion||",
    "294|TGameActionExaltationForgeTransfer||",
    "295|TGameActionSimple||",
    "296|TGameActionSimple||",
    "297|TGameActionSimple||",
    "298|TGameActionShowExaltationResultDialog||",
    "299|TGameActionShowMessageDialog||",
    "300|TGameActionSetBossConfiguration||",
    "301|TGameActionShowMessageDialog||",
    "302|TGameActionSoundTrigger||",
    "303|TGameActionSimple||ToggleSound",
    "304|TGameActionGatherAll|context_gather_all_coop_loot|",
    "305|TGameActionOpenOrUpdateSkillWheelDialog||",
    "306|TGameActionSimple||",
    "307|TGameActionSimple||",
    "308|TGameActionCreature||",
    "309|TGameActionSimple||OpenOwnSkillWheel",
    "310|TGameActionSaveSkillWheel||",
};

// Both lists are compared by position, so row order matters. Gaps in the numbering make position
// and code drift apart: code 66 is at index 65, but index 66 holds code 68. A new row has to go to
// the same place in both lists, or the rows from there on no longer line up. Captions and classes
// may repeat: context_look belongs to 9 and 10, and TGameActionSimple to many codes, so only the
// code identifies a row.
TEST(GameActionTypeCatalogue, EveryRowAsWritten)
{
    const std::vector<TGameActionTypeInfo>& catalogue = gameActionTypeCatalogue();
    // Stops the test when the lengths differ, because the loop takes its bound from the catalogue
    // and could otherwise read past the end of expectedRows. It also catches a forgotten comma
    // between two rows, which joins two literals into one entry. In the rows for 232 and 282 this
    // joining is wanted: each is one entry written on two lines.
    ASSERT_EQ(catalogue.size(), std::size(expectedRows));
    for (size_t i = 0; i < catalogue.size(); ++i) {
        // Splitting at the bar keeps empty parts, so a row yields four fields even when the last
        // ones are empty: the row for 1 gives the code, the class and two empty texts. All three
        // bars must be written, or fields[2] or fields[3] would be out of range. The row for 212
        // has the code alone, followed by three empty fields.
        const QStringList fields = QString(expectedRows[i]).split('|');
        const TGameActionTypeInfo& row = catalogue[i];
        // toInt returns 0 for text that is not a number, so a mistyped code shows up as a
        // mismatch; no row has code 0.
        EXPECT_EQ(row.code, fields[0].toInt()) << "row " << i;
        // Compared as QString so that the text counts. For 212 and 213 the expected class is
        // empty, which a QString made from a null pointer also equals.
        EXPECT_EQ(QString(row.className), fields[1]) << row.code;
        // Order within the list counts too: for 115 context_shared_exp_on has to come before
        // context_shared_exp_off.
        EXPECT_EQ(joined(row.contextMenuCaptionIds), split(fields[2])) << row.code;
        // A code can have several names: 117 lists four, from SetPvPModeDove to SetPvPModeRedFist,
        // and the catalogue must hold them in that order.
        EXPECT_EQ(joined(row.hotkeyActionNames), split(fields[3])) << row.code;
        // Only the presence of a text is checked, so its wording can change without touching the
        // rows.
        EXPECT_FALSE(QString(row.meaning).isEmpty()) << row.code;
        // Compares addresses: the lookup has to return a pointer to the very element in the vector
        // that gameActionTypeCatalogue refers to. A finder that works on a copy of the rows would
        // fail here even with the same contents, and two rows with one code could not both pass.
        EXPECT_EQ(findGameActionType(row.code), &row) << row.code;
    }
}

// The list holds the eight numbers skipped between 1 and 310 and values on both sides of that
// range: -1, 0, 311 and 1000. A lookup that used code - 1 as an index would give the row of 68 for
// 67, and for -1 or 1000 it would read outside the vector. Whoever gives one of these codes a row
// has to take it off this list and add it to expectedRows.
TEST(GameActionTypeCatalogue, UnusedCodesHaveNoRow)
{
    for (int32_t code : { -1, 0, 67, 71, 76, 88, 118, 121, 166, 235, 311, 1000 })
        EXPECT_EQ(findGameActionType(code), nullptr) << code;
}

// These codes are in expectedRows as well, but this list stands apart: renumbering the catalogue
// and its row texts together would keep the first test passing and still fail here. Such a change
// would alter what numbers already stored mean. If 9 and 10 were swapped, a stored 9 would stand
// for TGameActionCreature instead of TGameActionLook.
TEST(GameActionTypeCatalogue, CodesOthersStoreKeepTheirMeaning)
{
    // Codes that stored configuration and other modules rely on, with their class.
    const std::vector<std::pair<int32_t, const char*>> codes { { 1, "TGameActionContextMenuSeparator" },
        { 2, "TGameActionContextMenu" }, { 3, "TGameActionUse" }, { 9, "TGameActionLook" },
        { 10, "TGameActionCreature" }, { 26, "TGameActionOpen" }, { 33, "TGameActionCreature" },
        { 39, "TGameActionMoveObject" }, { 41, "TGameActionPlayerMovementIntent" },
        { 158, "TGameActionAddTextMessage" }, { 198, "TGameActionSmartClick" },
        { 210, "TGameActionSwitchClientOptions" }, { 234, "TGameActionActionButtonTriggered" },
        { 266, "TGameActionTakeManualScreenshot" }, { 279, "TGameActionCyclopediaMapSelectionItem" } };
    for (const auto& [code, className] : codes) {
        const TGameActionTypeInfo* row = findGameActionType(code);
        // Must stop here, as the next line reads through the pointer. An ASSERT ends the whole
        // test, so the codes after a missing one are not checked in that run.
        ASSERT_NE(row, nullptr) << code;
        // Compares the characters; EXPECT_EQ on two const char pointers would compare addresses,
        // which may differ for equal text.
        EXPECT_STREQ(row->className, className) << code;
    }
}

// Two catalogues describe the same link from opposite ends: here a code lists its hotkey names,
// while the hotkey catalogue leads from a name to a type and a class name. They have to be changed
// together. ToggleLeftActionBar2, listed under 232, must come back with type 232 and
// TGameActionToggleActionBar. A name listed under two codes would fail for one of them, because
// the lookup gives a single type for it.
TEST(GameActionTypeCatalogue, HotkeyActionNamesProduceTheirCode)
{
    // Rows without hotkey names, such as 3, pass the inner loop without a check. The names come
    // from this catalogue, so one known only to the hotkey catalogue is not looked up here.
    for (const TGameActionTypeInfo& row : gameActionTypeCatalogue())
        for (const char* name : row.hotkeyActionNames) {
            const auto entry = quarn::config::findHotkeyAction(name);
            // The optional has to be tested before the arrow is used on it; a name the hotkey
            // catalogue lacks ends the test and is printed.
            ASSERT_TRUE(entry.has_value()) << name;
            // Several names may share a code, as ChatModeOff, ChatModeOn and ChatModeTemporaryOn
            // share 230, so type and class together do not tell such names apart.
            EXPECT_EQ(entry->type, row.code) << name;
            EXPECT_EQ(entry->gameAction, QString(row.className)) << name;
        }
}

} // namespace
