#pragma once
// The cyclopedia's one protocol message handler: it turns the server's tracking, analyser and cyclopedia messages
// into calls on the session's storages, and builds the cyclopedia's requests to the server.

#include "cyclopedia/CyclopediaIdentifiers.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/client_cyclopedia.pb.h"
#include "protobuf/client_information.pb.h"
#include "protobuf/client_object.pb.h"
#include "protobuf/client_stash_tracking.pb.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_bestiary.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_cyclopedia_map.pb.h"
#include "protobuf/server_houses.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_session.pb.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace quarn::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace quarn::appearances

namespace quarn::cyclopedia {

class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;

class TCyclopediaProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // The party hunt prices go out in messages of at most this many object types.
    static constexpr size_t partyHuntPriceBatch = 400;

    // Storages a session does not keep yet may be null.
    TCyclopediaProtocolMessageHandler(std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
        std::shared_ptr<::shared::IClockService> clockService,
        std::shared_ptr<TItemTrackingStorage> itemTrackingStorage, std::shared_ptr<TItemPriceStorage> itemPriceStorage,
        std::shared_ptr<TGainWasteStorage> gainWasteStorage, std::shared_ptr<TImpactStorage> impactStorage,
        std::shared_ptr<TDamageInputStorage> damageInputStorage, std::shared_ptr<TProgressStorage> progressStorage,
        std::shared_ptr<THuntingSessionStorage> huntingSessionStorage,
        std::shared_ptr<TPartyHuntStorage> partyHuntStorage, std::shared_ptr<TMonsterRaceStorage> monsterRaceStorage,
        std::shared_ptr<TMonsterBonusEffectStorage> monsterBonusEffectStorage,
        std::shared_ptr<TCyclopediaMapStorage> cyclopediaMapStorage,
        std::shared_ptr<TCharacterInfoStorage> characterInfoStorage, std::shared_ptr<THousesStorage> housesStorage,
        std::shared_ptr<appearances::TAppearancesManager> appearancesManager);
    ~TCyclopediaProtocolMessageHandler() override;

    virtual void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> staticData);
    virtual void requestObjectTypeInspection(uint16_t typeId);
    virtual void requestMarketStatistics();
    virtual void requestMonsterCyclopedia();
    virtual void requestMonsterClassification(const QString& classificationName);
    virtual void requestMonsterSearchResult(const std::vector<TMonsterRaceID>& raceIds);
    virtual void requestMonsterRace(TMonsterRaceID raceId);
    virtual void unlockBonusEffect(uint8_t bonusEffectId);
    virtual void assignBonusEffect(uint8_t bonusEffectId, TMonsterRaceID raceId);
    virtual void clearBonusEffect(uint8_t bonusEffectId);
    virtual void sendCyclopediaMapResetViewpoints(uint16_t subAreaId);
    virtual void sendCyclopediaMapDonation(uint16_t areaId, uint64_t amount);
    // General statistics ask for the account information right after. An unknown type throws
    // std::runtime_error and sends nothing.
    virtual void requestCharacterInfoPage(
        uint32_t characterId, ECharacterInfoDataType dataType, uint32_t entriesPerPage, uint32_t page);
    virtual void requestCharacterInfo(uint32_t characterId, ECharacterInfoDataType dataType);
    // The translated name of the player's own houses asks for them with an empty town.
    virtual void requestHouseDataForTown(const QString& townName);
    virtual void sendHouseBid(THouseID houseId, uint64_t bidLimit);
    virtual void sendHouseMoveOut(THouseID houseId, uint32_t date);
    virtual void sendHouseTransfer(THouseID houseId, uint32_t date, const QString& newOwner, uint64_t price);
    virtual void sendHouseCancelMoveOut(THouseID houseId);
    virtual void sendHouseCancelTransfer(THouseID houseId);
    virtual void sendHouseAcceptTransfer(THouseID houseId);
    virtual void sendHouseRejectTransfer(THouseID houseId);
    virtual void resetPartyHunt();
    // Mode 1 sends the loot value of every object traded on the market as itself.
    virtual void setPartyHuntPriceMode(int mode);
    virtual void sendPartyHuntPrices(const std::vector<uint16_t>& typeIds);

signals:
    void sendInspectObject(quarn::protobuf::protocol::GameclientMessageInspectObject InspectObjectMessage);
    void sendMarketStatistics(quarn::protobuf::protocol::GameclientMessageMarketStatistics MarketStatisticsMessage);
    void sendOpenMonsterCyclopedia(
        quarn::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia MonsterCyclopediaMessage);
    void sendOpenMonsterCyclopediaMonsters(
        quarn::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters MonsterCyclopediaMonstersMessage);
    void sendOpenMonsterCyclopediaRace(
        quarn::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace MonsterCyclopediaRaceMessage);
    void sendMonsterBonusEffectAction(
        quarn::protobuf::protocol::GameclientMessageMonsterBonusEffectAction MonsterBonusEffectAction);
    void sendCyclopediaMapAction(quarn::protobuf::protocol::GameclientMessageCyclopediaMapAction CyclopediaMapAction);
    void sendOpenCyclopediaCharacterInfo(
        quarn::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo OpenCyclopediaCharacterInfo);
    void sendCyclopediaHouseAction(
        quarn::protobuf::protocol::GameclientMessageCyclopediaHouseAction CyclopediaHousActionMessage);
    void sendPartyHuntAnalyser(quarn::protobuf::protocol::GameclientMessagePartyHuntAnalyser Message);
    void monsterCyclopediaNewDetailsForMonster(quarn::cyclopedia::TMonsterRaceID UpdatedMonsterRaceID);
    void requestCloseCyclopediaDialog();
    void requestHouseActionResultDialog(quarn::cyclopedia::THouseID HouseID, quarn::cyclopedia::EHouseAction Action,
        quarn::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);

public slots:
    void handleKillTrackingMessage(const quarn::protobuf::protocol::GameserverMessageKillTracking& Message);
    void handleImpactTrackingMessage(const quarn::protobuf::protocol::GameserverMessageImpactTracking& Message);
    void handleMarketStatisticsMessage(const quarn::protobuf::protocol::GameserverMessageMarketStatistics& Message);
    void handleItemWastedMessage(const quarn::protobuf::protocol::GameserverMessageItemWasted& Message);
    void handleItemLootedMessage(const quarn::protobuf::protocol::GameserverMessageItemLooted& Message);
    void handleDeadMessage(const quarn::protobuf::protocol::GameserverMessageDead& Message);
    void handlePartyHuntAnalyserMessage(const quarn::protobuf::protocol::GameserverMessagePartyHuntAnalyser& Message);
    void handleXpChangedMessage(const quarn::protobuf::protocol::GameserverMessageXpChanged& Message);
    // The bestiary's messages: each converts the whole message before it calls a storage, so a value without a
    // client counterpart throws std::runtime_error and leaves both monster storages untouched.
    void handleMonsterCyclopediaMessage(const quarn::protobuf::protocol::GameserverMessageMonsterCyclopedia& Message);
    void handleMonsterCyclopediaMonstersMessage(
        const quarn::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& Message);
    void handleMonsterCyclopediaRaceMessage(
        const quarn::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& Message);
    void handleMonsterCyclopediaNewDetailsMessage(
        const quarn::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& Message);
    void handleMonsterCyclopediaBonusEffectsMessage(
        const quarn::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& Message);
    // Only the bonus effect points; the other resources belong to other features.
    void handleResourceBalanceMessage(const quarn::protobuf::protocol::GameserverMessageResourceBalance& Message);

    // One kind of character information, or the server's refusal of it, to the character info storage. The kind is
    // converted whole before the storage is called: a value without a client counterpart throws and leaves the
    // stored kind as it was.
    void handleCyclopediaCharacterInfoMessage(
        const quarn::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& Message);

    // Houses and the cyclopedia map.
    void handleCyclopediaStaticHouseDataMessage(
        const quarn::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& Message);
    void handleCyclopediaCurrentHouseDataMessage(
        const quarn::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& Message);
    void handleCyclopediaHouseActionResulMessage(
        const quarn::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& Message);
    // Only the rent adjustment.
    void handleLoginSuccessMessage(const quarn::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    // Each part present goes to the map storage; the static marker is the minimap's.
    void handleCyclopediaMapMessage(const quarn::protobuf::protocol::GameserverMessageCyclopediaMapData& Message);

private:
    void sendHouseAction(protobuf::protocol::EHouseAction action, THouseID houseId);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_instanceFactory;
    std::shared_ptr<::shared::IClockService> m_clockService;
    std::shared_ptr<TItemTrackingStorage> m_itemTrackingStorage;
    std::shared_ptr<TItemPriceStorage> m_itemPriceStorage;
    std::shared_ptr<TGainWasteStorage> m_gainWasteStorage;
    std::shared_ptr<TImpactStorage> m_impactStorage;
    std::shared_ptr<TDamageInputStorage> m_damageInputStorage;
    std::shared_ptr<TProgressStorage> m_progressStorage;
    std::shared_ptr<THuntingSessionStorage> m_huntingSessionStorage;
    std::shared_ptr<TPartyHuntStorage> m_partyHuntStorage;
    std::shared_ptr<TMonsterRaceStorage> m_monsterRaceStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_monsterBonusEffectStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_cyclopediaMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_characterInfoStorage;
    std::shared_ptr<THousesStorage> m_housesStorage;
    std::shared_ptr<appearances::TAppearancesManager> m_appearancesManager;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_cyclopediaMapStaticDataStorage;
};

} // namespace quarn::cyclopedia
