/*
 * Checks what a game session consists of and how it behaves right after construction. Tables list
 * the objects that the constructor and each construction hook make, with a function that fetches
 * each object from a session, and one parameterised test walks through them. The remaining tests
 * cover defaults, shared and released objects, the announcing of the player, server settings and
 * the work done per frame. They use an environment that makes sessions in two stages: makeSession
 * runs the constructor alone, makeInitializedSession runs the hooks as well.
 */
#include "TGameSessionTestEnvironment.h"

#include "chat/text/TTextStorage.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "effects/TEffectStorage.h"
#include "game/SpellTable.h"
#include "game/TCooldownStorage.h"
#include "game/TGameActionRouter.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "protobuf/protocol_enums.pb.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapViewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace quarn::game::tests {
namespace {

using THeldObject = std::function<std::shared_ptr<void>(const TTestGameSession&)>;

// One object a construction hook makes, and where the session keeps it. A pending step's class
// is not in the code yet; the step turns into a built one with the change that adds the class.
struct TSessionHookStep {
    // Used for the failure message only. Numbers may be missing where a step keeps no object, and
    // the test does not check the order.
    int step;
    // Also used to look for the header of the class in the sources, so it must be the exact class
    // name.
    QString className;
    // Empty for pending steps whose object no getter shows.
    THeldObject held;
    // Must agree with the sources: true exactly when the header of the class exists.
    bool built;
};

// Works for the getters of the interface, of the base and of the test session alike.
template <class TObject, class TOwner> THeldObject heldByGetter(std::shared_ptr<TObject> (TOwner::*getter)() const)
{
    // The getter is called on the session through a member pointer, so it may belong to any
    // accessible base class. Converting the result to a void pointer keeps ownership and address,
    // which lets objects of unrelated types be compared in one way.
    return [getter](const TTestGameSession& session) { return std::shared_ptr<void>((session.*getter)()); };
}

// For objects that the session does not show itself but keeps as sections of the character
// configuration. The section getters have one common return type, so no template is needed.
THeldObject heldBySection(
    config::TCharacterConfigurationManager::TStoragePtr (config::TCharacterConfigurationManager::*getter)() const)
{
    // Fetches the manager first and the section from it second. The manager must exist by then, so
    // this works only on a session whose hooks have run. The raw pointer is needed because
    // shared_ptr has no operator for member pointers.
    return [getter](const TTestGameSession& session) {
        return std::shared_ptr<void>((session.getCharacterConfigurationManager().get()->*getter)());
    };
}

using S = TTestGameSession;
using M = config::TCharacterConfigurationManager;

// The steps of one hook. Each table becomes one test case.
struct TSessionHookTable {
    // Becomes the name of the test case, so it may hold only letters, digits and underscores and
    // must be unique.
    QString hook;
    std::vector<TSessionHookStep> steps;
};

// A new object in a hook needs a row here, with a getter where the session has one. Rows without a
// getter have an empty function, and for them the test can only check that the class exists.
std::vector<TSessionHookTable> sessionHookTables()
{
    // Each row is marked as built at present. In the storages, steps 19 to 29 are fetched through
    // the configuration manager, which is itself the object of step 30; the lookup works because
    // the test asks only after the hooks have finished.
    return {
        { "constructor",
            {
                { 1, "TWorldMapViewport", heldByGetter(&S::getWorldMapViewport), true },
                { 2, "TCreatureMovementSpeedCalculator", heldByGetter(&S::getCreatureMovementSpeedCalculator), true },
                { 3, "TWorldMapCamera", heldByGetter(&S::getWorldMapCamera), true },
                { 4, "TPlayerData", heldByGetter(&S::getPlayerData), true },
                { 5, "TQuestLogStorage", heldByGetter(&S::getQuestLogStorage), true },
                { 6, "TOutfitDialogStorage", heldByGetter(&S::getOutfitDialogStorage), true },
                { 7, "TGameActionRouter", heldByGetter(&S::getGameActionRouter), true },
            } },
        // Step 2 sets the map storage's margins; step 52 takes the session's clock, so no clock of its own (step 51).
        { "createStorages",
            {
                { 1, "TWorldMapStorage", heldByGetter(&S::getWorldMapStorage), true },
                { 3, "TAmbientLightStorage", heldByGetter(&S::getAmbientLightStorage), true },
                { 4, "TCreatureStorage", heldByGetter(&S::getCreatureStorage), true },
                { 5, "TEffectStorage", heldByGetter(&S::effectStorage), true },
                { 6, "TTextStorage", heldByGetter(&S::getTextStorage), true },
                { 7, "TClientChatEntryFactory", {}, true },
                { 8, "TChatChannelStorage", heldByGetter(&S::getChatChannelStorage), true },
                { 9, "TContainerStorage", heldByGetter(&S::getContainerStorage), true },
                { 10, "TStashStorage", heldByGetter(&S::getStashStorage), true },
                { 11, "TObjectCountStorage", heldByGetter(&S::getObjectCountStorage), true },
                { 12, "TDepotSearchDetailListStorage", heldByGetter(&S::getDepotSearchDetailListStorage), true },
                { 13, "TObjectAppearanceInstanceInfoStorage", heldByGetter(&S::getObjectAppearanceInstanceInfoStorage),
                    true },
                { 14, "TVipStorage", heldByGetter(&S::getVipStorage), true },
                { 15, "TCooldownStorage", heldByGetter(&S::getCooldownStorage), true },
                { 16, "TUnjustifiedPointsStorage", heldByGetter(&S::getUnjustifiedPointsStorage), true },
                { 17, "TPreyStorage", heldByGetter(&S::getPreyStorage), true },
                { 18, "TPreyHuntingTaskStorage", heldByGetter(&S::getPreyHuntingTaskStorage), true },
                { 19, "TProgressStorage", heldBySection(&M::getProgressStorage), true },
                { 20, "TCyclopediaMapCharacterConfigurationStorage",
                    heldBySection(&M::getCyclopediaMapCharacterConfigurationStorage), true },
                { 21, "TStatusbarStorage", heldBySection(&M::getStatusbarStorage), true },
                { 22, "TActionBarOptions", heldBySection(&M::getActionBarOptions), true },
                { 23, "TSidebarOptions", heldBySection(&M::getSidebarOptions), true },
                { 24, "TQuickLootBlackWhitelistStorage", heldBySection(&M::getQuickLootBlackWhitelistStorage), true },
                { 25, "THuntingSessionStorage", heldBySection(&M::getHuntingSessionStorage), true },
                { 26, "TDamageInputStorage", heldBySection(&M::getDamageInputStorage), true },
                { 27, "TImpactStorage", heldBySection(&M::getImpactStorage), true },
                { 28, "TGainWasteStorage", heldBySection(&M::getGainWasteStorage), true },
                { 29, "TItemTrackingStorage", heldBySection(&M::getItemTrackingStorage), true },
                { 30, "TCharacterConfigurationManager", heldByGetter(&S::getCharacterConfigurationManager), true },
                { 31, "TMarketStorage", heldByGetter(&S::getMarketStorage), true },
                { 32, "TNPCTradeStorage", heldByGetter(&S::getNPCTradeStorage), true },
                { 33, "TPlayerTradeStorage", heldByGetter(&S::getPlayerTradeStorage), true },
                { 34, "TFriendsInviteStorage", {}, true },
                { 35, "TFriendsAccountSearchStorage", {}, true },
                { 36, "TFriendsFriendListStorage", {}, true },
                { 37, "TFriendsStorage", heldByGetter(&S::getFriendsStorage), true },
                { 38, "TStoreStorage", heldByGetter(&S::getStoreStorage), true },
                { 39, "TImbuingStorage", heldByGetter(&S::getImbuingStorage), true },
                { 40, "TImbuementDurationsStorage", heldByGetter(&S::getImbuementDurationsStorage), true },
                { 41, "TDailyRewardStorage", heldByGetter(&S::getDailyRewardStorage), true },
                { 42, "TQuickLootStorage", heldByGetter(&S::getQuickLootStorage), true },
                { 43, "TPartyHuntStorage", heldByGetter(&S::getPartyHuntStorage), true },
                { 44, "TMonsterRaceStorage", heldByGetter(&S::getMonsterRaceStorage), true },
                { 45, "TCyclopediaMapStorage", heldByGetter(&S::getCyclopediaMapStorage), true },
                { 46, "TMonsterBonusEffectStorage", heldByGetter(&S::getMonsterBonusEffectStorage), true },
                { 47, "THousesStorage", heldByGetter(&S::getHousesStorage), true },
                { 48, "TBestiaryTrackerStorage", heldByGetter(&S::getBestiaryTrackerStorage), true },
                { 49, "TExivaOptionsStorage", heldByGetter(&S::getExivaOptionsStorage), true },
                { 50, "TCharacterInfoStorage", heldByGetter(&S::getCharacterInfoStorage), true },
                { 52, "TTournamentInformationStorage", heldByGetter(&S::getTournamentInformationStorage), true },
                { 53, "TTournamentLeaderboardStorage", heldByGetter(&S::getTournamentLeaderboardStorage), true },
                { 54, "TTournamentLeaderboardWidgetStorage", heldByGetter(&S::getTournamentLeaderboardWidgetStorage),
                    true },
                { 55, "TCharacterTradeStorage", heldByGetter(&S::getCharacterTradeStorage), true },
                { 56, "THighscoresStorage", heldByGetter(&S::getHighscoresStorage), true },
                { 57, "TTeamFinderStorage", heldByGetter(&S::getTeamFinderStorage), true },
                { 58, "TBossTrackerStorage", heldByGetter(&S::getBossTrackerStorage), true },
                { 59, "TBosstiaryStorage", heldByGetter(&S::getBosstiaryStorage), true },
                { 60, "TExaltationStorage", heldByGetter(&S::getExaltationStorage), true },
                { 61, "TSoundStorage", heldByGetter(&S::soundStorage), true },
                { 62, "TSkillWheelStorage", heldByGetter(&S::getSkillWheelStorage), true },
            } },
        // Step 16's context helper is made only for step 17.
        { "createProtocolMessageHandlers",
            {
                { 1, "TCreatureProtocolMessageHandler", heldByGetter(&S::creatureHandler), true },
                { 2, "TWorldmapProtocolMessageHandler", heldByGetter(&S::worldmapHandler), true },
                { 3, "TEffectProtocolMessageHandler", heldByGetter(&S::effectHandler), true },
                { 4, "TChatProtocolMessageHandler", heldByGetter(&S::getChatProtocolMessageHandler), true },
                { 5, "TPlayerProtocolMessageHandler", heldByGetter(&S::getPlayerProtocolMessageHandler), true },
                { 6, "TGameProtocolMessageHandler", heldByGetter(&S::getGameProtocolMessageHandler), true },
                { 7, "TSoundProtocolMessageHandler", heldByGetter(&S::soundHandler), true },
                { 8, "TContainerProtocolMessageHandler", heldByGetter(&S::getContainerProtocolMessageHandler), true },
                { 9, "TMarketProtocolMessageHandler", heldByGetter(&S::getMarketProtocolMessageHandler), true },
                { 10, "TNPCTradeProtocolMessageHandler", heldByGetter(&S::getNPCTradeProtocolMessageHandler), true },
                { 11, "TPlayerTradeProtocolMessageHandler", heldByGetter(&S::getPlayerTradeProtocolMessageHandler),
                    true },
                { 12, "TVipProtocolMessageHandler", {}, true },
                { 13, "TQuestLogProtocolMessageHandler", heldByGetter(&S::getQuestLogProtocolMessageHandler), true },
                { 14, "TFriendsProtocolMessageHandler", heldByGetter(&S::getFriendsProtocolMessageHandler), true },
                { 15, "TServerModalDialogProtocolMessageHandler",
                    heldByGetter(&S::getServerModalDialogProtocolMessageHandler), true },
                { 17, "TRuleViolationProtocolMessageHandler", heldByGetter(&S::getRuleViolationProtocolMessageHandler),
                    true },
                { 18, "TBugReportProtocolMessageHandler", heldByGetter(&S::getBugReportProtocolMessageHandler), true },
                { 19, "TEditTextProtocolMessageHandler", heldByGetter(&S::getEditTextProtocolMessageHandler), true },
                { 20, "TUnjustifiedPointsProtocolMessageHandler", heldByGetter(&S::unjustifiedPointsHandler), true },
                { 21, "TStoreProtocolMessageHandler", heldByGetter(&S::getStoreProtocolMessageHandler), true },
                { 22, "TNewsProtocolMessageHandler", heldByGetter(&S::getNewsProtocolMessageHandler), true },
                { 23, "TPremiumProtocolMessageHandler", heldByGetter(&S::getPremiumProtocolMessageHandler), true },
                { 24, "TTutorialProtocolMessageHandler", heldByGetter(&S::getTutorialProtocolMessageHandler), true },
                { 26, "TImbuingProtocolMessageHandler", heldByGetter(&S::getImbuingProtocolMessageHandler), true },
                { 25, "TPreyProtocolMessageHandler", heldByGetter(&S::getPreyProtocolMessageHandler), true },
                { 27, "TBlessingsProtocolMessageHandler", heldByGetter(&S::getBlessingsProtocolMessageHandler), true },
                { 28, "TDailyRewardProtocolMessageHandler", heldByGetter(&S::getDailyRewardProtocolMessageHandler),
                    true },
                { 29, "TCyclopediaProtocolMessageHandler", heldByGetter(&S::getCyclopediaProtocolMessageHandler),
                    true },
                { 30, "TBestiaryTrackerProtocolMessageHandler",
                    heldByGetter(&S::getBestiaryTrackerProtocolMessageHandler), true },
                { 31, "TQuickLootProtocolMessageHandler", heldByGetter(&S::getQuickLootProtocolMessageHandler), true },
                { 32, "TExivaOptionsProtocolMessageHandler", heldByGetter(&S::getExivaOptionsProtocolMessageHandler),
                    true },
                { 33, "TScreenshotProtocolMessageHandler", heldByGetter(&S::getScreenshotProtocolMessageHandler),
                    true },
                { 34, "TTournamentProtocolMessageHandler", heldByGetter(&S::getTournamentProtocolMessageHandler),
                    true },
                { 35, "THighscoresProtocolMessageHandler", heldByGetter(&S::getHighscoresProtocolMessageHandler),
                    true },
                { 36, "TTeamFinderProtocolMessageHandler", heldByGetter(&S::getTeamFinderProtocolMessageHandler),
                    true },
                { 37, "TCharacterTradeProtocolMessageHandler",
                    heldByGetter(&S::getCharacterTradeProtocolMessageHandler), true },
                { 38, "TBossBestiaryProtocolMessageHandler", heldByGetter(&S::getBossBestiaryProtocolMessageHandler),
                    true },
                { 39, "TExaltationProtocolMessageHandler", heldByGetter(&S::getExaltationProtocolMessageHandler),
                    true },
                { 40, "TGatherAllProtocolMessageHandler", heldByGetter(&S::gatherAllProtocolHandler), true },
                { 41, "TSkillWheelProtocolMessageHandler", heldByGetter(&S::getSkillWheelProtocolMessageHandler),
                    true },
            } },
        { "createRenderProviders",
            {
                { 1, "TRenderVolumeProvider", heldByGetter(&S::getRenderVolumeProvider), true },
                { 2, "TNextFrameUpdater", {}, true },
                { 3, "TWorldMapRenderProvider", heldByGetter(&S::getWorldMapRenderProvider), true },
                { 4, "TWorldMapPicker", heldByGetter(&S::getWorldMapPicker), true },
                { 5, "TNumericalEffectRenderProvider", heldByGetter(&S::getNumericalEffectRenderProvider), true },
                { 6, "TCreatureHUDRenderProvider", heldByGetter(&S::getCreatureHUDRenderProvider), true },
                { 7, "TTextOverlayRenderProvider", heldByGetter(&S::getTextOverlayRenderProvider), true },
                { 8, "TContainerRenderProvider", heldByGetter(&S::getContainerRenderProvider), true },
                { 9, "TBattleListRenderProvider", heldByGetter(&S::getBattleListRenderProvider), true },
            } },
        { "createSoundProviders",
            {
                { 1, "TObjectSoundController", heldByGetter(&S::getObjectSoundController), true },
                { 2, "TGameSessionSoundProvider", heldByGetter(&S::getGameSessionSoundProvider), true },
            } },
        // Step 10's context helper is made only for the handlers that share it.
        { "createGameActionHandlers",
            {
                { 1, "TGenericChatGameActionProvider", heldByGetter(&S::genericChatProvider), true },
                { 2, "TPartyGameActionProvider", {}, true },
                { 3, "TInspectPlayerGameActionProvider", {}, true },
                { 4, "TGenericObjectGameActionProvider", heldByGetter(&S::genericObjectProvider), true },
                { 5, "TBattleListGameActionProvider", heldByGetter(&S::getBattleListGameActionProvider), true },
                { 6, "TWorldMapGameActionProvider", heldByGetter(&S::getWorldMapGameActionProvider), true },
                { 7, "TContainerGameActionProvider", heldByGetter(&S::getContainerGameActionProvider), true },
                { 8, "TChatGameActionProvider", heldByGetter(&S::getChatGameActionProvider), true },
                { 9, "TVipWidgetGameActionProvider", heldByGetter(&S::getVipWidgetGameActionProvider), true },
                { 11, "TGenericGameActionHandler", heldByGetter(&S::getGenericGameActionHandler), true },
                { 12, "TCreaturesGameActionHandler", {}, true },
                { 13, "TPlayerGameActionHandler", heldByGetter(&S::playerGameActionHandler), true },
                { 14, "TContainerGameActionHandler", heldByGetter(&S::containerActionHandler), true },
                { 15, "TWorldMapGameActionHandler", heldByGetter(&S::worldMapGameActionHandler), true },
                { 16, "TUseWithGameActionHandler", heldByGetter(&S::useWithHandler), true },
                { 17, "TChatGameActionHandler", {}, true },
                { 18, "TVipGameActionHandler", {}, true },
                { 19, "TPlayerTradeGameActionHandler", {}, true },
                { 20, "TStoreGameActionHandler", heldByGetter(&S::getStoreGameActionHandler), true },
                { 21, "TPreyGameActionHandler", {}, true },
                { 22, "TBattleListGameActionHandler", heldByGetter(&S::battleListActionHandler), true },
                { 23, "TDailyRewardGameActionHandler", {}, true },
                { 24, "TQuestLogGameActionHandler", {}, true },
                { 25, "TQuickLootGameActionHandler", {}, true },
                { 26, "TExivaOptionsGameActionHandler", {}, true },
                { 27, "TMarketGameActionHandler", {}, true },
                { 28, "TExaltationGameActionHandler", {}, true },
                { 29, "TGatherAllGameActionHandler", heldByGetter(&S::gatherAllHandler), true },
                { 30, "TSkillWheelGameActionHandler", heldByGetter(&S::getSkillWheelGameActionHandler), true },
            } },
    };
}

// One run per hook. Each run gets a fresh fixture, so no hook's check depends on the session of
// another.
class GameSessionHookTable : public ::testing::TestWithParam<TSessionHookTable> {
protected:
    TGameSessionTestEnvironment environment;
};

TEST_P(GameSessionHookTable, BuiltStepsAreHeldOncePendingStepsAreEmptyUntilTheirClassExists)
{
    // The hooks must have run, since most of the listed objects do not exist after the constructor
    // alone.
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    for (const TSessionHookStep& step : GetParam().steps) {
        // Puts the step number and class name into each failure below. Without it a failing row
        // could not be told from the others.
        SCOPED_TRACE(QStringLiteral("step %1 %2").arg(step.step).arg(step.className).toStdString());
        // Works in both directions: a new class whose row is still pending fails, and so does a
        // row marked as built whose header is gone.
        EXPECT_EQ(classHeaderExistsInSources(step.className), step.built)
            << "a class that exists is made by its step; one that does not is pending";
        // Calling an empty std::function would throw, so rows without a getter end here.
        if (!step.held)
            continue;
        // Held for the rest of the round. While it lives, its address cannot be given to another
        // object, which makes the comparison with a second call reliable.
        const std::shared_ptr<void> first = step.held(*session);
        if (step.built) {
            EXPECT_TRUE(first);
            // A getter that made a new object at each call would pass the check for null but fail
            // here.
            EXPECT_EQ(step.held(*session), first);
        } else {
            // A pending step may have a getter already, but it has to return null until the class
            // exists.
            EXPECT_FALSE(first);
        }
    }
}

// The hook name is used unchanged as the test name, for example "createStorages".
INSTANTIATE_TEST_SUITE_P(Hooks, GameSessionHookTable, ::testing::ValuesIn(sessionHookTables()),
    [](const ::testing::TestParamInfo<TSessionHookTable>& info) { return info.param.hook.toStdString(); });

class GameSessionConstruction : public ::testing::Test {
protected:
    // Made anew for each test, so changes to its clock, prices or settings do not reach the next
    // one. Within one test its sessions share it.
    TGameSessionTestEnvironment environment;
};

// Uses the constructor alone. These values are what other code sees before the server has sent
// anything.
TEST_F(GameSessionConstruction, ANewSessionStartsWithTheDefaultsOfItsState)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeSession();
    EXPECT_EQ(session->getWorldType(), EWorldType::Unknown);
    // Pins the number behind the unknown type too, so reordering the enum or giving it new values
    // is noticed.
    EXPECT_EQ(static_cast<int32_t>(session->getWorldType()), -1);
    EXPECT_EQ(session->getWorldTournamentType(), EWorldTournamentType::NoTournamentWorld);
    EXPECT_FALSE(session->isLoginRampUpFinished());
    EXPECT_TRUE(session->canChangePvPFrameSetting());
    EXPECT_EQ(session->getFrameCount(), 0u);
    // A latency of zero means nothing by itself. The flag tells that none has been measured yet.
    EXPECT_FALSE(session->getNetworkLatency().valid);
    EXPECT_EQ(session->getNetworkLatency().latency.count(), 0);
    EXPECT_EQ(session->getConnectionState(), network::EConnectionsUsed::Secondary);
    EXPECT_FALSE(session->getProtocolMessageQueue());
    // Separates the two stages of construction: the storages come from a hook and not from the
    // constructor.
    EXPECT_FALSE(session->getWorldMapStorage()) << "the hooks have not run";
    // Compares the pointers, so the session must use the very clock of the environment. With a
    // clock of its own, a test could not control its time.
    EXPECT_EQ(session->getClockService(), environment.clock);
    // The spell storage is a plain member of the environment, and the session refers to it without
    // a copy. A change through either side is seen by both.
    EXPECT_EQ(session->getSpellInfoStorage(), &environment.spellInfoStorage);
    EXPECT_EQ(session->getCurrentTimestamp().count(), 5000);
}

// One storage is reached in two ways: directly from the session, and as a section of the
// character's configuration. Both must lead to the same object, or prices changed in one place
// would be missing in the other.
TEST_F(GameSessionConstruction, TheClientsItemPricesAreHeldAndKeptAsTheCharactersItemPriceSection)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // Without this check the comparisons below could pass with null on both sides.
    ASSERT_TRUE(environment.itemPriceStorage);
    EXPECT_EQ(session->getItemPriceStorage(), environment.itemPriceStorage);
    // The section getter returns a pointer to the base class, so the expected pointer is converted
    // to that type before the two are compared.
    EXPECT_EQ(session->getCharacterConfigurationManager()->getItemPriceStorage(),
        std::static_pointer_cast<config::ICharacterConfigurationBase>(environment.itemPriceStorage));
    // This session has not run its hooks, so the storage has to be in place after the constructor.
    EXPECT_EQ(environment.makeSession()->getItemPriceStorage(), environment.itemPriceStorage)
        << "every session of the client shares the one storage";
}

// Guards against ownership cycles. A handler or a connected lambda that held a shared pointer back
// to the session would keep both alive for good.
TEST_F(GameSessionConstruction, ADroppedSessionIsReleasedWithEverythingItMade)
{
    // Weak pointers watch the objects without keeping them alive. They are declared outside the
    // block so they can be asked after the session is gone.
    std::weak_ptr<TTestGameSession> released;
    std::weak_ptr<input::TGenericObjectGameActionProvider> provider;
    {
        // The only shared pointer the test holds. Leaving the block drops it, and the session must
        // be destroyed right there.
        const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
        released = session;
        provider = session->genericObjectProvider();
    }
    EXPECT_TRUE(released.expired()) << "nothing the session made keeps the session alive";
    // The provider stands for the objects made by the hooks. It must not outlive the session
    // through some other owner.
    EXPECT_TRUE(provider.expired());
}

// The provider has to search the storage of its own session.
TEST_F(GameSessionConstruction, TheObjectProviderListsTheCreaturesOfTheSessionsStorage)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // Created after the hooks have run, so a provider that had copied the list of creatures during
    // construction would not find it.
    const std::shared_ptr<creatures::TCreature> creature = session->getCreatureStorage()->createCreature(0x40000007);

    EXPECT_EQ(session->genericObjectProvider()->findCreature(0x40000007), creature);
}

// The configured number is used up to 800, and anything higher is cut to that.
TEST_F(GameSessionConstruction, TheEffectLimitIsCappedAt800)
{
    struct TEffectLimitCase {
        uint32_t configured;
        uint32_t expected;
    };
    // The rows sit on both sides of the border: 801 becomes 800, 800 stays as it is, and 400 shows
    // that the limit is a maximum and not a fixed value.
    for (const TEffectLimitCase& limit :
        std::vector<TEffectLimitCase> { { 5000, 800 }, { 801, 800 }, { 800, 800 }, { 400, 400 } }) {
        SCOPED_TRACE(limit.configured);
        // Has to be set before the session is made, because the hooks make the effect storage.
        // Each row therefore needs a new session.
        environment.metaInfo->maximumNumberOfEffects = limit.configured;
        const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
        EXPECT_EQ(session->effectStorage()->getMaximumNumberOfEffects(), limit.expected);
    }
}

// Router ids are never used twice, so an id remembered from an earlier session cannot match a
// router of a later one.
TEST_F(GameSessionConstruction, TheRouterOfADestroyedSessionGivesItsIdToNoLaterRouter)
{
    // Declared outside the block, since the number is needed after its router has been destroyed.
    size_t firstId = 0;
    {
        const std::shared_ptr<TTestGameSession> first = environment.makeSession();
        firstId = first->getGameActionRouter()->getInternalRouter()->getId();
    }
    const std::shared_ptr<TTestGameSession> second = environment.makeSession();
    // Exactly one more than before: the counter goes on after the first router is gone. Any other
    // router made between the two sessions would break this expectation.
    EXPECT_EQ(second->getGameActionRouter()->getInternalRouter()->getId(), firstId + 1);
}

// Other receivers of the storage's signal may ask the session for the player at once. The session
// must therefore have handled the signal before them.
TEST_F(GameSessionConstruction, TheSessionLearnsThePlayerBeforeLaterReceiversOfTheCreatureStorage)
{
    // The spy stores signal arguments as QVariant, which needs the type to be known to Qt's
    // meta-type system.
    qRegisterMetaType<std::weak_ptr<creatures::TCreature>>();
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    QSignalSpy announced(session.get(), &IGameSession::playerCreatureAddedToCreatureStorage);
    creatures::TCreatureStorage& storage = *session->getCreatureStorage();
    std::shared_ptr<creatures::TCreature> seenByLaterReceiver;
    // Qt calls the receivers of a signal in the order in which they were connected. The session
    // connected during its hooks, so this lambda runs after it and must already find the player
    // there.
    QObject::connect(&storage, &creatures::TCreatureStorage::playerAdded,
        [&](std::weak_ptr<creatures::TCreature>) { seenByLaterReceiver = session->getPlayerCreature().lock(); });
    // Creating a creature does not make it the player. Only the announcement below does that.
    const std::shared_ptr<creatures::TCreature> player = storage.createCreature(17);

    storage.announcePlayerCreature(player);

    // Would be null if the session learned of the player later than this receiver.
    EXPECT_EQ(seenByLaterReceiver, player);
    // Must be an ASSERT, because the next line reads the first recorded signal.
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.at(0).at(0).value<std::weak_ptr<creatures::TCreature>>().lock(), player);
}

// The spell storage outlives single sessions, so changes left by an earlier one have to be undone
// when a new session starts.
TEST_F(GameSessionConstruction, StartsFromTheStaticSpellTable)
{
    // Read from a newly built table, so the test does not depend on the actual cost of the spell.
    const int64_t staticManaCost = buildSpellTable().at(24).manaCost;
    // Plays the part of an earlier session by raising the mana cost of spell 24 by 500.
    environment.spellInfoStorage.setSpellDataModifications(
        { { 24, { { protobuf::protocol::SPELL_MODIFICATION_MANA, staticManaCost + 500 } } } });
    // Makes sure that the change took effect. Without it the last check would pass even if nothing
    // had been there to reset.
    ASSERT_EQ(environment.spellInfoStorage.getSpellInfo(24).manaCost, staticManaCost + 500);

    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();

    EXPECT_EQ(environment.spellInfoStorage.getSpellInfo(24).manaCost, staticManaCost);
}

// Each setting is sent twice with the same value, and both calls must emit. Receivers can rely on
// a signal for each message, not only for each change.
TEST_F(GameSessionConstruction, ServerSettingsAreStoredAndAnnouncedOnEveryCall)
{
    // Needed for the spy on the tournament type, whose recorded argument is read back further
    // down.
    qRegisterMetaType<EWorldTournamentType>();
    const std::shared_ptr<TTestGameSession> session = environment.makeSession();
    QSignalSpy worldTypeSet(session.get(), &IGameSession::worldTypeSet);
    QSignalSpy tournamentTypeSet(session.get(), &IGameSession::worldTournamentTypeSet);

    session->onWorldTypeReceived(EWorldType::RetroOpenPvp);
    session->onWorldTypeReceived(EWorldType::RetroOpenPvp);
    session->onWorldTournamentTypeReceived(EWorldTournamentType::RestrictedStore);
    session->onWorldTournamentTypeReceived(EWorldTournamentType::RestrictedStore);
    // Takes away the permission to change the frame setting, which a new session starts with.
    session->onSettingHintsFromServerChanged(false);

    EXPECT_EQ(session->getWorldType(), EWorldType::RetroOpenPvp);
    EXPECT_EQ(worldTypeSet.count(), 2);
    EXPECT_EQ(session->getWorldTournamentType(), EWorldTournamentType::RestrictedStore);
    ASSERT_EQ(tournamentTypeSet.count(), 2);
    // Index 1 is the second call, so the repeated signal is shown to carry the value as well.
    EXPECT_EQ(tournamentTypeSet.at(1).at(0).value<EWorldTournamentType>(), EWorldTournamentType::RestrictedStore);
    EXPECT_FALSE(session->canChangePvPFrameSetting());
}

// Turns a point into a tuple, which the test framework can compare and print number by number.
std::tuple<int32_t, int32_t, int32_t> sessionFramePoint(const ::shared::TCoordinate& point)
{
    return { point.x, point.y, point.z };
}

// Clearing out is part of preparing a frame and goes by the time handed to that frame, not by the
// clock of the session, which stands still here.
TEST_F(GameSessionConstruction, EachFrameEndsTheTextsAndCooldownsThatRanOut)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    chat::TTextStorage& texts = *session->getTextStorage();
    TCooldownStorage& cooldowns = *session->getCooldownStorage();
    // The frame times are counted from the session's own time, because the message and the
    // cooldown start there.
    const int64_t now = session->getCurrentTimestamp().count();
    texts.setStatusMessage(QStringLiteral("You are hungry."), Qt::white, false);
    // The cooldown lasts 2000 ms, so halfway through it 1000 are left. The check after the first
    // frame expects exactly that.
    cooldowns.setSpellGroupCooldown(1, now, now + 2000);
    // After 16 ms neither has run out, so this frame must leave both alone.
    session->onPrepareNextFrameToRender(::shared::TMilliseconds { now + 16 });
    EXPECT_TRUE(texts.isStatusMessageVisible());
    EXPECT_EQ(cooldowns.getSpellGroupCooldown(1, now + 1000).remaining, 1000);

    // A minute later both are over, and this one frame has to end them.
    session->onPrepareNextFrameToRender(::shared::TMilliseconds { now + 60000 });
    EXPECT_FALSE(texts.isStatusMessageVisible());
    // Asked for an earlier moment, the group shows no cooldown: the frame has ended it.
    EXPECT_EQ(cooldowns.getSpellGroupCooldown(1, now + 1000).remaining, 0);
}

// The order inside a frame matters: the view moves to the player first, and the frame event comes
// last, so its receivers see the finished view.
TEST_F(GameSessionConstruction, EachFrameCentresTheViewOnThePlayerAndEndsInTheFrameEvent)
{
    const std::shared_ptr<TTestGameSession> session = environment.makeInitializedSession();
    // References to the session's own objects, not copies, so they show the new state after each
    // frame.
    const worldmap::TWorldMapViewport& viewport = *session->getWorldMapViewport();
    const worldmap::TWorldMapCamera& camera = *session->getWorldMapCamera();
    // Remembered before the first frame, since without a player the centre has to stay where it
    // was.
    const auto defaultCentre = sessionFramePoint(viewport.getCenter());

    session->onPrepareNextFrameToRender(::shared::TMilliseconds { 16 });

    EXPECT_EQ(sessionFramePoint(viewport.getCenter()), defaultCentre) << "no player yet";
    // The camera takes its origin from the viewport. The two must agree in each frame, with or
    // without a player.
    EXPECT_EQ(sessionFramePoint(camera.getViewportOrigin()), sessionFramePoint(viewport.getTopLeftVisibleSubfield()));

    creatures::TCreatureStorage& creatures = *session->getCreatureStorage();
    const std::shared_ptr<creatures::TCreature> player = creatures.createCreature(17);
    // The position is set before the announcement, so the session never meets a player without a
    // place.
    player->setPosition({ 1000, 1000, 7 });
    creatures.announcePlayerCreature(player);
    // The second and third frame, at 32 and 48 ms. The times have to keep rising after the 16 of
    // the first.
    for (int64_t frame = 2; frame <= 3; ++frame)
        session->onPrepareNextFrameToRender(::shared::TMilliseconds { 16 * frame });

    // The centre is counted in subfields, 32 to a field: 1000 * 32 = 32000. The floor is not
    // scaled.
    EXPECT_EQ(sessionFramePoint(viewport.getCenter()), std::make_tuple(32000, 32000, 7));
    EXPECT_EQ(sessionFramePoint(camera.getViewportOrigin()), sessionFramePoint(viewport.getTopLeftVisibleSubfield()));
    // The test session notes the render volume at each frame event, so three frames give three
    // entries. The check also protects the call of back, which is undefined on an empty list.
    ASSERT_EQ(session->volumesAtFrameEvent.size(), 3u);
    EXPECT_TRUE(session->volumesAtFrameEvent.back().containsWorldMapCoordinate({ 1000, 1000, 7 }))
        << "the volume follows the player before the frame event";
    // The session's own count and the number of events seen must agree: each prepared frame ends
    // in one event, including the one without a player.
    EXPECT_EQ(session->getFrameCount(), 3u);
    EXPECT_EQ(session->frameEvents, 3);
}

} // namespace
} // namespace quarn::game::tests
