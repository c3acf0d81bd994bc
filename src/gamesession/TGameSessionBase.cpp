/*
 * Builds one game session and joins its parts: storages hold the state, protocol handlers are fed
 * by the message queue, render providers read the storages, and action handlers exchange game
 * actions over a bus. The order of the steps matters, since each takes pointers made by earlier
 * ones: initialize and createStorages first, then the protocol handlers and render providers, then
 * the sound providers and action handlers, and the two connect steps last. After that, the queue
 * and the bus drive the session, and onPrepareNextFrameToRender moves it on once for every frame.
 */
#include "gamesession/TGameSessionBase.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TChatGameActionHandler.h"
#include "chat/session/TChatProtocolMessageHandler.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "chat/text/TTextOverlayRenderProvider.h"
#include "chat/text/TTextStorage.h"
#include "config/EClientOption.h"
#include "config/TActionBarOptions.h"
#include "config/TCharacterConfigurationManager.h"
#include "config/TClientOptions.h"
#include "config/TExivaOptionsStorage.h"
#include "config/TSidebarOptions.h"
#include "config/TSkillWheelStorage.h"
#include "container/TContainerGameActionHandler.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "cyclopedia/HuntingSessionReset.h"
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "effects/TEffectStorage.h"
#include "dailyreward/TDailyRewardGameActionHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "exaltation/TExaltationGameActionHandler.h"
#include "exaltation/TExaltationProtocolMessageHandler.h"
#include "exaltation/TExaltationStorage.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "skillwheel/TSkillWheelGameActionHandler.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "game/TBlessingsProtocolMessageHandler.h"
#include "game/TCooldownStorage.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TGameActionRouter.h"
#include "game/TNextFrameUpdater.h"
#include "game/TOutfitDialogStorage.h"
#include "game/TPlayerData.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "game/TSpellInfoStorage.h"
#include "game/TStatusbarStorage.h"
#include "game/TWorldMapGameActionHandler.h"
#include "gamesession/TGameProtocolMessageHandler.h"
#include "gamesession/TGameSessionMetaInfo.h"
#include "gamesession/TPlayerGameActionHandler.h"
#include "gamesession/TPlayerProtocolMessageHandler.h"
#include "gamesession/wiring/BestiaryTrackerWiring.h"
#include "gamesession/wiring/BlessingsWiring.h"
#include "gamesession/wiring/BossBestiaryWiring.h"
#include "gamesession/wiring/ChatWiring.h"
#include "gamesession/wiring/ContainerWiring.h"
#include "gamesession/wiring/CreaturesWiring.h"
#include "gamesession/wiring/CyclopediaWiring.h"
#include "gamesession/wiring/DailyRewardWiring.h"
#include "gamesession/wiring/ExaltationWiring.h"
#include "gamesession/wiring/ExivaOptionsWiring.h"
#include "gamesession/wiring/FriendsWiring.h"
#include "gamesession/wiring/TournamentWiring.h"
#include "gamesession/wiring/HighscoresWiring.h"
#include "gamesession/wiring/ImbuingWiring.h"
#include "gamesession/wiring/SkillWheelWiring.h"
#include "gamesession/wiring/TeamFinderWiring.h"
#include "gamesession/wiring/PreyWiring.h"
#include "gamesession/wiring/EditTextWiring.h"
#include "gamesession/wiring/EffectsWiring.h"
#include "gamesession/wiring/GameWiring.h"
#include "gamesession/wiring/MarketWiring.h"
#include "gamesession/wiring/StoreWiring.h"
#include "gamesession/wiring/MinimapWiring.h"
#include "gamesession/wiring/ModalDialogWiring.h"
#include "gamesession/wiring/NewsWiring.h"
#include "gamesession/wiring/PlayerWiring.h"
#include "gamesession/wiring/PremiumWiring.h"
#include "gamesession/wiring/QuestLogWiring.h"
#include "gamesession/wiring/QuickLootWiring.h"
#include "gamesession/wiring/ReportsWiring.h"
#include "gamesession/wiring/ScreenshotWiring.h"
#include "gamesession/wiring/SoundWiring.h"
#include "gamesession/wiring/TradeWiring.h"
#include "gamesession/wiring/TutorialWiring.h"
#include "gamesession/wiring/WorldMapWiring.h"
#include "exivaoptions/TExivaOptionsGameActionHandler.h"
#include "exivaoptions/TExivaOptionsProtocolMessageHandler.h"
#include "imbuing/TImbuementDurationsStorage.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "input/TGameActionSetTactics.h"
#include "input/gameplay/TBattleListGameActionProvider.h"
#include "input/gameplay/TChatGameActionProvider.h"
#include "input/gameplay/TGatherAllGameActionHandler.h"
#include "input/gameplay/TGatherAllProtocolMessageHandler.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "input/gameplay/TGenericGameActionHandler.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "input/gameplay/TWorldMapGameActionProvider.h"
#include "market/TMarketGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "news/TNewsProtocolMessageHandler.h"
#include "protocol/TGameActionContextHelper.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "quickloot/TQuickLootGameActionHandler.h"
#include "quickloot/TQuickLootProtocolMessageHandler.h"
#include "quickloot/TQuickLootStorage.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "screenshot/TScreenshotProtocolMessageHandler.h"
#include "sound/TGameSessionSoundProvider.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundController.h"
#include "sound/TSoundProtocolMessageHandler.h"
#include "sound/TSoundStorage.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "tutorial/TTutorialProtocolMessageHandler.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TEffectProtocolMessageHandler.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/actions/TBattleListGameActionHandler.h"
#include "worldmap/actions/TBattleListRenderProvider.h"
#include "worldmap/actions/TCreaturesGameActionHandler.h"
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"
#include "worldmap/actions/TPartyGameActionProvider.h"
#include "worldmap/actions/TVipGameActionHandler.h"
#include "worldmap/actions/TVipProtocolMessageHandler.h"
#include "worldmap/actions/TVipStorage.h"
#include "worldmap/actions/TVipWidgetGameActionProvider.h"
#include "worldmap/handlers/TCreatureProtocolMessageHandler.h"
#include "worldmap/handlers/TWorldmapProtocolMessageHandler.h"

#include <algorithm>

namespace quarn::game {

// The effect storage never holds more than this, whatever the configuration asks for.
constexpr uint32_t gameSessionMaximumNumberOfEffects = 800;

// Creates only what needs neither start parameters nor other storages, so the viewport, camera,
// player data and action router can be handed out at once. The storages, handlers and providers of
// the later steps are still null afterwards.
TGameSessionBase::TGameSessionBase(const TServices& services)
    : m_services(services)
    , m_pWorldMapViewport(std::make_shared<worldmap::TWorldMapViewport>())
    , m_pCreatureMovementSpeedCalculator(std::make_shared<creatures::TCreatureMovementSpeedCalculator>())
    , m_pWorldMapCamera(std::make_shared<worldmap::TWorldMapCamera>())
    , m_pPlayerData(std::make_shared<TPlayerData>())
    , m_pOutfitDialogStorage(std::make_shared<TOutfitDialogStorage>())
    , m_pGameActionRouter(std::make_shared<TGameActionRouter>())
{
    // A new viewport already has these margins; setting them makes it compute its area.
    m_pWorldMapViewport->setAdditionalColumns(1, 2);
    // With the columns set above, the viewport reaches one field further on one side and two on
    // the other in both directions.
    m_pWorldMapViewport->setAdditionalRows(1, 2);
}

TGameSessionBase::~TGameSessionBase() = default;

// Must run before connectProtocolMessageQueue and connectGameActions, which both use the queue.
// The start parameters are read without a check and must not be null. A second call would replace
// the queue, while connections already made would stay with the old one.
void TGameSessionBase::initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    m_pProtocolMessageQueue
        = std::make_shared<protocol::TProtocolMessageQueue>(pMetaInfo->protocolMessageQueueConfiguration);
}

// The session keeps no copy of the pointer. A call made before the storages and handlers exist
// reaches nobody, so it belongs after both steps.
void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pItemTrackingStorage)
        m_pItemTrackingStorage->setPremiumTimeStorage(pPremiumTimeStorage);
    // The last user takes the pointer by move; a further user has to be added above this one, or
    // it would get an empty pointer.
    if (m_pPremiumProtocolMessageHandler)
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

// Exchanges the map data the session works on, and may be called again with other storages. It
// belongs after the storages and handlers are created, because parts that are still null are
// skipped and the new world map storage is what the tiles are tied to at the end.
void TGameSessionBase::setMapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData)
{
    // Storage and message handler get the same static data, so that what the server sends is
    // matched with the map that is shown. A null pointer is passed on to both.
    if (m_pCyclopediaMapStorage)
        m_pCyclopediaMapStorage->setStaticDataStorage(pStaticMapData);
    if (m_pCyclopediaProtocolMessageHandler)
        m_pCyclopediaProtocolMessageHandler->setCyclopediaMapStaticDataStorage(pStaticMapData);
    // Without a marker storage there is no handler for the server's marker.
    m_pMinimapProtocolMessageHandler.reset();
    // The member was emptied just before, so a call without a marker storage leaves the session
    // with no minimap handler, even if an earlier call had made one.
    if (pMarkerStorage) {
        m_pMinimapProtocolMessageHandler
            = std::make_shared<minimap::TMinimapProtocolMessageHandler>(pMarkerStorage, m_services.clockService);
        // The minimap is joined to the queue here and not in connectProtocolMessageQueue, because
        // its handler can be replaced while the session runs. Without a queue the handler exists
        // but receives nothing.
        if (m_pProtocolMessageQueue)
            wiring::wireMinimap(m_pProtocolMessageQueue.get(), m_pMinimapProtocolMessageHandler.get());
    }
    // The old tile storage can outlive this session's interest in it, so it is told to let go of
    // the world map first. When the same storage is passed again this is skipped, and the last
    // step simply ties it to the map once more.
    if (m_pMinimapTileStorage && m_pMinimapTileStorage != pTileStorage)
        m_pMinimapTileStorage->setWorldMapStorage(nullptr);
    // Stored before the handlers are told, so the member and the handlers name the same storage
    // when the method returns.
    m_pMinimapTileStorage = pTileStorage;
    // The creature and world map handlers both get the pointer, null included; otherwise they
    // would go on using the storage that was just detached.
    if (m_pCreatureProtocolMessageHandler)
        m_pCreatureProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    if (m_pWorldmapProtocolMessageHandler)
        m_pWorldmapProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    // Done last, when the handlers already know the new storage. With a null tile storage the
    // session is left with no minimap tiles at all.
    if (pTileStorage)
        pTileStorage->setWorldMapStorage(m_pWorldMapStorage);
}

// The sidebar, action bar, status bar, loot list and cyclopedia map settings have no member of
// their own in the session; createStorages hands them to this manager, and they are reached
// through it.
std::shared_ptr<config::TCharacterConfigurationManager> TGameSessionBase::getCharacterConfigurationManager() const
{
    return m_pCharacterConfigurationManager;
}

// Made in the constructor, so it is there before any storage. Its centre changes only while frames
// are prepared and a player is known.
std::shared_ptr<worldmap::TWorldMapViewport> TGameSessionBase::getWorldMapViewport() const
{
    return m_pWorldMapViewport;
}

// Null until createRenderProviders; the map render provider and the picker work on this same
// object.
std::shared_ptr<worldmap::TRenderVolumeProvider> TGameSessionBase::getRenderVolumeProvider() const
{
    return m_pRenderVolumeProvider;
}

std::shared_ptr<renderer::TWorldMapRenderProvider> TGameSessionBase::getWorldMapRenderProvider() const
{
    return m_pWorldMapRenderProvider;
}

std::shared_ptr<renderer::TWorldMapPicker> TGameSessionBase::getWorldMapPicker() const
{
    return m_pWorldMapPicker;
}

// Stays null after createSoundProviders when the services hold no sound controller, so callers
// have to check it.
std::shared_ptr<sound::TObjectSoundController> TGameSessionBase::getObjectSoundController() const
{
    return m_pObjectSoundController;
}

// Unlike the object sound controller, this one is made with or without a sound controller in the
// services.
std::shared_ptr<sound::TGameSessionSoundProvider> TGameSessionBase::getGameSessionSoundProvider() const
{
    return m_pGameSessionSoundProvider;
}

std::shared_ptr<worldmap::TWorldMapCamera> TGameSessionBase::getWorldMapCamera() const
{
    return m_pWorldMapCamera;
}

// Null until createStorages. The tile storage of the minimap is tied to this object, so the two
// have to be exchanged together.
std::shared_ptr<worldmap::TWorldMapStorage> TGameSessionBase::getWorldMapStorage() const
{
    return m_pWorldMapStorage;
}

std::shared_ptr<worldmap::TAmbientLightStorage> TGameSessionBase::getAmbientLightStorage() const
{
    return m_pAmbientLightStorage;
}

// One object for the whole session, made in the constructor. The trade and market storages, the
// player handler and several render providers and action handlers hold the same pointer, so a
// change made through one is seen by the others.
std::shared_ptr<TPlayerData> TGameSessionBase::getPlayerData() const
{
    return m_pPlayerData;
}

// The game message handler writes the server's speed formula into this object and the world map
// storage was built with it, so both sides work with the same factors.
std::shared_ptr<creatures::TCreatureMovementSpeedCalculator>
TGameSessionBase::getCreatureMovementSpeedCalculator() const
{
    return m_pCreatureMovementSpeedCalculator;
}

std::shared_ptr<TPlayerProtocolMessageHandler> TGameSessionBase::getPlayerProtocolMessageHandler() const
{
    return m_pPlayerProtocolMessageHandler;
}

std::shared_ptr<TGameProtocolMessageHandler> TGameSessionBase::getGameProtocolMessageHandler() const
{
    return m_pGameProtocolMessageHandler;
}

std::shared_ptr<TServerModalDialogProtocolMessageHandler>
TGameSessionBase::getServerModalDialogProtocolMessageHandler() const
{
    return m_pServerModalDialogProtocolMessageHandler;
}

std::shared_ptr<TEditTextProtocolMessageHandler> TGameSessionBase::getEditTextProtocolMessageHandler() const
{
    return m_pEditTextProtocolMessageHandler;
}

std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
TGameSessionBase::getRuleViolationProtocolMessageHandler() const
{
    return m_pRuleViolationProtocolMessageHandler;
}

std::shared_ptr<reporting::TBugReportProtocolMessageHandler>
TGameSessionBase::getBugReportProtocolMessageHandler() const
{
    return m_pBugReportProtocolMessageHandler;
}

std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler>
TGameSessionBase::getScreenshotProtocolMessageHandler() const
{
    return m_pScreenshotProtocolMessageHandler;
}

std::shared_ptr<news::TNewsProtocolMessageHandler> TGameSessionBase::getNewsProtocolMessageHandler() const
{
    return m_pNewsProtocolMessageHandler;
}

std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> TGameSessionBase::getTutorialProtocolMessageHandler() const
{
    return m_pTutorialProtocolMessageHandler;
}

// The source of playerAdded, the signal through which the session, the texts, the chat and the
// cyclopedia map learn of the player's creature.
std::shared_ptr<creatures::TCreatureStorage> TGameSessionBase::getCreatureStorage() const
{
    return m_pCreatureStorage;
}

::shared::TMilliseconds TGameSessionBase::getCurrentTimestamp() const
{
    // Goes through the session's clock service and not the system time, so in a replay it gives
    // the replay's time.
    return ::shared::TMilliseconds { getClockService()->milliseconds() };
}

std::shared_ptr<TCooldownStorage> TGameSessionBase::getCooldownStorage() const
{
    return m_pCooldownStorage;
}

std::shared_ptr<container::TContainerStorage> TGameSessionBase::getContainerStorage() const
{
    return m_pContainerStorage;
}

std::shared_ptr<container::TDepotSearchDetailListStorage> TGameSessionBase::getDepotSearchDetailListStorage() const
{
    return m_pDepotSearchDetailListStorage;
}

std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
TGameSessionBase::getObjectAppearanceInstanceInfoStorage() const
{
    return m_pObjectAppearanceInstanceInfoStorage;
}

std::shared_ptr<container::TContainerProtocolMessageHandler>
TGameSessionBase::getContainerProtocolMessageHandler() const
{
    return m_pContainerProtocolMessageHandler;
}

std::shared_ptr<container::TContainerGameActionProvider> TGameSessionBase::getContainerGameActionProvider() const
{
    return m_pContainerGameActionProvider;
}

std::shared_ptr<container::TContainerRenderProvider> TGameSessionBase::getContainerRenderProvider() const
{
    return m_pContainerRenderProvider;
}

std::shared_ptr<container::TStashStorage> TGameSessionBase::getStashStorage() const
{
    return m_pStashStorage;
}

std::shared_ptr<quickloot::TQuickLootStorage> TGameSessionBase::getQuickLootStorage() const
{
    return m_pQuickLootStorage;
}

std::shared_ptr<quickloot::TQuickLootProtocolMessageHandler> TGameSessionBase::getQuickLootProtocolMessageHandler() const
{
    return m_pQuickLootProtocolMessageHandler;
}

std::shared_ptr<container::TObjectCountStorage> TGameSessionBase::getObjectCountStorage() const
{
    return m_pObjectCountStorage;
}

std::shared_ptr<creatures::TUnjustifiedPointsStorage> TGameSessionBase::getUnjustifiedPointsStorage() const
{
    return m_pUnjustifiedPointsStorage;
}

std::shared_ptr<trade::TCharacterTradeStorage> TGameSessionBase::getCharacterTradeStorage() const
{
    return m_pCharacterTradeStorage;
}

std::shared_ptr<trade::TNPCTradeStorage> TGameSessionBase::getNPCTradeStorage() const { return m_pNPCTradeStorage; }

std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> TGameSessionBase::getNPCTradeProtocolMessageHandler() const
{
    return m_pNPCTradeProtocolMessageHandler;
}

// Holds what the player trade message handler was built on; the trade's action handler works from
// the creature storage instead.
std::shared_ptr<trade::TPlayerTradeStorage> TGameSessionBase::getPlayerTradeStorage() const
{
    return m_pPlayerTradeStorage;
}

std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler>
TGameSessionBase::getPlayerTradeProtocolMessageHandler() const
{
    return m_pPlayerTradeProtocolMessageHandler;
}

std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
TGameSessionBase::getCharacterTradeProtocolMessageHandler() const
{
    return m_pCharacterTradeProtocolMessageHandler;
}

std::shared_ptr<highscores::THighscoresStorage> TGameSessionBase::getHighscoresStorage() const
{
    return m_pHighscoresStorage;
}

std::shared_ptr<highscores::THighscoresProtocolMessageHandler>
TGameSessionBase::getHighscoresProtocolMessageHandler() const
{
    return m_pHighscoresProtocolMessageHandler;
}

std::shared_ptr<TPremiumProtocolMessageHandler> TGameSessionBase::getPremiumProtocolMessageHandler() const
{
    return m_pPremiumProtocolMessageHandler;
}

std::shared_ptr<TBlessingsProtocolMessageHandler> TGameSessionBase::getBlessingsProtocolMessageHandler() const
{
    return m_pBlessingsProtocolMessageHandler;
}

// Comes from the services and is not made by this session, so it is available from construction
// on.
std::shared_ptr<appearances::TAppearanceInstanceFactory> TGameSessionBase::getAppearanceInstanceFactory() const
{
    return m_services.appearanceInstanceFactory;
}

// The clock that the timed storages and the handlers here are built with. Code that measures time
// for this session should use it too, or its times will not match theirs.
std::shared_ptr<::shared::IClockService> TGameSessionBase::getClockService() const
{
    return m_services.clockService;
}

std::shared_ptr<exivaoptions::TExivaOptionsStorage> TGameSessionBase::getExivaOptionsStorage() const
{
    return m_pExivaOptionsStorage;
}

std::shared_ptr<appearances::TAppearancesManager> TGameSessionBase::getAppearancesManager() const
{
    return m_services.appearancesManager;
}

// Shared through the services and not rebuilt by createStorages, so the session's analysers work
// on the same prices as the other users of that object.
std::shared_ptr<cyclopedia::TItemPriceStorage> TGameSessionBase::getItemPriceStorage() const
{
    return m_services.itemPriceStorage;
}

std::shared_ptr<cyclopedia::TPartyHuntStorage> TGameSessionBase::getPartyHuntStorage() const
{
    return m_pPartyHuntStorage;
}

// Filled for two features: the cyclopedia handler and the boss bestiary handler were both built on
// this object.
std::shared_ptr<cyclopedia::TMonsterRaceStorage> TGameSessionBase::getMonsterRaceStorage() const
{
    return m_pMonsterRaceStorage;
}

std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> TGameSessionBase::getMonsterBonusEffectStorage() const
{
    return m_pMonsterBonusEffectStorage;
}

std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> TGameSessionBase::getBestiaryTrackerStorage() const
{
    return m_pBestiaryTrackerStorage;
}

std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
TGameSessionBase::getBestiaryTrackerProtocolMessageHandler() const
{
    return m_pBestiaryTrackerProtocolMessageHandler;
}

std::shared_ptr<cyclopedia::TCyclopediaMapStorage> TGameSessionBase::getCyclopediaMapStorage() const
{
    return m_pCyclopediaMapStorage;
}

std::shared_ptr<cyclopedia::THousesStorage> TGameSessionBase::getHousesStorage() const
{
    return m_pHousesStorage;
}

std::shared_ptr<cyclopedia::TCharacterInfoStorage> TGameSessionBase::getCharacterInfoStorage() const
{
    return m_pCharacterInfoStorage;
}

std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler>
TGameSessionBase::getCyclopediaProtocolMessageHandler() const
{
    return m_pCyclopediaProtocolMessageHandler;
}

std::shared_ptr<bossbestiary::TBosstiaryStorage> TGameSessionBase::getBosstiaryStorage() const
{
    return m_pBosstiaryStorage;
}

std::shared_ptr<bossbestiary::TBossTrackerStorage> TGameSessionBase::getBossTrackerStorage() const
{
    return m_pBossTrackerStorage;
}

std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
TGameSessionBase::getBossBestiaryProtocolMessageHandler() const
{
    return m_pBossBestiaryProtocolMessageHandler;
}

// Made in the constructor, then given to both the character configuration and the player message
// handler.
std::shared_ptr<TOutfitDialogStorage> TGameSessionBase::getOutfitDialogStorage() const
{
    return m_pOutfitDialogStorage;
}

std::shared_ptr<imbuing::TImbuingStorage> TGameSessionBase::getImbuingStorage() const
{
    return m_pImbuingStorage;
}

std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler>
TGameSessionBase::getExivaOptionsProtocolMessageHandler() const
{
    return m_pExivaOptionsProtocolMessageHandler;
}

std::shared_ptr<imbuing::TImbuementDurationsStorage> TGameSessionBase::getImbuementDurationsStorage() const
{
    return m_pImbuementDurationsStorage;
}

std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> TGameSessionBase::getImbuingProtocolMessageHandler() const
{
    return m_pImbuingProtocolMessageHandler;
}

std::shared_ptr<skillwheel::TSkillWheelStorage> TGameSessionBase::getSkillWheelStorage() const
{
    return m_pSkillWheelStorage;
}

std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler>
TGameSessionBase::getSkillWheelProtocolMessageHandler() const
{
    return m_pSkillWheelProtocolMessageHandler;
}

std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> TGameSessionBase::getSkillWheelGameActionHandler() const
{
    return m_pSkillWheelGameActionHandler;
}

std::shared_ptr<friends::TFriendsStorage> TGameSessionBase::getFriendsStorage() const
{
    return m_pFriendsStorage;
}

std::shared_ptr<friends::TFriendsProtocolMessageHandler> TGameSessionBase::getFriendsProtocolMessageHandler() const
{
    return m_pFriendsProtocolMessageHandler;
}

std::shared_ptr<tournament::TTournamentProtocolMessageHandler>
TGameSessionBase::getTournamentProtocolMessageHandler() const
{
    return m_pTournamentProtocolMessageHandler;
}

std::shared_ptr<tournament::TTournamentInformationStorage> TGameSessionBase::getTournamentInformationStorage() const
{
    return m_pTournamentInformationStorage;
}

std::shared_ptr<tournament::TTournamentLeaderboardStorage> TGameSessionBase::getTournamentLeaderboardStorage() const
{
    return m_pTournamentLeaderboardStorage;
}

std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage>
TGameSessionBase::getTournamentLeaderboardWidgetStorage() const
{
    return m_pTournamentLeaderboardWidgetStorage;
}

std::shared_ptr<teamfinder::TTeamFinderStorage> TGameSessionBase::getTeamFinderStorage() const
{
    return m_pTeamFinderStorage;
}

std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler>
TGameSessionBase::getTeamFinderProtocolMessageHandler() const
{
    return m_pTeamFinderProtocolMessageHandler;
}

// The same object is given to the character configuration, the quest log message handler and its
// action handler.
std::shared_ptr<questlog::TQuestLogStorage> TGameSessionBase::getQuestLogStorage() const { return m_pQuestLogStorage; }

std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> TGameSessionBase::getQuestLogProtocolMessageHandler() const
{
    return m_pQuestLogProtocolMessageHandler;
}

std::shared_ptr<dailyreward::TDailyRewardStorage> TGameSessionBase::getDailyRewardStorage() const
{
    return m_pDailyRewardStorage;
}

std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
TGameSessionBase::getDailyRewardProtocolMessageHandler() const
{
    return m_pDailyRewardProtocolMessageHandler;
}

std::shared_ptr<prey::TPreyStorage> TGameSessionBase::getPreyStorage() const { return m_pPreyStorage; }

std::shared_ptr<prey::TPreyHuntingTaskStorage> TGameSessionBase::getPreyHuntingTaskStorage() const
{
    return m_pPreyHuntingTaskStorage;
}

std::shared_ptr<prey::TPreyProtocolMessageHandler> TGameSessionBase::getPreyProtocolMessageHandler() const
{
    return m_pPreyProtocolMessageHandler;
}

std::shared_ptr<exaltation::TExaltationStorage> TGameSessionBase::getExaltationStorage() const
{
    return m_pExaltationStorage;
}

std::shared_ptr<exaltation::TExaltationProtocolMessageHandler>
TGameSessionBase::getExaltationProtocolMessageHandler() const
{
    return m_pExaltationProtocolMessageHandler;
}

std::shared_ptr<market::TMarketStorage> TGameSessionBase::getMarketStorage() const
{
    return m_pMarketStorage;
}

std::shared_ptr<market::TMarketProtocolMessageHandler> TGameSessionBase::getMarketProtocolMessageHandler() const
{
    return m_pMarketProtocolMessageHandler;
}

std::shared_ptr<store::TStoreStorage> TGameSessionBase::getStoreStorage() const
{
    return m_pStoreStorage;
}

std::shared_ptr<store::TStoreProtocolMessageHandler> TGameSessionBase::getStoreProtocolMessageHandler() const
{
    return m_pStoreProtocolMessageHandler;
}

std::shared_ptr<store::TStoreGameActionHandler> TGameSessionBase::getStoreGameActionHandler() const
{
    return m_pStoreGameActionHandler;
}

std::shared_ptr<input::TKeyboardShortcutHandler> TGameSessionBase::getKeyboardShortcutHandler() const
{
    return m_services.keyboardShortcutHandler;
}

// Made in the constructor, so outside code can connect to the router before the session's own
// handlers join it in connectGameActions.
std::shared_ptr<TGameActionRouter> TGameSessionBase::getGameActionRouter() const
{
    return m_pGameActionRouter;
}

// Null until initialize has run.
std::shared_ptr<protocol::TProtocolMessageQueue> TGameSessionBase::getProtocolMessageQueue() const
{
    return m_pProtocolMessageQueue;
}

std::shared_ptr<creatures::TVipStorage> TGameSessionBase::getVipStorage() const
{
    return m_pVipStorage;
}

std::shared_ptr<creatures::TBattleListRenderProvider> TGameSessionBase::getBattleListRenderProvider() const
{
    return m_pBattleListRenderProvider;
}

std::shared_ptr<effects::TNumericalEffectRenderProvider> TGameSessionBase::getNumericalEffectRenderProvider() const
{
    return m_pNumericalEffectRenderProvider;
}

std::shared_ptr<renderer::TCreatureHUDRenderProvider> TGameSessionBase::getCreatureHUDRenderProvider() const
{
    return m_pCreatureHUDRenderProvider;
}

std::shared_ptr<chat::TTextOverlayRenderProvider> TGameSessionBase::getTextOverlayRenderProvider() const
{
    return m_pTextOverlayRenderProvider;
}

std::shared_ptr<chat::TTextStorage> TGameSessionBase::getTextStorage() const
{
    return m_pTextStorage;
}

std::shared_ptr<chat::TChatChannelStorage> TGameSessionBase::getChatChannelStorage() const
{
    return m_pChatChannelStorage;
}

// The chat channel storage itself, seen through a narrower interface; both getters return the same
// object.
std::shared_ptr<chat::IMutedChatChannels> TGameSessionBase::getMutedChatChannels() const
{
    return m_pChatChannelStorage;
}

std::shared_ptr<chat::TChatProtocolMessageHandler> TGameSessionBase::getChatProtocolMessageHandler() const
{
    return m_pChatProtocolMessageHandler;
}

std::shared_ptr<chat::TChatGameActionProvider> TGameSessionBase::getChatGameActionProvider() const
{
    return m_pChatGameActionProvider;
}

std::shared_ptr<creatures::TBattleListGameActionProvider> TGameSessionBase::getBattleListGameActionProvider() const
{
    return m_pBattleListGameActionProvider;
}

std::shared_ptr<worldmap::TWorldMapGameActionProvider> TGameSessionBase::getWorldMapGameActionProvider() const
{
    return m_pWorldMapGameActionProvider;
}

std::shared_ptr<creatures::TVipWidgetGameActionProvider> TGameSessionBase::getVipWidgetGameActionProvider() const
{
    return m_pVipWidgetGameActionProvider;
}

std::shared_ptr<input::TGenericGameActionHandler> TGameSessionBase::getGenericGameActionHandler() const
{
    return m_pGenericGameActionHandler;
}

// The session holds the creature only weakly, so the pointer can expire at any time and has to be
// locked for each use.
void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Stored before the signal, so receivers that ask the session for the player get the new
    // creature.
    m_pPlayerCreature = pPlayer;
    emit playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_canChangePvPFrameSetting = CanChangePvPFrameSetting;
}

// Passed straight to the two providers that offer the bug report action. The value is not kept
// here, so it reaches only providers that already exist when it arrives.
void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    if (m_pWorldMapGameActionProvider)
        m_pWorldMapGameActionProvider->setCanReportBugs(CanReportBugs);
    if (m_pChatGameActionProvider)
        m_pChatGameActionProvider->onCanReportBugsSettingReceived(CanReportBugs);
}

// Hands one shared list to every part that filters by name, so a change to the list takes effect
// in all of them. Parts that are not created yet are skipped and do not get it later by
// themselves, so the call belongs after createGameActionHandlers.
void TGameSessionBase::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    if (m_pChatProtocolMessageHandler)
        m_pChatProtocolMessageHandler->setIgnoreList(pWhiteBlacklist);
    if (m_pChatGameActionHandler)
        m_pChatGameActionHandler->setIgnoreList(pWhiteBlacklist);
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setIgnoreList(pWhiteBlacklist);
    if (m_pTeamFinderProtocolMessageHandler)
        m_pTeamFinderProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
}

// Runs on the first message with the player's current data, which marks the end of the login
// ramp-up.
void TGameSessionBase::onMessageAtEndOfLoginRampUpReceived()
{
    // The same message keeps coming while the player plays, so the connection is cut first; the
    // end of the ramp-up is announced once for each connection.
    QObject::disconnect(m_loginRampUpConnection);
    // Set before the signal, so that receivers asking the session already find the ramp-up
    // finished.
    m_loginRampUpFinished = true;
    emit loginRampUpFinished();
}

void TGameSessionBase::onWorldTypeReceived(EWorldType WorldType)
{
    // The signal carries no value, so the type has to be stored first for receivers to read it
    // back.
    m_worldType = WorldType;
    emit worldTypeSet();
}

void TGameSessionBase::onWorldTournamentTypeReceived(EWorldTournamentType TournamentType)
{
    // Stored before it is announced as well; this signal carries the type, which the chat handler
    // receives.
    m_worldTournamentType = TournamentType;
    emit worldTournamentTypeSet(m_worldTournamentType);
}

// The session's heartbeat. The order is the point: first the state moves to the frame's time, then
// the view follows the player, and only then is the picture put together from both. It needs the
// render providers to exist, since it uses the updater, the render volume and the map provider
// without a check.
void TGameSessionBase::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    // Runs every frame: it only copies pointers and calls, and allocates nothing itself.
    ++m_frameCount;
    // The predicted time at which the frame will be shown, not the current time, so that movements
    // and effects stand where they should be when the picture appears.
    const int64_t timestamp = NextFramePredictedTimestamp.count();
    // Comes first, so that the steps below see the map's animations, effects and texts at this
    // frame's time.
    m_pNextFrameUpdater->update(timestamp);
    // The player may stand off the map's fields for a moment; its step must go on all the same.
    if (const std::shared_ptr<creatures::TCreature> pPlayer = m_pPlayerCreature.lock())
        pPlayer->advance(timestamp);
    // The viewport follows the position the player reached in the step above. Without a player it
    // keeps its last centre, and the rest of the frame goes on as usual.
    if (const std::shared_ptr<creatures::TCreature> pPlayer = getPlayerCreature().lock())
        m_pWorldMapViewport->setCenter(pPlayer->getSubfieldPosition());
    // Reads the corner of the viewport after it was centred. Done earlier, the camera would trail
    // the player by one frame.
    m_pWorldMapCamera->setViewportOrigin(m_pWorldMapViewport->getTopLeftVisibleSubfield());
    // Depends on the viewport's new place, so it has to follow the centring; the map render
    // provider works on this volume.
    m_pRenderVolumeProvider->update();
    // Runs between the render volume and the map provider, so changes made here to the storages
    // are in place when the map is collected for this same frame.
    onFrameEvent();
    // The last step of the picture. The object sound controller below was built on this provider,
    // so its counts come after it.
    m_pWorldMapRenderProvider->update();
    if (m_pObjectSoundController)
        m_pObjectSoundController->updateAmbienceObjectCounts();
}

// Creates the session's state. Nearly everything in the later steps takes pointers from here, so
// it must run before them. Within the method the order matters too: item tracking needs the chat
// and text storages, the hunting session needs the progress storage, and the configuration manager
// needs most of what stands above it. A pointer passed on too early would be null without any
// error here.
void TGameSessionBase::createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    // Gets the calculator made in the constructor, the same one the game message handler fills in,
    // so the server's speed formula reaches the map without another connection.
    m_pWorldMapStorage
        = std::make_shared<worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator, getClockService());
    // No margins around the stored map; the extra columns and rows of the constructor belong to
    // the viewport only.
    m_pWorldMapStorage->setAdditionalColumns(0, 0);
    m_pWorldMapStorage->setAdditionalRows(0, 0);
    // By value: the start parameters may be gone long before the storage.
    m_pAmbientLightStorage
        = std::make_shared<worldmap::TAmbientLightStorage>(pMetaInfo->millisecondsForAmbientLightChange);
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
    // A configured 300 stays 300, while 2000 is cut to 800.
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(
        std::min(pMetaInfo->maximumNumberOfEffects, gameSessionMaximumNumberOfEffects));
    // Ten speech bubbles at once; nine waiting messages in each text queue.
    m_pTextStorage = std::make_shared<chat::TTextStorage>(getClockService(), 10, 9);
    // The configuration keeps the backlog at 5 lines or more; a session started without it gets the same floor.
    m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        static_cast<int>(std::max<uint32_t>(pMetaInfo->maxChatBacklogLength, 5)),
        std::make_shared<chat::TClientChatEntryFactory>(getClockService()));
    m_pVipStorage = std::make_shared<creatures::TVipStorage>();
    m_pContainerStorage = std::make_shared<container::TContainerStorage>();
    m_pStashStorage = std::make_shared<container::TStashStorage>();
    m_pQuickLootStorage = std::make_shared<quickloot::TQuickLootStorage>();
    // Has no user in the configuration manager: only the container message handler is built with
    // it.
    m_pObjectCountStorage = std::make_shared<container::TObjectCountStorage>();
    m_pDepotSearchDetailListStorage = std::make_shared<container::TDepotSearchDetailListStorage>();
    m_pObjectAppearanceInstanceInfoStorage = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    // Takes the spell and passive ability tables from the services, so cooldowns refer to the
    // client's shared tables and not to copies of this session.
    m_pCooldownStorage
        = std::make_shared<TCooldownStorage>(m_services.spellInfoStorage, m_services.passiveAbilityInfoStorage);
    m_pUnjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
    // A local variable on purpose: the configuration manager below receives it, and the session
    // keeps no pointer of its own. The same goes for the action bar, loot list and cyclopedia map
    // settings.
    auto pStatusbarStorage = std::make_shared<TStatusbarStorage>();
    auto pActionBarOptions = std::make_shared<config::TActionBarOptions>();
    // Loading a character's sidebar section applies its stored tactics through the bus.
    auto pSidebarOptions = std::make_shared<config::TSidebarOptions>([](const config::TSidebarPanelSettings& tactics) {
        // Only builds the action and applies nothing itself. It captures nothing from the session,
        // so it may be called as long as the options exist.
        return std::make_shared<input::TGameActionSetTactics>(
            tactics.attackMode, tactics.chaseModeEnabled, tactics.secureModeEnabled, tactics.pvpMode);
    });
    auto pQuickLootBlackWhitelistStorage = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    auto pCyclopediaMapConfiguration = std::make_shared<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>();
    // Needs the chat channels and the texts, which is why it stands below both.
    m_pItemTrackingStorage = std::make_shared<cyclopedia::TItemTrackingStorage>(m_services.appearanceInstanceFactory,
        m_pChatChannelStorage, m_pTextStorage, m_services.clientOptions, m_services.itemPriceStorage);
    // Works out values from the client's prices and finds object details in the info storage,
    // which the container message handler is built on as well.
    m_pGainWasteStorage = std::make_shared<cyclopedia::TGainWasteStorage>(
        m_services.itemPriceStorage, m_pObjectAppearanceInstanceInfoStorage);
    m_pImpactStorage = std::make_shared<cyclopedia::TImpactStorage>();
    m_pDamageInputStorage = std::make_shared<cyclopedia::TDamageInputStorage>();
    m_pProgressStorage = std::make_shared<cyclopedia::TProgressStorage>();
    // Built on the progress storage, so the two have to be created and replaced together.
    m_pHuntingSessionStorage = std::make_shared<cyclopedia::THuntingSessionStorage>(m_pProgressStorage);
    m_pPartyHuntStorage = std::make_shared<cyclopedia::TPartyHuntStorage>();
    m_pMonsterRaceStorage = std::make_shared<cyclopedia::TMonsterRaceStorage>();
    m_pMonsterBonusEffectStorage = std::make_shared<cyclopedia::TMonsterBonusEffectStorage>();
    m_pBestiaryTrackerStorage = std::make_shared<cyclopedia::TBestiaryTrackerStorage>();
    m_pBosstiaryStorage = std::make_shared<bossbestiary::TBosstiaryStorage>();
    m_pBossTrackerStorage = std::make_shared<bossbestiary::TBossTrackerStorage>();
    m_pCyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    // The session's clock, so that a replay's auction ends count on the replay's time.
    m_pHousesStorage = std::make_shared<cyclopedia::THousesStorage>(getClockService());
    m_pQuestLogStorage = std::make_shared<questlog::TQuestLogStorage>();
    m_pCharacterInfoStorage = std::make_shared<cyclopedia::TCharacterInfoStorage>();
    // The session's clock, so that a replay's remaining tournament phase counts on the replay's time.
    m_pTournamentInformationStorage = std::make_shared<tournament::TTournamentInformationStorage>(getClockService());
    m_pTournamentLeaderboardStorage = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    m_pTournamentLeaderboardWidgetStorage = std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>();
    // Gathers everything that is stored for each character. It takes the storages by pointer, so
    // loading a character fills the very objects the session uses, and each argument must have
    // been created above this line. The client's prices and the outfit dialog storage come from
    // outside this method.
    m_pCharacterConfigurationManager = std::make_shared<config::TCharacterConfigurationManager>(
        m_services.fileSystemHelper, m_services.itemPriceStorage, m_pItemTrackingStorage, m_pQuestLogStorage,
        m_pGainWasteStorage, m_pImpactStorage, m_pDamageInputStorage, m_pProgressStorage, m_pHuntingSessionStorage,
        pQuickLootBlackWhitelistStorage, pSidebarOptions, pActionBarOptions, pStatusbarStorage,
        pCyclopediaMapConfiguration, m_pOutfitDialogStorage);
    m_pImbuingStorage = std::make_shared<imbuing::TImbuingStorage>();
    m_pImbuementDurationsStorage = std::make_shared<imbuing::TImbuementDurationsStorage>();
    m_pExivaOptionsStorage = std::make_shared<exivaoptions::TExivaOptionsStorage>();
    m_pCharacterTradeStorage = std::make_shared<trade::TCharacterTradeStorage>();
    m_pTeamFinderStorage = std::make_shared<teamfinder::TTeamFinderStorage>();
    m_pHighscoresStorage = std::make_shared<highscores::THighscoresStorage>();
    // Takes the inventory container out of the container storage right now, so that storage has to
    // exist already. It shares the sidebar options with the configuration manager and so sees the
    // settings loaded for the character.
    m_pNPCTradeStorage = std::make_shared<trade::TNPCTradeStorage>(
        m_pPlayerData, m_pContainerStorage->getInventoryContainer(), pSidebarOptions);
    m_pPlayerTradeStorage = std::make_shared<trade::TPlayerTradeStorage>();
    {
        // The three friend lists are needed only to build the combined storage, which is the one
        // the session keeps; the block limits their names to this place.
        auto pInviteStorage = std::make_shared<friends::TFriendsInviteStorage>();
        auto pAccountSearchStorage = std::make_shared<friends::TFriendsAccountSearchStorage>();
        auto pFriendListStorage = std::make_shared<friends::TFriendsFriendListStorage>();
        m_pFriendsStorage
            = std::make_shared<friends::TFriendsStorage>(pFriendListStorage, pAccountSearchStorage, pInviteStorage);
    }
    m_pSkillWheelStorage = std::make_shared<skillwheel::TSkillWheelStorage>();
    m_pExaltationStorage = std::make_shared<exaltation::TExaltationStorage>();
    // The session's clock: a replay's free rerolls count on the replay's time.
    m_pPreyStorage = std::make_shared<prey::TPreyStorage>(getClockService());
    // Given the session's clock for the same reason as the prey storage above.
    m_pPreyHuntingTaskStorage = std::make_shared<prey::TPreyHuntingTaskStorage>(getClockService());
    // Takes the client's appearances and the session's player data; the store's message handler
    // later gets this storage too.
    m_pMarketStorage = std::make_shared<market::TMarketStorage>(m_services.appearancesManager, m_pPlayerData);
    m_pStoreStorage = std::make_shared<store::TStoreStorage>();
    m_pDailyRewardStorage = std::make_shared<dailyreward::TDailyRewardStorage>();
    // The impact delay of the sound settings when the client plays sound.
    m_pSoundStorage = std::make_shared<sound::TSoundStorage>(m_services.soundController
            ? int64_t { m_services.soundController->configuration()->settings().distanceAttackImpactDelay }
            : int64_t { 100 });

    // Connected first: Qt calls direct receivers in the order they were connected, so the session
    // already knows the player when the texts, the chat and the cyclopedia map hear of it.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
        &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    // The text storage is also the context object, so the connection ends with it and the plain
    // pointer in the lambda is not used after that.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pTextStorage.get(),
        [textStorage = m_pTextStorage.get()](std::weak_ptr<creatures::TCreature> player) {
            // Turns the weak pointer into an owning one for the length of the call; it is null if
            // the creature is already gone.
            textStorage->onPlayerCreatureAddedToGameSession(player.lock());
        });
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pChatChannelStorage.get(),
        &chat::TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pCyclopediaMapStorage.get(),
        &cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);

    // Every session starts from the static spell table, whatever the previous server changed.
    if (m_services.spellInfoStorage)
        m_services.spellInfoStorage->clearSpellDataModifications();
}

// Creates the objects that receive the server's messages and gives each the storages it works on.
// Needs createStorages first. Nothing arrives yet: the handlers get their messages only after
// connectProtocolMessageQueue, so a new handler needs a line there as well.
void TGameSessionBase::createProtocolMessageHandlers()
{
    // Created before the world map handler, which takes it as an argument so that creatures inside
    // map data go through the same object as separate creature messages.
    m_pCreatureProtocolMessageHandler = std::make_shared<creatures::TCreatureProtocolMessageHandler>(
        m_pWorldMapStorage, m_pCreatureStorage, m_services.appearanceInstanceFactory, getClockService());
    // Writes to the same map, creature and effect storages that the render providers are built on,
    // so map changes reach the picture without a signal from here.
    m_pWorldmapProtocolMessageHandler = std::make_shared<worldmap::TWorldmapProtocolMessageHandler>(m_pWorldMapStorage,
        m_pAmbientLightStorage, m_pCreatureStorage, m_pEffectStorage, m_services.appearanceInstanceFactory,
        getClockService(), m_pWorldMapViewport, m_pCreatureProtocolMessageHandler);
    // Shares the effect storage with the world map and chat handlers; all three work within the
    // same upper limit of effects.
    m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
        m_pEffectStorage, m_pWorldMapStorage, m_services.appearanceInstanceFactory, getClockService());
    // The player's creature is usually not known yet at this point, so the pointer may be empty;
    // the connection below delivers it when the creature appears.
    m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(m_pEffectStorage,
        m_pTextStorage, m_pChatChannelStorage, m_services.itemPriceStorage, getClockService(), m_services.clientOptions,
        m_services.urlTools, getPlayerCreature());
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pChatProtocolMessageHandler.get(),
        &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    // The tournament type comes with the login reply, after this handler was made, so it has to be
    // delivered by signal.
    connect(this, &IGameSession::worldTournamentTypeSet, m_pChatProtocolMessageHandler.get(),
        &chat::TChatProtocolMessageHandler::onWorldTournamentTypeSet);
    // Read once: changing the option later does not reach a running session.
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(m_pPlayerData, m_pCreatureStorage,
        m_pCooldownStorage, m_pOutfitDialogStorage, getClockService(),
        m_services.clientOptions->getBoolOption(config::EClientOption::InspectPlayerAllowAllEnabled));
    // Works on five storages at once, since containers, the stash, object counts, the depot search
    // and object details all come through this one handler.
    m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
        m_pContainerStorage, m_pStashStorage, m_pObjectCountStorage, m_pDepotSearchDetailListStorage,
        m_pObjectAppearanceInstanceInfoStorage, m_services.appearanceInstanceFactory, getClockService());
    // Feeds the analysers that the frame updater advances, and shares the race storage with the
    // boss bestiary handler created below.
    m_pCyclopediaProtocolMessageHandler = std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(
        m_services.appearanceInstanceFactory, getClockService(), m_pItemTrackingStorage, m_services.itemPriceStorage,
        m_pGainWasteStorage, m_pImpactStorage, m_pDamageInputStorage, m_pProgressStorage, m_pHuntingSessionStorage,
        m_pPartyHuntStorage, m_pMonsterRaceStorage, m_pMonsterBonusEffectStorage, m_pCyclopediaMapStorage,
        m_pCharacterInfoStorage, m_pHousesStorage, getAppearancesManager());
    m_pBestiaryTrackerProtocolMessageHandler
        = std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(m_pBestiaryTrackerStorage);
    // Takes the cyclopedia's race storage and not one of its own, so that boss and creature races
    // are kept in one place.
    m_pBossBestiaryProtocolMessageHandler = std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(
        m_pMonsterRaceStorage, m_pBossTrackerStorage, m_pBosstiaryStorage);
    // The loot analyser asks the server for the names of used-up objects it does not know.
    connect(m_pGainWasteStorage.get(), &cyclopedia::TGainWasteStorage::requestGetObjectInfo,
        m_pContainerProtocolMessageHandler.get(), &container::TContainerProtocolMessageHandler::requestGetObjectInfo);
    m_pVipProtocolMessageHandler = std::make_shared<creatures::TVipProtocolMessageHandler>(m_pVipStorage);
    // Receives the calculator that the world map storage already holds; with a separate one, the
    // login reply's speed formula would have no effect on the map. The spell storage belongs to
    // the services and has to outlive this handler.
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(m_pCreatureMovementSpeedCalculator,
        m_services.appearanceInstanceFactory, getClockService(), m_services.spellInfoStorage);
    // Without a sound controller the pointer stays null, and wireSound is later called with that
    // null.
    if (m_services.soundController)
        m_pSoundProtocolMessageHandler
            = std::make_shared<sound::TSoundProtocolMessageHandler>(m_services.soundController);
    m_pServerModalDialogProtocolMessageHandler = std::make_shared<TServerModalDialogProtocolMessageHandler>();
    m_pUnjustifiedPointsProtocolMessageHandler
        = std::make_shared<creatures::TUnjustifiedPointsProtocolMessageHandler>(m_pUnjustifiedPointsStorage);
    // Gets a context helper of its own; the action handlers created later share another one.
    m_pRuleViolationProtocolMessageHandler = std::make_shared<reporting::TRuleViolationProtocolMessageHandler>(
        std::make_shared<protocol::TGameActionContextHelper>());
    m_pBugReportProtocolMessageHandler = std::make_shared<reporting::TBugReportProtocolMessageHandler>();
    m_pEditTextProtocolMessageHandler
        = std::make_shared<TEditTextProtocolMessageHandler>(m_services.appearanceInstanceFactory, getClockService());
    // Writes nothing until the client hands over its premium storage.
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
    m_pTutorialProtocolMessageHandler = std::make_shared<tutorial::TTutorialProtocolMessageHandler>();
    m_pBlessingsProtocolMessageHandler = std::make_shared<TBlessingsProtocolMessageHandler>();
    m_pScreenshotProtocolMessageHandler = std::make_shared<screenshot::TScreenshotProtocolMessageHandler>();
    // Has no storage; it turns action contexts into requests with its helper, and the gather-all
    // action handler is built on it.
    m_pGatherAllProtocolMessageHandler = std::make_shared<input::TGatherAllProtocolMessageHandler>(
        std::make_shared<protocol::TGameActionContextHelper>());
    // Works on the client's news storage, which the news dialog hands over when the session begins.
    m_pNewsProtocolMessageHandler = std::make_shared<news::TNewsProtocolMessageHandler>();
    m_pExaltationProtocolMessageHandler
        = std::make_shared<exaltation::TExaltationProtocolMessageHandler>(m_pExaltationStorage);
    // Fills two storages: one for the imbuing itself and one for the durations.
    m_pImbuingProtocolMessageHandler = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(
        m_pImbuingStorage, m_pImbuementDurationsStorage, m_services.appearanceInstanceFactory, getClockService());
    m_pExivaOptionsProtocolMessageHandler
        = std::make_shared<exivaoptions::TExivaOptionsProtocolMessageHandler>(m_pExivaOptionsStorage);
    // One handler for both prey and hunting tasks, hence the two storages.
    m_pPreyProtocolMessageHandler = std::make_shared<prey::TPreyProtocolMessageHandler>(
        m_pPreyStorage, m_pPreyHuntingTaskStorage, m_services.appearanceInstanceFactory);
    m_pMarketProtocolMessageHandler = std::make_shared<market::TMarketProtocolMessageHandler>(m_pMarketStorage);
    // Tells the market the transferable coins with every balance.
    m_pStoreProtocolMessageHandler
        = std::make_shared<store::TStoreProtocolMessageHandler>(m_pStoreStorage, m_pMarketStorage);
    m_pNPCTradeProtocolMessageHandler = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(
        m_pNPCTradeStorage, m_services.appearanceInstanceFactory, getClockService());
    m_pPlayerTradeProtocolMessageHandler = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
        m_pPlayerTradeStorage, m_services.appearanceInstanceFactory, getClockService());
    m_pTeamFinderProtocolMessageHandler
        = std::make_shared<teamfinder::TTeamFinderProtocolMessageHandler>(m_pTeamFinderStorage);
    m_pHighscoresProtocolMessageHandler
        = std::make_shared<highscores::THighscoresProtocolMessageHandler>(m_pHighscoresStorage);
    m_pCharacterTradeProtocolMessageHandler
        = std::make_shared<trade::TCharacterTradeProtocolMessageHandler>(m_pCharacterTradeStorage);
    m_pQuestLogProtocolMessageHandler
        = std::make_shared<questlog::TQuestLogProtocolMessageHandler>(m_pQuestLogStorage, getClockService());
    m_pFriendsProtocolMessageHandler = std::make_shared<friends::TFriendsProtocolMessageHandler>(m_pFriendsStorage);
    // Has three storages, because information, the leaderboard and the leaderboard widget are kept
    // apart.
    m_pTournamentProtocolMessageHandler = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
        m_pTournamentInformationStorage, m_pTournamentLeaderboardStorage, m_pTournamentLeaderboardWidgetStorage);
    // Shares the object info storage with the container handler, so names learned there can serve
    // the rewards too.
    m_pDailyRewardProtocolMessageHandler = std::make_shared<dailyreward::TDailyRewardProtocolMessageHandler>(
        m_pDailyRewardStorage, m_services.appearanceInstanceFactory, m_pObjectAppearanceInstanceInfoStorage);
    // Needs the configuration manager, through which the loot lists of the character are reached;
    // it is therefore tied to createStorages having run.
    m_pQuickLootProtocolMessageHandler = std::make_shared<quickloot::TQuickLootProtocolMessageHandler>(
        m_pQuickLootStorage, m_pCharacterConfigurationManager, std::make_shared<protocol::TGameActionContextHelper>());
    m_pSkillWheelProtocolMessageHandler
        = std::make_shared<skillwheel::TSkillWheelProtocolMessageHandler>(m_pSkillWheelStorage);

    // These two handlers also report to the session itself. That is set up here, before any
    // message can arrive, and apart from their connection to the queue.
    wiring::wirePlayerToSession(m_pPlayerProtocolMessageHandler.get(), this);
    wiring::wireGameToSession(m_pGameProtocolMessageHandler.get(), this);
}

// Creates the objects that turn the storages into something to draw, together with the updater
// that moves the storages on in time. It needs createStorages; the sound providers and the action
// handlers need what is made here.
void TGameSessionBase::createRenderProviders()
{
    // Joins what is visible with what is stored. It has to come first, as the map provider and the
    // picker are built on it.
    m_pRenderVolumeProvider
        = std::make_shared<worldmap::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    // The frame-update participants in their fixed order: map animations, effects, on-map texts, cooldowns, the
    // ambient light, the hunting analysers' storages, the effect sounds last.
    using TUpdater = TNextFrameUpdater;
    // Each entry pairs a storage with the method called for a frame. A storage that has to change
    // with time but is missing here is not advanced by the updater. The pointers are taken now, so
    // replacing a storage later would leave the old one in the list.
    m_pNextFrameUpdater = std::make_shared<TUpdater>(std::vector<TUpdater::TParticipant> {
        TUpdater::participant(m_pWorldMapStorage, &worldmap::TWorldMapStorage::updateAnimations),
        TUpdater::participant(m_pEffectStorage, &effects::TEffectStorage::advance),
        TUpdater::participant(m_pTextStorage, &chat::TTextStorage::updateToTime),
        TUpdater::participant(m_pCooldownStorage, &TCooldownStorage::expireCooldowns),
        TUpdater::participant(m_pAmbientLightStorage, &worldmap::TAmbientLightStorage::advanceToFrameTime),
        TUpdater::participant(m_pItemTrackingStorage, &cyclopedia::TItemTrackingStorage::update),
        TUpdater::participant(m_pGainWasteStorage, &cyclopedia::TGainWasteStorage::update),
        TUpdater::participant(m_pImpactStorage, &cyclopedia::TImpactStorage::update),
        TUpdater::participant(m_pDamageInputStorage, &cyclopedia::TDamageInputStorage::update),
        TUpdater::participant(m_pProgressStorage, &cyclopedia::TProgressStorage::update),
        TUpdater::participant(m_pHuntingSessionStorage, &cyclopedia::THuntingSessionStorage::update),
        TUpdater::participant(m_pSoundStorage, &sound::TSoundStorage::updateWithTimestamp),
    });
    // The factory is used without a check to get its instance tracker, so the services must hold
    // one.
    m_pWorldMapRenderProvider = std::make_shared<renderer::TWorldMapRenderProvider>(m_pRenderVolumeProvider,
        m_pWorldMapStorage, m_pCreatureStorage, m_pAmbientLightStorage, m_pEffectStorage, m_services.clientOptions,
        m_services.appearanceInstanceFactory->getAppearanceInstanceTracker(), m_services.clockService);
    // Uses the same render volume and map provider as the picture, so a click is resolved against
    // what is on the screen.
    m_pWorldMapPicker = std::make_shared<renderer::TWorldMapPicker>(
        m_pRenderVolumeProvider, m_pWorldMapRenderProvider, m_pWorldMapStorage);
    m_pNumericalEffectRenderProvider
        = std::make_shared<effects::TNumericalEffectRenderProvider>(m_pEffectStorage, m_pWorldMapStorage);
    // Built on the map render provider, so it has to be created after it, and brings in the player
    // data and the options as well.
    m_pCreatureHUDRenderProvider = std::make_shared<renderer::TCreatureHUDRenderProvider>(m_pWorldMapStorage,
        m_pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData, m_services.clientOptions);
    m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(m_pTextStorage);
    m_pContainerRenderProvider
        = std::make_shared<container::TContainerRenderProvider>(m_pContainerStorage, m_services.clientOptions);
    // Given the viewport besides the creatures, as a creature can be stored and still be outside
    // the visible area. The battle list action handler and the action bus use this object later.
    m_pBattleListRenderProvider = std::make_shared<creatures::TBattleListRenderProvider>(
        m_pCreatureStorage, m_pWorldMapViewport, m_pPlayerData, m_services.clientOptions);
}

// Needs the map render provider, so it must follow createRenderProviders; called earlier, it would
// pass on a null pointer.
void TGameSessionBase::createSoundProviders()
{
    // Only the client's sound controller listens to the object counts.
    if (m_services.soundController)
        m_pObjectSoundController = std::make_shared<sound::TObjectSoundController>(
            m_pWorldMapRenderProvider, m_services.soundController->metadataManager());
    // Made in any case, since the sound storage exists without a sound controller too.
    m_pGameSessionSoundProvider = std::make_shared<sound::TGameSessionSoundProvider>(m_pSoundStorage);
}

// Creates first the providers, which offer actions for what the player points at, and then the
// handlers, which carry actions out. It draws on all earlier steps: storages, the configuration
// manager, protocol handlers, the picker and the battle list provider. The handlers do nothing
// until connectGameActions joins them to the bus.
void TGameSessionBase::createGameActionHandlers()
{
    // Stands first because it is passed on to the object and chat providers, so that actions on a
    // name are the same in every menu.
    m_pGenericChatGameActionProvider
        = std::make_shared<input::TGenericChatGameActionProvider>(m_pChatChannelStorage, m_pVipStorage);
    m_pPartyGameActionProvider
        = std::make_shared<creatures::TPartyGameActionProvider>(m_pCreatureStorage, m_pPlayerData);
    m_pInspectPlayerGameActionProvider
        = std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatureStorage, m_services.clientOptions);
    // The configuration manager returns a more general type, hence the cast. It gives null if the
    // stored object is of another type, and the providers below would then get that null.
    const auto pLootListStorage = std::dynamic_pointer_cast<quickloot::TQuickLootBlackWhitelistStorage>(
        m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage());
    // The common base for the battle list, the world map and the containers: it joins the chat,
    // party and inspection actions made above, and the three providers after it build on it.
    m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(m_pCreatureStorage,
        m_pGenericChatGameActionProvider, m_pPartyGameActionProvider, m_pInspectPlayerGameActionProvider,
        pLootListStorage);
    // A loot container is an open container whose object is of a type the server reported as a loot container.
    m_pGenericObjectGameActionProvider->setLootContainerOptions(
        [containers = std::weak_ptr<container::TContainerStorage>(m_pContainerStorage),
            loot = std::weak_ptr<quickloot::TQuickLootStorage>(m_pQuickLootStorage)](uint8_t containerId) {
            // Both storages are held weakly: the function lives inside the provider and must not
            // keep them alive after the session has let them go.
            const auto containerStorage = containers.lock();
            const auto lootStorage = loot.lock();
            // Null when the storage is gone or no container with this id is open.
            const auto open = containerStorage ? containerStorage->getContainer(containerId) : nullptr;
            const auto object = open ? open->getContainerObject() : nullptr;
            // Anything missing along the way counts as no loot container, so the menu simply does
            // not offer the options.
            if (!object || !lootStorage)
                return false;
            // Compares object types, not single objects: a second container of the same type
            // counts as well.
            const uint16_t typeId = object->getAppearanceType().id;
            // Looks at the types only and ignores the category. With pairs (1, 100) and (2, 200)
            // reported, an open container of type 200 matches and one of type 300 does not.
            for (const auto& [category, lootTypeId] : lootStorage->lootContainers())
                if (lootTypeId == typeId)
                    return true;
            return false;
        });
    m_pBattleListGameActionProvider
        = std::make_shared<creatures::TBattleListGameActionProvider>(m_pGenericObjectGameActionProvider);
    // Starts from the picker, which finds what lies under the mouse, and leaves the actions for it
    // to the generic object provider.
    m_pWorldMapGameActionProvider = std::make_shared<worldmap::TWorldMapGameActionProvider>(
        m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    // Covers three sources of objects, namely open containers, the stash and the depot search, and
    // shares the loot lists with the generic provider.
    m_pContainerGameActionProvider = std::make_shared<container::TContainerGameActionProvider>(m_pContainerStorage,
        m_pStashStorage, m_pDepotSearchDetailListStorage, pLootListStorage, m_pGenericObjectGameActionProvider,
        m_services.appearanceInstanceFactory);
    m_pChatGameActionProvider = std::make_shared<chat::TChatGameActionProvider>(
        m_pChatChannelStorage, m_pGenericChatGameActionProvider, m_services.clientOptions);
    // Gets the exiva options besides the VIP list; the same options object is filled by its own
    // message handler.
    m_pVipWidgetGameActionProvider
        = std::make_shared<creatures::TVipWidgetGameActionProvider>(m_pVipStorage, m_pExivaOptionsStorage);
    // One helper for every handler that turns action contexts into request fields.
    const auto pContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
    m_pGenericGameActionHandler = std::make_shared<input::TGenericGameActionHandler>(
        pContextHelper, m_services.clientOptions, m_pContainerStorage, m_services.fileSystemHelper);
    // The handler is given a function, so it does not need to know the configuration manager. The
    // weak pointer keeps the handler from prolonging the manager's life.
    m_pGenericGameActionHandler->setResetHuntingSession([manager = std::weak_ptr(m_pCharacterConfigurationManager)] {
        // Once the manager is gone there is nothing left to reset, and the call does nothing.
        if (const auto configurationManager = manager.lock())
            cyclopedia::resetHuntingSession(*configurationManager);
    });
    // Uses the map render provider besides the creature storage, so it depends on
    // createRenderProviders.
    m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_services.clipboardHelper, m_pWorldMapRenderProvider, m_services.clientOptions);
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(m_pCreatureStorage, m_pPlayerData);
    m_pContainerGameActionHandler
        = std::make_shared<container::TContainerGameActionHandler>(m_services.clientOptions, m_pContainerStorage,
            m_pObjectAppearanceInstanceInfoStorage, pContextHelper, m_services.appearanceInstanceFactory);
    m_pWorldMapGameActionHandler = std::make_shared<worldmap::TWorldMapGameActionHandler>(pContextHelper);
    m_pUseWithGameActionHandler = std::make_shared<input::TUseWithGameActionHandler>(pContextHelper);
    // Given the chat and text storages directly, so that it can act on them without going through
    // the message handler.
    m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(
        m_pChatChannelStorage, m_pTextStorage, m_services.clientOptions, getClockService());
    m_pVipGameActionHandler = std::make_shared<creatures::TVipGameActionHandler>(m_pVipStorage);
    // Takes the sidebar options out of the manager with a cast, which gives null for another type.
    // The render provider passed last is the one that builds the visible battle list.
    m_pBattleListGameActionHandler = std::make_shared<gamewindow::TBattleListGameActionHandler>(
        std::dynamic_pointer_cast<config::TSidebarOptions>(m_pCharacterConfigurationManager->getSidebarOptions()),
        m_pCreatureStorage, m_pBattleListRenderProvider);
    // Built directly on its protocol handler, like the exaltation, exiva, prey, market, store,
    // daily reward, quick loot and skill wheel handlers below. Those message handlers therefore
    // have to exist before this step.
    m_pGatherAllGameActionHandler
        = std::make_shared<input::TGatherAllGameActionHandler>(m_pGatherAllProtocolMessageHandler);
    m_pExaltationGameActionHandler = std::make_shared<exaltation::TExaltationGameActionHandler>(
        m_pExaltationProtocolMessageHandler, m_pExaltationStorage);
    m_pExivaOptionsGameActionHandler = std::make_shared<exivaoptions::TExivaOptionsGameActionHandler>(
        m_pExivaOptionsProtocolMessageHandler, m_pExivaOptionsStorage);
    m_pPreyGameActionHandler = std::make_shared<prey::TPreyGameActionHandler>(m_pPreyProtocolMessageHandler);
    m_pMarketGameActionHandler = std::make_shared<market::TMarketGameActionHandler>(m_pMarketProtocolMessageHandler);
    m_pStoreGameActionHandler = std::make_shared<store::TStoreGameActionHandler>(m_pStoreProtocolMessageHandler);
    m_pPlayerTradeGameActionHandler = std::make_shared<trade::TPlayerTradeGameActionHandler>(
        m_pCreatureStorage, std::make_shared<protocol::TGameActionContextHelper>());
    m_pQuestLogGameActionHandler = std::make_shared<questlog::TQuestLogGameActionHandler>(m_pQuestLogStorage);
    // Combines the reward storage with the player data and sends its requests through the protocol
    // handler.
    m_pDailyRewardGameActionHandler = std::make_shared<dailyreward::TDailyRewardGameActionHandler>(
        m_pDailyRewardProtocolMessageHandler, m_pDailyRewardStorage, m_pPlayerData);
    m_pQuickLootGameActionHandler
        = std::make_shared<quickloot::TQuickLootGameActionHandler>(m_pQuickLootProtocolMessageHandler,
            std::dynamic_pointer_cast<quickloot::TQuickLootBlackWhitelistStorage>(
                m_pCharacterConfigurationManager->getQuickLootBlackWhitelistStorage()),
            m_services.clientOptions);
    // Gets the creature known at this time, which may be empty; the connection below hands over
    // one that appears later.
    m_pSkillWheelGameActionHandler = std::make_shared<skillwheel::TSkillWheelGameActionHandler>(
        m_pSkillWheelProtocolMessageHandler, m_pPlayerData, getPlayerCreature());
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, m_pSkillWheelGameActionHandler.get(),
        &skillwheel::TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage);
}

// Lets the server's messages in. It belongs after createProtocolMessageHandlers, because the
// wiring takes plain pointers to the handlers as they are now; a handler exchanged later would
// have to be wired again.
void TGameSessionBase::connectProtocolMessageQueue()
{
    using protocol::TProtocolMessageQueue;
    // Not checked: initialize must have created the queue.
    TProtocolMessageQueue* queue = m_pProtocolMessageQueue.get();

    // First receiver of the message, so the end of the ramp-up is announced before the player
    // handler applies it.
    m_loginRampUpConnection = connect(queue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage, this,
        &TGameSessionBase::onMessageAtEndOfLoginRampUpReceived);

    // One line per feature. Where handlers share a message (login success, creature speed, basic player data, the
    // start of a session dump), this order is the order in which they see it: creatures, player, game, premium.
    wiring::wireEffects(queue, m_pEffectProtocolMessageHandler.get());
    wiring::wireChat(queue, m_pChatProtocolMessageHandler.get());
    // Stands before the creatures, so for a message that both receive, the map handler comes
    // first.
    wiring::wireWorldMap(queue, m_pWorldmapProtocolMessageHandler.get());
    // One call for three handlers, since creatures, the VIP list and unjustified points form one
    // feature here.
    wiring::wireCreatures(queue, m_pCreatureProtocolMessageHandler.get(), m_pVipProtocolMessageHandler.get(),
        m_pUnjustifiedPointsProtocolMessageHandler.get());
    // After the creatures and before the game handler. Moving this line changes which of them sees
    // a shared message first.
    wiring::wirePlayer(queue, m_pPlayerProtocolMessageHandler.get());
    wiring::wireContainers(queue, m_pContainerProtocolMessageHandler.get());
    wiring::wireMarket(queue, m_pMarketProtocolMessageHandler.get());
    wiring::wireTrade(queue, m_pNPCTradeProtocolMessageHandler.get(), m_pPlayerTradeProtocolMessageHandler.get(),
        m_pCharacterTradeProtocolMessageHandler.get());
    // With the player handler already connected above, the game handler's login signals go out
    // after the player handler has seen the same login message.
    wiring::wireGame(queue, m_pGameProtocolMessageHandler.get());
    wiring::wireModalDialogs(queue, m_pServerModalDialogProtocolMessageHandler.get());
    wiring::wireReports(queue, m_pRuleViolationProtocolMessageHandler.get());
    wiring::wireEditText(queue, m_pEditTextProtocolMessageHandler.get());
    wiring::wireStore(queue, m_pStoreProtocolMessageHandler.get());
    // Kept behind the game handler as part of the fixed order for shared messages.
    wiring::wirePremium(queue, m_pPremiumProtocolMessageHandler.get());
    wiring::wireTutorial(queue, m_pTutorialProtocolMessageHandler.get());
    wiring::wireBlessings(queue, m_pBlessingsProtocolMessageHandler.get());
    wiring::wireScreenshots(queue, m_pScreenshotProtocolMessageHandler.get());
    wiring::wireNews(queue, m_pNewsProtocolMessageHandler.get());
    wiring::wireCyclopedia(queue, m_pCyclopediaProtocolMessageHandler.get());
    wiring::wireBossBestiary(queue, m_pBossBestiaryProtocolMessageHandler.get());
    wiring::wireBestiaryTracker(queue, m_pBestiaryTrackerProtocolMessageHandler.get());
    // The sound handler may be null here, when the client has no sound controller. The effect
    // handler and the sound storage are passed too, so that effects can have their sounds in that
    // case as well.
    wiring::wireSound(
        queue, m_pSoundProtocolMessageHandler.get(), m_pEffectProtocolMessageHandler.get(), m_pSoundStorage);
    wiring::wireExaltation(queue, m_pExaltationProtocolMessageHandler.get());
    wiring::wireImbuing(queue, m_pImbuingProtocolMessageHandler.get());
    wiring::wireExivaOptions(queue, m_pExivaOptionsProtocolMessageHandler.get());
    wiring::wirePrey(queue, m_pPreyProtocolMessageHandler.get());
    wiring::wireQuestLog(queue, m_pQuestLogProtocolMessageHandler.get());
    wiring::wireDailyReward(queue, m_pDailyRewardProtocolMessageHandler.get());
    wiring::wireQuickLoot(queue, m_pQuickLootProtocolMessageHandler.get());
    wiring::wireSkillWheel(queue, m_pSkillWheelProtocolMessageHandler.get());
    wiring::wireFriends(queue, m_pFriendsProtocolMessageHandler.get());
    wiring::wireTournament(queue, m_pTournamentProtocolMessageHandler.get());
    wiring::wireTeamFinder(queue, m_pTeamFinderProtocolMessageHandler.get());
    wiring::wireHighscores(queue, m_pHighscoresProtocolMessageHandler.get());
}

// Joins the action handlers to the bus. The first part connects consumers and the second part
// connects publishers, whose actions enter the bus through handleGameActionInternal. All objects
// named here must exist, because Qt makes no connection for a null sender or receiver and only
// prints a warning.
void TGameSessionBase::connectGameActions()
{
    // The router from the constructor owns the bus. The plain pointer is used for setting up only;
    // Qt drops each connection when one of its ends is destroyed.
    TInternalGameActionRouter* bus = m_pGameActionRouter->getInternalRouter();
    // Direct: the bus hands the journey's visited set on by reference. Consumers see each action
    // in the order they are connected here.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pCreaturesGameActionHandler.get(),
        &creatures::TCreaturesGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerGameActionHandler.get(),
        &TPlayerGameActionHandler::handleGameAction, Qt::DirectConnection);
    // Third in line, so the creature and player handlers see each action before the generic one
    // does.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pGenericGameActionHandler.get(),
        &input::TGenericGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pContainerGameActionHandler.get(),
        &container::TContainerGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pWorldMapGameActionHandler.get(),
        &worldmap::TWorldMapGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pUseWithGameActionHandler.get(),
        &input::TUseWithGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pChatGameActionHandler.get(),
        &chat::TChatGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pVipGameActionHandler.get(),
        &creatures::TVipGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pBattleListGameActionHandler.get(),
        &gamewindow::TBattleListGameActionHandler::handleGameAction, Qt::DirectConnection);
    // The queue is a consumer like the others, which is how an action can reach the protocol
    // without a handler in between. The handlers above this line see the action earlier, those
    // below it later.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pProtocolMessageQueue.get(),
        &protocol::TProtocolMessageQueue::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pGatherAllGameActionHandler.get(),
        &input::TGatherAllGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pExaltationGameActionHandler.get(),
        &exaltation::TExaltationGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pExivaOptionsGameActionHandler.get(),
        &exivaoptions::TExivaOptionsGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pPreyGameActionHandler.get(),
        &prey::TPreyGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pMarketGameActionHandler.get(),
        &market::TMarketGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pStoreGameActionHandler.get(),
        &store::TStoreGameActionHandler::handleGameAction, Qt::DirectConnection);
    // A consumer and a publisher at once, which is why its second connection follows directly.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerTradeGameActionHandler.get(),
        &trade::TPlayerTradeGameActionHandler::handleGameAction, Qt::DirectConnection);
    // The way back to the bus. As the connection is direct, the bus's slot has already returned
    // when the handler's own signal call does, so the handler must be ready for that before it
    // publishes.
    connect(m_pPlayerTradeGameActionHandler.get(), &trade::TPlayerTradeGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pQuestLogGameActionHandler.get(),
        &questlog::TQuestLogGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pDailyRewardGameActionHandler.get(),
        &dailyreward::TDailyRewardGameActionHandler::handleGameAction, Qt::DirectConnection);
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pQuickLootGameActionHandler.get(),
        &quickloot::TQuickLootGameActionHandler::handleGameAction, Qt::DirectConnection);
    // The last consumer connected here. A new one added after it sees each action after all of
    // these have.
    connect(bus, &TInternalGameActionRouter::publishGameActionInternal, m_pSkillWheelGameActionHandler.get(),
        &skillwheel::TSkillWheelGameActionHandler::handleGameAction, Qt::DirectConnection);

    // From here on the sources of actions are connected. An action published before its line has
    // run reaches nobody, so nothing should publish until this method is done.
    connect(m_pGenericGameActionHandler.get(), &input::TGenericGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pUseWithGameActionHandler.get(), &input::TUseWithGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pPlayerGameActionHandler.get(), &TPlayerGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pContainerGameActionHandler.get(), &container::TContainerGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Message handlers can publish actions as well, so something the server sends can start the
    // same handling as something the player does.
    connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Carries the tactics from a character's sidebar section. A character loaded before this
    // connection exists would not have its stored tactics applied.
    connect(m_pCharacterConfigurationManager.get(), &config::TCharacterConfigurationManager::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pScreenshotProtocolMessageHandler.get(),
        &screenshot::TScreenshotProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pTutorialProtocolMessageHandler.get(), &tutorial::TTutorialProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Even plain state can be a source: the player data publishes, and so does the VIP storage
    // further down.
    connect(m_pPlayerData.get(), &TPlayerData::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pCreaturesGameActionHandler.get(), &creatures::TCreaturesGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pVipStorage.get(), &creatures::TVipStorage::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // The render provider publishes too, while the battle list action handler, which was built on
    // it, is connected separately below.
    connect(m_pBattleListRenderProvider.get(), &creatures::TBattleListRenderProvider::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pBattleListGameActionHandler.get(), &gamewindow::TBattleListGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pRuleViolationProtocolMessageHandler.get(),
        &reporting::TRuleViolationProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pChatProtocolMessageHandler.get(), &chat::TChatProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pBossBestiaryProtocolMessageHandler.get(),
        &bossbestiary::TBossBestiaryProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Here the protocol handler publishes and the action handler only consumes. For the exiva
    // options, daily rewards and the skill wheel, both of them publish.
    connect(m_pExaltationProtocolMessageHandler.get(),
        &exaltation::TExaltationProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pExivaOptionsProtocolMessageHandler.get(),
        &exivaoptions::TExivaOptionsProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Separate from the protocol handler's connection above: the two are different senders, and
    // leaving one out would lose only its actions.
    connect(m_pExivaOptionsGameActionHandler.get(), &exivaoptions::TExivaOptionsGameActionHandler::publishGameAction,
        bus, &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pDailyRewardProtocolMessageHandler.get(),
        &dailyreward::TDailyRewardProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pDailyRewardGameActionHandler.get(), &dailyreward::TDailyRewardGameActionHandler::publishGameAction,
        bus, &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pQuickLootGameActionHandler.get(), &quickloot::TQuickLootGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pSkillWheelProtocolMessageHandler.get(),
        &skillwheel::TSkillWheelProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    connect(m_pSkillWheelGameActionHandler.get(), &skillwheel::TSkillWheelGameActionHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
    // Publishes only: the tournament has no action handler among the consumers above.
    connect(m_pTournamentProtocolMessageHandler.get(),
        &tournament::TTournamentProtocolMessageHandler::publishGameAction, bus,
        &TInternalGameActionRouter::handleGameActionInternal, Qt::DirectConnection);
}

} // namespace quarn::game
