/*
 * Defines a complete base class rather than a pure interface: each virtual operation has a default
 * that does nothing or answers a fixed value, and derived sessions replace those they support. The
 * life cycle runs from initialize through start to shutdown, with onTick and the frame hooks
 * driving the session in between. Controllers connect to the signals and read the state behind
 * them through the getters, whose results may be empty and must be tested. onFrameEvent may run on
 * another thread than onTick, so an override has to protect whatever state the two share.
 */
#pragma once
// What every controller of the interface reads the running game through: the signals of one
// stay in the game world (or one playback) and the getters of everything the session owns.
// Member types are only declared here, so low modules can hold a session without its build.

#include "game/ESessionEndInformation.h"
#include "game/EWorldTournamentType.h"
#include "game/EWorldType.h"
#include "game/TNetworkLatency.h"
#include "network/NetworkTypes.h"
#include "shared/Durations.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace shared {
// Lives in the global namespace shared, not under quarn. The members below write ::shared with
// leading colons because a plain shared inside quarn::game would be looked up there and in quarn
// first, where a namespace of the same name would hide this one.
class IClockService;
}
namespace quarn::appearances {
// Declarations are enough from here on because a shared_ptr or weak_ptr may be returned, copied
// and destroyed while its target is incomplete; the deleter is fixed where the object is created.
// Types returned by value, such as TNetworkLatency, must be complete for the inline bodies and are
// included above instead. Code that calls into a returned object has to include that class's own
// header.
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace quarn::appearances
namespace quarn::bossbestiary {
class TBossBestiaryProtocolMessageHandler;
class TBossTrackerStorage;
class TBosstiaryStorage;
} // namespace quarn::bossbestiary
namespace quarn::chat {
// getMutedChatChannels hands out the chat channel storage under this type. Nothing here tells the
// compiler how the two classes are related, so an override that converts the shared_ptr needs both
// definitions included where it is written.
class IMutedChatChannels;
class TChatChannelStorage;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextOverlayRenderProvider;
class TTextStorage;
class TWhiteBlacklist;
} // namespace quarn::chat
namespace quarn::config {
class TCharacterConfigurationManager;
}
namespace quarn::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
class TDepotSearchDetailListStorage;
class TObjectAppearanceInstanceInfoStorage;
class TObjectCountStorage;
class TStashStorage;
} // namespace quarn::container
namespace quarn::creatures {
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
// Passed on as a weak_ptr by getPlayerCreature and playerCreatureAddedToCreatureStorage, since a
// strong reference kept by a receiver would hold the creature alive after its storage had let it
// go.
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
class TUnjustifiedPointsStorage;
class TVipStorage;
class TVipWidgetGameActionProvider;
} // namespace quarn::creatures
namespace quarn::cyclopedia {
class TBestiaryTrackerProtocolMessageHandler;
class TBestiaryTrackerStorage;
class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TCyclopediaProtocolMessageHandler;
class THousesStorage;
class TItemPriceStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
} // namespace quarn::cyclopedia
namespace quarn::dailyreward {
class TDailyRewardProtocolMessageHandler;
class TDailyRewardStorage;
} // namespace quarn::dailyreward
namespace quarn::effects {
class TNumericalEffectRenderProvider;
}
namespace quarn::exaltation {
class TExaltationProtocolMessageHandler;
class TExaltationStorage;
} // namespace quarn::exaltation
namespace quarn::exivaoptions {
class TExivaOptionsStorage;
}
namespace quarn::friends {
class TFriendsProtocolMessageHandler;
class TFriendsStorage;
} // namespace quarn::friends
namespace quarn::highscores {
class THighscoresProtocolMessageHandler;
class THighscoresStorage;
} // namespace quarn::highscores
namespace quarn::imbuing {
class TImbuementDurationsStorage;
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
} // namespace quarn::imbuing
namespace quarn::input {
class TGenericGameActionHandler;
class TKeyboardShortcutHandler;
} // namespace quarn::input
namespace quarn::market {
class TMarketProtocolMessageHandler;
class TMarketStorage;
} // namespace quarn::market
namespace quarn::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace quarn::minimap
namespace quarn::news {
class TNewsProtocolMessageHandler;
}
namespace quarn::prey {
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
class TPreyStorage;
} // namespace quarn::prey
namespace quarn::protocol {
class TProtocolMessageQueue;
}
namespace quarn::questlog {
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
} // namespace quarn::questlog
namespace quarn::quickloot {
class TQuickLootProtocolMessageHandler;
class TQuickLootStorage;
} // namespace quarn::quickloot
namespace quarn::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
} // namespace quarn::reporting
namespace quarn::renderer {
class TCreatureHUDRenderProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
} // namespace quarn::renderer
namespace quarn::screenshot {
class TScreenshotProtocolMessageHandler;
}
namespace quarn::skillwheel {
class TSkillWheelGameActionHandler;
class TSkillWheelProtocolMessageHandler;
class TSkillWheelStorage;
} // namespace quarn::skillwheel
namespace quarn::sound {
class TGameSessionSoundProvider;
class TObjectSoundController;
} // namespace quarn::sound
namespace quarn::store {
class TStoreGameActionHandler;
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace quarn::store
namespace quarn::teamfinder {
class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;
} // namespace quarn::teamfinder
namespace quarn::tournament {
class TTournamentInformationStorage;
class TTournamentLeaderboardStorage;
class TTournamentLeaderboardWidgetStorage;
class TTournamentProtocolMessageHandler;
} // namespace quarn::tournament
namespace quarn::trade {
class TCharacterTradeProtocolMessageHandler;
class TCharacterTradeStorage;
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
} // namespace quarn::trade
namespace quarn::tutorial {
class TTutorialProtocolMessageHandler;
}
namespace quarn::worldmap {
class TAmbientLightStorage;
class TRenderVolumeProvider;
class TWorldMapCamera;
class TWorldMapGameActionProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace quarn::worldmap

namespace quarn::game {

class TBlessingsProtocolMessageHandler;
class TCooldownStorage;
class TEditTextProtocolMessageHandler;
class TGameActionRouter;
class TGameProtocolMessageHandler;
// initialize takes its shared_ptr by value, so an override can move it into a member and share
// ownership with the caller or, like the default, let the copy expire with the call.
class TGameSessionMetaInfo;
class TOutfitDialogStorage;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
// getSpellInfoStorage gives this out as a plain pointer, while the other objects come in smart
// pointers. A caller must neither delete it nor keep it longer than the client's table exists, and
// has to expect nullptr from a session that does not override the getter.
class TSpellInfoStorage;

// Every operation has a default that owns nothing, so a stand-in session overrides only what it uses.
class IGameSession : public QObject {
    Q_OBJECT

public:
    // When this runs, the derived part of the session is already destroyed, and a virtual call
    // made from here would reach the empty defaults instead of the overrides. Closing work
    // therefore belongs in shutdown, which the client calls while the session is still whole. The
    // class declares no constructor that takes a parent, so a session starts without one, and its
    // lifetime is up to whoever holds it unless setParent is called.
    ~IGameSession() override;

    // EWorldType has -1 for a type not reported yet, and the default stays there. worldTypeSet
    // carries no value, so its receivers come back to this getter; an override must store the new
    // type before emitting that signal, or a directly connected receiver reads the old one.
    virtual EWorldType getWorldType() const { return EWorldType::Unknown; }
    // Unlike the world type, this has no value for "not reported yet": NoTournamentWorld, 0,
    // stands both for an ordinary world and for a session that has been told nothing. An early
    // caller cannot tell the two apart; worldTournamentTypeSet carries the type itself once it is
    // set.
    virtual EWorldTournamentType getWorldTournamentType() const { return EWorldTournamentType::NoTournamentWorld; }
    // Builds the session's objects from its start parameters; called once, before anything else.
    virtual void initialize(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo);
    // Client-wide objects handed in after initialize; empty pointers make the session's objects let go.
    virtual void setMapStorages(const std::shared_ptr<quarn::minimap::TMinimapTileStorage>& pTileStorage,
        const std::shared_ptr<quarn::minimap::TMinimapMarkerStorage>& pMarkerStorage,
        const std::shared_ptr<quarn::cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticMapData);
    // An override has to pass an empty pointer on to the objects that hold the list instead of
    // returning early. If it skipped empty pointers, those objects would keep the old list alive.
    virtual void setWhiteBlacklist(std::shared_ptr<quarn::chat::TWhiteBlacklist> pWhiteBlacklist);
    // The objects that take this pointer are built by initialize, so a call before it would find
    // none of them to pass the storage to.
    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage);
    // Separate from initialize, so receivers can connect to a session that is built but not yet
    // running. Qt does not replay signals: a receiver that connects after this call misses what
    // was emitted in the meantime and has to read the state from the getters.
    virtual void start() { }
    // Called by the client before it drops the session.
    virtual void shutdown() { }
    // Ends a live session at once: its game-server connection closes (and announces the disconnect).
    virtual void abortSession() { }
    // Called by the client every 50 ms.
    virtual void onTick() { }
    // The polled counterpart of the loginRampUpFinished signal, for code that may ask after the
    // signal has passed. The default stays false, so whatever waits for it stays held back on a
    // session without an override.
    virtual bool isLoginRampUpFinished() const { return false; }
    // Allows the change by default, the opposite of the ramp-up flag: a session restricts the
    // setting only by overriding this.
    virtual bool canChangePvPFrameSetting() const { return true; }
    // A snapshot returned by value: a kept copy does not follow later measurements, so callers ask
    // again for each display. The empty braces give a default TNetworkLatency, not a measured one.
    virtual TNetworkLatency getNetworkLatency() const { return {}; }
    // The default answers Secondary without looking at any connection, so on a session that does
    // not override it the value does not show that one exists.
    virtual quarn::network::EConnectionsUsed getConnectionState() const
    {
        return quarn::network::EConnectionsUsed::Secondary;
    }

    // From here on, empty braces mostly mean an empty shared_ptr. Calling through one is undefined
    // behaviour, so callers test the result first. A non-empty result shares ownership: a
    // controller that stores it keeps the object alive even after the client has dropped the
    // session. Storing a weak_ptr, or asking the session again, avoids that.
    virtual std::shared_ptr<config::TCharacterConfigurationManager> getCharacterConfigurationManager() const
    {
        return {};
    }
    // Overrides must repeat the return type exactly. C++ allows covariant returns only for raw
    // pointers and references, so a session that holds a more specific viewport still declares a
    // shared_ptr to TWorldMapViewport and lets the return statement convert.
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const { return {}; }
    virtual std::shared_ptr<worldmap::TRenderVolumeProvider> getRenderVolumeProvider() const { return {}; }
    virtual std::shared_ptr<worldmap::TWorldMapCamera> getWorldMapCamera() const { return {}; }
    virtual std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const { return {}; }
    virtual std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const { return {}; }
    virtual std::shared_ptr<renderer::TWorldMapPicker> getWorldMapPicker() const { return {}; }
    virtual std::shared_ptr<renderer::TWorldMapRenderProvider> getWorldMapRenderProvider() const { return {}; }
    virtual std::shared_ptr<effects::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const
    {
        return {};
    }
    virtual std::shared_ptr<renderer::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const { return {}; }
    virtual std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const { return {}; }
    virtual std::shared_ptr<chat::TTextStorage> getTextStorage() const { return {}; }
    virtual std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const { return {}; }
    // The same storage, seen by the sound settings, which sit below the chat session's module.
    virtual std::shared_ptr<chat::IMutedChatChannels> getMutedChatChannels() const { return {}; }
    // Whether the text holds the secret the player logged in with, so that the chat can refuse to
    // send it; the secret itself never leaves the session. Only a live session has one.
    virtual bool textContainsLoginSecret(const QString& /*text*/) const { return false; }
    // The session never owns the player's creature; the creature storage does.
    virtual std::weak_ptr<quarn::creatures::TCreature> getPlayerCreature() const { return {}; }
    // Tested separately from getPlayerCreature: having player data does not prove that the
    // creature exists, whose weak pointer can expire on its own.
    virtual std::shared_ptr<TPlayerData> getPlayerData() const { return {}; }
    virtual std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const
    {
        return {};
    }
    virtual std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const { return {}; }
    // The getters are const, so an override returns a member built earlier and cannot create it on
    // first use without a mutable member. Creating a new object per call would split the state:
    // one caller would change a storage that the next caller never sees.
    virtual std::shared_ptr<container::TContainerStorage> getContainerStorage() const { return {}; }
    virtual std::shared_ptr<container::TStashStorage> getStashStorage() const { return {}; }
    virtual std::shared_ptr<container::TObjectCountStorage> getObjectCountStorage() const { return {}; }
    virtual std::shared_ptr<container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const
    {
        return {};
    }
    virtual std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const { return {}; }
    virtual std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const { return {}; }
    virtual std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const
    {
        return {};
    }
    virtual std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const { return {}; }
    virtual std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<market::TMarketStorage> getMarketStorage() const { return {}; }
    virtual std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const { return {}; }
    virtual std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const { return {}; }
    virtual std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<trade::TCharacterTradeStorage> getCharacterTradeStorage() const { return {}; }
    virtual std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler>
    getCharacterTradeProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const { return {}; }
    virtual std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const
    {
        return {};
    }
    virtual std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const { return {}; }
    // The storage holds the strong reference behind getPlayerCreature. Once it lets the creature
    // go, weak pointers to it expire, unless a caller still keeps a locked copy and so delays the
    // destruction.
    virtual std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const { return {}; }
    virtual std::shared_ptr<creatures::TVipStorage> getVipStorage() const { return {}; }
    virtual std::shared_ptr<creatures::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const
    {
        return {};
    }
    // The session clock's reading.
    virtual ::shared::TMilliseconds getCurrentTimestamp() const { return ::shared::TMilliseconds { 0 }; }
    virtual std::shared_ptr<TCooldownStorage> getCooldownStorage() const { return {}; }
    virtual std::shared_ptr<friends::TFriendsProtocolMessageHandler> getFriendsProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<friends::TFriendsStorage> getFriendsStorage() const { return {}; }
    virtual std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const { return {}; }
    virtual std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<TServerModalDialogProtocolMessageHandler> getServerModalDialogProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler>
    getRuleViolationProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const { return {}; }
    virtual std::shared_ptr<store::TStoreStorage> getStoreStorage() const { return {}; }
    virtual std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<store::TStoreGameActionHandler> getStoreGameActionHandler() const { return {}; }
    virtual std::shared_ptr<news::TNewsProtocolMessageHandler> getNewsProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<tutorial::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<prey::TPreyStorage> getPreyStorage() const { return {}; }
    virtual std::shared_ptr<prey::TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const { return {}; }
    virtual std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const { return {}; }
    virtual std::shared_ptr<imbuing::TImbuementDurationsStorage> getImbuementDurationsStorage() const { return {}; }
    virtual std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const { return {}; }
    virtual std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage>
    getObjectAppearanceInstanceInfoStorage() const
    {
        return {};
    }
    virtual std::shared_ptr<TBlessingsProtocolMessageHandler> getBlessingsProtocolMessageHandler() const { return {}; }
    virtual std::shared_ptr<dailyreward::TDailyRewardProtocolMessageHandler>
    getDailyRewardProtocolMessageHandler() const
    {
        return {};
    }
    // Because a default exists, a derived getter with a slip in its name or without const still
    // compiles when it is not marked override. It then stands beside this one, and callers holding
    // an IGameSession go on receiving the empty pointer.
    virtual std::shared_ptr<dailyreward::TDailyRewardStorage> getDailyRewardStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TCyclopediaProtocolMessageHandler> getCyclopediaProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TCharacterInfoStorage> getCharacterInfoStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TMonsterBonusEffectStorage> getMonsterBonusEffectStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::THousesStorage> getHousesStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const
    {
        return {};
    }
    // Replays answer their playback clock.
    virtual std::shared_ptr<::shared::IClockService> getClockService() const { return {}; }
    virtual std::shared_ptr<quickloot::TQuickLootStorage> getQuickLootStorage() const { return {}; }
    virtual std::shared_ptr<quickloot::TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<exivaoptions::TExivaOptionsStorage> getExivaOptionsStorage() const { return {}; }
    virtual std::shared_ptr<screenshot::TScreenshotProtocolMessageHandler> getScreenshotProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<cyclopedia::TCyclopediaMapStorage> getCyclopediaMapStorage() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TPartyHuntStorage> getPartyHuntStorage() const { return {}; }
    virtual std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const { return {}; }
    virtual std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const { return {}; }
    virtual std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const
    {
        return {};
    }
    virtual std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const
    {
        return {};
    }
    // This getter and the one before it differ by one word in name and type. With both classes
    // only declared here, their pointers do not convert into each other, so mixing the two up
    // fails to compile.
    virtual std::shared_ptr<tournament::TTournamentLeaderboardWidgetStorage>
    getTournamentLeaderboardWidgetStorage() const
    {
        return {};
    }
    virtual std::shared_ptr<highscores::THighscoresProtocolMessageHandler> getHighscoresProtocolMessageHandler() const
    {
        return {};
    }
    // An empty pointer and an empty storage are different answers: the first means that this
    // session offers no highscores at all, the second is a valid object with nothing in it yet. A
    // test of the pointer detects only the first.
    virtual std::shared_ptr<highscores::THighscoresStorage> getHighscoresStorage() const { return {}; }
    virtual std::shared_ptr<teamfinder::TTeamFinderProtocolMessageHandler> getTeamFinderProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<teamfinder::TTeamFinderStorage> getTeamFinderStorage() const { return {}; }
    virtual std::shared_ptr<TOutfitDialogStorage> getOutfitDialogStorage() const { return {}; }
    virtual std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> getExaltationProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<bossbestiary::TBossTrackerStorage> getBossTrackerStorage() const { return {}; }
    virtual std::shared_ptr<bossbestiary::TBosstiaryStorage> getBosstiaryStorage() const { return {}; }
    virtual std::shared_ptr<exaltation::TExaltationStorage> getExaltationStorage() const { return {}; }
    virtual std::shared_ptr<skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<skillwheel::TSkillWheelGameActionHandler> getSkillWheelGameActionHandler() const
    {
        return {};
    }
    virtual std::shared_ptr<skillwheel::TSkillWheelStorage> getSkillWheelStorage() const { return {}; }
    virtual std::shared_ptr<input::TKeyboardShortcutHandler> getKeyboardShortcutHandler() const { return {}; }
    // The client's spell table; not owned.
    virtual TSpellInfoStorage* getSpellInfoStorage() const { return nullptr; }
    virtual std::shared_ptr<sound::TGameSessionSoundProvider> getGameSessionSoundProvider() const { return {}; }
    virtual std::shared_ptr<sound::TObjectSoundController> getObjectSoundController() const { return {}; }
    // A count kept in 32 unsigned bits restarts at 0 after 4,294,967,295. Compare two readings by
    // subtracting them as uint32_t, not by their order: from 4,294,967,295 to 2 the difference is
    // 3, the frames that really passed, although the later number is smaller.
    virtual uint32_t getFrameCount() const { return 0; }
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const { return {}; }
    // Per frame, and from the frame-swapped handler, which may run on the render thread.
    virtual void onFrameEvent() { }
    // Holding the pointer does not make the queue usable from any thread. The reference count of a
    // shared_ptr is atomic, but the object behind it gets no protection from that, which matters
    // to code reached from onFrameEvent.
    virtual std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const { return {}; }

signals:
    // Receivers lock the pointer once and work on the result; with a queued connection the
    // creature may be gone by the time the slot runs. Derived sessions emit the signals inherited
    // from here and must not declare them again, since a second signal of the same name would not
    // reach receivers connected to this one.
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<quarn::creatures::TCreature> pPlayer);
    void loginRampUpFinished();
    void connected();
    // abortSession leads here as well. A directly connected receiver runs inside the session's own
    // call, so it must not destroy the session on the spot; the call has to unwind first, for
    // example by using deleteLater or a queued connection.
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void worldEntered();
    // Carries neither the kind of death nor the loss, so a receiver that needs them has to get
    // them elsewhere.
    void deadMessage();
    // The reasons are not a dense range: after 4 come 99 and 100. Receivers should switch over the
    // names, as a table indexed by the value would need 101 entries for 7 reasons.
    void sessionEndInformation(quarn::game::ESessionEndInformation Reason);
    void worldTypeSet();
    // The type is written with its full namespace because moc records parameter types as spelled,
    // and this spelling matches the name given to Q_DECLARE_METATYPE. A queued connection needs
    // the argument's metatype to store a copy until delivery.
    void worldTournamentTypeSet(quarn::game::EWorldTournamentType TournamentType);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    // The wait is in seconds, while getCurrentTimestamp and the frame prediction count
    // milliseconds: a wait of 30 ends 30,000 ms after the reading taken on receipt. With the
    // default clock, which stays at 0, such a deadline never arrives.
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSeconds);
    void pingTimeout();
    void pingTimeoutRecovered();
    // A request to the interface rather than a report. The signal returns nothing, and without a
    // connected receiver the emission has no effect, so the session cannot tell from it whether a
    // dialog opened.
    void showCharacterSelectionDialog();
    // Also a request without arguments: the receiver learns that a target is wanted but not for
    // what, and nothing comes back through the signal.
    void startTargetSelection();

public slots:
    // Called by the client once per frame with the predicted time stamp of the next frame.
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp);
};

} // namespace quarn::game
