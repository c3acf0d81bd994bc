#include "input/ErrorTextMessageAction.h"
#include "input/GameActionTypeCatalogue.h"
#include "input/TGameActionActionButtonTriggered.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionAttackNextTarget.h"
#include "input/TGameActionAttackPreviousTarget.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionChangeContextMenuEnabled.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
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
#include "input/TGameActionDisplayNextChatChannelTab.h"
#include "input/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionGetChatChannelList.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionInspectObject.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpen.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TGameActionOpenGetPremiumUrl.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionOpenOptionsMenuDialog.h"
#include "input/TGameActionOpenSocialDialog.h"
#include "input/TGameActionOpenSurveyUrl.h"
#include "input/TGameActionOpenUrl.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionQuickLoot.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionRefreshCompendiumNews.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionReportCharacter.h"
#include "input/TGameActionReportHireling.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionReportStatement.h"
#include "input/TGameActionReportText.h"
#include "input/TGameActionReportTypo.h"
#include "input/TGameActionRequestConformationForCopyingTextToClipboard.h"
#include "input/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionSaveJsonDocumentToFile.h"
#include "input/TGameActionSaveTextToFile.h"
#include "input/TGameActionSelectAllText.h"
#include "input/TGameActionSetCombatMode.h"
#include "input/TGameActionSetCurrentChatChannelInputText.h"
#include "input/TGameActionSetHirelingOutfit.h"
#include "input/TGameActionSetPlayerOutfit.h"
#include "input/TGameActionSetPvPMode.h"
#include "input/TGameActionSetSharedExperience.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionShowDialogCreateMinimapMarker.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionShowMessageDialog.h"
#include "input/TGameActionShowSplitStackDialog.h"
#include "input/TGameActionShowTutorialHint.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashOpenStowStackDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionSwitchChatMode.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/TGameActionTakeManualScreenshot.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionTeleportToCoordinate.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionToggleActionBar.h"
#include "input/TGameActionToggleActionBars.h"
#include "input/TGameActionToggleCreatureHudsVisible.h"
#include "input/TGameActionToggleMounted.h"
#include "input/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/TGameActionUnwrap.h"
#include "input/TGameActionUse.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseOnTarget.h"
#include "input/TGameActionUseOnYourself.h"
#include "input/TGameActionUseWith.h"
#include "input/TGameActionVip.h"
#include "input/TGameActionWrap.h"
#include "input/TLocationUnknownContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"

#include <QColor>

#include <gtest/gtest.h>

using namespace quarn::input;

namespace {

struct TClassRow {
    const char* className;
    int32_t code;
    std::function<std::shared_ptr<IGameAction>()> make;
};

// Every action class with the code it answers (for stored-code classes made with several
// codes, one of them), made with arbitrary payload.
std::vector<TClassRow> classRows()
{
    const std::shared_ptr<IGameActionContext> location = std::make_shared<TLocationUnknownContext>();
    const quarn::worldmap::TWorldMapCoordinate coordinate(100, 200, 7);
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
        { "TGameActionUseOnYourself", 7,
            [=] { return std::make_shared<TGameActionUseOnYourself>(location, location); } },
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
        { "TGameActionGetChatChannelList", 42, [=] { return std::make_shared<TGameActionGetChatChannelList>(); } },
        { "TGameActionToggleMounted", 66, [=] { return std::make_shared<TGameActionToggleMounted>(); } },
        { "TGameActionSetCurrentChatChannelInputText", 69,
            [&] {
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
            [&] {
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
            [&] {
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
        { "TGameActionHighlightTournamentButton", 284,
            [=] { return std::make_shared<TGameActionHighlightTournamentButton>(true); } },
        { "TGameActionSwitchChatMode", 230, [=] { return std::make_shared<TGameActionSwitchChatMode>(4); } },
        { "TGameActionToggleActionBar", 232, [=] { return std::make_shared<TGameActionToggleActionBar>(4); } },
        { "TGameActionToggleActionBars", 233, [=] { return std::make_shared<TGameActionToggleActionBars>(4); } },
        { "TGameActionOpenSocialDialog", 282, [=] { return std::make_shared<TGameActionOpenSocialDialog>(4); } },
        { "TGameActionShowSplitStackDialog", 80,
            [&] {
                return std::make_shared<TGameActionShowSplitStackDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashOpenStowStackDialog", 271,
            [&] {
                return std::make_shared<TGameActionStashOpenStowStackDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashOpenRetrieveDialog", 273,
            [&] {
                return std::make_shared<TGameActionStashOpenRetrieveDialog>(std::make_shared<TGameActionSimple>(192));
            } },
        { "TGameActionStashRetrieve", 272, [=] { return std::make_shared<TGameActionStashRetrieve>(2, 3); } },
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
        { "TGameActionSetSharedExperience", 115,
            [=] { return std::make_shared<TGameActionSetSharedExperience>(true); } },
        { "TGameActionOpenCyclopedia", 246, [=] { return std::make_shared<TGameActionOpenCyclopedia>(4); } },
        { "TGameActionVip", 264, [=] { return std::make_shared<TGameActionVip>("Hugo", 264); } },
    };
}

TEST(GameActions, EveryClassAnswersItsCode)
{
    for (const TClassRow& row : classRows()) {
        EXPECT_EQ(row.make()->getType(), row.code) << row.className;
        // The catalogue names the class for its code; the minimap-mark base is only made
        // through its subclasses.
        const TGameActionTypeInfo* info = findGameActionType(row.code);
        ASSERT_NE(info, nullptr) << row.className;
        if (QString(row.className) != "TGameActionForMinimapMarkerUsingCoordinate") {
            EXPECT_STREQ(info->className, row.className) << row.code;
        }
    }
}

TEST(GameActions, OnlyTheManualScreenshotIsAllowedWhileADialogIsOpen)
{
    for (const TClassRow& row : classRows())
        EXPECT_EQ(row.make()->allowedWhileDialogOpen(), row.code == 266) << row.className;
    EXPECT_FALSE(TGameActionSimple(266).allowedWhileDialogOpen());
}

TEST(GameActions, StoredCodeClassesAnswerTheCodeTheyWereMadeWith)
{
    for (int32_t code : { 10, 33, 34, 35, 36, 37, 38, 308 })
        EXPECT_EQ(TGameActionCreature(code, 5).getType(), code);
    for (int32_t code : { 13, 14, 15, 16, 17, 109, 110, 111, 112, 113 })
        EXPECT_EQ(TGameActionCreatureWithName(code, 5, "Hugo").getType(), code);
    for (int32_t code : { 157, 158 })
        EXPECT_EQ(TGameActionAddTextMessage(code, "text", Qt::white).getType(), code);
    for (int32_t code : { 240, 299, 301 })
        EXPECT_EQ(TGameActionShowMessageDialog(code, "text").getType(), code);
    for (int32_t code : { 149, 150 })
        EXPECT_EQ(TGameActionReportCharacter(code, "Hugo").getType(), code);
    // The VIP actions keep their code after the name.
    for (int32_t code : { 123, 124, 125, 264, 265 }) {
        const TGameActionVip vip("Hugo", code);
        EXPECT_EQ(vip.getType(), code);
        EXPECT_EQ(vip.getName(), "Hugo");
    }
    for (int32_t code : { 18, 19, 30, 63, 192, 303 })
        EXPECT_EQ(TGameActionSimple(code).getType(), code);
}

TEST(GameActions, OpenActionsAreUseActionsWithTheirOwnCodes)
{
    const auto location = std::make_shared<TLocationUnknownContext>();
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
    const std::vector<std::pair<std::shared_ptr<IGameAction>, int32_t>> actions {
        { std::make_shared<TGameActionUse>(location, object), 3 },
        { std::make_shared<TGameActionOpen>(location, object), 26 },
        { std::make_shared<TGameActionOpenInNewWindow>(location, object), 27 },
        { std::make_shared<TGameActionWrap>(location, object), 20 },
        { std::make_shared<TGameActionUnwrap>(location, object), 21 },
    };
    for (const auto& [action, code] : actions) {
        EXPECT_EQ(action->getType(), code);
        const auto use = std::dynamic_pointer_cast<TGameActionUse>(action);
        ASSERT_TRUE(use) << code;
        EXPECT_EQ(use->getObjectContext(), object);
        EXPECT_EQ(use->getLocationContext(), location);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionOpen>(actions[2].first));
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionOpen>(actions[3].first));
}

// (derived, base) pairs of the class tree that must cast, and pairs that must not.
template <class TDerived, class TBase> bool castsTo(const std::shared_ptr<IGameAction>& action)
{
    return std::dynamic_pointer_cast<TDerived>(action) && std::dynamic_pointer_cast<TBase>(action);
}

TEST(GameActions, ClassTree)
{
    std::map<QString, std::shared_ptr<IGameAction>> made;
    for (const TClassRow& row : classRows())
        made[row.className] = row.make();

    EXPECT_TRUE((castsTo<TGameActionPlayerTradeItem, TGameActionUseOnCreature>(made["TGameActionPlayerTradeItem"])));
    EXPECT_TRUE((castsTo<TGameActionCreatureWithName, TGameActionCreature>(made["TGameActionCreatureWithName"])));
    for (const char* name : { "TGameActionCopyChatEntryToClipboard", "TGameActionCopyCreatureNameToClipboard",
             "TGameActionCopyTrustedTextToClipboard", "TGameActionRequestConformationForCopyingTextToClipboard" })
        EXPECT_TRUE(std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(made[name])) << name;
    EXPECT_TRUE((castsTo<TGameActionReportStatement, TGameActionReportCharacter>(made["TGameActionReportStatement"])));
    EXPECT_TRUE((castsTo<TGameActionReportText, TGameActionReportCharacter>(made["TGameActionReportText"])));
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
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionUse>(made["TGameActionLook"]));
    EXPECT_FALSE(std::dynamic_pointer_cast<TGameActionReportCharacter>(made["TGameActionReportHireling"]));
}

TEST(GameActions, PayloadKeepsWhatItWasMadeWith)
{
    const TGameActionCreatureWithName invite(110, 0x10000001, "Hugo");
    const TGameActionCreature& asCreature = invite;
    EXPECT_EQ(asCreature.getCreatureId(), 0x10000001u);
    EXPECT_EQ(invite.getName(), "Hugo");

    const auto source = std::make_shared<TLocationUnknownContext>();
    const auto object = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
    const TGameActionMoveObject offered(source, object, 255);
    EXPECT_EQ(offered.getCount(), 255);
    EXPECT_FALSE(offered.getDestinationLocationContext());
    EXPECT_EQ(offered.getFlag(), 0);

    TGameActionUseWith useWith(source, object);
    EXPECT_FALSE(useWith.getTargetLocationContext());
    EXPECT_FALSE(useWith.getTargetObjectContext());
    useWith.setTargetLocationContext(source);
    useWith.setTargetObjectContext(object);
    EXPECT_EQ(useWith.getTargetLocationContext(), source);
    EXPECT_EQ(useWith.getTargetObjectContext(), object);

    const auto look = std::make_shared<TGameActionLook>(source, object);
    const TGameActionSmartClick smartClick(look);
    EXPECT_EQ(smartClick.getDefaultAction(), look);

    const TGameActionActionButtonTriggered triggered(3, 42);
    EXPECT_EQ(triggered.getActionBarId(), 3);
    EXPECT_EQ(triggered.getActionButtonId(), 42);

    TGameActionShowLenshelp lenshelp(1002, quarn::worldmap::TWorldMapCoordinate(100, 200, 7));
    EXPECT_TRUE(lenshelp.getRectangle().isNull());
    lenshelp.setRectangle(QRectF(10, 20, 36, 36));
    EXPECT_EQ(lenshelp.getRectangle(), QRectF(10, 20, 36, 36));
    EXPECT_EQ(lenshelp.getCoordinate(), quarn::worldmap::TWorldMapCoordinate(100, 200, 7));

    const TGameActionAddHintAtTutorialMarker hint(7, "", "text");
    EXPECT_EQ(hint.getTextAnchor(), "topLeft");
    EXPECT_TRUE(hint.getShowBorder());
}

TEST(GameActions, ErrorTextMessageIsARedSystemMessage)
{
    const auto action = std::dynamic_pointer_cast<TGameActionAddTextMessage>(makeErrorTextMessageAction("disk full"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getType(), 157);
    EXPECT_EQ(action->getText(), "disk full");
    EXPECT_EQ(action->getColour(), QColor(248, 96, 96));
}

} // namespace
