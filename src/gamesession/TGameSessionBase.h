/*
 * Holds the state of one game session and fixes the steps in which a concrete kind of session
 * builds it. The constructor takes the client-wide services, initialize makes the message queue,
 * and the protected hooks then fill the shared_ptr members and join them up. Server messages reach
 * the protocol handlers through the queue, game actions travel over the router, and the rest of
 * the client gets at the objects through the getters. The public slots maintain the few values the
 * session tracks itself, such as the world type and the player's creature. Members are empty until
 * their hook has run, so the hooks must come before the first frame.
 */
#pragma once
// Everything the live, replay and tutorial sessions share: the objects that one stay in the game
// world (or one playback) owns, their construction in a fixed order, the routing of server
// messages to them and of their requests and game actions back, and the per-frame update.

#include "game/IGameSession.h"

#include <QMetaObject>

#include <memory>
#include <stdexcept>

namespace quarn::chat {
// Forward declarations are enough for these types because a std::shared_ptr to an incomplete type
// can be declared, copied and destroyed; the deleter is fixed where the object is created. Code
// that creates one of the objects or calls into it has to include the full header itself. Types
// used below without a declaration here, such as worldmap::TWorldMapStorage, have to come in
// through IGameSession.h, and the enums EWorldType and EWorldTournamentType must be fully defined
// there, since default member values name their enumerators.
class TChatGameActionHandler;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TChatChannelStorage;
class TWhiteBlacklist;
} // namespace quarn::chat
namespace quarn::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;
} // namespace quarn::bossbestiary
namespace quarn::config {
class TClientOptions;
}
namespace quarn::market {
class TMarketGameActionHandler;
}
namespace quarn::trade {
class TPlayerTradeGameActionHandler;
}
namespace quarn::dailyreward {
class TDailyRewardGameActionHandler;
}
namespace quarn::questlog {
class TQuestLogGameActionHandler;
}
namespace quarn::quickloot {
class TQuickLootGameActionHandler;
}
namespace quarn::prey {
class TPreyGameActionHandler;
}
namespace quarn::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
} // namespace quarn::teamfinder

namespace quarn::exaltation {
class TExaltationGameActionHandler;
}
namespace quarn::exivaoptions {
class TExivaOptionsGameActionHandler;
class TExivaOptionsProtocolMessageHandler;
} // namespace quarn::exivaoptions
namespace quarn::container {
class TContainerGameActionHandler;
}
namespace quarn::highscores {
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
} // namespace quarn::highscores
namespace quarn::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
class TBestiaryTrackerStorage;
class TCyclopediaProtocolMessageHandler;
class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TCyclopediaMapStorage;
class TCharacterInfoStorage;
class THousesStorage;
class TProgressStorage;
} // namespace quarn::cyclopedia
namespace quarn::minimap {
class TMinimapProtocolMessageHandler;
}
namespace quarn::shared {
class TQuarnClipboardHelper;
class TQuarnFileSystemHelper;
class TQuarnUrlTools;
} // namespace quarn::shared
namespace quarn::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
class TSoundController;
class TSoundProtocolMessageHandler;
class TSoundStorage;
} // namespace quarn::sound
namespace quarn::creatures {
class TCreatureProtocolMessageHandler;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
class TVipGameActionHandler;
class TVipProtocolMessageHandler;
class TUnjustifiedPointsProtocolMessageHandler;
} // namespace quarn::creatures
namespace quarn::gamewindow {
class TBattleListGameActionHandler;
}
namespace quarn::effects {
class TEffectProtocolMessageHandler;
class TEffectStorage;
} // namespace quarn::effects
namespace quarn::input {
class TGatherAllGameActionHandler;
class TGatherAllProtocolMessageHandler;
class TGenericChatGameActionProvider;
class TGenericObjectGameActionProvider;
class TUseWithGameActionHandler;
} // namespace quarn::input
namespace quarn::news {
class TNewsProtocolMessageHandler;
}
namespace quarn::worldmap {
class TWorldMapGameActionHandler;
class TWorldmapProtocolMessageHandler;
} // namespace quarn::worldmap

namespace quarn::game {

class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameProtocolMessageHandler;
class TNextFrameUpdater;
class TOutfitDialogStorage;
class TPassiveAbilityInfoStorage;
class TPlayerData;
class TPlayerGameActionHandler;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;

// The order of the bases matters: Q_OBJECT needs a QObject, and moc expects it through the first
// base, so IGameSession must stay in front. shared_from_this() yields a shared_ptr<IGameSession>,
// but it works only if the first shared_ptr is made from the concrete type, as std::make_shared
// does. Wrapping a plain IGameSession* would not find the enable_shared_from_this base, and
// shared_from_this() would then throw std::bad_weak_ptr. It throws in the constructor as well,
// because no owner exists yet.
class TGameSessionBase : public IGameSession, public std::enable_shared_from_this<IGameSession> {
    Q_OBJECT

public:
    // The client-wide objects every kind of session is made with. The client owns them for its whole life; the two
    // tables behind plain pointers are not owned and must outlive the session.
    struct TServices {
        // The session keeps its own copy of this struct in the const member m_services, so each
        // shared_ptr here gains one owner for as long as the session exists. Being const, the copy
        // cannot be pointed at other objects later: a service that is empty at construction, such
        // as the sound controller, stays empty for this session. The objects behind the pointers
        // can still be changed, and changes made through them are seen by everyone who shares
        // them.
        std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystemHelper;
        std::shared_ptr<appearances::TAppearancesManager> appearancesManager;
        std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory;
        std::shared_ptr<config::TClientOptions> clientOptions;
        std::shared_ptr<shared::TQuarnClipboardHelper> clipboardHelper;
        std::shared_ptr<shared::TQuarnUrlTools> urlTools;
        // The leading colons are needed. Inside quarn::game the plain name shared is looked up
        // outwards and finds quarn::shared first, the namespace of the clipboard, file system and
        // URL helpers. shared::IClockService would therefore be searched for in quarn::shared,
        // while ::shared::IClockService starts at the global namespace. The same holds for
        // ::shared::TMilliseconds further down.
        std::shared_ptr<::shared::IClockService> clockService;
        // Unlike the other cyclopedia storages, which are members made anew for each session, this
        // one belongs to the client. Whatever it holds is still there when the next session
        // starts, so session code must not treat it as empty at the start.
        std::shared_ptr<cyclopedia::TItemPriceStorage> itemPriceStorage;
        // Empty while the client has no audio device: the session then plays no sound.
        std::shared_ptr<sound::TSoundController> soundController;
        std::shared_ptr<input::TKeyboardShortcutHandler> keyboardShortcutHandler;
        // Both plain pointers default to null, so a TServices that leaves them out still compiles
        // and the gap shows only when the pointer is used. Copying the struct copies just the
        // addresses; nothing here keeps the two tables alive.
        TSpellInfoStorage* spellInfoStorage = nullptr;
        TPassiveAbilityInfoStorage* passiveAbilityInfoStorage = nullptr;
    };

    // A session always lives in a std::shared_ptr<IGameSession>.
    explicit TGameSessionBase(const TServices& services);
    // Destruction runs backwards through the declarations: first the subclass's own members, then
    // this class's from the last to the first, with m_services released at the very end. By the
    // time this destructor runs, the subclass part is gone, so a virtual call made here would not
    // reach its overrides, and calling the pure virtual shutdown() would be undefined behaviour.
    // shared_from_this() no longer works either. Work that needs the whole session has to be done
    // while a shared_ptr still holds it.
    ~TGameSessionBase() override;

    // Yields EWorldType::Unknown until a world type has been received, so callers that run early
    // must cope with that value or wait for the announcement made by onWorldTypeReceived.
    EWorldType getWorldType() const override { return m_worldType; }
    EWorldTournamentType getWorldTournamentType() const override { return m_worldTournamentType; }
    // Makes the message queue (replacing any earlier one). Every session kind calls this first,
    // checks the kind of its start parameters and then runs the construction hooks.
    void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    // Hands the client's storage to the session's objects that read or write premium; an empty
    // pointer makes each of them let go of it.
    void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage) override;
    // The client's explored map learns this session's fields through the map and creature handlers and reads
    // them from its world map; the storage it held before lets go of this session's world map.
    void setMapStorages(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
        const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
        const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData) override;
    // These three stay pure virtual, which keeps the class abstract: each kind of session has to
    // say for itself how it starts, stops and handles a tick. There is no shared default to fall
    // back on, so logic that all kinds need has to sit in a separate method which each of them
    // calls.
    void start() override = 0;
    void shutdown() override = 0;
    void onTick() override = 0;
    bool isLoginRampUpFinished() const override { return m_loginRampUpFinished; }
    bool canChangePvPFrameSetting() const override { return m_canChangePvPFrameSetting; }

    // The getters from here on mostly return a shared_ptr by value, so the caller becomes a
    // co-owner. A caller that stores the result keeps the object alive after the session has let
    // go of it, and may then work on the state of a session that has ended. Hold it for the
    // duration of the work, or store a weak_ptr and fetch again from the current session. The
    // members behind the getters are empty before the hooks have run, so early callers need a null
    // check.
    std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const override;
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override;
    std::shared_ptr<worldmap::TRenderVolumeProvider> getRenderVolumeProvider() const override;
    std::shared_ptr<renderer::TWorldMapRenderProvider> getWorldMapRenderProvider() const override;
    std::shared_ptr<renderer::TWorldMapPicker> getWorldMapPicker() const override;
    std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const override;
    std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const override;
    std::shared_ptr<worldmap::TWorldMapCamera> getWorldMapCamera() const override;
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override;
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override;
    // A weak pointer, so the caller has to lock() it and test the result each time. It is empty
    // before the player's creature has been added and expires when the last owner of the creature
    // releases it; a later creature replaces it, so a copy kept by the caller may refer to the
    // previous one.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayerCreature; }
    std::shared_ptr<TPlayerData> getPlayerData() const override;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override;
    std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override;
    std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override;
    std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const override;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler() const override;
    std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const override;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const override;
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override;
    ::shared::TMilliseconds getCurrentTimestamp() const override;
    std::shared_ptr<TCooldownStorage> getCooldownStorage() const override;
    std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override;
    std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const override;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const override;
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const override;
    std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler> getExivaOptionsProtocolMessageHandler() const;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override;
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const override;
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override;
    std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const override;
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const override;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const override;
    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const override;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const override;
    std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const override;
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const override;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const override;
    std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const override;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const override;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override;
    std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const override;
    std::shared_ptr<skillwheel::TSkillWheelStorage> getSkillWheelStorage() const override;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const override;
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const override;
    std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const override;
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const override;
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override;
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override;
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override;
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage>
    getTournamentLeaderboardWidgetStorage() const override;
    std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const override;
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const override;
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override;
    std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const override;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const override;
    std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const override;
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const override;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const override;
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override;
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override;
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override;
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override;
    std::shared_ptr<store::TStoreGameActionHandler> getStoreGameActionHandler() const override;
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override;
    std::shared_ptr<container::TStashStorage> getStashStorage() const override;
    std::shared_ptr<quickloot::TQuickLootStorage> getQuickLootStorage() const override;
    std::shared_ptr<quickloot::TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler() const override;
    std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const override;
    std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const override;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const override;
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override;
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override;
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override;
    std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const override;
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override;
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const override;
    std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const override;
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const override;
    std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const override;
    // Hands out the client's table as a plain pointer: the caller must not delete it, and gets
    // null if the services were filled in without it. Keeping the returned pointer after the
    // session has ended is valid only while the client's table itself exists.
    TSpellInfoStorage* getSpellInfoStorage() const override { return m_services.spellInfoStorage; }
    // An unsigned 32-bit value that starts at 0 and would wrap from 4294967295 back to 0. Compare
    // two counts for being different, or subtract them as uint32_t, rather than asking which is
    // larger: from 4294967295 to 1 the unsigned difference is still 2.
    uint32_t getFrameCount() const override { return m_frameCount; }
    std::shared_ptr<TGameActionRouter> getGameActionRouter() const override;
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const override;
    // Since initialize replaces the queue, a pointer fetched before that call refers to the
    // earlier queue and not to the one the handlers are wired to. Fetch it again after initialize.
    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const override;
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override;
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override;
    std::shared_ptr<renderer::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override;
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override;
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override;
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override;
    std::shared_ptr<chat::IMutedChatChannels> getMutedChatChannels() const override;
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override;
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override;
    // The chat's two handlers, the player-name actions and the team finder's applicants filter by it; an empty
    // pointer releases it.
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist) override;
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override;

public slots:
    // Keeps the player's creature (replacing the previous one) and announces it.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);
    // Feeds canChangePvPFrameSetting(), which answers true until this slot has been called with
    // something else, because the member starts as true.
    virtual void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    // Whether the world map offers reporting a field.
    virtual void onCanReportBugsSettingReceived(bool CanReportBugs);
    // The first PlayerDataCurrent after the wiring ends the login ramp-up, once per session.
    virtual void onMessageAtEndOfLoginRampUpReceived();
    // Announces on every call, also when the value did not change.
    virtual void onWorldTypeReceived(quarn::game::EWorldType WorldType);
    // moc records the parameter types as they are written here, with their full namespace. A
    // string-based connect or QMetaObject::invokeMethod has to spell them the same way, or the
    // slot is not found at run time; connects that use member function pointers are checked by the
    // compiler instead.
    virtual void onWorldTournamentTypeReceived(quarn::game::EWorldTournamentType TournamentType);
    // Advances the session to the frame's time stamp, centres viewport and camera on the player
    // and rebuilds the frame's draw list; needs the construction hooks to have run.
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

protected:
    // The construction hooks, run once each by the session kind's initialize. An exception leaves
    // the objects made so far in their members.
    virtual void createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo);
    // Unlike createStorages, this hook and those after it receive no start parameters. Anything
    // they need from the meta info must have been put into a member beforehand, either by
    // createStorages or by the subclass's initialize. A subclass that overrides a hook to add its
    // own objects must also call the base version, or the base members that the hook fills stay
    // empty and the later hooks meet null pointers.
    virtual void createProtocolMessageHandlers();
    // The frame update builds its draw list with objects from the construction hooks, so this has
    // to be done before onPrepareNextFrameToRender is called for the first time. After a hook has
    // thrown, the session is only partly built and must not be given frames.
    virtual void createRenderProviders();
    // Has to allow for an empty sound controller in m_services, the normal state on a machine
    // without an audio device. An override that uses the controller needs the same check.
    virtual void createSoundProviders();
    // Must run before connectGameActions, which can only join handlers that already exist. The two
    // connect hooks are also the reason for running each hook just once: Qt keeps duplicate
    // connections unless told otherwise, so wiring the same pair twice would call the slot twice
    // for one signal.
    virtual void createGameActionHandlers();
    // The routing table of server messages to the handlers and of the handlers' requests to the queue.
    virtual void connectProtocolMessageQueue();
    // Joins the session's consumers and producers of game actions to the session's bus.
    virtual void connectGameActions();

    // The start parameters as the kind a session accepts (or a subclass of it); throws
    // std::invalid_argument otherwise.
    template <class TMetaInfo>
    static std::shared_ptr<TMetaInfo> requireMetaInfoKind(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
    {
        // The cast checks the object's real type at run time, so a kind derived from TMetaInfo
        // passes too. For example, with TMetaInfo as a class B and an object of a class C derived
        // from B, the result points to that same C object seen as a B; an object of an unrelated
        // kind gives an empty pointer. TMetaInfo must be a complete type wherever this template is
        // used.
        std::shared_ptr<TMetaInfo> pKind = std::dynamic_pointer_cast<TMetaInfo>(pMetaInfo);
        // An empty pMetaInfo ends up here as well, because casting an empty pointer gives an empty
        // pointer. Missing parameters are therefore reported with the same exception and text as
        // parameters of the wrong kind. The message queue has already been made by then, as the
        // kind is checked after the base initialize.
        if (!pKind)
            throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
        // Shares ownership with the argument instead of copying the object: both pointers use one
        // reference count, so a change made through either is seen through the other.
        return pKind;
    }

    // Members in the order they are released in reverse; the subclasses append theirs. The client's objects
    // outlive everything the session makes from them.
    const TServices m_services;
    // Starts false and is switched by the first PlayerDataCurrent after the wiring. To react only
    // once, the session has to cut m_loginRampUpConnection itself: destroying or overwriting a
    // QMetaObject::Connection handle does not disconnect anything, and a connection left in place
    // would run the slot again on the next such message.
    bool m_loginRampUpFinished = false;
    EWorldType m_worldType = EWorldType::Unknown;
    // The default is itself a meaningful value, unlike Unknown for the world type. Before the
    // server's message has arrived, the session looks the same as one on a world reported as
    // NoTournamentWorld, so code that must tell the two apart cannot do it by this member alone.
    EWorldTournamentType m_worldTournamentType = EWorldTournamentType::NoTournamentWorld;
    // Declared ahead of the handlers, so the session still holds the queue while it releases them.
    // The routing set up by connectProtocolMessageQueue applies to the queue that is here at that
    // moment; calling initialize again afterwards would put in a new queue without that routing.
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    // Each frame centres both the viewport and this camera on the player, so code that moves one
    // of them without the other lasts only until the next frame is prepared.
    std::shared_ptr<worldmap::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    // Declared before the analyser storages it hands out, so the session releases it after them.
    // Its destructor must not count on the session still holding those storages.
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterConfigurationManager;
    // Starts out permissive: until the server sends its setting hints, the client is allowed to
    // offer the change.
    bool m_canChangePvPFrameSetting = true;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    // The hunting analysers' storages; the character configuration manager hands out all but the party hunt's.
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    // The one analyser storage here with a getter of its own, getPartyHuntStorage(); the six
    // before it have none in this class and are reached through the character configuration
    // manager.
    std::shared_ptr<cyclopedia::TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> m_pBestiaryTrackerStorage;
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> m_pBestiaryTrackerProtocolMessageHandler;
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> m_pCyclopediaProtocolMessageHandler;
    std::shared_ptr<bossbestiary::TBosstiaryStorage> m_pBosstiaryStorage;
    std::shared_ptr<bossbestiary::TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler> m_pBossBestiaryProtocolMessageHandler;
    // Also read by the client's minimap tile storage, which outlives the session. That tie is
    // undone when setMapStorages switches to another storage, so the old one does not go on
    // reading the fields of this world map.
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<container::TStashStorage> m_pStashStorage;
    std::shared_ptr<quickloot::TQuickLootStorage> m_pQuickLootStorage;
    std::shared_ptr<quickloot::TQuickLootProtocolMessageHandler> m_pQuickLootProtocolMessageHandler;
    std::shared_ptr<quickloot::TQuickLootGameActionHandler> m_pQuickLootGameActionHandler;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<container::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pExivaOptionsStorage;
    std::shared_ptr<imbuing::TImbuingStorage> m_pImbuingStorage;
    std::shared_ptr<imbuing::TImbuementDurationsStorage> m_pImbuementDurationsStorage;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
    std::shared_ptr<exivaoptions::TExivaOptionsProtocolMessageHandler> m_pExivaOptionsProtocolMessageHandler;
    std::shared_ptr<exivaoptions::TExivaOptionsGameActionHandler> m_pExivaOptionsGameActionHandler;
    std::shared_ptr<trade::TCharacterTradeStorage> m_pCharacterTradeStorage;
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> m_pCharacterTradeProtocolMessageHandler;
    std::shared_ptr<highscores::THighscoresStorage> m_pHighscoresStorage;
    std::shared_ptr<highscores::THighscoresProtocolMessageHandler> m_pHighscoresProtocolMessageHandler;
    std::shared_ptr<friends::TFriendsStorage> m_pFriendsStorage;
    std::shared_ptr<friends::TFriendsProtocolMessageHandler> m_pFriendsProtocolMessageHandler;
    std::shared_ptr<tournament::TTournamentInformationStorage> m_pTournamentInformationStorage;
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> m_pTournamentLeaderboardStorage;
    std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage> m_pTournamentLeaderboardWidgetStorage;
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> m_pTournamentProtocolMessageHandler;
    std::shared_ptr<teamfinder::TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;
    std::shared_ptr<TOutfitDialogStorage> m_pOutfitDialogStorage;
    // Deliberately weak in effect: the session's reference does not keep the creature alive once
    // its owners have dropped it. Lock it once at the start of an operation and use the resulting
    // shared_ptr throughout, because two separate lock() calls may give different answers, the
    // second one possibly null.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    // Belongs to the client and is only shared here, so releasing this member does not by itself
    // end the stored map. The session remembers it so that setMapStorages can tell the previous
    // storage to let go before a new one takes over. The marker storage and static map data passed
    // in the same call have no member of their own in this class.
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<TBlessingsProtocolMessageHandler> m_pBlessingsProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> m_pScreenshotProtocolMessageHandler;
    std::shared_ptr<news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    std::shared_ptr<skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> m_pSkillWheelGameActionHandler;
    std::shared_ptr<exaltation::TExaltationStorage> m_pExaltationStorage;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<exaltation::TExaltationGameActionHandler> m_pExaltationGameActionHandler;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<prey::TPreyGameActionHandler> m_pPreyGameActionHandler;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<market::TMarketGameActionHandler> m_pMarketGameActionHandler;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<store::TStoreGameActionHandler> m_pStoreGameActionHandler;
    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<questlog::TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pDailyRewardStorage;
    std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler> m_pDailyRewardProtocolMessageHandler;
    std::shared_ptr<dailyreward::TDailyRewardGameActionHandler> m_pDailyRewardGameActionHandler;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
    // Only with a sound controller.
    std::shared_ptr<sound::TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
    // This member and the render objects that follow are declared after the world map, creature,
    // effect and text storages, so they are released before them. A new render object belongs in
    // this part of the list too: placed above the storages, it would still exist after the session
    // had given up the data it draws from.
    std::shared_ptr<worldmap::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TNextFrameUpdater> m_pNextFrameUpdater;
    std::shared_ptr<renderer::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<renderer::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<sound::TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<sound::TGameSessionSoundProvider> m_pGameSessionSoundProvider;
    // Sits between pointer members, which is harmless: a plain integer has nothing to release, so
    // its place does not affect the teardown order.
    uint32_t m_frameCount = 0;
    // Game action handlers are declared on both sides of the router. Those below it, such as
    // m_pVipGameActionHandler, are released before it, and those above it, such as
    // m_pChatGameActionHandler, after it. Neither a handler's destructor nor the router's may
    // therefore assume that the other side is still there.
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<input::TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
    std::shared_ptr<input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<input::TGatherAllGameActionHandler> m_pGatherAllGameActionHandler;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<effects::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<renderer::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    std::shared_ptr<creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    // The last shared_ptr declared in this class and so the first one it releases, though members
    // of a subclass go earlier still. A new member should be placed after everything it uses
    // during its own destruction.
    std::shared_ptr<gamewindow::TBattleListGameActionHandler> m_pBattleListGameActionHandler;

private:
    // The one connection the session cuts itself: the end of the login ramp-up.
    QMetaObject::Connection m_loginRampUpConnection;
};

} // namespace quarn::game
