/*
 * Checks the input action classes with googletest: the numeric code an action answers, the class
 * it derives from, the payload it hands back and what the factory helpers build. A table pairs a
 * class name with its expected code and a callable that makes an instance, and three of the tests
 * walk it: the code sweep, the open-dialog check and the class tree. The other tests construct
 * their actions directly, with payloads chosen so that mixed-up arguments show. Tests keep no
 * fixture between them and can run in any order; marker ids come from a running number, so that
 * test compares two ids instead of expecting fixed ones.
 */
#include "input/GameActionFactories.h"
#include "input/GameActionTypeCatalogue.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionAttackNextTarget.h"
#include "input/TGameActionAttackPreviousTarget.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionChatChannelModeration.h"
#include "input/TGameActionClearLootContainer.h"
#include "input/TGameActionClearOldestMessageFromMapwindow.h"
#include "input/TGameActionCloseCurrentChatChannel.h"
#include "input/TGameActionConfigureShowOffSocket.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionContextMenuSeparator.h"
#include "input/TGameActionCopyChatEntryToClipboard.h"
#include "input/TGameActionCopyCreatureNameToClipboard.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TGameActionCopyTrustedTextToClipboard.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionCreatureWithName.h"
#include "input/TGameActionDeleteMinimapMarker.h"
#include "input/TGameActionDepotSearchRetrieve.h"
#include "input/TGameActionDisplayNextChatChannelTab.h"
#include "input/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/TGameActionExcludePlayerFromChatChannel.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"
#include "input/TGameActionFriendsDialogSearchAccount.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionGetGuildMessage.h"
#include "input/TGameActionGetTextForReport.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionInspectObject.h"
#include "input/TGameActionInvitePlayerToChatChannel.h"
#include "input/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionLootContainer.h"
#include "input/TGameActionMakeBattleListPrimary.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionMountPlayer.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpen.h"
#include "input/TGameActionOpenAddVipDialog.h"
#include "input/TGameActionOpenAddVipGroupDialog.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenEditVipDialog.h"
#include "input/TGameActionOpenEditVipGroupDialog.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "input/TGameActionOpenHighscoresDialog.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionOpenLootContainer.h"
#include "input/TGameActionOpenNewsDialog.h"
#include "input/TGameActionOpenNewsDialogWithCategory.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionOpenOrUpdateSkillWheelDialog.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "input/TGameActionOpenSurveyUrl.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "input/TGameActionOpenTradeCharacterDialog.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionRecentlyTraded.h"
#include "input/TGameActionRefreshCompendiumNews.h"
#include "input/TGameActionTournamentTicketPurchaseStateChanged.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/TGameActionRemoveVip.h"
#include "input/TGameActionRemoveVipGroup.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionReportHireling.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionReportStatement.h"
#include "input/TGameActionReportText.h"
#include "input/TGameActionReportTypo.h"
#include "input/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "input/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/TGameActionRequestOutfitsFromServer.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionRequestSearchTypeInDepot.h"
#include "input/TGameActionRequestTransactionDetailsFromServer.h"
#include "input/TGameActionResolveSprite.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveSkillWheel.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionSelectAllText.h"
#include "input/TGameActionSelectLootContainer.h"
#include "input/TGameActionSessiondumpSkipTo.h"
#include "input/TGameActionSessiondumpStart.h"
#include "input/TGameActionSetBossConfiguration.h"
#include "input/TGameActionSetCombatMode.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetHirelingName.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetLootContainerFallback.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetPvPMode.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSetShowOffSocketConfiguration.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSetTactics.h"
#include "input/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionShowMessageDialog.h"
#include "input/TGameActionShowSplitStackDialog.h"
#include "input/TGameActionShowTutorialHint.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionSortFilterVipList.h"
#include "input/TGameActionSpriteResolved.h"
#include "input/TGameActionStartTalkingToNPC.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashOpenStowStackDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionStashStowContainerContent.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TGameActionStashStowType.h"
#include "input/TGameActionSwitchChatMode.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "input/TGameActionTakeManualScreenshot.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionToggleActionBar.h"
#include "input/TGameActionToggleActionBars.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TGameActionToggleCreatureHudsVisible.h"
#include "input/TGameActionToggleMounted.h"
#include "input/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/TGameActionToggleWidget.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/TGameActionTutorialProgress.h"
#include "input/TGameActionUnignoreName.h"
#include "input/TGameActionUnmountPlayer.h"
#include "input/TGameActionUnwrap.h"
#include "input/TGameActionUpdateExivaOptions.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TGameActionVip.h"
#include "input/TGameActionVipGroup.h"
#include "input/TGameActionVisibleChatChannel.h"
#include "input/TGameActionWrap.h"
#include "input/TLocationUnknownContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "sprites/TImageResourceSpriteIdentifier.h"
#include "sprites/TSingleSprite.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

// One expectation of the table. The name does double duty: it is compared with the catalogue's
// text and later becomes the map key in the class tree test, so it must be spelled exactly like
// the class. It is a bare pointer, which works because the rows use string literals that live as
// long as the program; text from a temporary string would dangle.
struct TClassRow {
    const char* className;
    // Written out as a literal instead of being read from the object, so that an accidental change
    // of a class's code makes the row fail. It is also the key for the catalogue lookup.
    int32_t code;
    // Construction is deferred: building the table makes no actions, and a test that calls this
    // twice runs the construction twice. The lambdas return a pointer to the concrete class, which
    // converts to the interface pointer here, so a row compiles only if its class derives from
    // IGameAction.
    std::function<std::shared_ptr<IGameAction>()> make;
};

// Every action class with the code it answers (for stored-code classes made with several
// codes, one of them), made with arbitrary payload.
std::vector<TClassRow> classRows()
{
    // One context serves as both location and object in many rows. The lambdas capture by copy, so
    // each holds its own reference count and the context stays alive after this function has
    // returned; capturing by reference would leave them pointing at dead locals.
    const std::shared_ptr<IGameActionContext> location = std::make_shared<TLocationUnknownContext>();
    const quarn::worldmap::TWorldMapCoordinate coordinate(100, 200, 7);
    // A generator instead of a value, since a unique_ptr can only be moved: a lambda that captured
    // one could not be copied, and std::function accepts only copyable callables. The sprite rows
    // call it inside their own bodies, so each action made receives an identifier of its own.
    const auto sprite
        = [] { return std::make_unique<quarn::sprites::TImageResourceSpriteIdentifier>("icon", QRect(0, 0, 32, 32)); };
    // Row order has no effect on the tests, but names must stay unique because the class tree test
    // stores instances by name. Codes may repeat: 86, 129 and 256 each occur twice, once for a
    // base class and once for a subclass that answers the same code. A repeated code needs the
    // base listed among the exceptions in the code sweep.
    return {
        { "TGameActionContextMenuSeparator", 1, [=] { return std::make_shared<TGameActionContextMenuSeparator>(); } },
        { "TGameActionContextMenu", 2, [=] { return std::make_shared<TGameActionContextMenu>(); } },
        { "TGameActionUse", 3, [=] { return std::make_shared<TGameActionUse>(location, location); } },
        { "TGameActionOpen", 26, [=] { return std::make_shared<TGameActionOpen>(location, location); } },
        { "TGameActionOpenInNewWindow", 27,
            [=] { return std::make_shared<TGameActionOpenInNewWindow>(location, location); } },
        { "TGameActionWrap", 20, [=] { return std::make_shared<TGameActionWrap>(location, location); } },
        { "TGameActionUnwrap", 21, [=] { return std::make_shared<TGameActionUnwrap>(location, location); } },
        { "TGameActionUseWith", 4, [=] { return std::make_shared<TGameActionUseWith>(location, location); } },
        { "TGameActionUseOnCreature", 5,
            [=] { return std::make_shared<TGameActionUseOnCreature>(location, location, 3); } },
        { "TGameActionPlayerTradeItem", 144,
            [=] { return std::make_shared<TGameActionPlayerTradeItem>(location, location, 3); } },
        { "TGameActionUseOnTarget", 6, [=] { return std::make_shared<TGameActionUseOnTarget>(location, location); } },
        { "TGameActionVisibleChatChannel", 56,
            [=] { return std::make_shared<TGameActionVisibleChatChannel>(56, true); } },
        { "TGameActionUseOnYourself", 7,
            [=] { return std::make_shared<TGameActionUseOnYourself>(location, location); } },
        { "TGameActionTryToEquip", 8,
            [=] {
                // This class is told its code, so the 8 here and the 8 of the row have to change
                // together. The braced values of the type id are matched by position.
                return std::make_shared<TGameActionTryToEquip>(8,
                    quarn::appearances::TObjectAppearanceInstanceTypeID {
                        3031, quarn::appearances::TObjectAppearanceInstanceTypeID::KindUpgradeable, 0, 0, 0, 2 },
                    true);
            } },
        { "TGameActionLook", 9, [=] { return std::make_shared<TGameActionLook>(location, location); } },
        { "TGameActionQuickLoot", 12, [=] { return std::make_shared<TGameActionQuickLoot>(location, location); } },
        { "TGameActionRotate", 22, [=] { return std::make_shared<TGameActionRotate>(location, location); } },
        { "TGameActionConfigureShowOffSocket", 23,
            [=] { return std::make_shared<TGameActionConfigureShowOffSocket>(location, location); } },
        { "TGameActionBrowseField", 25, [=] { return std::make_shared<TGameActionBrowseField>(location); } },
        { "TGameActionMoveUp", 29, [=] { return std::make_shared<TGameActionMoveUp>(location, location); } },
        { "TGameActionMoveObject", 39, [=] { return std::make_shared<TGameActionMoveObject>(location, location, 1); } },
        { "TGameActionTargetSelected", 78,
            [=] { return std::make_shared<TGameActionTargetSelected>(location, location); } },
        { "TGameActionGatherAll", 304, [=] { return std::make_shared<TGameActionGatherAll>(location, location); } },
        { "TGameActionSmartClick", 198,
            [=] { return std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionSimple>(192)); } },
        { "TGameActionPlayerMovementIntent", 41,
            [=] { return makeWalkToCoordinateAction(quarn::worldmap::TWorldMapCoordinate(3, 4, 7), false); } },
        { "TGameActionGetChatChannelList", 42, [=] { return std::make_shared<TGameActionGetChatChannelList>(); } },
        { "TGameActionToggleMounted", 66, [=] { return std::make_shared<TGameActionToggleMounted>(); } },
        { "TGameActionSetCurrentChatChannelInputText", 69,
            [=] {
                return std::make_shared<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("x"), true, true);
            } },
        { "TGameActionSetStatusLine", 99,
            [=] { return std::make_shared<TGameActionSetStatusLine>(QStringLiteral("x"), QColor(Qt::red)); } },
        { "TGameActionSetPlayerOutfit", 103,
            [=] { return std::make_shared<TGameActionSetPlayerOutfit>(2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, true); } },
        { "TGameActionSetCombatMode", 116, [=] { return std::make_shared<TGameActionSetCombatMode>(4); } },
        { "TGameActionSetPvPMode", 117, [=] { return std::make_shared<TGameActionSetPvPMode>(4); } },
        { "TGameActionShowLenshelp", 195, [=] { return std::make_shared<TGameActionShowLenshelp>(4, coordinate); } },
        { "TGameActionCreature", 33, [=] { return std::make_shared<TGameActionCreature>(33, 3); } },
        { "TGameActionCreatureWithName", 16,
            [=] { return std::make_shared<TGameActionCreatureWithName>(16, 3, QStringLiteral("x")); } },
        { "TGameActionCopyTextToClipboard", 141,
            [=] { return std::make_shared<TGameActionCopyTextToClipboard>(QStringLiteral("x")); } },
        { "TGameActionCopyChatEntryToClipboard", 58,
            [=] { return std::make_shared<TGameActionCopyChatEntryToClipboard>(QStringLiteral("x")); } },
        { "TGameActionCopyCreatureNameToClipboard", 59,
            [=] { return std::make_shared<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("x")); } },
        { "TGameActionCopyTrustedTextToClipboard", 142,
            [=] { return std::make_shared<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("x")); } },
        { "TGameActionRequestConformationForCopyingTextToClipboard", 143,
            [=] {
                // Derives from TGameActionCopyTextToClipboard, as the class tree test shows, yet
                // must answer 143 and not the 141 expected of its base.
                return std::make_shared<TGameActionRequestConformationForCopyingTextToClipboard>(QStringLiteral("x"));
            } },
        { "TGameActionReportCharacter", 150,
            [=] { return std::make_shared<TGameActionReportCharacter>(150, QStringLiteral("x")); } },
        { "TGameActionReportStatement", 148,
            [=] { return std::make_shared<TGameActionReportStatement>(QStringLiteral("x"), 3, QStringLiteral("x")); } },
        { "TGameActionReportText", 152,
            [=] { return std::make_shared<TGameActionReportText>(QStringLiteral("x"), 3, QStringLiteral("x")); } },
        { "TGameActionReportHireling", 151,
            [=] { return std::make_shared<TGameActionReportHireling>(QStringLiteral("x"), 3); } },
        { "TGameActionForMinimapMarkerUsingCoordinate", 86,
            [=] { return std::make_shared<TGameActionForMinimapMarkerUsingCoordinate>(86, coordinate); } },
        { "TGameActionShowDialogCreateMinimapMarker", 86,
            [=] { return std::make_shared<TGameActionShowDialogCreateMinimapMarker>(coordinate); } },
        { "TGameActionDeleteMinimapMarker", 89,
            [=] { return std::make_shared<TGameActionDeleteMinimapMarker>(coordinate); } },
        { "TGameActionInspectObject", 11, [=] { return std::make_shared<TGameActionInspectObject>(location); } },
        { "TGameActionTeleportToCoordinate", 24,
            [=] { return std::make_shared<TGameActionTeleportToCoordinate>(coordinate); } },
        { "TGameActionReportMapBug", 171, [=] { return std::make_shared<TGameActionReportMapBug>(coordinate); } },
        { "TGameActionThankYou", 156, [=] { return std::make_shared<TGameActionThankYou>(3); } },
        { "TGameActionRequestResourceBalance", 231,
            [=] { return std::make_shared<TGameActionRequestResourceBalance>(4); } },
        { "TGameActionAddTextMessage", 158,
            [=] { return std::make_shared<TGameActionAddTextMessage>(158, QStringLiteral("x"), QColor(Qt::red)); } },
        { "TGameActionSaveTextToFile", 287,
            [=] { return std::make_shared<TGameActionSaveTextToFile>(QStringLiteral("x"), QStringLiteral("x")); } },
        { "TGameActionSaveJsonDocumentToFile", 288,
            [=] { return std::make_shared<TGameActionSaveJsonDocumentToFile>(QJsonDocument(), QStringLiteral("x")); } },
        { "TGameActionShowMessageDialog", 301,
            [=] { return std::make_shared<TGameActionShowMessageDialog>(301, QStringLiteral("x")); } },
        { "TGameActionSwitchClientOptions", 210, [=] { return std::make_shared<TGameActionSwitchClientOptions>(4); } },
        { "TGameActionOpenOptionsMenuDialog", 81,
            [=] { return std::make_shared<TGameActionOpenOptionsMenuDialog>(true); } },
        { "TGameActionActionButtonTriggered", 234,
            [=] { return std::make_shared<TGameActionActionButtonTriggered>(1, 4); } },
        { "TGameActionTakeManualScreenshot", 266, [=] { return std::make_shared<TGameActionTakeManualScreenshot>(); } },
        { "TGameActionSetHirelingOutfit", 104,
            [=] { return std::make_shared<TGameActionSetHirelingOutfit>(2, 1, 1, 1, 1, true, true, 4); } },
        { "TGameActionQuitGame", 68, [=] { return std::make_shared<TGameActionQuitGame>(true); } },
        { "TGameActionReportTypo", 172,
            [=] { return std::make_shared<TGameActionReportTypo>(QStringLiteral("x"), QStringLiteral("x")); } },
        { "TGameActionOpenGetPremiumUrl", 173, [=] { return std::make_shared<TGameActionOpenGetPremiumUrl>(4); } },
        { "TGameActionOpenSurveyUrl", 181,
            [=] { return std::make_shared<TGameActionOpenSurveyUrl>(3, QStringLiteral("x")); } },
        { "TGameActionOpenUrl", 188, [=] { return std::make_shared<TGameActionOpenUrl>(QStringLiteral("x")); } },
        { "TGameActionTryToSwitchHotkeySet", 189,
            [=] { return std::make_shared<TGameActionTryToSwitchHotkeySet>(QStringLiteral("x"), true); } },
        { "TGameActionShowTutorialHint", 197, [=] { return std::make_shared<TGameActionShowTutorialHint>(4); } },
        { "TGameActionRemoveAllTutorialMarkers", 216,
            [=] { return std::make_shared<TGameActionRemoveAllTutorialMarkers>(); } },
        { "TGameActionAddHintAtTutorialMarker", 217,
            [=] {
                // The three arguments are positional and two of them are strings, so exchanging
                // those would still compile. This row looks at the code alone; the payload test
                // reads back the anchor and the border.
                return std::make_shared<TGameActionAddHintAtTutorialMarker>(
                    4, QStringLiteral("x"), QStringLiteral("x"));
            } },
        { "TGameActionAddMouseTrailHintAtTutorialMarker", 218,
            [=] { return std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(4, 4, 4); } },
        { "TGameActionChangeContextMenuEnabled", 221,
            [=] { return std::make_shared<TGameActionChangeContextMenuEnabled>(true); } },
        { "TGameActionChangeTutorialModeEnabled", 222,
            [=] { return std::make_shared<TGameActionChangeTutorialModeEnabled>(true); } },
        { "TGameActionRefreshCompendiumNews", 228,
            [=] { return std::make_shared<TGameActionRefreshCompendiumNews>(); } },
        { "TGameActionTournamentTicketPurchaseStateChanged", 250,
            [=] { return std::make_shared<TGameActionTournamentTicketPurchaseStateChanged>(3); } },
        { "TGameActionHighlightTournamentButton", 284,
            [=] { return std::make_shared<TGameActionHighlightTournamentButton>(true); } },
        { "TGameActionSwitchChatMode", 230, [=] { return std::make_shared<TGameActionSwitchChatMode>(4); } },
        { "TGameActionToggleActionBar", 232, [=] { return std::make_shared<TGameActionToggleActionBar>(4); } },
        { "TGameActionToggleActionBars", 233, [=] { return std::make_shared<TGameActionToggleActionBars>(4); } },
        { "TGameActionOpenSocialDialog", 282, [=] { return std::make_shared<TGameActionOpenSocialDialog>(4); } },
        { "TGameActionShowSplitStackDialog", 80,
            [=] {
                // Wraps another action. The inner one answers 192 while the row expects 80, so the
                // row fails if the wrapper ever passes on the code of the action it holds.
                return std::make_shared<TGameActionShowSplitStackDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashOpenStowStackDialog", 271,
            [=] {
                // Same pattern as the split stack row: 271 has to come from the dialog action
                // itself, not from the 192 inside it.
                return std::make_shared<TGameActionStashOpenStowStackDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashOpenRetrieveDialog", 273,
            [=] {
                return std::make_shared<TGameActionStashOpenRetrieveDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashRetrieve", 272, [=] { return std::make_shared<TGameActionStashRetrieve>(2, 3); } },
        { "TGameActionSetSharedExperience", 115,
            [=] { return std::make_shared<TGameActionSetSharedExperience>(true); } },
        { "TGameActionOpenCyclopedia", 246, [=] { return std::make_shared<TGameActionOpenCyclopedia>(4); } },
        { "TGameActionCloseCurrentChatChannel", 46,
            [=] { return std::make_shared<TGameActionCloseCurrentChatChannel>(); } },
        { "TGameActionToggleServerLogSubscriptionInCurrentChatChannel", 55,
            [=] { return std::make_shared<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>(); } },
        { "TGameActionClearOldestMessageFromMapwindow", 100,
            [=] { return std::make_shared<TGameActionClearOldestMessageFromMapwindow>(); } },
        { "TGameActionToggleCreatureHudsVisible", 101,
            [=] { return std::make_shared<TGameActionToggleCreatureHudsVisible>(); } },
        { "TGameActionDisplayNextChatChannelTab", 107,
            [=] { return std::make_shared<TGameActionDisplayNextChatChannelTab>(); } },
        { "TGameActionDisplayPreviousChatChannelTab", 108,
            [=] { return std::make_shared<TGameActionDisplayPreviousChatChannelTab>(); } },
        { "TGameActionSelectAllText", 139, [=] { return std::make_shared<TGameActionSelectAllText>(); } },
        { "TGameActionRequestCopySelectedTextToClipboard", 140,
            [=] { return std::make_shared<TGameActionRequestCopySelectedTextToClipboard>(); } },
        { "TGameActionChangeCharacter", 145, [=] { return std::make_shared<TGameActionChangeCharacter>(); } },
        { "TGameActionAttackNextTarget", 159, [=] { return std::make_shared<TGameActionAttackNextTarget>(); } },
        { "TGameActionAttackPreviousTarget", 160, [=] { return std::make_shared<TGameActionAttackPreviousTarget>(); } },
        { "TGameActionMountPlayer", 64, [=] { return std::make_shared<TGameActionMountPlayer>(); } },
        { "TGameActionUnmountPlayer", 65, [=] { return std::make_shared<TGameActionUnmountPlayer>(); } },
        { "TGameActionRequestOutfitsFromServer", 102,
            [=] { return std::make_shared<TGameActionRequestOutfitsFromServer>(4, 2, 3); } },
        { "TGameActionSetHirelingName", 105,
            [=] { return std::make_shared<TGameActionSetHirelingName>(QStringLiteral("x"), 3, 3); } },
        { "TGameActionSetShowOffSocketConfiguration", 106,
            [=] {
                // Most of these arguments are plain numbers matched by position, and the compiler
                // accepts them in a wrong order. They only have to construct the object here; what
                // gets compared is the code 106.
                return std::make_shared<TGameActionSetShowOffSocketConfiguration>(
                    coordinate, 1, 2, 2, 3, 1, 2, 3, 1, true);
            } },
        { "TGameActionSetTactics", 229, [=] { return std::make_shared<TGameActionSetTactics>(4, true, true, 4); } },
        { "TGameActionSetBossConfiguration", 300,
            [=] { return std::make_shared<TGameActionSetBossConfiguration>(3, coordinate, 1, 2, 1, true, true); } },
        { "TGameActionTakeAutomaticScreenshot", 267,
            [=] { return std::make_shared<TGameActionTakeAutomaticScreenshot>(4); } },
        { "TGameActionToggleBlackWhitelistStatus", 259,
            [=] { return std::make_shared<TGameActionToggleBlackWhitelistStatus>(259, 2); } },
        { "TGameActionMarketBrowse", 275,
            [=] {
                return std::make_shared<TGameActionMarketBrowse>(quarn::market::TMarketItemKey { 2, 1 });
            } },
        { "TGameActionRequestSearchTypeInDepot", 32,
            [=] { return std::make_shared<TGameActionRequestSearchTypeInDepot>(2, true, 1); } },
        { "TGameActionDepotSearchRetrieve", 274,
            [=] { return std::make_shared<TGameActionDepotSearchRetrieve>(2, true, 1, 4); } },
        { "TGameActionStartTalkingToNPC", 70, [=] { return std::make_shared<TGameActionStartTalkingToNPC>(3); } },
        { "TGameActionAddNewVip", 123, [=] { return std::make_shared<TGameActionAddNewVip>(QStringLiteral("x")); } },
        { "TGameActionRemoveVip", 124, [=] { return std::make_shared<TGameActionRemoveVip>(QStringLiteral("x")); } },
        { "TGameActionOpenEditVipDialog", 125,
            [=] { return std::make_shared<TGameActionOpenEditVipDialog>(QStringLiteral("x")); } },
        { "TGameActionOpenAddVipDialog", 122, [=] { return std::make_shared<TGameActionOpenAddVipDialog>(); } },
        { "TGameActionOpenAddVipGroupDialog", 127,
            [=] { return std::make_shared<TGameActionOpenAddVipGroupDialog>(); } },
        { "TGameActionVipGroup", 129, [=] { return std::make_shared<TGameActionVipGroup>(129, QStringLiteral("x")); } },
        { "TGameActionAddNewVipGroup", 128,
            [=] { return std::make_shared<TGameActionAddNewVipGroup>(QStringLiteral("x")); } },
        { "TGameActionRemoveVipGroup", 129,
            [=] { return std::make_shared<TGameActionRemoveVipGroup>(QStringLiteral("x")); } },
        { "TGameActionOpenEditVipGroupDialog", 130,
            [=] { return std::make_shared<TGameActionOpenEditVipGroupDialog>(QStringLiteral("x")); } },
        { "TGameActionSortFilterVipList", 133, [=] { return std::make_shared<TGameActionSortFilterVipList>(133); } },
        { "TGameActionIgnoreName", 161, [=] { return std::make_shared<TGameActionIgnoreName>(QStringLiteral("x")); } },
        { "TGameActionUnignoreName", 162,
            [=] { return std::make_shared<TGameActionUnignoreName>(QStringLiteral("x")); } },
        { "TGameActionRecentlyTraded", 163,
            [=] { return std::make_shared<TGameActionRecentlyTraded>(QStringLiteral("x")); } },
        { "TGameActionGetGuildMessage", 167, [=] { return std::make_shared<TGameActionGetGuildMessage>(); } },
        { "TGameActionToggleWidget", 72, [=] { return std::make_shared<TGameActionToggleWidget>(4, 1); } },
        { "TGameActionOpenContainerInSpecificSidebar", 73,
            [=] { return std::make_shared<TGameActionOpenContainerInSpecificSidebar>(1, 1); } },
        { "TGameActionOpenSecondaryBattleListInSpecificSidebar", 74,
            [=] { return std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(1, 1); } },
        { "TGameActionMakeBattleListPrimary", 75,
            [=] { return std::make_shared<TGameActionMakeBattleListPrimary>(1); } },
        { "TGameActionOpenPreyDialog", 82, [=] { return std::make_shared<TGameActionOpenPreyDialog>(4); } },
        { "TGameActionOpenTournamentDialog", 248,
            [=] { return std::make_shared<TGameActionOpenTournamentDialog>(4); } },
        { "TGameActionOpenNewsDialog", 226, [=] { return std::make_shared<TGameActionOpenNewsDialog>(3); } },
        { "TGameActionOpenNewsDialogWithCategory", 227,
            [=] { return std::make_shared<TGameActionOpenNewsDialogWithCategory>(4); } },
        { "TGameActionShowConfirmMoveObjectToStashDialog", 40,
            [=] {
                // Another wrapper around an inner action with code 192; the expected 40 belongs to
                // the outer action.
                return std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(
                    std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashStowType", 268,
            [=] { return std::make_shared<TGameActionStashStowType>(location, location); } },
        { "TGameActionStashStowContainerContent", 269,
            [=] { return std::make_shared<TGameActionStashStowContainerContent>(location, location, true); } },
        { "TGameActionStashStowStack", 270,
            [=] { return std::make_shared<TGameActionStashStowStack>(location, location, 1); } },
        { "TGameActionSessiondumpSkipTo", 214, [=] { return std::make_shared<TGameActionSessiondumpSkipTo>(5); } },
        { "TGameActionSessiondumpStart", 211,
            [=] { return std::make_shared<TGameActionSessiondumpStart>(QUrl(), QUrl(), 0, 0, -1, 0); } },
        { "TGameActionTutorialProgress", 220,
            [=] { return std::make_shared<TGameActionTutorialProgress>(QStringLiteral("x")); } },
        { "TGameActionFinishedTutorialForCharacter", 219,
            [=] { return std::make_shared<TGameActionFinishedTutorialForCharacter>(QStringLiteral("x")); } },
        { "TGameActionChangeTrackedQuestflags", 251,
            [=] {
                return std::make_shared<TGameActionChangeTrackedQuestflags>(std::vector<uint16_t> { 1, 2 }, 4);
            } },
        { "TGameActionFriendsDialogSearchAccount", 283,
            [=] { return std::make_shared<TGameActionFriendsDialogSearchAccount>(QStringLiteral("x")); } },
        { "TGameActionOpenTradeCharacterDialog", 286,
            [=] { return std::make_shared<TGameActionOpenTradeCharacterDialog>(); } },
        { "TGameActionRequestTransactionDetailsFromServer", 280,
            [=] { return std::make_shared<TGameActionRequestTransactionDetailsFromServer>(3); } },
        { "TGameActionLootContainer", 256, [=] { return std::make_shared<TGameActionLootContainer>(256, 4); } },
        { "TGameActionSelectLootContainer", 255,
            [=] { return std::make_shared<TGameActionSelectLootContainer>(4, location, location); } },
        { "TGameActionClearLootContainer", 256, [=] { return std::make_shared<TGameActionClearLootContainer>(4); } },
        { "TGameActionOpenLootContainer", 257, [=] { return std::make_shared<TGameActionOpenLootContainer>(4); } },
        { "TGameActionSetLootContainerFallback", 258,
            [=] { return std::make_shared<TGameActionSetLootContainerFallback>(true); } },
        { "TGameActionOpenOrUpdateSkillWheelDialog", 305,
            [=] {
                // The empty braces value-initialise the array, so all 36 entries are zero instead
                // of indeterminate. The length is part of the type: if the class moves to a
                // different number of entries, this row and the one for TGameActionSaveSkillWheel
                // stop compiling.
                return std::make_shared<TGameActionOpenOrUpdateSkillWheelDialog>(
                    4, 1, 3, 3, std::array<uint32_t, 36> {});
            } },
        { "TGameActionSaveSkillWheel", 310,
            [=] { return std::make_shared<TGameActionSaveSkillWheel>(std::array<uint32_t, 36> {}); } },
        { "TGameActionUpdateExivaOptions", 262,
            [=] {
                // Six flags in a row followed by two sets of names, all matched by position. The
                // row compares the code 262 and does not read the flags or sets back.
                return std::make_shared<TGameActionUpdateExivaOptions>(
                    true, true, true, true, true, true, std::set<QString> { "Hugo" }, std::set<QString> { "Hugo" });
            } },
        { "TGameActionInvitePlayerToChatChannel", 60,
            [=] { return std::make_shared<TGameActionInvitePlayerToChatChannel>(2, QStringLiteral("x")); } },
        { "TGameActionInvitePlayerToPrivateChatChannel", 61,
            [=] { return std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(2, QStringLiteral("x")); } },
        { "TGameActionExcludePlayerFromChatChannel", 62,
            [=] { return std::make_shared<TGameActionExcludePlayerFromChatChannel>(2, QStringLiteral("x")); } },
        { "TGameActionStartTargetSelection", 77, [=] { return std::make_shared<TGameActionStartTargetSelection>(); } },
        { "TGameActionOpenHighscoresDialog", 285, [=] { return std::make_shared<TGameActionOpenHighscoresDialog>(); } },
        { "TGameActionGetTextForReport", 153,
            [=] { return std::make_shared<TGameActionGetTextForReport>(location, location); } },
        { "TGameActionVip", 264, [=] { return std::make_shared<TGameActionVip>("Hugo", 264); } },
        { "TGameActionAddGUITutorialMarker", 215,
            [=] { return std::make_shared<TGameActionAddGUITutorialMarker>(location, nullptr); } },
        { "TGameActionRemoveSpriteIdentifierFromCache", 276,
            [=] { return std::make_shared<TGameActionRemoveSpriteIdentifierFromCache>(sprite()); } },
        { "TGameActionResolveSprite", 277, [=] { return std::make_shared<TGameActionResolveSprite>(sprite()); } },
        { "TGameActionSpriteResolved", 278,
            [=] {
                // The identifier is handed over as an owning pointer while the sprite itself is
                // shared. QImage leaves its pixels uninitialised when made from a size and a
                // format, so this instance suits checks of code and type but not of image content.
                return std::make_shared<TGameActionSpriteResolved>(
                    sprite(), std::make_shared<quarn::sprites::TSingleSprite>(QImage(2, 2, QImage::Format_ARGB32)));
            } },
    };
}

// Compares two independent sources with the table: the object's own getType() and the catalogue
// entry found by code. A class whose code is changed in one place but not the other therefore
// fails here. A missing catalogue entry ends the whole test at that row, because an ASSERT returns
// from the function, whereas a failed EXPECT lets the loop go on.
TEST(GameActions, EveryClassAnswersItsCode)
{
    // The table is built anew by each test that calls classRows(). The temporary vector lives
    // until the loop ends, so the reference to the row stays valid inside the body.
    for (const TClassRow& row : classRows()) {
        // The action exists just for this expression. The class name is streamed into the message
        // because two differing numbers alone would not tell which row failed.
        EXPECT_EQ(row.make()->getType(), row.code) << row.className;
        // The catalogue names the class for its code.
        const TGameActionTypeInfo* info = findGameActionType(row.code);
        // Has to stop the test, since the entry is dereferenced below and a code unknown to the
        // catalogue gives a null pointer.
        ASSERT_NE(info, nullptr) << row.className;
        // Bases made here with a code that one of their subclasses carries.
        static const QStringList bases { "TGameActionForMinimapMarkerUsingCoordinate", "TGameActionVipGroup",
            "TGameActionLootContainer" };
        // A code leads to one catalogue entry and so to one name. Code 86, for example, is used by
        // the rows of TGameActionForMinimapMarkerUsingCoordinate and
        // TGameActionShowDialogCreateMinimapMarker; the catalogue is expected to name the latter,
        // so the base row skips the name check and the subclass row makes it. The same holds for
        // 129 and 256. TGameActionVip needs no exception because its row uses 264, which no
        // subclass row carries.
        if (!bases.contains(row.className)) {
            // Compares the characters. EXPECT_EQ on two C strings would compare their addresses,
            // which may differ for equal text.
            EXPECT_STREQ(info->className, row.className) << row.code;
        }
    }
}

// Runs over the whole table, so a class that starts to allow itself during an open dialog fails
// here unless this expectation is changed along with it.
TEST(GameActions, OnlyTheManualScreenshotIsAllowedWhileADialogIsOpen)
{
    // One comparison covers both directions: the row with code 266 must answer true and the others
    // false. Just one row carries 266, so testing the code is as good as testing the class.
    for (const TClassRow& row : classRows())
        EXPECT_EQ(row.make()->allowedWhileDialogOpen(), row.code == 266) << row.className;
    // A plain TGameActionSimple with the same code 266 still answers false. The permission
    // therefore belongs to the class and not to the number, and an action rebuilt from its bare
    // code would lose it.
    EXPECT_FALSE(TGameActionSimple(266).allowedWhileDialogOpen());
}

// The table tries these classes with a single code. Here they are made with several, to show that
// getType() returns the constructor's argument and not a constant that happens to match the table.
TEST(GameActions, StoredCodeClassesAnswerTheCodeTheyWereMadeWith)
{
    // The creature id 5 is not among the codes, so a constructor that mixed up its two numbers
    // would answer 5 and fail.
    for (int32_t code : { 10, 33, 34, 35, 36, 37, 38, 308 })
        EXPECT_EQ(TGameActionCreature(code, 5).getType(), code);
    // The subclass with a name has to pass its code through to where getType() finds it. Again 5
    // is none of the codes, so exchanged arguments would show.
    for (int32_t code : { 13, 14, 15, 16, 17, 109, 110, 111, 112, 113 })
        EXPECT_EQ(TGameActionCreatureWithName(code, 5, "Hugo").getType(), code);
    // Both codes go through the same constructor. Code 157 is also the one that
    // makeErrorTextMessageAction is expected to pick, while the other factory test passes 158
    // itself.
    for (int32_t code : { 157, 158 })
        EXPECT_EQ(TGameActionAddTextMessage(code, "text", Qt::white).getType(), code);
    // The dialog text is the same for all three, so the code is the sole difference between the
    // actions made here.
    for (int32_t code : { 240, 299, 301 })
        EXPECT_EQ(TGameActionShowMessageDialog(code, "text").getType(), code);
    // The table row uses 150; 149 shows that the number is stored and not fixed by the class.
    for (int32_t code : { 149, 150 })
        EXPECT_EQ(TGameActionReportCharacter(code, "Hugo").getType(), code);
    // The VIP actions keep their code after the name.
    for (int32_t code : { 123, 124, 125, 264, 265 }) {
        // Codes 123 to 125 are those the table expects of the add, remove and edit subclasses, yet
        // the base class made directly with them must answer them too. The catalogue is left out
        // of this loop because it names the subclasses for those three codes.
        const TGameActionVip vip("Hugo", code);
        EXPECT_EQ(vip.getType(), code);
        EXPECT_EQ(vip.getName(), "Hugo");
    }
    // Actions without payload need no class of their own; the code alone tells them apart. Code
    // 192 is also the inner action used by the wrapper rows of the table.
    for (int32_t code : { 18, 19, 30, 63, 192, 303 })
        EXPECT_EQ(TGameActionSimple(code).getType(), code);
    // Save, select all, invite and exclude, each for the main or the secondary chat view.
    for (int32_t code : { 56, 57, 83, 84 }) {
        // Four codes have to lead to the same class name, unlike the rows of the table, which try
        // one code for this class. The pointer is checked before its name is read.
        const TGameActionTypeInfo* info = findGameActionType(code);
        ASSERT_NE(info, nullptr) << code;
        EXPECT_STREQ(info->className, "TGameActionVisibleChatChannel") << code;
        // Crosses the four codes with both flag values, eight combinations in all. The view is
        // stored beside the code and must not alter it: 56 made with true still answers 56, so a
        // handler needs to read both values to know what to do and where.
        for (bool secondaryView : { false, true }) {
            const TGameActionVisibleChatChannel visible(code, secondaryView);
            EXPECT_EQ(visible.getType(), code);
            EXPECT_EQ(visible.isSecondaryView(), secondaryView) << code;
        }
    }
}

// The open and wrap classes derive from TGameActionUse and inherit its two contexts, differing in
// the code they answer. A handler that casts to TGameActionUse therefore receives them as well and
// has to look at the code, or cast to the more derived class first, to tell them apart.
TEST(GameActions, OpenActionsAreUseActionsWithTheirOwnCodes)
{
    // Two separate objects of different types, so that exchanged contexts show up. The table
    // passes one pointer for both parameters and could not notice that.
    const auto location = std::make_shared<TLocationUnknownContext>();
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
    // The order of the pairs matters: entries 2 and 3 are picked by index at the end of the test,
    // so further pairs belong at the end of the list.
    const std::vector<std::pair<std::shared_ptr<IGameAction>, int32_t>> actions {
        { std::make_shared<TGameActionUse>(location, object), 3 },
        { std::make_shared<TGameActionOpen>(location, object), 26 },
        { std::make_shared<TGameActionOpenInNewWindow>(location, object), 27 },
        { std::make_shared<TGameActionWrap>(location, object), 20 },
        { std::make_shared<TGameActionUnwrap>(location, object), 21 },
    };
    // Bound by reference to const, so the shared pointers are not copied while looping.
    for (const auto& [action, code] : actions) {
        EXPECT_EQ(action->getType(), code);
        // The list holds interface pointers, so the getters are reached through a checked cast. It
        // yields null when the class no longer derives from TGameActionUse, and the assertion
        // below ends the test before that null is used.
        const auto use = std::dynamic_pointer_cast<TGameActionUse>(action);
        ASSERT_TRUE(use) << code;
        // Shared pointers compare by address, so the action must return the very context it was
        // given; an equal copy would fail.
        EXPECT_EQ(use->getObjectContext(), object);
        EXPECT_EQ(use->getLocationContext(), location);
    }
    // Entry 2 is the open-in-new-window action with code 27. It is expected to be an open action
    // as well, which makes it two steps away from TGameActionUse.
    EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionOpen>(actions[2].first));
    // Entry 3 is the wrap action with code 20. It shares TGameActionUse with the open actions but
    // must not pass for one of them.
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionOpen>(actions[3].first));
}

// (derived, base) pairs of the class tree that must cast, and pairs that must not.
template <class TDerived, class TBase> bool castsTo(const std::shared_ptr<IGameAction>& action)
{
    // Both casts are needed. The first proves that the object really is the derived class, the
    // second that this class inherits from the base; the second alone would also accept an
    // instance of the base or of a sibling. A null pointer casts to null and gives false.
    return std::dynamic_pointer_cast<TDerived>(action) && std::dynamic_pointer_cast<TBase>(action);
}

// Code that receives an IGameAction can tell classes apart by dynamic casts, and moving a class
// under another base silently changes which casts match. This test pins those relations with casts
// that must succeed, followed by casts that must fail.
TEST(GameActions, ClassTree)
{
    // Looking up a name with operator[] inserts a null pointer when the name is missing. An
    // EXPECT_TRUE check then fails, but an EXPECT_FALSE check is satisfied by that null, so names
    // used in the negative checks have to match a table row exactly.
    std::map<QString, std::shared_ptr<IGameAction>> made;
    // Keeps one instance per class name for the whole test. Two rows with the same name would
    // leave just the later one in the map.
    for (const TClassRow& row : classRows())
        made[row.className] = row.make();

    // The private invitation is a kind of invitation, so a cast to the general class matches both.
    // Their codes, 61 and 60 in the table, still tell them apart.
    EXPECT_TRUE((castsTo<TGameActionInvitePlayerToPrivateChatChannel, TGameActionInvitePlayerToChatChannel>(
        made["TGameActionInvitePlayerToPrivateChatChannel"])));
    // Invitations and exclusion share the moderation class as a common base; the private
    // invitation reaches it through the general one.
    for (const char* name : { "TGameActionInvitePlayerToChatChannel", "TGameActionInvitePlayerToPrivateChatChannel",
             "TGameActionExcludePlayerFromChatChannel" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionChatChannelModeration>(made[name])) << name;
    // These three share the name and the stored code of TGameActionVip, the getters exercised
    // above with codes 123 to 125.
    for (const char* name : { "TGameActionAddNewVip", "TGameActionRemoveVip", "TGameActionOpenEditVipDialog" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionVip>(made[name])) << name;
    // Groups have a base of their own, parallel to the one for single entries.
    for (const char* name :
        { "TGameActionAddNewVipGroup", "TGameActionRemoveVipGroup", "TGameActionOpenEditVipGroupDialog" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionVipGroup>(made[name])) << name;
    // The base row and the clearing action both use 256 in the table, so for that code the cast to
    // the base matches either class.
    for (const char* name :
        { "TGameActionSelectLootContainer", "TGameActionClearLootContainer", "TGameActionOpenLootContainer" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionLootContainer>(made[name])) << name;
    // Trading an item with a player is modelled as using an object on a creature. A handler for
    // TGameActionUseOnCreature also matches it, so trade has to be recognised first or by its
    // code, 144 against 5.
    EXPECT_TRUE((castsTo<TGameActionPlayerTradeItem, TGameActionUseOnCreature>(made["TGameActionPlayerTradeItem"])));
    // Whatever needs just the creature id can work with the base and accept both classes.
    EXPECT_TRUE((castsTo<TGameActionCreatureWithName, TGameActionCreature>(made["TGameActionCreatureWithName"])));
    // The cast to the copy class also matches the action that asks for confirmation, code 143.
    // Treating every match as a plain copy would skip that difference, so the code has to be
    // consulted.
    for (const char* name : { "TGameActionCopyChatEntryToClipboard", "TGameActionCopyCreatureNameToClipboard",
             "TGameActionCopyTrustedTextToClipboard", "TGameActionRequestConformationForCopyingTextToClipboard" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(made[name])) << name;
    // Statement and text reports, codes 148 and 152, both count as character reports when cast.
    EXPECT_TRUE((castsTo<TGameActionReportStatement, TGameActionReportCharacter>(made["TGameActionReportStatement"])));
    EXPECT_TRUE((castsTo<TGameActionReportText, TGameActionReportCharacter>(made["TGameActionReportText"])));
    // Creating and deleting a marker share the base that holds the coordinate, so one cast reaches
    // it for either.
    EXPECT_TRUE((castsTo<TGameActionShowDialogCreateMinimapMarker, TGameActionForMinimapMarkerUsingCoordinate>(
        made["TGameActionShowDialogCreateMinimapMarker"])));
    EXPECT_TRUE((castsTo<TGameActionDeleteMinimapMarker, TGameActionForMinimapMarkerUsingCoordinate>(
        made["TGameActionDeleteMinimapMarker"])));

    // Fixed-code classes and the stored-code roots stand directly on the interface.
    for (const char* name : { "TGameActionUse", "TGameActionLook", "TGameActionMoveObject", "TGameActionSmartClick",
             "TGameActionSetStatusLine", "TGameActionCreature", "TGameActionCopyTextToClipboard",
             "TGameActionReportHireling", "TGameActionToggleMounted" })
        EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionSimple>(made[name])) << name;
    // Everything else carries its code in the simple action.
    for (const char* name : { "TGameActionInspectObject", "TGameActionAddTextMessage", "TGameActionSwitchClientOptions",
             "TGameActionOpenOptionsMenuDialog", "TGameActionActionButtonTriggered", "TGameActionTakeManualScreenshot",
             "TGameActionTeleportToCoordinate", "TGameActionCloseCurrentChatChannel" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionSimple>(made[name])) << name;

    // Siblings do not cast into each other.
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionCreatureWithName>(made["TGameActionCreature"]));
    // Both classes are made from the same two contexts, which does not make them related: a
    // handler for use actions must not pick up a look.
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionUse>(made["TGameActionLook"]));
    // Despite the similar names and payload, a hireling report is no character report. Code that
    // handles TGameActionReportCharacter through a cast does not see it.
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionReportCharacter>(made["TGameActionReportHireling"]));
}

// Reads constructor arguments and defaults back through the getters. Neighbouring arguments of the
// same type mostly get different values, because the compiler would accept them in the wrong
// order.
TEST(GameActions, PayloadKeepsWhatItWasMadeWith)
{
    // The id is 268435457, too large for 16 or 24 bits: cut down to either width it would read 1.
    // The comparison below thus also shows that the id is kept at its full size.
    const TGameActionCreatureWithName invite(110, 0x10000001, "Hugo");
    // The id is read through the base and the name through the subclass, as a handler that knows
    // just TGameActionCreature would do it.
    const TGameActionCreature& asCreature = invite;
    EXPECT_EQ(asCreature.getCreatureId(), 0x10000001u);
    EXPECT_EQ(invite.getName(), "Hugo");

    const auto source = std::make_shared<TLocationUnknownContext>();
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
    // The count 255 is the largest value of an unsigned byte; kept in a signed byte it would come
    // back as -1.
    const TGameActionMoveObject offered(source, object, 255);
    EXPECT_EQ(offered.getCount(), 255);
    // Made without a destination, the action reports an empty context and flag 0, so a reader has
    // to test the destination before using it.
    EXPECT_FALSE(offered.getDestinationLocationContext());
    EXPECT_EQ(offered.getFlag(), 0);

    // Filled in two stages and therefore not const: the constructor takes the object to be used,
    // the setters add the target later. Until then both target getters return empty pointers,
    // which tells an unfinished action from a complete one.
    TGameActionUseWith useWith(source, object);
    EXPECT_FALSE(useWith.getTargetLocationContext());
    EXPECT_FALSE(useWith.getTargetObjectContext());
    useWith.setTargetLocationContext(source);
    useWith.setTargetObjectContext(object);
    // The source contexts are reused as targets, and the comparison is by address, so the setters
    // must keep the pointer and not a copy.
    EXPECT_EQ(useWith.getTargetLocationContext(), source);
    EXPECT_EQ(useWith.getTargetObjectContext(), object);

    const auto look = std::make_shared<TGameActionLook>(source, object);
    // Holds the default action by shared pointer. The check below compares addresses, so the look
    // action has to come back as the same object.
    const TGameActionSmartClick smartClick(look);
    EXPECT_EQ(smartClick.getDefaultAction(), look);

    // Bar 3 and button 42 differ so that exchanged ids would show; the table row passes 1 and 4
    // for the code check alone.
    const TGameActionActionButtonTriggered triggered(3, 42);
    EXPECT_EQ(triggered.getActionBarId(), 3);
    EXPECT_EQ(triggered.getActionButtonId(), 42);

    // The rectangle is not part of the constructor and stays null until it is set. For QRectF,
    // null means that width and height are both zero, so a reader can use isNull() to see whether
    // one was supplied.
    TGameActionShowLenshelp lenshelp(1002, quarn::worldmap::TWorldMapCoordinate(100, 200, 7));
    EXPECT_TRUE(lenshelp.getRectangle().isNull());
    // After this call the rectangle changes while the coordinate from the constructor must remain
    // as it was, which the last check on this object confirms.
    lenshelp.setRectangle(QRectF(10, 20, 36, 36));
    EXPECT_EQ(lenshelp.getRectangle(), QRectF(10, 20, 36, 36));
    EXPECT_EQ(lenshelp.getCoordinate(), quarn::worldmap::TWorldMapCoordinate(100, 200, 7));

    // Two addresses and four whole numbers follow one another, all different, so a pair that
    // changed places would fail in its getters: for example a file size of 91500 instead of 48213.
    const TGameActionSessiondumpStart tutorial(QUrl("https://static.quarn.com/replays/ferrywatch.dmp"),
        QUrl("https://static.quarn.com/replays/ferrywatch-hints.json"), 48213, 91500, 2, 1);
    EXPECT_EQ(tutorial.getSessiondumpUrl(), QUrl("https://static.quarn.com/replays/ferrywatch.dmp"));
    EXPECT_EQ(tutorial.getHintsUrl(), QUrl("https://static.quarn.com/replays/ferrywatch-hints.json"));
    EXPECT_EQ(tutorial.getFileSize(), 48213);
    EXPECT_EQ(tutorial.getDurationMilliseconds(), 91500);
    EXPECT_EQ(tutorial.getAutoplayIndex(), 2);
    EXPECT_EQ(tutorial.getKind(), 1);
    // The last constructor argument, 1 here, decides this answer.
    EXPECT_TRUE(tutorial.isTutorial());
    // These three values rule out looser conditions: -1 and 2 are both non-zero, and 2 is also
    // greater than zero, yet neither counts as a tutorial. Just an exact 1 does.
    for (int32_t kind : { 0, 2, -1 })
        EXPECT_FALSE(TGameActionSessiondumpStart(QUrl(), QUrl(), 0, 0, -1, kind).isTutorial()) << kind;

    // Neither value expected below appears among the arguments, so these checks pin what the class
    // fills in by itself.
    const TGameActionAddHintAtTutorialMarker hint(7, "", "text");
    EXPECT_EQ(hint.getTextAnchor(), "topLeft");
    EXPECT_TRUE(hint.getShowBorder());
}

// Constructing a marker action gives it an id, and two made in succession must get neighbouring
// ids.
TEST(GameActions, TutorialMarkersAreNumberedOneAfterAnother)
{
    const auto location = std::make_shared<TLocationUnknownContext>();
    // Declaration order is construction order, so this one is numbered before the second. Making
    // another marker between the two would break the difference of one.
    const TGameActionAddGUITutorialMarker first(location, nullptr);
    const TGameActionAddGUITutorialMarker second(location, nullptr);
    // A lower bound and not an exact value, because the table walks also make a marker action and
    // can use up numbers earlier in the same process. If the first gets 4 here, the second must
    // get 5.
    EXPECT_GE(first.getMarkerId(), 1);
    EXPECT_EQ(second.getMarkerId(), first.getMarkerId() + 1);
    // The marker was made with a null object context, and the getter has to give back null for it.
    EXPECT_FALSE(first.getObjectContext());
}

// An action that may outlive its creator cannot rely on the caller's identifier, so it holds one
// of its own and exposes it by reference. That reference is valid as long as the action is.
TEST(GameActions, SpriteActionsOwnTheirIdentifier)
{
    const quarn::sprites::TImageResourceSpriteIdentifier icon("icon", QRect(0, 0, 32, 32));
    // Gives the action a separate copy to own. The original is a local object and is destroyed by
    // its scope, so ownership of it could not be handed over.
    const TGameActionResolveSprite resolve(icon.clone());
    // Equality of content and difference of address are checked separately: together they show a
    // faithful copy that is not the original object.
    EXPECT_TRUE(quarn::sprites::isSameSprite(resolve.getSpriteIdentifier(), icon));
    EXPECT_NE(&resolve.getSpriteIdentifier(), &icon);
}

// The factories return the general action type, so the results are cast back before their payload
// is read. An ASSERT follows each cast, which keeps the getters from being called on null if a
// factory starts to build a different class.
TEST(GameActions, Factories)
{
    // Modes 2 and 3 differ and the two flags are opposites, so an argument passed on in the wrong
    // position makes at least one check below fail.
    const auto tactics
        = std::dynamic_pointer_cast<TGameActionSetTactics>(makeSharedSetTacticsGameAction(2, true, false, 3));
    ASSERT_TRUE(tactics);
    EXPECT_EQ(tactics->getType(), 229);
    EXPECT_EQ(tactics->getAttackMode(), 2);
    EXPECT_TRUE(tactics->getChaseMode());
    EXPECT_FALSE(tactics->getSecureMode());
    EXPECT_EQ(tactics->getPvpMode(), 3);

    // Passes just the kind to open. The remaining fields take their defaults, and the checks that
    // follow fix those defaults, which mean that nothing specific was asked for.
    const auto bosstiary = std::dynamic_pointer_cast<TGameActionOpenCyclopedia>(makeSharedOpenCyclopediaGameAction(6));
    ASSERT_TRUE(bosstiary);
    EXPECT_EQ(bosstiary->getType(), 246);
    EXPECT_EQ(bosstiary->getOpenKind(), 6);
    EXPECT_EQ(bosstiary->getRaceId(), 0);
    EXPECT_EQ(bosstiary->getObjectTypeId(), 0);
    EXPECT_EQ(bosstiary->getCoordinate(), quarn::worldmap::TWorldMapCoordinate(0, 0, 0));
    // NaN is unequal to everything including itself, so EXPECT_EQ would fail even on the right
    // value. Code that wants to know whether a scale was given needs isnan() as well.
    EXPECT_TRUE(std::isnan(bosstiary->getMapScaleFactor()));
    EXPECT_EQ(bosstiary->getHouseId(), 0u);

    // Qt::green is an enumerator that turns into a QColor on the way in; the check on the colour
    // builds a QColor explicitly so that both sides have the same type.
    const auto statusLine
        = std::dynamic_pointer_cast<TGameActionSetStatusLine>(makeSharedGameActionSetStatusLine("saved", Qt::green));
    ASSERT_TRUE(statusLine);
    EXPECT_EQ(statusLine->getType(), 99);
    EXPECT_EQ(statusLine->getText(), "saved");
    EXPECT_EQ(statusLine->getColour(), QColor(Qt::green));

    // Here the caller chooses the code, and the factory has to pass 158 through unchanged, unlike
    // the error message factory, which is given a text and nothing else.
    const auto message
        = std::dynamic_pointer_cast<TGameActionAddTextMessage>(makeAddTextMessageAction(158, "hello", Qt::white));
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getType(), 158);
    EXPECT_EQ(message->getText(), "hello");
}

// The caller supplies the text alone; code and colour come from the factory, so all error messages
// made through it look alike.
TEST(GameActions, ErrorTextMessageIsARedSystemMessage)
{
    const auto action = std::dynamic_pointer_cast<TGameActionAddTextMessage>(makeErrorTextMessageAction("disk full"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getType(), 157);
    EXPECT_EQ(action->getText(), "disk full");
    // Colours match only if their components are equal. This shade is lighter than Qt::red, which
    // is 255, 0, 0 and would fail here.
    EXPECT_EQ(action->getColour(), QColor(248, 96, 96));
}

} // namespace
