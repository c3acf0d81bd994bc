/*
 * Checks how a game session joins its parts: server messages from the protocol queue to handlers
 * and storages, actions across the internal action bus, and requests back out through the queue's
 * sendMessage signal. A test takes an initialized session from the fixture's environment, feeds it
 * through enqueueGameserverMessage, handleGameAction or a handler call, and reads the result on
 * the following lines, so delivery has to finish inside those calls. Behaviour tests attach
 * lambdas or signal spies and look into storages, while wiring tests call QObject::disconnect and
 * take its return value as the answer to whether a connection existed. A wiring test thereby tears
 * apart the session it inspects, which is why each test makes its own.
 */
#include "TGameSessionTestEnvironment.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatGameActionHandler.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "chat/session/TWhiteBlacklist.h"
#include "chat/text/TTextStorage.h"
#include "config/EClientOption.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "exaltation/TGameActionExaltationForgeFusion.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TCooldownStorage.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameActionRouter.h"
#include "game/TPlayerData.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "game/TWorldMapGameActionHandler.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TPlayerGameActionHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAttackNextTarget.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionGatherAll.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TGatherAllGameActionHandler.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "input/gameplay/TGenericGameActionHandler.h"
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "protobuf/client_envelope.pb.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_forge.pb.h"
#include "protobuf/server_friends.pb.h"
#include "protobuf/server_tournament.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "sound/TSoundProtocolMessageHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/actions/TBattleListGameActionHandler.h"
#include "worldmap/actions/TBattleListRenderProvider.h"
#include "worldmap/actions/TCreaturesGameActionHandler.h"
#include "worldmap/actions/TVipGameActionHandler.h"
#include "worldmap/actions/TVipProtocolMessageHandler.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::game::tests {
namespace {

using protocol::TProtocolMessageQueue;
using TQueueSignal = QMetaMethod;

// Turns a pointer to a queue signal into the QMetaMethod that QObject::disconnect accepts, so that
// signals with different argument lists fit into one vector. The argument types are deduced, and
// the class is fixed to TProtocolMessageQueue, so a signal of another class does not compile here.
// An overloaded signal would make the deduction ambiguous.
template <class... TArguments> TQueueSignal queueSignal(void (TProtocolMessageQueue::*signal)(TArguments...))
{
    return QMetaMethod::fromSignal(signal);
}

// One receiver of the routing table, in the order receivers are first connected. A pending
// receiver's class is not in the code yet; its rows come with the change that adds it.
struct TRoutingReceiver {
    // Labels failures and is the key for classHeaderExistsInSources. It is not compared with the
    // class of the object that the function below returns, so the two have to be kept in step by
    // hand.
    QString className;
    // Finds the receiver inside a given session. It is a function because the table is built
    // without a session and is applied to one later. The returned pointer owns nothing, so the
    // session has to outlive its use. Converting a handler pointer to QObject* needs the complete
    // class, so a new row also needs the handler's header among the includes.
    std::function<QObject*(TTestGameSession&)> object;
    // Signals the receiver has to be connected to. The test cuts a connection as it finds it, so a
    // signal may stand once per row: a second entry would find nothing left to cut and fail. The
    // same signal may stand in several rows, as receivedPlayerDataCurrentMessage does for the
    // session and for the player handler.
    std::vector<TQueueSignal> signalsInOrder;
};

using Q = TProtocolMessageQueue;

// Builds the expected routing by value on each call and holds no session. A change to the
// session's connections needs the same change here, and the test notices both directions: an entry
// without a connection fails when it is looked up, and a connection without an entry fails in the
// closing pass if its signal stands anywhere in the table. A signal that stands in no row is not
// looked at.
std::vector<TRoutingReceiver> routingReceivers()
{
    // Many messages fan out. receivedResourceBalanceMessage, for example, stands in eight rows:
    // player, NPC trade, prey, daily reward, cyclopedia, tournament, exaltation and skill wheel.
    // Taking it out of one of them leaves that handler's connection in place and fails the closing
    // pass.
    return {
        { "TGameSessionBase", [](TTestGameSession& session) -> QObject* { return &session; },
            { queueSignal(&Q::receivedPlayerDataCurrentMessage) } },
        { "TEffectProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.effectHandler().get(); },
            { queueSignal(&Q::receivedGraphicalEffectsMessage),
                queueSignal(&Q::receivedRemoveGraphicalEffectMessage) } },
        { "TChatProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getChatProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedTalkMessage), queueSignal(&Q::receivedMessageMessage),
                queueSignal(&Q::receivedOpenChannelMessage), queueSignal(&Q::receivedOpenOwnChannelMessage),
                queueSignal(&Q::receivedCloseChannelMessage), queueSignal(&Q::receivedChannelsMessage),
                queueSignal(&Q::receivedPrivateChannelMessage), queueSignal(&Q::receivedChannelEventMessage) } },
        { "TWorldmapProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.worldmapHandler().get(); },
            { queueSignal(&Q::receivedCreateOnMapMessage), queueSignal(&Q::receivedChangeOnMapMessage),
                queueSignal(&Q::receivedDeleteOnMapMessage), queueSignal(&Q::receivedFullMapMessage),
                queueSignal(&Q::receivedLeftColumnMessage), queueSignal(&Q::receivedRightColumnMessage),
                queueSignal(&Q::receivedTopRowMessage), queueSignal(&Q::receivedBottomRowMessage),
                queueSignal(&Q::receivedTopFloorMessage), queueSignal(&Q::receivedBottomFloorMessage),
                queueSignal(&Q::receivedFieldDataMessage), queueSignal(&Q::receivedAmbientLightMessage),
                queueSignal(&Q::receivedQuarnTimeMessage) } },
        { "TCreatureProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.creatureHandler().get(); },
            { queueSignal(&Q::receivedMoveCreatureMessage), queueSignal(&Q::receivedLoginSuccessMessage),
                queueSignal(&Q::receivedSessionDumpStartMessage), queueSignal(&Q::receivedCreatureUpdateMessage),
                queueSignal(&Q::receivedCreatureOutfitMessage), queueSignal(&Q::receivedCreatureHealthMessage),
                queueSignal(&Q::receivedCreatureSpeedMessage), queueSignal(&Q::receivedCreatureSkullMessage),
                queueSignal(&Q::receivedCreaturePartyMessage), queueSignal(&Q::receivedInspectionStateMessage),
                queueSignal(&Q::receivedCreatureUnpassMessage), queueSignal(&Q::receivedCreatureMarksMessage),
                queueSignal(&Q::receivedCreatureDataMessage), queueSignal(&Q::receivedCreatureLightMessage),
                queueSignal(&Q::receivedClearTargetMessage) } },
        { "TVipProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.vipHandler().get(); },
            { queueSignal(&Q::receivedBuddyDataMessage), queueSignal(&Q::receivedBuddyStatusChangeMessage),
                queueSignal(&Q::receivedBuddyGroupDataMessage) } },
        { "TUnjustifiedPointsProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.unjustifiedPointsHandler().get(); },
            { queueSignal(&Q::receivedUnjustifiedPointsMessage), queueSignal(&Q::receivedPvpSituationsMessage) } },
        { "TPlayerProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getPlayerProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedPlayerDataBasicMessage), queueSignal(&Q::receivedPlayerDataCurrentMessage),
                queueSignal(&Q::receivedPlayerSkillsMessage), queueSignal(&Q::receivedPlayerStateMessage),
                queueSignal(&Q::receivedCreatureSpeedMessage), queueSignal(&Q::receivedSnapBackMessage),
                queueSignal(&Q::receivedStopMessage), queueSignal(&Q::receivedSetTacticsMessage),
                queueSignal(&Q::receivedOutfitMessage), queueSignal(&Q::receivedConfigureBossPodiumMessage),
                queueSignal(&Q::receivedSpellDelayMessage), queueSignal(&Q::receivedSpellGroupDelayMessage),
                queueSignal(&Q::receivedMultiUseDelayMessage), queueSignal(&Q::receivedBlessingsMessage),
                queueSignal(&Q::receivedSwitchPresetMessage), queueSignal(&Q::receivedLoginSuccessMessage),
                queueSignal(&Q::receivedResourceBalanceMessage), queueSignal(&Q::receivedHirelingNameChangeMessage),
                queueSignal(&Q::receivedPlayerDataTournamentMessage),
                queueSignal(&Q::receivedTournamentInformationMessage),
                queueSignal(&Q::receivedPassiveAbilityDataMessage) } },
        { "TGameProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getGameProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedLoginSuccessMessage), queueSignal(&Q::receivedSessionEndInformationMessage),
                queueSignal(&Q::receivedSessionDumpStartMessage), queueSignal(&Q::receivedInspectionListMessage),
                queueSignal(&Q::receivedSpellDataModificationMessage),
                queueSignal(&Q::receivedOutfitMemorialMessage) } },
        { "TContainerProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getContainerProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedSetInventoryMessage), queueSignal(&Q::receivedDeleteInventoryMessage),
                queueSignal(&Q::receivedPlayerInventoryMessage), queueSignal(&Q::receivedContainerMessage),
                queueSignal(&Q::receivedCloseContainerMessage), queueSignal(&Q::receivedChangeInContainerMessage),
                queueSignal(&Q::receivedDeleteInContainerMessage), queueSignal(&Q::receivedCreateInContainerMessage),
                queueSignal(&Q::receivedObjectInfoMessage), queueSignal(&Q::receivedStashMessage),
                queueSignal(&Q::receivedShowMessageDialogMessage),
                queueSignal(&Q::receivedSpecialContainersAvailableMessage),
                queueSignal(&Q::receivedDepotSearchResultMessage),
                queueSignal(&Q::receivedDepotSearchDetailListMessage),
                queueSignal(&Q::receivedCloseDepotSearchMessage) } },
        { "TMarketProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getMarketProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedMarketEnterMessage), queueSignal(&Q::receivedMarketLeaveMessage),
                queueSignal(&Q::receivedMarketDetailMessage), queueSignal(&Q::receivedMarketBrowseMessage),
                queueSignal(&Q::receivedMessageMessage) } },
        { "TNPCTradeProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getNPCTradeProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedNPCOfferMessage), queueSignal(&Q::receivedPlayerGoodsMessage),
                queueSignal(&Q::receivedResourceBalanceMessage), queueSignal(&Q::receivedCloseNPCTradeMessage),
                queueSignal(&Q::receivedDeadMessage) } },
        { "TPlayerTradeProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getPlayerTradeProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedOwnOfferMessage), queueSignal(&Q::receivedCounterOfferMessage),
                queueSignal(&Q::receivedCloseTradeMessage) } },
        { "TQuestLogProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getQuestLogProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedQuestLogMessage), queueSignal(&Q::receivedQuestLineMessage),
                queueSignal(&Q::receivedTrackedQuestflagsMessage) } },
        { "TServerModalDialogProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* {
                return session.getServerModalDialogProtocolMessageHandler().get();
            },
            { queueSignal(&Q::receivedShowModalDialogMessage) } },
        { "TRuleViolationProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* {
                return session.getRuleViolationProtocolMessageHandler().get();
            },
            { queueSignal(&Q::receivedMessageMessage), queueSignal(&Q::receivedTextForReportMessage) } },
        { "TEditTextProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getEditTextProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedEditTextMessage), queueSignal(&Q::receivedEditListMessage),
                queueSignal(&Q::receivedEditGuildMessageMessage) } },
        { "TStoreProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getStoreProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedLoginSuccessMessage), queueSignal(&Q::receivedStoreCategoriesMessage),
                queueSignal(&Q::receivedStoreOffersMessage), queueSignal(&Q::receivedRequestPurchaseDataMessage),
                queueSignal(&Q::receivedCreditBalanceMessage), queueSignal(&Q::receivedUpdatingShopBalanceMessage),
                queueSignal(&Q::receivedTransactionHistoryMessage), queueSignal(&Q::receivedStoreSuccessMessage),
                queueSignal(&Q::receivedStoreErrorMessage), queueSignal(&Q::receivedSetStoreButtonDeeplinkMessage),
                queueSignal(&Q::receivedStoreButtonIndicatorsMessage), queueSignal(&Q::receivedOfferDescriptionMessage),
                queueSignal(&Q::receivedTransactionDetailsMessage) } },
        { "TNewsProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getNewsProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedShowGameNewsMessage), queueSignal(&Q::receivedLoginSuccessMessage) } },
        { "TPremiumProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getPremiumProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedPlayerDataBasicMessage), queueSignal(&Q::receivedPremiumTriggerMessage) } },
        { "TTutorialProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getTutorialProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedTutorialHintMessage) } },
        { "TPreyProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getPreyProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedPreyTimeLeftMessage), queueSignal(&Q::receivedPreyDataMessage),
                queueSignal(&Q::receivedPreyPricesMessage), queueSignal(&Q::receivedResourceBalanceMessage),
                queueSignal(&Q::receivedShowMessageDialogMessage), queueSignal(&Q::receivedPreyHuntingTaskDataMessage),
                queueSignal(&Q::receivedPreyHuntingTaskBaseDataMessage) } },
        { "TImbuingProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getImbuingProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedImbuingDialogRefreshMessage), queueSignal(&Q::receivedShowMessageDialogMessage),
                queueSignal(&Q::receivedCloseImbuingDialogMessage), queueSignal(&Q::receivedDeadMessage),
                queueSignal(&Q::receivedImbuementDurationsMessage) } },
        { "TBlessingsProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getBlessingsProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedBlessingsDialogMessage) } },
        { "TDailyRewardProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getDailyRewardProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedRestingAreaStateMessage), queueSignal(&Q::receivedOpenRewardWallMessage),
                queueSignal(&Q::receivedCloseRewardWallMessage), queueSignal(&Q::receivedResourceBalanceMessage),
                queueSignal(&Q::receivedDailyRewardBasicMessage), queueSignal(&Q::receivedDailyRewardHistoryMessage),
                queueSignal(&Q::receivedDailyRewardCollectionStateMessage),
                queueSignal(&Q::receivedShowMessageDialogMessage) } },
        { "TCyclopediaProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getCyclopediaProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedKillTrackingMessage), queueSignal(&Q::receivedImpactTrackingMessage),
                queueSignal(&Q::receivedMarketStatisticsMessage), queueSignal(&Q::receivedItemWastedMessage),
                queueSignal(&Q::receivedItemLootedMessage), queueSignal(&Q::receivedDeadMessage),
                queueSignal(&Q::receivedPartyHuntAnalyserMessage), queueSignal(&Q::receivedXpChangedMessage),
                queueSignal(&Q::receivedMonsterCyclopediaMessage),
                queueSignal(&Q::receivedMonsterCyclopediaMonstersMessage),
                queueSignal(&Q::receivedMonsterCyclopediaRaceMessage),
                queueSignal(&Q::receivedMonsterCyclopediaNewDetailsMessage),
                queueSignal(&Q::receivedMonsterCyclopediaBonusEffectsMessage),
                queueSignal(&Q::receivedResourceBalanceMessage),
                // Houses and the cyclopedia map.
                queueSignal(&Q::receivedCyclopediaStaticHouseDataMessage),
                queueSignal(&Q::receivedCyclopediaCurrentHouseDataMessage),
                queueSignal(&Q::receivedCyclopediaHouseActionResultMessage),
                queueSignal(&Q::receivedLoginSuccessMessage), queueSignal(&Q::receivedCyclopediaMapDataMessage) } },
        { "TBestiaryTrackerProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* {
                return session.getBestiaryTrackerProtocolMessageHandler().get();
            },
            { queueSignal(&Q::receivedBestiaryTrackerMessage) } },
        { "TQuickLootProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getQuickLootProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedUpdateLootContainersMessage) } },
        { "TExivaOptionsProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getExivaOptionsProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedExivaSuppressedMessage), queueSignal(&Q::receivedUpdateExivaOptionsMessage) } },
        { "TFriendsProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getFriendsProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedFriendSystemDataMessage) } },
        { "TScreenshotProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getScreenshotProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedScreenshotEventMessage) } },
        { "TTournamentProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getTournamentProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedTournamentInformationMessage),
                queueSignal(&Q::receivedTournamentLeaderboardMessage), queueSignal(&Q::receivedResourceBalanceMessage),
                queueSignal(&Q::receivedMessageMessage) } },
        { "THighscoresProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getHighscoresProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedHighscoresMessage) } },
        { "TTeamFinderProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getTeamFinderProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedTeamFinderTeamLeaderMessage),
                queueSignal(&Q::receivedTeamFinderTeamMemberMessage) } },
        { "TCharacterTradeProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* {
                return session.getCharacterTradeProtocolMessageHandler().get();
            },
            { queueSignal(&Q::receivedCharacterTradeConfigurationMessage) } },
        { "TBossBestiaryProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getBossBestiaryProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedBossTrackingMessage), queueSignal(&Q::receivedBosstiaryHighlightMessage),
                queueSignal(&Q::receivedBosstiaryStaticDataMessage), queueSignal(&Q::receivedBosstiaryMessage),
                queueSignal(&Q::receivedBossSlotsMessage), queueSignal(&Q::receivedShowMessageDialogMessage) } },
        { "TExaltationProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getExaltationProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedResourceBalanceMessage), queueSignal(&Q::receivedExaltationBaseDataMessage),
                queueSignal(&Q::receivedCloseExaltationDialogMessage),
                queueSignal(&Q::receivedExaltationDialogRefreshMessage),
                queueSignal(&Q::receivedExaltationHistoryMessage), queueSignal(&Q::receivedExaltationResultMessage),
                queueSignal(&Q::receivedShowMessageDialogMessage) } },
        { "TSoundProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.soundHandler().get(); },
            { queueSignal(&Q::receivedSoundTriggerMessage) } },
        { "TSkillWheelProtocolMessageHandler",
            [](TTestGameSession& session) -> QObject* { return session.getSkillWheelProtocolMessageHandler().get(); },
            { queueSignal(&Q::receivedSkillGridMessage), queueSignal(&Q::receivedResourceBalanceMessage) } },
    };
}

// Builds a player data message that carries hit points and leaves the other payload fields at
// their defaults. Sending different values one after another lets a test tell which message was
// applied last.
std::shared_ptr<protobuf::protocol::GameserverMessage> playerDataCurrentMessage(uint32_t hitPoints)
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    // The type and the extension are set separately, and protobuf does not derive one from the
    // other. Both have to name the same message, here and in the other messages built in these
    // tests, since the type tells the receiver which extension to read.
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    message->MutableExtension(protobuf::protocol::GameserverMessagePlayerDataCurrent::payload)
        ->set_hitpoints(hitPoints);
    return message;
}

// GoogleTest constructs a new fixture object for each test, so options changed in the environment
// by one test do not reach the next. The member is protected because TEST_F bodies are compiled as
// classes derived from this one.
class GameSessionRouting : public ::testing::Test {
protected:
    TGameSessionTestEnvironment environment;
};

// Proves the table complete in two passes. The first cuts the listed connections one by one, and
// each cut has to succeed. The second asks for the same signals with a null receiver, which Qt
// reads as any receiver, and has to find nothing. The order matters: receivedLoginSuccessMessage
// has six rows, so asking for other receivers before the last of them is cut would report a listed
// one as a stranger. A stranger is reported once, because the failing call also removes it.
TEST_F(GameSessionRouting, EveryQueueSignalReachesExactlyTheReceiversOfTheTable)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();
    const std::vector<TRoutingReceiver> receivers = routingReceivers();
    for (const TRoutingReceiver& receiver : receivers) {
        SCOPED_TRACE(receiver.className.toStdString());
        // The function's bool value tells whether it is set. The comparison fails in both
        // mismatches: a row with a function whose class header is not found, and a row still
        // without a function although the header exists.
        EXPECT_EQ(classHeaderExistsInSources(receiver.className), bool(receiver.object))
            << "a receiver whose class exists is connected; one that does not is pending";
        // A pending row has no object to ask for, and calling an empty std::function would throw
        // std::bad_function_call. The header check above still runs for it.
        if (!receiver.object)
            continue;
        QObject* object = receiver.object(*session);
        // A null receiver has to stop the test here. Passed on to disconnect it would act as a
        // wildcard, cut the connections of the other receivers too and return true, so later rows
        // would fail for the wrong reason.
        ASSERT_TRUE(object);
        for (const TQueueSignal& signal : receiver.signalsInOrder) {
            SCOPED_TRACE(signal.methodSignature().toStdString());
            // The default-constructed QMetaMethod stands for any slot of the receiver, so the
            // table does not name slots. The call returns true if at least one connection was cut
            // and removes all matching ones, so two connections from one signal to the same
            // receiver look the same as one.
            EXPECT_TRUE(QObject::disconnect(queue, signal, object, QMetaMethod()));
        }
    }
    // With the table's connections gone, no signal of the table may have another receiver.
    for (const TRoutingReceiver& receiver : receivers)
        for (const TQueueSignal& signal : receiver.signalsInOrder)
            EXPECT_FALSE(QObject::disconnect(queue, signal, nullptr, QMetaMethod()))
                << signal.methodSignature().toStdString();
}

// The session and the player handler both receive the player data signal. Qt calls directly
// connected receivers in the order they were connected, so the session, connected first, announces
// the end of the ramp-up while the player data still hold their old values. Reversing the two
// connections would turn the recorded 0 into 150.
TEST_F(GameSessionRouting, TheFirstPlayerDataMessageEndsTheLoginRampUpOnce)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<uint32_t> hitPointsSeenAtTheEnd;
    // The lambda reads the hit points at the moment of the announcement and stores them. Reading
    // them after the enqueue call would show 150 whichever receiver ran first.
    QObject::connect(session.get(), &IGameSession::loginRampUpFinished,
        [&] { hitPointsSeenAtTheEnd.push_back(session->getPlayerData()->getHitPoints()); });
    TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();

    queue->enqueueGameserverMessage(playerDataCurrentMessage(150));

    EXPECT_TRUE(session->isLoginRampUpFinished());
    // One element with the value zero, which checks two things at once: the signal came exactly
    // once, and it came before the 150 of the message was written.
    EXPECT_EQ(hitPointsSeenAtTheEnd, std::vector<uint32_t> { 0 }) << "announced before the message was applied";
    EXPECT_EQ(session->getPlayerData()->getHitPoints(), 150u);
    // False means that no connection from this signal to the session is left. The receiver is
    // named because the player handler stays connected to the same signal and has to go on
    // receiving it.
    EXPECT_FALSE(
        QObject::disconnect(queue, queueSignal(&Q::receivedPlayerDataCurrentMessage), session.get(), QMetaMethod()))
        << "the session cut its own connection";

    // Two more messages show that the handler's connection survived while the session's is gone:
    // the hit points follow to 130, and the list of announcements stays at one entry.
    queue->enqueueGameserverMessage(playerDataCurrentMessage(140));
    queue->enqueueGameserverMessage(playerDataCurrentMessage(130));

    EXPECT_EQ(hitPointsSeenAtTheEnd.size(), 1u);
    EXPECT_EQ(session->getPlayerData()->getHitPoints(), 130u);
}

// A request of the player handler, emitted as the handler emits it, and the client message it
// must queue (none for the two that leave through other handlers).
struct TPlayerRequestCase {
    // Goes into the trace of a failing case. The pointer refers to a string literal, so it stays
    // valid although the table is returned by value.
    const char* name;
    // Emits the handler's signal from outside, which Qt allows because signals are public member
    // functions. This tests the connection behind the signal without the conditions under which
    // the handler itself would emit it.
    std::function<void(TPlayerProtocolMessageHandler&)> emitRequest;
    // Types expected from the queue's sendMessage, in order. An empty list is a real expectation,
    // namely that nothing is queued, and not a case to skip.
    std::vector<protobuf::protocol::EGameclientMessageType> queued;
};

// Seventeen requests, of which fifteen queue one message with the matching type. The last two,
// sendEnterWorld and sendSetTactics, have to leave the queue untouched.
std::vector<TPlayerRequestCase> playerRequestCases()
{
    using H = TPlayerProtocolMessageHandler;
    namespace pp = protobuf::protocol;
    // The braces in each emit create a default payload. The cases compare the message type alone,
    // so the content does not matter here; the contents of a path are looked at in a test of their
    // own.
    return {
        { "sendGoNorth", [](H& h) { emit h.sendGoNorth({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GONORTH } },
        { "sendGoEast", [](H& h) { emit h.sendGoEast({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOEAST } },
        { "sendGoSouth", [](H& h) { emit h.sendGoSouth({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOSOUTH } },
        { "sendGoWest", [](H& h) { emit h.sendGoWest({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOWEST } },
        { "sendStop", [](H& h) { emit h.sendStop({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_STOP } },
        { "sendCancel", [](H& h) { emit h.sendCancel({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_CANCEL } },
        { "sendGoNorthEast", [](H& h) { emit h.sendGoNorthEast({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GONORTHEAST } },
        { "sendGoSouthEast", [](H& h) { emit h.sendGoSouthEast({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOSOUTHEAST } },
        { "sendGoSouthWest", [](H& h) { emit h.sendGoSouthWest({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOSOUTHWEST } },
        { "sendGoNorthWest", [](H& h) { emit h.sendGoNorthWest({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GONORTHWEST } },
        { "sendGoPath", [](H& h) { emit h.sendGoPath({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_GOPATH } },
        { "sendRotateNorth", [](H& h) { emit h.sendRotateNorth({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_ROTATENORTH } },
        { "sendRotateEast", [](H& h) { emit h.sendRotateEast({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_ROTATEEAST } },
        { "sendRotateSouth", [](H& h) { emit h.sendRotateSouth({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_ROTATESOUTH } },
        { "sendRotateWest", [](H& h) { emit h.sendRotateWest({}); }, { pp::GAMECLIENT_MESSAGE_TYPE_ROTATEWEST } },
        { "sendEnterWorld", [](H& h) { emit h.sendEnterWorld({}); }, {} },
        { "sendSetTactics", [](H& h) { emit h.sendSetTactics({}); }, {} },
    };
}

// A request made through a handler's public method has to come out of the queue as one message.
// The news handler has no direct access in this test to the list being checked, so the entry can
// come only by way of the session's connection to the queue.
TEST_F(GameSessionRouting, TheNewsReadReportIsQueued)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<protobuf::protocol::EGameclientMessageType> queued;
    // Connected after the session is set up, so messages sent during setup are not counted. No
    // context object is given, so the lambda runs directly inside the emission, and the list is
    // filled before the handler call returns.
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<protobuf::protocol::GameclientMessage> message) {
            queued.push_back(message->message_type());
        });
    session->getNewsProtocolMessageHandler()->markGameNewsAsRead(77, true);
    // The element type of the vector is deduced from the enum value. Comparing whole vectors
    // checks the number of messages as well as their type.
    EXPECT_EQ(queued, std::vector { protobuf::protocol::GAMECLIENT_MESSAGE_TYPE_MARKGAMENEWSASREAD });
}

// Covers both directions of the friends handler in one session: a server message has to end up in
// the nested friend list storage, and a request has to leave as an action message with its account
// id.
TEST_F(GameSessionRouting, FriendsDataReachTheFriendListAndFriendsRequestsAreQueued)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<std::shared_ptr<protobuf::protocol::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<protobuf::protocol::GameclientMessage> message) { queued.push_back(message); });
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA);
    auto* data = message->MutableExtension(protobuf::protocol::GameserverMessageFriendSystemData::payload);
    data->set_data_type(protobuf::protocol::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    // The entry gets a name and no account id, so the removal of account 70000 below does not
    // refer to it, and the list is expected to hold one friend still.
    data->add_friend_list()->mutable_character()->set_name("Orla Fenwick");

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);
    // 70000 does not fit into 16 bits. Cut down to such a width anywhere on the way it would
    // arrive as 70000 - 65536 = 4464, and the comparison of the account id would fail.
    session->getFriendsProtocolMessageHandler()->removeFriend(70000);

    const auto& friendList = session->getFriendsStorage()->getFriendListStorage()->getFriendList();
    // ASSERT ends the test if the size is wrong. With EXPECT the code would go on and index an
    // empty container, which is undefined behaviour. The same pattern guards the indexed reads in
    // the other tests.
    ASSERT_EQ(friendList.size(), 1u);
    EXPECT_EQ(friendList[0].characterName, "Orla Fenwick");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->message_type(), protobuf::protocol::GAMECLIENT_MESSAGE_TYPE_FRIENDSYSTEMACTION);
    const auto& action = queued[0]->GetExtension(protobuf::protocol::GameclientMessageFriendSystemAction::payload);
    EXPECT_EQ(action.action(), protobuf::protocol::FRIENDSYSTEM_ACTION_REMOVEFRIEND);
    EXPECT_EQ(action.account_id(), 70000u);
}

// Follows four paths through one handler: purchase data into the information storage, a
// leaderboard page into its own storage, the purchase state onto the action bus, and two requests
// out through the queue.
TEST_F(GameSessionRouting, TournamentMessagesReachTheTournamentStoragesAndTournamentRequestsAreQueued)
{
    namespace pp = protobuf::protocol;
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<std::shared_ptr<pp::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<pp::GameclientMessage> message) { queued.push_back(message); });
    // Records the types of actions that pass over the session's bus. It sees what handlers publish
    // themselves as well as what is handed to the router, so the expected list has to account for
    // both.
    std::vector<int32_t> published;
    QObject::connect(session->getGameActionRouter()->getInternalRouter(),
        &TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action->getType()); });

    auto information = std::make_shared<pp::GameserverMessage>();
    information->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_TOURNAMENTINFORMATION);
    auto* purchase
        = information->MutableExtension(pp::GameserverMessageTournamentInformation::payload)->mutable_purchase_data();
    purchase->set_ticket_purchase_state(pp::TOURNAMENT_TICKET_PURCHASE_STATE_REGULAR_PURCHASED);
    // 90000 is larger than a 16-bit field can hold; reduced to that width it would read 90000 -
    // 65536 = 24464.
    purchase->set_regular_ticket_gold_price(90000);
    auto leaderboard = std::make_shared<pp::GameserverMessage>();
    leaderboard->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
    auto* page = leaderboard->MutableExtension(pp::GameserverMessageTournamentLeaderboard::payload);
    page->set_leaderboard_kind(pp::LEADERBOARD_DIALOG);
    page->add_worlds()->set_world_name("Corvessa");
    page->set_selected_world("Corvessa");
    page->add_entries()->set_name("Ilma Brackwater");
    session->getProtocolMessageQueue()->enqueueGameserverMessage(information);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(leaderboard);
    // Both requests follow the leaderboard message, whose world list and selected world already
    // contain the name asked for. Their order fixes the order of the two queued messages compared
    // below.
    session->getTournamentProtocolMessageHandler()->requestTournamentLeaderboardPage("Corvessa", 3);
    // 300 does not fit into one byte, where it would become 300 - 256 = 44.
    session->getTournamentProtocolMessageHandler()->claimTournamentReward(300);

    ASSERT_TRUE(session->getTournamentInformationStorage()->getPurchaseData());
    EXPECT_EQ(session->getTournamentInformationStorage()->getPurchaseData()->regularTicketGoldPrice, 90000u);
    // The full list is compared, so the leaderboard message and the two requests are also shown to
    // publish nothing on the bus. Type 250 is the single action the purchase data cause.
    EXPECT_EQ(published, std::vector<int32_t> { 250 }) << "the purchase state reaches the session's bus";
    const auto& leaderboardStorage = *session->getTournamentLeaderboardStorage();
    EXPECT_EQ(leaderboardStorage.getSelectedWorld(), "Corvessa");
    ASSERT_EQ(leaderboardStorage.getEntries().size(), 1u);
    EXPECT_EQ(leaderboardStorage.getEntries()[0].characterName, "Ilma Brackwater");
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->message_type(), pp::GAMECLIENT_MESSAGE_TYPE_TOURNAMENTLEADERBOARD);
    const auto& request = queued[0]->GetExtension(pp::GameclientMessageTournamentLeaderboard::payload);
    EXPECT_EQ(request.world_name(), "Corvessa");
    EXPECT_EQ(request.page(), 3u);
    EXPECT_EQ(queued[1]->message_type(), pp::GAMECLIENT_MESSAGE_TYPE_CLAIMTOURNAMENTREWARD);
    EXPECT_EQ(queued[1]->GetExtension(pp::GameclientMessageClaimTournamentReward::payload).reward_id(), 300u);
}

// Joining has to do two things: mark the right team in the storage at once, without an answer from
// the server, and queue a request. Leaving goes out as the same message type with another action.
TEST_F(GameSessionRouting, TeamFinderTeamsReachTheStorageAndJoinAndLeaveQueueTheWholeTeamId)
{
    namespace pp = protobuf::protocol;
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<std::shared_ptr<pp::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<pp::GameclientMessage> message) { queued.push_back(message); });
    auto message = std::make_shared<pp::GameserverMessage>();
    message->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER);
    auto* teams = message->MutableExtension(pp::GameserverMessageTeamFinderTeamMember::payload);
    teams->set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    // The two ids agree in their low 16 bits, since 70000 - 65536 = 4464. If the id were shortened
    // while looking up the team, joining 70000 would mark the first team. The checks therefore
    // want the first team unchanged and the second one marked.
    for (const uint32_t id : { 4464u, 70000u }) {
        auto* team = teams->add_teams();
        team->set_team_id(id);
        team->set_leader_name("Celwin Moor");
    }

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);
    session->getTeamFinderProtocolMessageHandler()->joinTeam(70000);
    // Copies the teams between the two calls. The copy keeps the status that joining set, whatever
    // leaving does to the storage afterwards.
    const std::vector<teamfinder::TTeamData> joined = session->getTeamFinderStorage()->getTeams();
    session->getTeamFinderProtocolMessageHandler()->leaveTeam(70000);

    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].status, pp::TEAM_FINDER_STATUS_NOTINTEAM);
    EXPECT_EQ(joined[1].teamId, 70000u);
    EXPECT_EQ(joined[1].status, pp::TEAM_FINDER_STATUS_REQUEST);
    ASSERT_EQ(queued.size(), 2u);
    // Indexed in parallel with the queued messages. The assertion on the size above keeps the
    // index within the two entries of this array.
    const pp::EJoinTeamAction actions[] = { pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM, pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM };
    for (size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(queued[i]->message_type(), pp::GAMECLIENT_MESSAGE_TYPE_TEAMFINDERJOINTEAM);
        const auto& request = queued[i]->GetExtension(pp::GameclientMessageTeamFinderJoinTeam::payload);
        EXPECT_EQ(request.action(), actions[i]);
        EXPECT_EQ(request.team_id(), 70000u);
    }
}

// An ignore list handed to the session has to reach the team finder handler as well as the chat.
// An applicant who is on the list is turned down without any action by the player: the stored
// status changes and a rejection goes to the server.
TEST_F(GameSessionRouting, TheSessionsIgnoreListTurnsAwayTeamApplicants)
{
    namespace pp = protobuf::protocol;
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto ignoreList = std::make_shared<chat::TWhiteBlacklist>(nullptr);
    ignoreList->addBlacklistEntry("Orvel Dunmarch", false);
    // The list has to be handed in before the message is enqueued, because the applicant is judged
    // while the message is handled.
    session->setWhiteBlacklist(ignoreList);
    std::vector<std::shared_ptr<pp::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<pp::GameclientMessage> message) { queued.push_back(message); });
    auto message = std::make_shared<pp::GameserverMessage>();
    message->set_message_type(pp::GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
    auto* leader = message->MutableExtension(pp::GameserverMessageTeamFinderTeamLeader::payload);
    leader->set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    auto* applicant = leader->add_members();
    applicant->set_character_id(70001);
    applicant->set_name("Orvel Dunmarch");
    // The applicant arrives with an open request. Finding the status rejected afterwards shows
    // that the handler changed it, since the message itself says something else.
    applicant->set_status(pp::TEAM_FINDER_STATUS_REQUEST);

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    ASSERT_EQ(session->getTeamFinderStorage()->getMembers().size(), 1u);
    EXPECT_EQ(session->getTeamFinderStorage()->getMembers()[0].status, pp::TEAM_FINDER_STATUS_REJECTED);
    // One message is expected, so the rejection is sent once. It carries the applicant's character
    // id, which is again above the 16-bit range.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->message_type(), pp::GAMECLIENT_MESSAGE_TYPE_TEAMFINDERASSEMBLETEAM);
    const auto& rejection = queued[0]->GetExtension(pp::GameclientMessageTeamFinderAssembleTeam::payload);
    EXPECT_EQ(rejection.character_id(), 70001u);
    EXPECT_EQ(rejection.member_status(), pp::TEAM_FINDER_STATUS_REJECTED);
}

// A result page from the server has to fill the storage, and a request has to leave with its
// filters translated into the values of the protocol.
TEST_F(GameSessionRouting, AHighscoreListReachesTheHighscoresStorageAndItsRequestIsQueued)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<std::shared_ptr<protobuf::protocol::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<protobuf::protocol::GameclientMessage> message) { queued.push_back(message); });
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_HIGHSCORES);
    auto* list = message->MutableExtension(protobuf::protocol::GameserverMessageHighscores::payload);
    list->set_current_page(3);
    list->set_total_pages(9);
    list->add_entries()->set_name("Wendal Morrow");

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);
    // Asks for page 4 while the storage shows page 3. The storage is read after this call and
    // still has to give 3 of 9, so a request alone does not change the page on show. The plain
    // numbers 4 and 2 come back as page and category in the queued message.
    session->getHighscoresProtocolMessageHandler()->requestHighscores(1, 4, 2, "Dunmarrow", 3, { 1 });

    const highscores::THighscoresStorage& storage = *session->getHighscoresStorage();
    EXPECT_EQ(storage.page, 3u);
    EXPECT_EQ(storage.totalPages, 9u);
    ASSERT_EQ(storage.entries.size(), 1u);
    EXPECT_EQ(storage.entries[0].character, "Wendal Morrow");
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->message_type(), protobuf::protocol::GAMECLIENT_MESSAGE_TYPE_HIGHSCORES);
    const auto& request = queued[0]->GetExtension(protobuf::protocol::GameclientMessageHighscores::payload);
    EXPECT_EQ(request.request(), protobuf::protocol::HIGHSCORES_REQUEST_OWNCHARACTER);
    EXPECT_EQ(request.world_name(), "Dunmarrow");
    EXPECT_EQ(request.page(), 4u);
    EXPECT_EQ(request.category(), 2);
    EXPECT_EQ(request.vocation_filter(), protobuf::protocol::VOCATION_FILTER_SORCERER);
    ASSERT_EQ(request.world_types_size(), 1);
    EXPECT_EQ(request.world_types(0), protobuf::protocol::OPTIONAL_PVP);
}

// Runs the request table against a single session, so a request that changed the wiring for later
// ones would show up as a failing later case.
TEST_F(GameSessionRouting, EachMovementAndCancelRequestQueuesOneMessageAndThePlayersOtherRequestsNone)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<protobuf::protocol::EGameclientMessageType> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<protobuf::protocol::GameclientMessage> message) {
            queued.push_back(message->message_type());
        });
    for (const TPlayerRequestCase& request : playerRequestCases()) {
        SCOPED_TRACE(request.name);
        // The recording lambda keeps a reference to this list, so it is emptied and not replaced.
        // Without the clearing, the second case would compare two messages with its one expected
        // type.
        queued.clear();
        request.emitRequest(*session->getPlayerProtocolMessageHandler());
        EXPECT_EQ(queued, request.queued);
    }
}

// A path the player handler makes reaches the queue whole.
TEST_F(GameSessionRouting, AWalkedPathIsQueuedWithItsSteps)
{
    // Here the handler's own method builds the payload, unlike in the request table, where the
    // signal is emitted by hand with a default one. The steps have to survive the way into the
    // message.
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<std::shared_ptr<protobuf::protocol::GameclientMessage>> queued;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage,
        [&](std::shared_ptr<protobuf::protocol::GameclientMessage> message) { queued.push_back(message); });

    session->getPlayerProtocolMessageHandler()->goPath(
        { creatures::MOVE_DIRECTION_NORTH, creatures::MOVE_DIRECTION_EAST });

    // A path of two directions leaves as one message with two steps, not as one message per step.
    // The test compares the number of steps and not their directions.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->message_type(), protobuf::protocol::GAMECLIENT_MESSAGE_TYPE_GOPATH);
    EXPECT_EQ(queued[0]->GetExtension(protobuf::protocol::GameclientMessageGoPath::payload).steps_size(), 2);
}

// The client hands its premium storage to each session and takes it back with an empty pointer
// when it lets the session go; afterwards nothing of the session may keep it alive.
TEST_F(GameSessionRouting, ThePremiumStorageIsWrittenWhileHandedInAndReleasedByAnEmptyPointer)
{
    // The session shares ownership of a storage that belongs to someone else. The test checks that
    // the storage is written while it is handed in, that it is let go on request, and that
    // messages are still handled afterwards.
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto storage = std::make_shared<TPremiumTimeStorage>(environment.clock);
    // Observes the storage without keeping it alive. A shared pointer here would itself prevent
    // the release that the test wants to see.
    const std::weak_ptr<TPremiumTimeStorage> watched = storage;
    // Sends basic player data through the queue, so the premium flag takes the normal way to its
    // handler and is not written into the storage directly.
    const auto basicData = [&](bool premium) {
        auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
        message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        message->MutableExtension(protobuf::protocol::GameserverMessagePlayerDataBasic::payload)
            ->set_is_premium(premium);
        session->getProtocolMessageQueue()->enqueueGameserverMessage(message);
    };

    session->setPremiumTimeStorage(storage);
    basicData(true);
    EXPECT_EQ(storage->getPremiumState(), 2);

    session->setPremiumTimeStorage({});
    // Drops the test's own reference after the session was given an empty pointer. The weak
    // pointer can be expired only if no other owner is left, so a handler that kept a copy of the
    // pointer would fail the next line.
    storage.reset();
    EXPECT_TRUE(watched.expired());
    // Has no check after it: the message has to be handled while no storage is set, and a handler
    // that used the empty pointer would bring the test down here.
    basicData(false);
}

// Builds a spoken line, with the mode that ordinary speech uses, from a named speaker. Speaker and
// text are the fields the ignore list test varies or compares by their effect on the local
// channel.
std::shared_ptr<protobuf::protocol::GameserverMessage> chatSayMessage(
    const std::string& speaker, const std::string& text)
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_TALK);
    auto* talk = message->MutableExtension(protobuf::protocol::GameserverMessageTalk::payload);
    talk->set_mode(protobuf::protocol::CHATMESSAGE_MODE_SAY);
    talk->set_speaker_name(speaker);
    talk->set_text(text);
    return message;
}

// One call to setWhiteBlacklist has to reach three users of the list: the chat action handler that
// adds names, the provider of the name menu, and the protocol handler that filters speech. The
// first half shows each of them working with the list, the second half shows each of them without
// it.
TEST_F(GameSessionRouting, TheIgnoreListFiltersWhileHandedInAndIsReleasedByAnEmptyPointer)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto ignoreList = std::make_shared<chat::TWhiteBlacklist>(nullptr);
    const std::weak_ptr<chat::TWhiteBlacklist> watched = ignoreList;
    // The channel is kept across both halves, so its number of entries tells directly which of the
    // two spoken lines was let through: none after the first, one after the second.
    const auto local = session->getChatChannelStorage()->getLocalChatChannel();

    session->setWhiteBlacklist(ignoreList);
    // The name enters the list by way of the bus and not by a direct call. Seeing it in the test's
    // own object proves that the handler works on the list handed in and not on a copy.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionIgnoreName>("Brannoc Ives"));
    EXPECT_TRUE(ignoreList->isBlacklisted("Brannoc Ives")) << "the action handler holds the list";
    input::TGameActionList nameActions;
    session->genericChatProvider()->addPlayerNameActions(nameActions, "Brannoc Ives");
    EXPECT_TRUE(input::findGameActionByType(nameActions, 162)) << "the name menu offers to stop ignoring";
    session->getProtocolMessageQueue()->enqueueGameserverMessage(chatSayMessage("Brannoc Ives", "hear me"));
    EXPECT_EQ(local->getNumberOfEntries(), 0) << "the protocol handler filters by the list";

    session->setWhiteBlacklist({});
    // As with the premium storage, the test's reference has to go as well before the weak pointer
    // can show whether the session still holds the list.
    ignoreList.reset();
    EXPECT_TRUE(watched.expired());
    session->getProtocolMessageQueue()->enqueueGameserverMessage(chatSayMessage("Brannoc Ives", "hear me now"));
    EXPECT_EQ(local->getNumberOfEntries(), 1);
    // The provider adds to the list it is given, so the entry of type 162 from the first half
    // would otherwise still be found below. Without an ignore list neither 161 nor 162 is offered.
    nameActions.clear();
    session->genericChatProvider()->addPlayerNameActions(nameActions, "Brannoc Ives");
    EXPECT_FALSE(input::findGameActionByType(nameActions, 161));
    EXPECT_FALSE(input::findGameActionByType(nameActions, 162));
}

// Two actions handed to the router reach the chat part: one sets the text of the status line, the
// other names the loot channel, which exists in the channel storage afterwards.
TEST_F(GameSessionRouting, ChatActionsOnTheBusReachTheChatAndItsStatusLine)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionSetStatusLine>("You feel rested.", Qt::white));
    EXPECT_EQ(session->getTextStorage()->getStatusMessageText(), "You feel rested.");
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionChatChannel>(43, chat::makeSharedLootChannelIdentifier()));
    // The storage is asked and not the router, because handing an action in says nothing about
    // whether a handler took it up.
    EXPECT_TRUE(session->getChatChannelStorage()->getLootChannel());
}

// Walks the signals of two handlers through Qt's meta object and asks whether anything listens to
// them. Signals are chosen by the prefix "send" in their names, so a new request is covered
// without naming it here, provided it keeps that prefix.
TEST_F(GameSessionRouting, AReplaySendsNoCyclopediaOrBosstiaryRequests)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // The second value is the number of send signals the class is expected to declare. It has to
    // be changed when a request is added or removed.
    const std::pair<QObject*, int> handlers[] = { { session->getCyclopediaProtocolMessageHandler().get(), 10 },
        { session->getBossBestiaryProtocolMessageHandler().get(), 3 } };
    for (const auto& [handler, expectedSendSignals] : handlers) {
        const QMetaObject* meta = handler->metaObject();
        SCOPED_TRACE(meta->className());
        int sendSignals = 0;
        // methodOffset is the index of the first method the class declares itself, so inherited
        // methods are left out. metaObject is virtual, so the real class is found although the
        // pointer is a plain QObject.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || !method.name().startsWith("send"))
                continue;
            ++sendSignals;
            // The null receiver matches any listener. A single connection, to the queue or to
            // anything else, makes the call return true and fails the test for the signal named in
            // the message.
            EXPECT_FALSE(QObject::disconnect(handler, method, nullptr, QMetaMethod())) << method.name().toStdString();
        }
        // Keeps the loop honest: if the signals were renamed, the filter would match none of them,
        // no check would run, and the test would pass without this count.
        EXPECT_EQ(sendSignals, expectedSendSignals);
    }
}

// Complements the routing table by checking connections that must not exist for the game handler.
// Its signals have to have no listener, and two queue signals must not lead to it.
TEST_F(GameSessionRouting, AReplayNeitherEntersTheWorldNorDiesThroughTheGameHandler)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    TProtocolMessageQueue* queue = session->getProtocolMessageQueue().get();
    TGameProtocolMessageHandler* game = session->getGameProtocolMessageHandler().get();
    // This signal stands in no row of the routing table, so the table test would not notice a
    // connection to it.
    EXPECT_FALSE(QObject::disconnect(queue, queueSignal(&Q::receivedPendingStateEnteredMessage), game, QMetaMethod()));
    // The receiver is named because receivedDeadMessage does have receivers: the NPC trade,
    // imbuing and cyclopedia handlers. A null receiver would find those and fail.
    EXPECT_FALSE(QObject::disconnect(queue, queueSignal(&Q::receivedDeadMessage), game, QMetaMethod()));
    EXPECT_FALSE(QObject::disconnect(
        game, QMetaMethod::fromSignal(&TGameProtocolMessageHandler::sendEnterWorldMessage), nullptr, QMetaMethod()))
        << "a replay sends no requests";
    EXPECT_FALSE(QObject::disconnect(
        game, QMetaMethod::fromSignal(&TGameProtocolMessageHandler::sendInspectObject), nullptr, QMetaMethod()));
}

// One message is followed into several places: the creature storage takes the player's id, the
// session passes the login on as its own signal, and the world type is converted from the
// protocol's enum to the session's.
TEST_F(GameSessionRouting, ALoginSuccessReachesTheCreatureHandler)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS);
    auto* payload = message->MutableExtension(protobuf::protocol::GameserverMessageLoginSuccess::payload);
    payload->set_player_creature_id(4711);
    payload->set_world_type(protobuf::protocol::RETRO_OPEN_PVP);
    payload->set_hints_enabled(false);
    // A counter and not a flag, so that a login announced twice, for example by two connections,
    // fails as well.
    int gameLogins = 0;
    QObject::connect(session.get(), &IGameSession::gameLoginSuccessful, [&gameLogins] { ++gameLogins; });

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    EXPECT_EQ(session->getCreatureStorage()->getPlayerId(), 4711u);
    // The lambda was connected to the session and not to the game handler, so the count shows that
    // the session forwards the handler's signal.
    EXPECT_EQ(gameLogins, 1) << "the game handler's login success is the session's";
    EXPECT_EQ(session->getWorldType(), EWorldType::RetroOpenPvp);
    EXPECT_FALSE(session->canChangePvPFrameSetting());
}

// Checks the way from the server to the player data. The opposite way is covered by the request
// table, where the tactics request has to queue nothing.
TEST_F(GameSessionRouting, TacticsFromTheServerReachThePlayerData)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_SETTACTICS);
    auto* tactics = message->MutableExtension(protobuf::protocol::GameserverMessageSetTactics::payload);
    tactics->set_attack_mode(protobuf::protocol::ATTACK_MODE_DEFENSIVE);
    tactics->set_chase_mode(true);

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    // The stored mode is a plain integer while the protocol has an enum; the cast puts both sides
    // into the same type for the comparison.
    EXPECT_EQ(session->getPlayerData()->getAttackMode(), int32_t(protobuf::protocol::ATTACK_MODE_DEFENSIVE));
    EXPECT_TRUE(session->getPlayerData()->isChaseModeEnabled());
}

// The client gives its sessions its table of passive abilities, in which the cooldown storage looks up the ability
// a cooldown arrives for.
TEST_F(GameSessionRouting, APassiveAbilitysCooldownReachesTheCooldownStorage)
{
    // Reaching the storage depends on two things: the message has to be routed through the player
    // handler, and the ability has to be known to the storage, as described above.
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    message->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PASSIVEABILITYDATA);
    auto* data = message->MutableExtension(protobuf::protocol::GameserverMessagePassiveAbilityData::payload);
    data->set_ability(protobuf::protocol::GIFT_OF_LIFE);
    data->set_display(protobuf::protocol::INTERRUPTEDCOOLDOWN);
    data->set_cooldown_seconds(30);
    // The two durations differ so that the check can tell which one becomes the total. The message
    // counts in seconds and the storage in milliseconds: 3600 * 1000 = 3600000, whereas the first
    // duration would give 30000.
    data->set_second_cooldown_seconds(3600);

    session->getProtocolMessageQueue()->enqueueGameserverMessage(message);

    EXPECT_EQ(
        session->getCooldownStorage()->getPassiveAbilityCooldown(protobuf::protocol::GIFT_OF_LIFE).total, 3600000);
}

// Entering the world publishes the inspection setting on the bus; the player's own action handler
// turns it into the request, and the session announces the world.
TEST_F(GameSessionRouting, EnteringTheWorldSendsTheInspectionSettingReadWhenTheSessionWasMade)
{
    // Both values are tried, so a constant command could not pass. Each round makes a new session,
    // since the value is expected to be fixed when the session is made.
    for (const bool allowAll : { true, false }) {
        SCOPED_TRACE(allowAll);
        environment.clientOptions->setBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled, allowAll);
        const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
        // Flips the option after the session exists. In the first round the option is true at
        // creation and false on entry, and the command still has to be the one for true. Reading
        // the option on entry would give the opposite command in both rounds.
        environment.clientOptions->setBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled, !allowAll);
        std::vector<protobuf::protocol::EInspectPlayerCommand> sent;
        // Listens at the end of the chain, on the action handler's own signal. The request is seen
        // there whether or not the session passes it on to the queue.
        QObject::connect(session->playerGameActionHandler().get(), &TPlayerGameActionHandler::sendInspectPlayer,
            [&](const protobuf::protocol::GameclientMessageInspectPlayer& request) {
                sent.push_back(request.command());
            });
        QSignalSpy worldEntered(session.get(), &IGameSession::worldEntered);

        // Calls the handler directly and does not enqueue a message, because the routing table has
        // no queue signal for entering the world in this kind of session.
        session->getPlayerProtocolMessageHandler()->handleWorldEnteredMessage({});

        const protobuf::protocol::EInspectPlayerCommand expected = allowAll
            ? protobuf::protocol::INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL
            : protobuf::protocol::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL;
        EXPECT_EQ(sent, std::vector<protobuf::protocol::EInspectPlayerCommand> { expected });
        EXPECT_EQ(worldEntered.count(), 1);
    }
}

// Checks the bus in both directions by cutting connections: the bus has to feed its consumers, and
// the producers have to feed the bus. Six classes stand in both lists, which is no repetition,
// since the two directions are separate connections.
TEST_F(GameSessionRouting, TheSessionsHandlersAreJoinedToItsBus)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    TInternalGameActionRouter* bus = session->getGameActionRouter()->getInternalRouter();
    const QMetaMethod busInput = QMetaMethod::fromSignal(&TInternalGameActionRouter::publishGameActionInternal);

    // Ten handlers that receive the actions on the bus. A handler missing its connection would
    // simply ignore actions, without an error, so this is where such a gap becomes visible.
    const std::vector<std::pair<QString, QObject*>> consumers {
        { "TPlayerGameActionHandler", session->playerGameActionHandler().get() },
        { "TGenericGameActionHandler", session->getGenericGameActionHandler().get() },
        { "TWorldMapGameActionHandler", session->worldMapGameActionHandler().get() },
        { "TUseWithGameActionHandler", session->useWithHandler().get() },
        { "TGatherAllGameActionHandler", session->gatherAllHandler().get() },
        { "TContainerGameActionHandler", session->containerActionHandler().get() },
        { "TCreaturesGameActionHandler", session->creaturesActionHandler().get() },
        { "TVipGameActionHandler", session->vipActionHandler().get() },
        { "TChatGameActionHandler", session->chatActionHandler().get() },
        { "TBattleListGameActionHandler", session->battleListActionHandler().get() },
    };
    for (const auto& [className, consumer] : consumers) {
        SCOPED_TRACE(className.toStdString());
        EXPECT_TRUE(QObject::disconnect(bus, busInput, consumer, QMetaMethod())) << "consumer";
    }
    // Seventeen objects that publish actions. Besides action handlers these are protocol handlers,
    // storages and the player data, whose changes other parts of the client learn about through
    // the bus.
    const std::vector<std::pair<QString, QObject*>> producers {
        { "TGenericGameActionHandler", session->getGenericGameActionHandler().get() },
        { "TUseWithGameActionHandler", session->useWithHandler().get() },
        { "TPlayerGameActionHandler", session->playerGameActionHandler().get() },
        { "TPlayerProtocolMessageHandler", session->getPlayerProtocolMessageHandler().get() },
        { "TCharacterConfigurationManager", session->getCharacterConfigurationManager().get() },
        { "TScreenshotProtocolMessageHandler", session->getScreenshotProtocolMessageHandler().get() },
        { "TTutorialProtocolMessageHandler", session->getTutorialProtocolMessageHandler().get() },
        { "TPlayerData", session->getPlayerData().get() },
        { "TRuleViolationProtocolMessageHandler", session->getRuleViolationProtocolMessageHandler().get() },
        { "TCreaturesGameActionHandler", session->creaturesActionHandler().get() },
        { "TVipStorage", session->getVipStorage().get() },
        { "TBattleListRenderProvider", session->getBattleListRenderProvider().get() },
        { "TChatProtocolMessageHandler", session->getChatProtocolMessageHandler().get() },
        { "TContainerGameActionHandler", session->containerActionHandler().get() },
        { "TBattleListGameActionHandler", session->battleListActionHandler().get() },
        { "TBossBestiaryProtocolMessageHandler", session->getBossBestiaryProtocolMessageHandler().get() },
        { "TTournamentProtocolMessageHandler", session->getTournamentProtocolMessageHandler().get() },
    };
    for (const auto& [className, producer] : producers) {
        SCOPED_TRACE(className.toStdString());
        // The producers share no type that declares the signal, so it is looked up by its text.
        // The text has to match the signature exactly as the class declares it, including the
        // namespaces; otherwise indexOfSignal gives -1 and the method is invalid.
        const QMetaMethod published = producer->metaObject()->method(
            producer->metaObject()->indexOfSignal("publishGameAction(std::shared_ptr<quarn::input::IGameAction>)"));
        // Has to stop the test, because disconnect takes an invalid signal as any signal. It would
        // then cut any connection from the producer to the bus and could return true without the
        // right one being there.
        ASSERT_TRUE(published.isValid());
        EXPECT_TRUE(QObject::disconnect(producer, published, bus, QMetaMethod()));
    }
    // The gather-all handler only carries actions out; what it could publish has no listener.
    EXPECT_FALSE(QObject::disconnect(
        session->gatherAllHandler().get(), &input::TGatherAllGameActionHandler::publishGameAction, bus, nullptr));
}

// Separates two questions: whether an action reaches its handler, and whether the resulting
// request leaves the session. The spies answer the first with one signal each, the counter answers
// the second with zero.
TEST_F(GameSessionRouting, ActionsOnTheSessionsBusReachTheirHandlersButNoRequestLeavesAReplay)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // A signal spy records an emission even if nothing else listens to the signal, which is what
    // makes it usable where the session leaves the request unconnected.
    QSignalSpy looks(session->getGenericGameActionHandler().get(), &input::TGenericGameActionHandler::sendLook);
    QSignalSpy gathers(
        session->gatherAllProtocolHandler().get(), &input::TGatherAllProtocolMessageHandler::sendGatherAll);
    // Counts messages without looking at them, since none of any type may come. The zero has
    // meaning only together with the spies, which show that requests were made.
    int queued = 0;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage, [&] { ++queued; });
    const auto field = std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate { 32104, 31877, 7 }, 1);

    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionLook>(
        field, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031)));
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionGatherAll>(
        field, std::make_shared<input::TObjectApperanceTypeGameActionContext>(19250)));

    EXPECT_EQ(looks.count(), 1);
    EXPECT_EQ(gathers.count(), 1);
    EXPECT_EQ(queued, 0) << "a replay connects only the movement requests";
}

// A refresh message updates the forge's storage and publishes an action, and a fusion action makes
// the handler ask for the fusion. That request has to end at the handler's signal and not in the
// queue.
TEST_F(GameSessionRouting, ForgeMessagesAndActionsTravelTheBusButNoForgeRequestLeavesAReplay)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<int32_t> published;
    QObject::connect(session->getGameActionRouter()->getInternalRouter(),
        &TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action->getType()); });
    // Watches the handler's outgoing signal. It shows that the fusion action was understood, which
    // the action's appearance on the bus alone would not prove.
    QSignalSpy fusions(session->getExaltationProtocolMessageHandler().get(),
        &exaltation::TExaltationProtocolMessageHandler::sendExaltationAction);
    int queued = 0;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage, [&] { ++queued; });

    auto refresh = std::make_shared<protobuf::protocol::GameserverMessage>();
    refresh->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_EXALTATIONDIALOGREFRESH);
    refresh->MutableExtension(protobuf::protocol::GameserverMessageExaltationDialogRefresh::payload)
        ->set_current_dust_limit(130);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(refresh);
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionExaltationForgeFusion>(3300, 1, 3300, true, false));

    EXPECT_EQ(session->getExaltationStorage()->currentDustLimit(), 130);
    // The order follows the two calls above: 291 with the refresh, then 293 with the fusion
    // action. The outer parentheses are needed because the preprocessor would take the comma
    // inside the braces for the end of a macro argument.
    EXPECT_EQ(published, (std::vector<int32_t> { 291, 293 }));
    EXPECT_EQ(fusions.count(), 1);
    EXPECT_EQ(queued, 0) << "only a session on a game server sends the forge's requests";
}

// Entering the market stores the offer count and asks for the dialog, and the browse action makes
// the handler send a browse request. As with the forge, the request stays inside the session.
TEST_F(GameSessionRouting, MarketMessagesAndTheBrowseActionReachTheMarketButNoMarketRequestLeavesAReplay)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    QSignalSpy browses(
        session->getMarketProtocolMessageHandler().get(), &market::TMarketProtocolMessageHandler::sendMarketBrowse);
    // The handler does not open a dialog itself but asks for one by signal, so the test can count
    // the wish without any user interface.
    QSignalSpy opened(session->getMarketProtocolMessageHandler().get(),
        &market::TMarketProtocolMessageHandler::requestOpenMarketDialog);
    int queued = 0;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage, [&] { ++queued; });

    auto enter = std::make_shared<protobuf::protocol::GameserverMessage>();
    enter->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_MARKETENTER);
    enter->MutableExtension(protobuf::protocol::GameserverMessageMarketEnter::payload)->set_active_offer_count(2);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(enter);
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionMarketBrowse>(market::TMarketItemKey { 3301, 0 }));

    EXPECT_EQ(session->getMarketStorage()->getActiveOfferCount(), 2);
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(browses.count(), 1);
    EXPECT_EQ(queued, 0) << "only a session on a game server sends the market's requests";
}

// Checks that two server messages fill their storages and that two actions cause bus traffic but
// no queued message. The reward wall request is stopped earlier than the quest request, as the spy
// on the daily reward handler shows.
TEST_F(GameSessionRouting, QuestAndRewardMessagesReachTheirStoragesAndTheirRequestsStayInAReplay)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<int32_t> published;
    QObject::connect(session->getGameActionRouter()->getInternalRouter(),
        &TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action->getType()); });
    // Watches the request itself, one step before the queue. An empty queue would not tell whether
    // the request was held back by the handler or was sent to nobody; a spy that stays at zero
    // does.
    QSignalSpy walls(session->getDailyRewardProtocolMessageHandler().get(),
        &dailyreward::TDailyRewardProtocolMessageHandler::sendOpenRewardWall);
    int queued = 0;
    QObject::connect(session->getProtocolMessageQueue().get(), &TProtocolMessageQueue::sendMessage, [&] { ++queued; });

    auto log = std::make_shared<protobuf::protocol::GameserverMessage>();
    log->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_QUESTLOG);
    log->MutableExtension(protobuf::protocol::GameserverMessageQuestLog::payload)->add_quest_lines()->set_name("Fen");
    auto wall = std::make_shared<protobuf::protocol::GameserverMessage>();
    wall->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL);
    wall->MutableExtension(protobuf::protocol::GameserverMessageOpenRewardWall::payload)->set_next_reward_position(4);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(log);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(wall);
    // Passed as a local action, so it appears in the recorded list like those the handlers
    // publish.
    session->getGameActionRouter()->handleGameAction(
        std::make_shared<input::TGameActionChangeTrackedQuestflags>(std::vector<uint16_t> { 5 }, 0));
    // Before the main land the wall is not offered: the request becomes its notice.
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionSimple>(236));

    ASSERT_EQ(session->getQuestLogStorage()->getQuestLines().size(), 1u);
    EXPECT_EQ(session->getQuestLogStorage()->getQuestLines()[0].name, "Fen");
    EXPECT_EQ(session->getDailyRewardStorage()->getNextDailyRewardPosition(), 4);
    // The notice is published while the request is still being delivered, so a listener connected last sees it first.
    EXPECT_EQ(published, (std::vector<int32_t> { 237, 251, 239, 236 }));
    // The handler never sent the request, because it published the notice instead. In the recorded
    // list the notice is 239 and the request as handed to the router is 236.
    EXPECT_EQ(walls.count(), 0);
    EXPECT_EQ(queued, 0) << "only a session on a game server sends the quest and reward requests";
}

// Two actions go to two different handlers over the same bus, then a buddy message takes the other
// way, from the queue into the storage.
TEST_F(GameSessionRouting, CreatureAndVipActionsAndBuddyMessagesReachTheirHandlers)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    QSignalSpy attacks(session->creaturesActionHandler().get(), &creatures::TCreaturesGameActionHandler::sendAttack);
    QSignalSpy addBuddies(session->vipActionHandler().get(), &creatures::TVipGameActionHandler::sendAddBuddy);
    // The creature has to be in the storage before an action refers to it by id.
    session->getCreatureStorage()->createCreature(0x40000020);
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionCreature>(33, 0x40000020));
    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionAddNewVip>("Ilka Dorn"));
    EXPECT_EQ(attacks.count(), 1);
    // No server message has been enqueued up to here, so the attack id is set by the client itself
    // when the attack is requested and does not wait for an answer.
    EXPECT_EQ(session->getCreatureStorage()->getAttackId(), 0x40000020u);
    EXPECT_EQ(addBuddies.count(), 1);

    auto buddy = std::make_shared<protobuf::protocol::GameserverMessage>();
    buddy->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_BUDDYDATA);
    protobuf::protocol::BuddyInfo* info
        = buddy->MutableExtension(protobuf::protocol::GameserverMessageBuddyData::payload)->mutable_buddy();
    info->set_character_id(31);
    info->set_name("Ilka Dorn");
    session->getProtocolMessageQueue()->enqueueGameserverMessage(buddy);
    // The entry is found by name with the character id 31 from the message. The add action above
    // carries no id, so the value can come only from the buddy data.
    EXPECT_EQ(session->getVipStorage()->getVipByName("Ilka Dorn").characterId, 31u);
}

// Ties three parts together: the bus carries the action, the battle list chooses a target among
// the listed creatures, and the creatures handler sends the attack and records its id.
TEST_F(GameSessionRouting, AttackNextOnTheBusAttacksTheFirstCreatureOfThePrimaryBattleList)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    QSignalSpy attacks(session->creaturesActionHandler().get(), &creatures::TCreaturesGameActionHandler::sendAttack);
    const std::shared_ptr<creatures::TCreatureStorage> storage = session->getCreatureStorage();
    storage->setPlayerId(0x10000001);
    storage->createCreature(0x10000001)->setPosition({ 100, 100, 7 });
    // The camera centres the view on the player.
    session->getWorldMapViewport()->setCenterField({ 100, 100, 7 });
    // The higher id is created first. If the list were sorted by id, the creature ending in 30
    // would come first; by age it is the one ending in 31, which the test expects.
    for (const uint32_t id : { 0x40000031u, 0x40000030u }) {
        const std::shared_ptr<creatures::TCreature> monster = storage->createCreature(id);
        monster->setCreatureType(creatures::TCreature::CreatureTypeMonster);
        // Both monsters stand on the same field next to the player, so distance cannot decide
        // between them, and the time of appearance is left to settle the order.
        monster->setPosition({ 101, 101, 7 });
        storage->setCreatureListed(id);
    }

    session->getGameActionRouter()->handleGameAction(std::make_shared<input::TGameActionAttackNextTarget>());
    EXPECT_EQ(attacks.count(), 1);
    EXPECT_EQ(storage->getAttackId(), 0x40000031u) << "the primary list sorts by age: the first seen comes first";
}

// Three server messages that change no storage checked here are turned into actions on the bus,
// each by its own handler. The test follows the action types and not their contents.
TEST_F(GameSessionRouting, ScreenshotEventsTextsForReportAndTutorialHintsBecomeActionsOnTheSessionsBus)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    std::vector<int32_t> types;
    QObject::connect(session->getGameActionRouter()->getInternalRouter(),
        &TInternalGameActionRouter::publishGameActionInternal,
        [&](const std::shared_ptr<input::IGameAction>& action) { types.push_back(action->getType()); });

    auto screenshotEvent = std::make_shared<protobuf::protocol::GameserverMessage>();
    screenshotEvent->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_SCREENSHOTEVENT);
    screenshotEvent->MutableExtension(protobuf::protocol::GameserverMessageScreenshotEvent::payload)
        ->set_event(protobuf::protocol::SCREENSHOT_EVENT_LEVEL_UP);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(screenshotEvent);
    auto textForReport = std::make_shared<protobuf::protocol::GameserverMessage>();
    textForReport->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_TEXTFORREPORT);
    textForReport->MutableExtension(protobuf::protocol::GameserverMessageTextForReport::payload)->set_text_id(5);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(textForReport);
    auto tutorialHint = std::make_shared<protobuf::protocol::GameserverMessage>();
    tutorialHint->set_message_type(protobuf::protocol::GAMESERVER_MESSAGE_TYPE_TUTORIALHINT);
    tutorialHint->MutableExtension(protobuf::protocol::GameserverMessageTutorialHint::payload)->set_hint_id(3);
    session->getProtocolMessageQueue()->enqueueGameserverMessage(tutorialHint);

    // The order is that of the messages: 267 for the screenshot event, 152 for the text for a
    // report, 197 for the tutorial hint. Comparing the whole list also excludes further actions.
    EXPECT_EQ(types, (std::vector<int32_t> { 267, 152, 197 }));
}

// The protocol queue is itself a receiver on the bus. It is no action handler and stands in no
// list of the bus test above, so its connection is checked here.
TEST_F(GameSessionRouting, TheQueueTakesEveryActionOnTheSessionsBus)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();

    // True means the connection existed and is now cut. The session is not used after this, so the
    // cut has no further effect.
    EXPECT_TRUE(QObject::disconnect(session->getGameActionRouter()->getInternalRouter(),
        QMetaMethod::fromSignal(&TInternalGameActionRouter::publishGameActionInternal),
        session->getProtocolMessageQueue().get(), QMetaMethod()));
}

} // namespace
} // namespace quarn::game::tests
