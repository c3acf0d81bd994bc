/*
 * Translates between protocol messages and the cyclopedia's storages in both directions. Request
 * methods build a protobuf message and emit it through a send signal, without waiting for a reply.
 * Handlers take an arrived message, convert its enums, ids and amounts to the types of the
 * storages and hand the result over; times are read from the injected clock. Several storages may
 * be null and are tested before use, but the handlers for races, bonus effects, character
 * information, houses and the map use theirs untested, so these have to be present before such a
 * message arrives. A value outside its enum is refused with an exception, replaced by a fallback
 * or passed on, depending on the field.
 */
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"

#include "appearances/ColorTables.h"
#include "appearances/ECreatureLookDirection.h"
#include "appearances/MonsterAppearanceInstances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "cyclopedia/TAccountInfosStorage.h"
#include "cyclopedia/TCharacterInfoStorage.h"
#include "cyclopedia/TCharacterTitlesInfoStorage.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TDamageInputStorage.h"
#include "cyclopedia/TGainWasteStorage.h"
#include "cyclopedia/TGeneralPlayerStatisticsProvider.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/THuntingSessionStorage.h"
#include "cyclopedia/TImpactStorage.h"
#include "cyclopedia/TItemTrackingStorage.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "cyclopedia/TPartyHuntStorage.h"
#include "cyclopedia/TProgressStorage.h"
#include "cyclopedia/TStorePurchasesStorage.h"
#include "cyclopedia/data/TItemPriceStorage.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/IClockService.h"
#include "shared/RaceTables.h"

#include <QUuid>

#include <algorithm>

#include <limits>
#include <stdexcept>

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// Server amounts are unsigned 32-bit; the storages sum ints.
int clampedAmount(uint32_t amount)
{
    // The template argument makes both sides of the comparison unsigned. An amount of
    // 3,000,000,000 becomes 2,147,483,647, where a plain cast would turn it negative and lower the
    // sums.
    return static_cast<int>(std::min<uint32_t>(amount, std::numeric_limits<int>::max()));
}

// Lets the declared damage types through unchanged, both ends included, so the result can serve as
// an index. Anything else throws, which keeps a value outside the range from reaching the
// storages.
int damageTypeIndex(int protocolValue)
{
    if (protocolValue < pp::TYPE_PHYSICAL || protocolValue > pp::TYPE_AGONY)
        throw std::runtime_error("unhandled enum value");
    return protocolValue;
}

// The cast works because both enums use the same numbers for the same page; a page added to one
// has to get the same number in the other. The check runs while the request is still being built,
// so a value out of range throws before that request is sent.
pp::ECharacterInfoDataType protocolDataType(ECharacterInfoDataType dataType)
{
    const int value = static_cast<int>(dataType);
    if (value < pp::CHARACTERINFO_DATA_CHARACTER || value > pp::CHARACTERINFO_DATA_INSPECT_CHARACTER_SKILLWHEEL)
        throw std::runtime_error("unhandled enum value");
    return static_cast<pp::ECharacterInfoDataType>(value);
}

} // namespace

// Shares ownership of each dependency. The factory and the clock are used untested by the handlers
// that need them and must not be null, while the item price, tracking, gain, impact, damage,
// progress, hunting session and party hunt storages may be.
TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> instanceFactory,
    std::shared_ptr<::shared::IClockService> clockService, std::shared_ptr<TItemTrackingStorage> itemTrackingStorage,
    std::shared_ptr<TItemPriceStorage> itemPriceStorage, std::shared_ptr<TGainWasteStorage> gainWasteStorage,
    std::shared_ptr<TImpactStorage> impactStorage, std::shared_ptr<TDamageInputStorage> damageInputStorage,
    std::shared_ptr<TProgressStorage> progressStorage, std::shared_ptr<THuntingSessionStorage> huntingSessionStorage,
    std::shared_ptr<TPartyHuntStorage> partyHuntStorage, std::shared_ptr<TMonsterRaceStorage> monsterRaceStorage,
    std::shared_ptr<TMonsterBonusEffectStorage> monsterBonusEffectStorage,
    std::shared_ptr<TCyclopediaMapStorage> cyclopediaMapStorage,
    std::shared_ptr<TCharacterInfoStorage> characterInfoStorage, std::shared_ptr<THousesStorage> housesStorage,
    std::shared_ptr<appearances::TAppearancesManager> appearancesManager)
    : m_instanceFactory(std::move(instanceFactory))
    , m_clockService(std::move(clockService))
    , m_itemTrackingStorage(std::move(itemTrackingStorage))
    , m_itemPriceStorage(std::move(itemPriceStorage))
    , m_gainWasteStorage(std::move(gainWasteStorage))
    , m_impactStorage(std::move(impactStorage))
    , m_damageInputStorage(std::move(damageInputStorage))
    , m_progressStorage(std::move(progressStorage))
    , m_huntingSessionStorage(std::move(huntingSessionStorage))
    , m_partyHuntStorage(std::move(partyHuntStorage))
    , m_monsterRaceStorage(std::move(monsterRaceStorage))
    , m_monsterBonusEffectStorage(std::move(monsterBonusEffectStorage))
    , m_cyclopediaMapStorage(std::move(cyclopediaMapStorage))
    , m_characterInfoStorage(std::move(characterInfoStorage))
    , m_housesStorage(std::move(housesStorage))
    , m_appearancesManager(std::move(appearancesManager))
{
    // Queued connections can carry only argument types known to Qt's meta-object system, so the
    // registration comes before signals are connected or sent.
    registerCyclopediaMetaTypes();
    // The price storage asks for fresh prices by signal and so needs no knowledge of the protocol.
    // The direct connection runs requestMarketStatistics inside the storage's emit, on the same
    // thread, without passing through the event loop.
    if (m_itemPriceStorage)
        connect(m_itemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics, this,
            &TCyclopediaProtocolMessageHandler::requestMarketStatistics, Qt::DirectConnection);
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

// May be set or exchanged at any time after construction. Until then the static house data handler
// updates the houses storage alone and leaves out the refresh of the map's house markers.
void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> staticData)
{
    m_cyclopediaMapStaticDataStorage = std::move(staticData);
}

// Asks about a kind of object instead of one particular item, so the type id is the only thing
// filled in for the object.
void TCyclopediaProtocolMessageHandler::requestObjectTypeInspection(uint16_t typeId)
{
    pp::GameclientMessageInspectObject message;
    message.set_location(static_cast<pp::ELocationIdentifier>(3));
    message.mutable_object()->set_type_id(typeId);
    emit sendInspectObject(message);
}

// The empty message is the whole request. The prices come in later through
// handleMarketStatisticsMessage, so the storage still holds its former ones when this returns.
void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    emit sendMarketStatistics(pp::GameclientMessageMarketStatistics());
}

void TCyclopediaProtocolMessageHandler::requestMonsterCyclopedia()
{
    emit sendOpenMonsterCyclopedia(pp::GameclientMessageOpenMonsterCyclopedia());
}

// This and requestMonsterSearchResult send the same message type; the search type tells which
// field counts, and only that field is filled. The classification travels by name, not by number.
void TCyclopediaProtocolMessageHandler::requestMonsterClassification(const QString& classificationName)
{
    pp::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_search_type(pp::MONSTER_SEARCH_CLASSIFICATION);
    message.set_classification_name(classificationName.toStdString());
    emit sendOpenMonsterCyclopediaMonsters(message);
}

// An empty list is sent as well, as a search by race id that names no race.
void TCyclopediaProtocolMessageHandler::requestMonsterSearchResult(const std::vector<TMonsterRaceID>& raceIds)
{
    pp::GameclientMessageOpenMonsterCyclopediaMonsters message;
    message.set_search_type(pp::MONSTER_SEARCH_RACEID);
    for (const TMonsterRaceID raceId : raceIds)
        message.add_race_ids(raceId);
    emit sendOpenMonsterCyclopediaMonsters(message);
}

void TCyclopediaProtocolMessageHandler::requestMonsterRace(TMonsterRaceID raceId)
{
    pp::GameclientMessageOpenMonsterCyclopediaRace message;
    message.set_race_id(raceId);
    emit sendOpenMonsterCyclopediaRace(message);
}

// Unlocking, assigning and clearing share one message type and differ in the action. Nothing is
// changed locally: the bonus effect storage keeps its state until a handler stores what the server
// reports.
void TCyclopediaProtocolMessageHandler::unlockBonusEffect(uint8_t bonusEffectId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_action(pp::BONUS_EFFECT_ACTION_UNLOCK);
    message.set_bonus_effect_id(bonusEffectId);
    emit sendMonsterBonusEffectAction(message);
}

// The only one of the three actions that needs a race beside the effect; clearing names the effect
// alone.
void TCyclopediaProtocolMessageHandler::assignBonusEffect(uint8_t bonusEffectId, TMonsterRaceID raceId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_action(pp::BONUS_EFFECT_ACTION_ASSIGN);
    message.set_bonus_effect_id(bonusEffectId);
    message.set_race_id(raceId);
    emit sendMonsterBonusEffectAction(message);
}

void TCyclopediaProtocolMessageHandler::clearBonusEffect(uint8_t bonusEffectId)
{
    pp::GameclientMessageMonsterBonusEffectAction message;
    message.set_action(pp::BONUS_EFFECT_ACTION_UNASSIGN);
    message.set_bonus_effect_id(bonusEffectId);
    emit sendMonsterBonusEffectAction(message);
}

// No action value is set on this message: the reset is told from a donation by which fields are
// filled, so a request must not fill both groups.
void TCyclopediaProtocolMessageHandler::sendCyclopediaMapResetViewpoints(uint16_t subAreaId)
{
    pp::GameclientMessageCyclopediaMapAction message;
    message.set_reset_area_id(subAreaId);
    emit sendCyclopediaMapAction(message);
}

void TCyclopediaProtocolMessageHandler::sendCyclopediaMapDonation(uint16_t areaId, uint64_t amount)
{
    pp::GameclientMessageCyclopediaMapAction message;
    message.set_donation_area_id(areaId);
    message.set_donation_amount(amount);
    emit sendCyclopediaMapAction(message);
}

// Requests one page of a list. The conversion of the data type throws for an unknown value, and
// then neither this request nor the one that follows it goes out.
void TCyclopediaProtocolMessageHandler::requestCharacterInfoPage(
    uint32_t characterId, ECharacterInfoDataType dataType, uint32_t entriesPerPage, uint32_t page)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_character_id(characterId);
    message.set_data_type(protocolDataType(dataType));
    message.set_entries_per_page(entriesPerPage);
    message.set_page(page);
    emit sendOpenCyclopediaCharacterInfo(message);
    // The account details are a page of their own in the protocol, so opening the general
    // statistics sends a second request for the same character. It goes through
    // requestCharacterInfo, which adds no further request, and the two replies are stored
    // independently of each other.
    if (dataType == ECharacterInfoDataType::GENERAL_STATS)
        requestCharacterInfo(characterId, ECharacterInfoDataType::ACCOUNT_INFOS);
}

// Meant for data without pages: the page and the entries per page stay unset instead of being sent
// as 0.
void TCyclopediaProtocolMessageHandler::requestCharacterInfo(uint32_t characterId, ECharacterInfoDataType dataType)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo message;
    message.set_data_type(protocolDataType(dataType));
    message.set_character_id(characterId);
    emit sendOpenCyclopediaCharacterInfo(message);
}

// The list entry for the player's own houses is recognised by its translated label, so the caller
// has to pass exactly the text that qtTrId gives in the current language. Any other text is sent
// as the name of a town.
void TCyclopediaProtocolMessageHandler::requestHouseDataForTown(const QString& townName)
{
    pp::GameclientMessageCyclopediaHouseAction message;
    message.set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    // The server answers an empty town with the character's own houses.
    message.set_town_name(townName == qtTrId("houses_my_houses_town_name") ? std::string() : townName.toStdString());
    emit sendCyclopediaHouseAction(message);
}

namespace {

// Fills what the actions on a single house have in common. The callers add gold, a date or a
// receiver where the action needs it, and fields they leave alone stay unset in the message.
pp::GameclientMessageCyclopediaHouseAction houseAction(pp::EHouseAction action, THouseID houseId)
{
    pp::GameclientMessageCyclopediaHouseAction message;
    message.set_action(action);
    message.set_house_id(houseId);
    return message;
}

} // namespace

void TCyclopediaProtocolMessageHandler::sendHouseAction(pp::EHouseAction action, THouseID houseId)
{
    emit sendCyclopediaHouseAction(houseAction(action, houseId));
}

// The gold field carries the bid limit here and the price in sendHouseTransfer; the action decides
// how it is to be read.
void TCyclopediaProtocolMessageHandler::sendHouseBid(THouseID houseId, uint64_t bidLimit)
{
    auto message = houseAction(pp::HOUSE_ACTION_BID, houseId);
    message.set_gold(bidLimit);
    emit sendCyclopediaHouseAction(message);
}

void TCyclopediaProtocolMessageHandler::sendHouseMoveOut(THouseID houseId, uint32_t date)
{
    auto message = houseAction(pp::HOUSE_ACTION_MOVEOUT, houseId);
    message.set_date(date);
    emit sendCyclopediaHouseAction(message);
}

// Needs the most fields of the house actions: the date, the receiver by name and the price.
// Whether the receiver exists is not checked here; a refusal comes back as an error code through
// handleCyclopediaHouseActionResulMessage.
void TCyclopediaProtocolMessageHandler::sendHouseTransfer(
    THouseID houseId, uint32_t date, const QString& newOwner, uint64_t price)
{
    auto message = houseAction(pp::HOUSE_ACTION_TRANSFER, houseId);
    message.set_date(date);
    message.set_receiver_name(newOwner.toStdString());
    message.set_gold(price);
    emit sendCyclopediaHouseAction(message);
}

// Cancelling, accepting and rejecting need no more than the house id, so these four methods differ
// only in the action they pass to sendHouseAction.
void TCyclopediaProtocolMessageHandler::sendHouseCancelMoveOut(THouseID houseId)
{
    sendHouseAction(pp::HOUSE_ACTION_CANCELMOVEOUT, houseId);
}

void TCyclopediaProtocolMessageHandler::sendHouseCancelTransfer(THouseID houseId)
{
    sendHouseAction(pp::HOUSE_ACTION_CANCELTRANSFER, houseId);
}

void TCyclopediaProtocolMessageHandler::sendHouseAcceptTransfer(THouseID houseId)
{
    sendHouseAction(pp::HOUSE_ACTION_ACCEPTTRANSFER, houseId);
}

void TCyclopediaProtocolMessageHandler::sendHouseRejectTransfer(THouseID houseId)
{
    sendHouseAction(pp::HOUSE_ACTION_REJECTTRANSFER, houseId);
}

// Only sends the request. The party hunt storage keeps its figures until the next analyser message
// replaces them.
void TCyclopediaProtocolMessageHandler::resetPartyHunt()
{
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(pp::PARTY_HUNT_ACTION_RESET);
    emit sendPartyHuntAnalyser(message);
}

// Mode 0 selects average market prices and mode 1 the party leader's prices. Mode 1 goes on to
// upload the player's own loot values in batches, because the server cannot know them. The mode
// message is emitted first, so the prices follow the switch that makes use of them.
void TCyclopediaProtocolMessageHandler::setPartyHuntPriceMode(int mode)
{
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    message.set_price_mode(
        mode != 0 ? pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES : pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    emit sendPartyHuntAnalyser(message);
    if (mode != 1 || !m_appearancesManager)
        return;
    // One buffer serves all the batches: clear keeps the reserved capacity, so the vector does not
    // grow again inside the loop.
    std::vector<uint16_t> batch;
    batch.reserve(partyHuntPriceBatch);
    for (const appearances::TAppearanceType& type : m_appearancesManager->getMarketAppearanceTypes()) {
        // Used without a test, so the loop relies on getMarketAppearanceTypes listing only types
        // that have market properties.
        const auto market = type.getMarketProperties();
        // A type shown on the market as another object is left out, since the other type brings
        // the price. With type 100 shown as 200, 100 is skipped; 200 stays in, whether its own
        // field holds 0 or 200.
        if (market->showAsObjectId != 0 && market->showAsObjectId != type.id)
            continue;
        batch.push_back(type.id);
        // Sending as soon as the batch is full keeps each message at partyHuntPriceBatch prices or
        // fewer.
        if (batch.size() == partyHuntPriceBatch) {
            sendPartyHuntPrices(batch);
            batch.clear();
        }
    }
    // Sends the remainder. Two full batches and three more types make three messages; an exact
    // multiple leaves the buffer empty here, and sendPartyHuntPrices then sends nothing.
    sendPartyHuntPrices(batch);
}

void TCyclopediaProtocolMessageHandler::sendPartyHuntPrices(const std::vector<uint16_t>& typeIds)
{
    if (typeIds.empty())
        return;
    pp::GameclientMessagePartyHuntAnalyser message;
    message.set_action(pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
    for (const uint16_t typeId : typeIds) {
        pp::PartyLootPrice* price = message.add_prices();
        price->set_type_id(typeId);
        // Without a price storage each type is still listed, with price 0.
        price->set_price(m_itemPriceStorage ? m_itemPriceStorage->getLootValue(typeId) : 0);
    }
    emit sendPartyHuntAnalyser(message);
}

// Turns one kill with its loot into drop records and counts the monster. Name, picture, times and
// id are worked out once and shared by the drops, so that they can be recognised as belonging to
// one kill. A kill without loot passes on an empty list and is still counted in the hunting
// session.
void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(const pp::GameserverMessageKillTracking& Message)
{
    const QString monsterName = QString::fromStdString(Message.creature().name());
    const auto picture = m_instanceFactory->createOutfitInstanceFromProtocol(
        Message.creature().outfit(), appearances::ECreatureLookDirection::SOUTH);
    // Two readings of the clock service are needed: milliseconds() for the animation and the
    // drop's time, and the calendar time in whole seconds since the epoch. Taking them before the
    // loop gives the drops of one kill identical times.
    const int64_t nowMs = m_clockService->milliseconds();
    const auto nowSeconds = static_cast<int>(m_clockService->currentDateTime().toMSecsSinceEpoch() / 1000);
    // Created anew for each message, so two kills of the same monster in the same millisecond
    // still stay apart.
    const QUuid killId = QUuid::createUuid();
    std::vector<TDroppedLoot> drops;
    for (const pp::AppearanceInstance& object : Message.objects()) {
        const auto instance = m_instanceFactory->createObjectInstanceFromProtocol(
            object, worldmap::TWorldMapCoordinate(0, 0, 0), appearances::TAnimationInfo { nowMs });
        drops.push_back(TDroppedLoot::make(killId, instance, monsterName, picture, nowMs, nowSeconds));
    }
    if (m_itemTrackingStorage)
        m_itemTrackingStorage->trackLootDrops(drops);
    if (m_huntingSessionStorage)
        m_huntingSessionStorage->addKilledMonster(monsterName);
}

// Sorts one amount into healing, damage done or damage taken, with the time of arrival. Healing
// does not look at the damage type, and the name of the source is read only for damage taken. An
// impact type not listed here is ignored.
void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(const pp::GameserverMessageImpactTracking& Message)
{
    const int amount = clampedAmount(Message.amount());
    switch (Message.impact_type()) {
    case pp::IMPACTMESSAGE_HEALING:
        if (m_impactStorage)
            m_impactStorage->addHealing(amount, m_clockService->milliseconds());
        break;
    case pp::IMPACTMESSAGE_DAMAGE_DONE: {
        // Checked before the storage is tested, so an undeclared damage type throws even when
        // there is no storage to write to.
        const int type = damageTypeIndex(Message.damage_type());
        if (m_impactStorage)
            m_impactStorage->addDamage(amount, type, m_clockService->milliseconds());
        break;
    }
    case pp::IMPACTMESSAGE_DAMAGE_TAKEN: {
        const int type = damageTypeIndex(Message.damage_type());
        if (m_damageInputStorage)
            m_damageInputStorage->addDamageTaken(
                { amount, type, QString::fromStdString(Message.source_name()), m_clockService->milliseconds() });
        break;
    }
    default:
        break;
    }
}

// Collects the prices into one table first and hands it over in a single call, so the storage does
// not pass through a half-filled state.
void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const pp::GameserverMessageMarketStatistics& Message)
{
    TItemPriceStorage::TPriceTable prices;
    for (const pp::AverageMarketPrice& price : Message.average_prices()) {
        // The table is keyed by type alone and has no room for tiers. For a type listed without a
        // tier at 500 and with tier 2 at 9000, only the 500 is kept; without this test the later
        // entry would overwrite the earlier one.
        if (price.has_tier() && price.tier() != 0)
            continue;
        prices[static_cast<uint16_t>(price.type_id())] = price.average_price();
    }
    if (m_itemPriceStorage)
        m_itemPriceStorage->setMarketPrices(std::move(prices));
}

// The message names only a type, so an instance has to be made for it. Each message stands for one
// wasted piece.
void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(const pp::GameserverMessageItemWasted& Message)
{
    const auto typeId = static_cast<uint16_t>(Message.object_type_id());
    const appearances::TAppearanceType& type
        = m_instanceFactory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
    // A stackable type needs an instance with a count, here 1; other types are created by type id
    // alone.
    std::shared_ptr<appearances::TAppearanceInstance> instance = type.cumulative
        ? m_instanceFactory->createCumulativeObjectInstance(typeId, 1, {})
        : m_instanceFactory->createObjectInstance(typeId, worldmap::TWorldMapCoordinate(0, 0, 0), {});
    if (m_gainWasteStorage)
        m_gainWasteStorage->addWastedItem({ std::move(instance), QString() });
}

// Unlike a wasted item, a looted one arrives as a full object and with its name, and both are
// taken from the message. The instance's animation starts at the clock's present time.
void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(const pp::GameserverMessageItemLooted& Message)
{
    auto instance = m_instanceFactory->createObjectInstanceFromProtocol(Message.object(),
        worldmap::TWorldMapCoordinate(0, 0, 0), appearances::TAnimationInfo { m_clockService->milliseconds() });
    if (m_gainWasteStorage)
        m_gainWasteStorage->addLootedItem({ std::move(instance), QString::fromStdString(Message.object_name()) });
}

// The content of the message is not read: its arrival alone asks for the cyclopedia dialog to be
// closed, and the storages keep their data.
void TCyclopediaProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead&)
{
    emit requestCloseCyclopediaDialog();
}

// Replaces the party session's figures with those of the message. Without a storage it returns
// before reading anything, because nothing else depends on this message.
void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const pp::GameserverMessagePartyHuntAnalyser& Message)
{
    if (!m_partyHuntStorage)
        return;
    // The session's clock, so that a replay shows the party's session as long as it was when recorded.
    const int64_t nowSeconds = m_clockService->currentDateTime().toMSecsSinceEpoch() / 1000;
    // The server sends how long the session has lasted, while the storage wants its start: at
    // second 10,000 with a duration of 600 the start is 9,400.
    m_partyHuntStorage->setSessionStart(static_cast<int>(nowSeconds - Message.session_duration()));
    // Only the two declared price types change the setting; with any other value the storage keeps
    // the one it has. The comparison passed on is true for the leader's prices and false for
    // market prices.
    if (Message.loot_price_type() == pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES
        || Message.loot_price_type() == pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES)
        m_partyHuntStorage->setLootType(Message.loot_price_type() == pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    m_partyHuntStorage->setPartyLeaderID(Message.leader_id());
    std::vector<TPartyMemberData> members;
    for (const pp::PartyMemberStats& stats : Message.member_stats()) {
        TPartyMemberData member;
        member.creatureId = stats.character_id();
        member.inParty = stats.is_in_party();
        // The storage works with signed 64-bit amounts, so that supplies can be subtracted from
        // loot and the result may fall below zero.
        member.loot = static_cast<int64_t>(stats.gain());
        member.supplies = static_cast<int64_t>(stats.waste());
        member.damage = stats.damage();
        member.healing = stats.healing();
        members.push_back(member);
    }
    // Names come in a list of their own, tied to the figures only by the character id. They are
    // passed on as a separate table, so a member without a name entry still keeps its figures.
    TPartyHuntStorage::TMemberNames names;
    for (const pp::PartyMemberName& name : Message.member_names())
        names.insert(name.character_id(), QString::fromStdString(name.name()));
    m_partyHuntStorage->setPartyMembers(members, names);
}

// Passes on both the base experience and the experience really gained, so that the storage can
// tell them apart, together with the time of arrival.
void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(const pp::GameserverMessageXpChanged& Message)
{
    if (m_progressStorage)
        m_progressStorage->onExperienceGained(Message.base_experience_gained(), Message.experience_gained(),
            ::shared::TMilliseconds(m_clockService->milliseconds()));
}

namespace {

// The races messages name an unknown race alike, whatever the static tables know of it.
QString raceDisplayName(TMonsterRaceID raceId, int unlockState)
{
    // State 0 wins over the static tables, so a race that is not unlocked does not give its name
    // away even though the client could look it up.
    return unlockState == 0 ? qtTrId("monsters_unknown_name") : ::shared::getMonsterDisplayName(raceId);
}

} // namespace

// Stores the number of known monsters beside the total for each classification. The races
// themselves arrive separately, through handleMonsterCyclopediaMonstersMessage.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const pp::GameserverMessageMonsterCyclopedia& Message)
{
    std::vector<TMonsterClassificationSummary> summary;
    summary.reserve(static_cast<size_t>(Message.classifications_size()));
    for (const pp::MonsterClassification& classification : Message.classifications())
        summary.push_back({ QString::fromStdString(classification.name()),
            static_cast<int>(classification.total_monsters()), static_cast<int>(classification.known_monsters()) });
    m_monsterRaceStorage->setMonsterClassificationSummary(std::move(summary));
}

// Builds the short entries for the list of one classification. Loot items, characteristics and
// resistances are not part of it; those are filled by handleMonsterCyclopediaRaceMessage for a
// single race.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const pp::GameserverMessageMonsterCyclopediaMonsters& Message)
{
    std::vector<TMonsterRace> races;
    races.reserve(static_cast<size_t>(Message.races_size()));
    for (const pp::MonsterInClassification& entry : Message.races()) {
        TMonsterRace race;
        race.raceID = static_cast<TMonsterRaceID>(entry.race_id());
        // A state the protocol does not declare lists the race as one not yet unlocked: no name, no rarity.
        race.unlockState = pp::EMonsterUnlock_IsValid(entry.unlock_state())
            ? protocol::convertProtocolBestiaryUnlockGrade(entry.unlock_state())
            : 0;
        // Needs the unlock state set above: calculated earlier, the name would follow the state's
        // initial value instead.
        race.name = raceDisplayName(race.raceID, race.unlockState);
        // The list carries no difficulty.
        if (race.unlockState != 0)
            race.lootInformation
                = TMonsterLootInformation { 1, protocol::convertProtocolMonsterRarity(entry.rarity()), {} };
        // Set for locked races too, so an entry with the unknown name still has an appearance.
        race.appearanceInstance = appearances::createMonsterAppearanceInstance(race.raceID, *m_instanceFactory);
        races.push_back(std::move(race));
    }
    m_monsterRaceStorage->setMonsterClassificationMonsters(
        QString::fromStdString(Message.classification_name()), std::move(races));
}

// Builds the full record of one race in steps that follow the unlock state. Each step adds a block
// and leaves the blocks above the state unset, so a reader can tell missing knowledge from a value
// of 0. State 2, for example, fills the loot and the characteristics but neither the resistances
// nor the bonus effect.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const pp::GameserverMessageMonsterCyclopediaRace& Message)
{
    using protocol::EProtocolEnumMap;
    TMonsterRace race;
    race.raceID = static_cast<TMonsterRaceID>(Message.race_id());
    race.classification = QString::fromStdString(Message.classification_name());
    race.unlockState = protocol::convertProtocolBestiaryUnlockGrade(Message.unlock_grade());
    race.name = raceDisplayName(race.raceID, race.unlockState);
    race.totalKills = Message.kill_count();
    // The three thresholds are narrowed to 16 bits, while the kill count above them is stored
    // without a cast.
    race.details1Kills = static_cast<uint16_t>(Message.kills_for_details1());
    race.details2Kills = static_cast<uint16_t>(Message.kills_for_details2());
    race.details3Kills = static_cast<uint16_t>(Message.kills_for_full_unlock());
    race.appearanceInstance = appearances::createMonsterAppearanceInstance(race.raceID, *m_instanceFactory);
    // From state 1 on the difficulty, the rarity and the loot list are known.
    if (race.unlockState >= 1) {
        TMonsterLootInformation loot { protocol::convertProtocolMonsterDifficulty(Message.difficulty()),
            protocol::convertProtocolMonsterRarity(Message.rarity()), {} };
        loot.loot.reserve(static_cast<size_t>(Message.loot_size()));
        for (const pp::MonsterLoot& entry : Message.loot()) {
            TMonsterLootItem item;
            item.objectTypeID = static_cast<uint16_t>(entry.type_id());
            item.name = QString::fromStdString(entry.name());
            item.rarity = protocol::convertProtocolValue(EProtocolEnumMap::LootRarity, entry.rarity());
            // The drop count is optional in the protocol; if it is missing, the item keeps its
            // default kind instead of a converted 0.
            if (entry.has_drop_count())
                item.dropCountKind = protocol::convertProtocolValue(EProtocolEnumMap::LootDrop, entry.drop_count());
            item.isSpecialEventOnly = entry.special_event_only();
            // Type 0 names no object, so no instance is created for it. The item still enters the
            // list with its rarity and name.
            if (item.objectTypeID != 0)
                item.appearanceInstance = m_instanceFactory->createObjectInstance(
                    item.objectTypeID, worldmap::TWorldMapCoordinate(), appearances::TAnimationInfo {});
            loot.loot.push_back(std::move(item));
        }
        race.lootInformation = std::move(loot);
    }
    // Combat values and the bonus points for a full unlock join from state 2 on.
    if (race.unlockState >= 2)
        race.characteristics = TMonsterCharacteristics { static_cast<uint16_t>(Message.bonus_points_on_unlock()),
            protocol::convertProtocolValue(EProtocolEnumMap::MonsterAttackRange, Message.attack_range()),
            Message.is_spellcaster(), Message.hitpoints(), Message.experience(), static_cast<uint16_t>(Message.speed()),
            static_cast<uint16_t>(Message.armor()), Message.mitigation() };
    // Resistances are stored as pairs of converted damage type and percentage, in the order of the
    // message. The cast to a signed type leaves room for negative percentages.
    if (race.unlockState >= 3) {
        TMonsterResistancesAndLocations block;
        for (const pp::CreatureResistance& resistance : Message.resistances())
            block.resistances.emplace_back(protocol::convertProtocolDamageType(resistance.damage_type()),
                static_cast<int16_t>(resistance.damage_percent()));
        for (const std::string& location : Message.locations())
            block.locations.push_back(QString::fromStdString(location));
        race.resistancesAndLocations = std::move(block);
    }
    // Only the full unlock, state 4, concerns bonus effects. The message gives no more than the
    // effect's id; its name and costs are looked up in the bonus effect storage, which
    // handleMonsterCyclopediaBonusEffectsMessage fills.
    if (race.unlockState == 4) {
        TMonsterBonusEffectAssignment assignment;
        assignment.hasBonusEffect = Message.has_bonus_effect();
        // Whether an effect can be assigned is read only when there is none yet; with an effect in
        // place the flag keeps its default.
        if (assignment.hasBonusEffect)
            assignment.bonusEffect
                = m_monsterBonusEffectStorage->getBonusEffect(static_cast<uint8_t>(Message.bonus_effect().id()));
        else
            assignment.canAssignBonusEffect = Message.can_assign_bonus_effect();
        race.bonusEffectAssignment = std::move(assignment);
    }
    m_monsterRaceStorage->updateMonsterRaceDetails(std::move(race));
}

// Passes on the race id alone and stores nothing. The details themselves come through
// handleMonsterCyclopediaRaceMessage.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const pp::GameserverMessageMonsterCyclopediaNewDetails& Message)
{
    emit monsterCyclopediaNewDetailsForMonster(static_cast<TMonsterRaceID>(Message.race_id()));
}

// Builds two linked lists from one message: the bonus effects, and the fully unlocked races. Races
// that hold an effect come first, in the order of the effects, and those from the separate id list
// follow.
void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const pp::GameserverMessageMonsterCyclopediaBonusEffects& Message)
{
    std::vector<TMonsterRace> races;
    std::vector<TMonsterBonusEffect> effects;
    effects.reserve(static_cast<size_t>(Message.bonus_effects_size()));
    for (const pp::MonsterBonusEffectDetails& details : Message.bonus_effects()) {
        TMonsterBonusEffect effect;
        // An assignment is recorded on both sides. The race is marked as having an effect, and the
        // effect stores the race's id and the cost of clearing it. An unassigned effect adds no
        // race and keeps both fields at their defaults.
        if (details.has_assignment()) {
            TMonsterRace race;
            race.raceID = static_cast<TMonsterRaceID>(details.assignment().race_id());
            race.appearanceInstance = appearances::createMonsterAppearanceInstance(race.raceID, *m_instanceFactory);
            race.bonusEffectAssignment = TMonsterBonusEffectAssignment { true, false, {} };
            races.push_back(std::move(race));
            effect.assignedMonsterRaceID = static_cast<TMonsterRaceID>(details.assignment().race_id());
            effect.clearCost = details.assignment().unassign_cost();
        }
        effect.type
            = protocol::convertProtocolValue(protocol::EProtocolEnumMap::MonsterBonusType, details.bonus_type());
        effect.id = static_cast<uint8_t>(details.id());
        effect.name = QString::fromStdString(details.name());
        effect.description = QString::fromStdString(details.description());
        effect.unlockCost = static_cast<uint16_t>(details.unlock_price());
        effect.unlocked = details.unlocked();
        effects.push_back(std::move(effect));
    }
    // These races get no bonusEffectAssignment, which sets them apart from the ones added in the
    // loop above.
    for (const uint32_t raceId : Message.fully_unlocked_race_ids()) {
        TMonsterRace race;
        race.raceID = static_cast<TMonsterRaceID>(raceId);
        race.appearanceInstance = appearances::createMonsterAppearanceInstance(race.raceID, *m_instanceFactory);
        races.push_back(std::move(race));
    }
    m_monsterRaceStorage->setFullyUnlockedMonsterRaces(races);
    m_monsterBonusEffectStorage->setBonusEffects(effects);
    m_monsterBonusEffectStorage->setBonusPoints(Message.bonus_points());
    // A missing field means that there is no limit, which is not the same as 0 remaining
    // assignments. The named constant keeps the two cases apart in the 8-bit value.
    m_monsterBonusEffectStorage->setRemainingNumberOfAssignableBonusEffects(Message.has_remaining_assignable_effects()
            ? static_cast<uint8_t>(Message.remaining_assignable_effects())
            : TMonsterBonusEffectStorage::unlimitedAssignableBonusEffects);
}

// Reacts to one kind of resource and ignores the others. It feeds the same setter as the bonus
// effects message, so the balance stays current between two of those messages.
void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& Message)
{
    if (Message.resource_type() == pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS)
        m_monsterBonusEffectStorage->setBonusPoints(Message.signed_amount());
}

// Character information.

namespace {

// Narrows the status to a byte after checking both ends of the enum. It throws
// std::invalid_argument, a logic_error, whereas the other checks here throw runtime_error, so a
// catch for runtime_error alone does not take it.
uint8_t killStatus(int value)
{
    if (value < pp::UNJUSTIFIED_STATUS_JUSTIFIED || value > pp::UNJUSTIFIED_STATUS_ARENA)
        throw std::invalid_argument("Invalid enum value");
    return static_cast<uint8_t>(value);
}

// Through the palette and back: an index without a colour of its own (134 and above) becomes 0.
uint8_t outfitColorIndex(uint32_t value)
{
    return appearances::findOutfitColorIndex(appearances::getOutfitColor(static_cast<uint8_t>(value)));
}

// Copies the base page into the storage's own type, so nothing in the result refers to the message
// any longer.
TCharacterBaseInfo baseInfo(const pp::CharacterInfoBaseInformation& record)
{
    const pp::Outfit& outfit = record.outfit();
    TCharacterBaseInfo info;
    info.name = QString::fromStdString(record.name());
    info.title = QString::fromStdString(record.title());
    info.vocation = QString::fromStdString(record.vocation_name());
    info.level = static_cast<uint16_t>(record.level());
    info.outfitID = static_cast<uint16_t>(outfit.outfit_id());
    info.headColor = outfitColorIndex(outfit.colors().head());
    info.torsoColor = outfitColorIndex(outfit.colors().torso());
    info.legsColor = outfitColorIndex(outfit.colors().legs());
    info.detailColor = outfitColorIndex(outfit.colors().detail());
    // The addons are bits of one number: 1 gives the first, 2 the second, 3 both and 0 neither.
    info.firstAddon = (outfit.addons() & 1) != 0;
    info.secondAddon = (outfit.addons() & 2) != 0;
    info.tournamentCharacter = record.is_tournament_character();
    info.ownCharacter = record.is_own_character();
    return info;
}

// The five lists of the reply merged into one entry per type and tier, sorted by both.
std::vector<TCharacterInfoItemEntry> characterItems(const pp::CharacterInfoItemList& record,
    const appearances::TAppearanceInstanceFactory& factory, TItemPriceStorage* prices)
{
    using TAmount = uint32_t TCharacterInfoItemEntry::*;
    using TList = google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail>;
    // Pairs each list with the member that takes its amounts, so one loop serves all five. A
    // further place to keep items needs just another pair here.
    const std::pair<const TList*, TAmount> lists[]
        = { { &record.inventory_items(), &TCharacterInfoItemEntry::inventoryAmount },
              { &record.stash_items(), &TCharacterInfoItemEntry::stashAmount },
              { &record.depot_items(), &TCharacterInfoItemEntry::depotAmount },
              { &record.inbox_items(), &TCharacterInfoItemEntry::inboxAmount },
              { &record.store_inbox_items(), &TCharacterInfoItemEntry::storeInboxAmount } };
    // Sorted by type and tier, an entry without tier as tier 0.
    const auto sortsBefore = [](const TCharacterInfoItemEntry& entry, const std::pair<uint16_t, uint8_t>& key) {
        // Compares type first and tier second. lower_bound calls it with an entry on the left and
        // a key on the right, which is why the two parameters differ in type.
        return std::make_pair(entry.objectTypeID, entry.tier) < key;
    };
    // Stays sorted by type and tier after each insert; the binary search below depends on it.
    std::vector<TCharacterInfoItemEntry> items;
    for (const auto& [list, amount] : lists) {
        for (const pp::CharacterInfoItemDetail& detail : *list) {
            const auto typeId = static_cast<uint16_t>(detail.type_id());
            const bool hasTier = detail.has_tier();
            const uint8_t tier = hasTier ? static_cast<uint8_t>(detail.tier()) : 0;
            const auto key = std::make_pair(typeId, tier);
            // Finds the first entry whose key is not less than the wanted one. That is either an
            // entry of this key or the place where a new one has to go.
            const auto first = std::lower_bound(items.begin(), items.end(), key, sortsBefore);
            // A type without tier and the same type with tier 0 sort alike: look at every entry of that key, so
            // that each of the two gathers its own amounts.
            auto match = first;
            // At most two entries share a key, one with a tier and one without. The loop steps
            // over the one whose hasTier differs and stops at a match, at another key or at the
            // end.
            while (match != items.end() && match->objectTypeID == typeId && match->tier == tier
                && match->hasTier != hasTier)
                ++match;
            // The walk may have ended on another key or past the last entry, so the key is tested
            // again. Type 300 with 5 in the inventory and 10 in the depot ends up as one entry
            // holding both amounts; a type repeated within one list is added up.
            if (match != items.end() && match->objectTypeID == typeId && match->tier == tier) {
                (*match).*amount += detail.amount();
                continue;
            }
            TCharacterInfoItemEntry entry;
            entry.objectTypeID = typeId;
            entry.hasTier = hasTier;
            entry.tier = tier;
            entry.name = factory.getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId).name;
            // Without a price storage the value tier is 0.
            entry.valueTier = prices ? prices->getValueTier(typeId) : 0;
            entry.*amount = detail.amount();
            // Inserting at first, not at match, keeps the order, since first is the lower bound of
            // the key. The insert may invalidate iterators into the vector, so first and match are
            // searched anew for each detail.
            items.insert(first, std::move(entry));
        }
    }
    return items;
}

} // namespace

// Passes one page of character information to the setter that belongs to it. The data type decides
// which part of the message is read; if that part is not set, protobuf supplies a default
// instance, so the page is stored with default values. Each reply replaces only its own page.
void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const pp::GameserverMessageCyclopediaCharacterInfo& Message)
{
    using protocol::EProtocolEnumMap;
    TCharacterInfoStorage& storage = *m_characterInfoStorage;
    // Tested before the data type, so an error reply cannot overwrite a stored page with empty
    // data.
    if (Message.error() != pp::CHARACTERINFO_ERROR_NO_ERROR) {
        // An error, or the kind of an error reply, that the protocol does not declare is passed on as it came: the
        // dialog names only the errors it knows, and nothing is stored.
        const auto error = static_cast<ECharacterInfoErrorType>(pp::ECharacterinfoError_IsValid(Message.error())
                ? protocol::convertProtocolValue(EProtocolEnumMap::CharacterInfoError, Message.error())
                : Message.error());
        const auto dataType
            = static_cast<ECharacterInfoDataType>(pp::ECharacterInfoDataType_IsValid(Message.data_type())
                    ? protocol::convertProtocolValue(EProtocolEnumMap::CharacterInfoKind, Message.data_type())
                    : Message.data_type());
        storage.reportError(dataType, error);
        return;
    }
    switch (Message.data_type()) {
    case pp::CHARACTERINFO_DATA_CHARACTER:
        storage.setCharacterBaseInfo(baseInfo(Message.base_information()));
        break;
    // The provider gets a copy of its own on the heap, because the message belongs to the caller
    // and the statistics are read after this handler has returned.
    case pp::CHARACTERINFO_DATA_GENERALSTATS:
        storage.setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(
            std::make_unique<pp::CharacterInfoGeneralStatistics>(Message.general_statistics())));
        break;
    case pp::CHARACTERINFO_DATA_COMBATSTATS:
        storage.setCombatStatistics(std::make_shared<TCombatPlayerStatisticsProvider>(
            std::make_unique<pp::CharacterInfoCombatStatistics>(Message.combat_statistics())));
        break;
    case pp::CHARACTERINFO_DATA_DEATHS: {
        std::vector<TCharacterInfoDeath> deaths;
        deaths.reserve(static_cast<size_t>(Message.deaths_size()));
        for (const pp::CharacterInfoDeath& death : Message.deaths())
            deaths.push_back({ death.timestamp(), QString::fromStdString(death.description()) });
        // The page numbers go in with the entries, since the reply holds one page of the list and
        // not all deaths.
        storage.setDeaths(
            std::move(deaths), static_cast<int>(Message.current_page()), static_cast<int>(Message.page_count()));
        break;
    }
    // An undeclared kill status throws while the list is still being built, so the kills stored
    // earlier remain as they were.
    case pp::CHARACTERINFO_DATA_KILLS: {
        std::vector<TCharacterInfoKill> kills;
        kills.reserve(static_cast<size_t>(Message.kills_size()));
        for (const pp::CharacterInfoKill& kill : Message.kills())
            kills.push_back({ kill.timestamp(), QString::fromStdString(kill.description()),
                killStatus(kill.unjustified_status()) });
        storage.setKills(
            std::move(kills), static_cast<int>(Message.current_page()), static_cast<int>(Message.page_count()));
        break;
    }
    case pp::CHARACTERINFO_DATA_ACHIEVEMENTS: {
        const pp::CharacterInfoAchievements& record = Message.achievements();
        std::vector<TCharacterInfoAchievement> achievements;
        achievements.reserve(static_cast<size_t>(record.achievements_size()));
        for (const pp::AchievementData& data : record.achievements()) {
            // Text and grade start out empty and are filled only for a secret achievement, which
            // brings its own in the message.
            TCharacterInfoAchievement achievement { static_cast<uint16_t>(data.achievement_id()),
                data.unlock_timestamp(), data.secret(), {}, {}, 0 };
            // The storage names the others from the static table.
            if (data.secret()) {
                achievement.name = QString::fromStdString(data.name());
                achievement.description = QString::fromStdString(data.description());
                achievement.grade = static_cast<uint8_t>(data.grade());
            }
            achievements.push_back(std::move(achievement));
        }
        storage.setAchievements(static_cast<uint16_t>(record.achievement_points()),
            static_cast<uint16_t>(record.total_secret_achievements()), std::move(achievements));
        break;
    }
    case pp::CHARACTERINFO_DATA_ITEMS:
        // The price storage goes in as a plain pointer that may be null; it is used only during
        // the call.
        storage.setItems(characterItems(Message.items(), *m_instanceFactory, m_itemPriceStorage.get()));
        break;
    case pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS:
        storage.setOutfitsMountsSummonSkins(
            std::make_shared<TOutfitsMountsSummonSkinsStorage>(Message.outfits_mounts_summons()));
        break;
    case pp::CHARACTERINFO_DATA_STORE_PURCHASES:
        storage.setStorePurchases(std::make_shared<TStorePurchasesStorage>(Message.store_purchases()));
        break;
    // The animation time is read anew for each object, so the entries of one reply may start
    // slightly apart.
    case pp::CHARACTERINFO_DATA_INSPECT_CHARACTER: {
        std::vector<TCharacterInfoInspectEntry> inspection;
        inspection.reserve(static_cast<size_t>(Message.inspected_objects_size()));
        for (const pp::InspectObjectInformation& entry : Message.inspected_objects())
            inspection.push_back(
                gamewindow::makeInspectObjectData(entry, *m_instanceFactory, m_clockService->milliseconds()));
        storage.setInspection(std::move(inspection));
        break;
    }
    case pp::CHARACTERINFO_DATA_ACCOUNTINFOS:
        storage.setAccountInfos(std::make_shared<TAccountInfosStorage>(Message.account_information()));
        break;
    case pp::CHARACTERINFO_DATA_TITLES:
        storage.setTitles(std::make_shared<TCharacterTitlesInfoStorage>(Message.titles()));
        break;
    default:
        // The skill wheel's inspection is not kept.
        break;
    }
}

// Houses and the cyclopedia map.

namespace {

worldmap::TWorldMapCoordinate mapCoordinate(const pp::Coordinate& coordinate)
{
    return { static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
        static_cast<int32_t>(coordinate.z()) };
}

// Casts without a range check, so a code the enum does not name keeps its number. It serves the
// result of an action as well as the reasons why an action is disabled.
THouseActionErrorCode errorCode(uint32_t code)
{
    return static_cast<THouseActionErrorCode>(code);
}

} // namespace

// Stores the player's house counts and limits and then marks single houses on the map. Counts and
// limits come as totals and split into regular houses and guildhalls, each narrowed to 8 bits.
void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const pp::GameserverMessageCyclopediaStaticHouseData& Message)
{
    m_housesStorage->setCharacterHousesInfo(Message.character_house_value(),
        static_cast<uint8_t>(Message.house_count_all()), static_cast<uint8_t>(Message.house_count_regular()),
        static_cast<uint8_t>(Message.house_count_guildhall()));
    m_housesStorage->setHousesLimits(static_cast<uint8_t>(Message.house_limit_all()),
        static_cast<uint8_t>(Message.house_limit_regular()), static_cast<uint8_t>(Message.house_limit_guildhall()));
    for (uint32_t houseId : Message.linked_house_ids())
        m_housesStorage->setHouseMarkerState(houseId, HouseMarkerOwned);
    for (uint32_t houseId : Message.second_linked_house_ids())
        m_housesStorage->setHouseMarkerState(houseId, HouseMarkerAuctioned);
    // Comes last, because the map data reads the marker states from the storage it is given;
    // called earlier, it would miss the states set above.
    if (m_cyclopediaMapStaticDataStorage)
        m_cyclopediaMapStaticDataStorage->updateHouseMarkers(m_housesStorage);
}

// Writes the current state of the listed houses into the storage, inside one update bracket.
// Houses that are not listed are left alone.
void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const pp::GameserverMessageCyclopediaCurrentHouseData& Message)
{
    // Nothing to change, so no update is opened and none has to be closed.
    if (Message.houses().empty())
        return;
    THousesStorage& houses = *m_housesStorage;
    // Has to be paired with endHouseUpdate below, so a way out of the loop added later must not
    // skip that call.
    houses.beginHouseUpdate();
    for (const pp::HouseData& house : Message.houses()) {
        const THouseID id = house.house_id();
        // Set for each house before its state is looked at, so it is stored even when the state is
        // one the switch does not handle.
        houses.setHouseRentable(id, house.is_rentable());
        switch (house.state()) {
        case pp::HOUSE_STATE_AUCTIONED: {
            // An empty bidder name means that nobody has bid. The highest bid is then stored as 0,
            // whatever the message holds, and the player's own limit is likewise 0 unless the
            // message says that one was set.
            const bool hasBidder = !house.highest_bidder_name().empty();
            houses.setHouseAuctioned(id, QString::fromStdString(house.highest_bidder_name()), house.own_bid_limit_set(),
                errorCode(house.bid_disabled_reason()), house.auction_end_timestamp(),
                hasBidder ? static_cast<int64_t>(house.highest_bid()) : 0,
                house.own_bid_limit_set() ? static_cast<int64_t>(house.own_bid_limit()) : 0);
            break;
        }
        case pp::HOUSE_STATE_UNOCCUPIED:
            houses.setHouseUnoccupied(id);
            break;
        // A house with a pending transfer or move-out is still rented. It is stored as rented
        // first, with its tenant and paid time, and the details of the pending change are then
        // added on top, so the order of the two calls matters.
        case pp::HOUSE_STATE_RENTED:
        case pp::HOUSE_STATE_TRANSFERPENDING:
        case pp::HOUSE_STATE_MOVEOUTPENDING:
            houses.setHouseRented(id, QString::fromStdString(house.renter_name()), house.paid_until_timestamp(),
                house.is_own_house(), errorCode(house.move_out_disabled_reason()),
                errorCode(house.transfer_disabled_reason()));
            if (house.state() == pp::HOUSE_STATE_TRANSFERPENDING)
                houses.setHouseTransferPending(id, house.transfer_timestamp(),
                    QString::fromStdString(house.new_owner_name()), house.has_new_owner_accepted(),
                    static_cast<int64_t>(house.transfer_price()), house.is_house_offered_to_me(),
                    errorCode(house.accept_transfer_disabled_reason()),
                    errorCode(house.reject_transfer_disabled_reason()),
                    errorCode(house.cancel_transfer_disabled_reason()));
            else if (house.state() == pp::HOUSE_STATE_MOVEOUTPENDING)
                houses.setHouseMoveOutPending(
                    id, house.move_out_timestamp(), errorCode(house.cancel_move_out_disabled_reason()));
            break;
        default:
            break;
        }
    }
    houses.endHouseUpdate();
}

// Stores nothing: the result only asks for a dialog. The action is cast by number, so the client's
// enum has to use the protocol's values, and the outbid flag goes along unchanged.
void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const pp::GameserverMessageCyclopediaHouseActionResult& Message)
{
    emit requestHouseActionResultDialog(
        Message.house_id(), static_cast<EHouseAction>(Message.action()), errorCode(Message.result()), Message.outbid());
}

// Turns the percentage into a factor: 150 becomes 1.5. A login message without the field sets 1.0,
// so that a factor from an earlier login does not linger.
void TCyclopediaProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess& Message)
{
    m_housesStorage->setRentAdjustmentPercent(
        Message.has_cyclopedia_factor_percent() ? Message.cyclopedia_factor_percent() * 0.01 : 1.0);
}

// Spreads one map message over the storage's setters. Area unlock, raid and imminent raid exclude
// one another, and only the first one present is used; the parts after them are tested one by one
// and may come together. They are applied in order, so an exception in one part leaves the earlier
// parts stored and the later ones unread.
void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const pp::GameserverMessageCyclopediaMapData& Message)
{
    TCyclopediaMapStorage& map = *m_cyclopediaMapStorage;
    if (Message.has_area_unlock()) {
        const auto& unlock = Message.area_unlock();
        std::map<uint16_t, TCyclopediaMapAreaExploration> areas;
        for (const auto& area : unlock.unlocked_areas()) {
            const int grade = area.explore_grade();
            // Refused while the areas are still in a local map, so one bad grade leaves the stored
            // exploration data untouched.
            if (grade < pp::EXPLORE_GRADE_NEWBIE || grade > pp::EXPLORE_GRADE_FULLY_EXPLORED)
                throw std::runtime_error("unhandled enum value");
            const auto id = static_cast<uint16_t>(area.area_id());
            // The last entry wins if an area is listed twice. The donations further down use
            // emplace, where the first one wins.
            areas[id] = { id, grade, area.explored_fraction() };
        }
        std::set<uint16_t> fullyExplored;
        for (uint32_t id : unlock.completed_subarea_ids())
            fullyExplored.insert(static_cast<uint16_t>(id));
        std::set<uint16_t> unlockable;
        for (uint32_t id : unlock.unlockable_subarea_ids())
            unlockable.insert(static_cast<uint16_t>(id));
        map.setAreaExplorationData(std::move(areas), std::move(fullyExplored), std::move(unlockable));
    } else if (Message.has_raid()) {
        const worldmap::TWorldMapCoordinate position = mapCoordinate(Message.raid().position());
        // A change that is neither an addition nor a removal is ignored.
        if (Message.raid().change() == pp::RAID_CHANGE_ADD)
            map.addActiveRaid(position);
        else if (Message.raid().change() == pp::RAID_CHANGE_REMOVE)
            map.removeActiveRaid(position);
    } else if (Message.has_imminent_raid()) {
        const auto& raid = Message.imminent_raid();
        const auto level = static_cast<uint8_t>(raid.warning_level());
        // A warning concerns either a sub-area or a whole area, and the sub-area's id decides:
        // once it is present, the area's id is not read.
        if (raid.has_subarea_id())
            map.setSubAreaImminentRaid(static_cast<uint16_t>(raid.subarea_id()), level);
        else
            map.setAreaImminentRaid(static_cast<uint16_t>(raid.area_id()), level);
    }
    if (Message.has_viewpoints()) {
        const auto& viewpoints = Message.viewpoints();
        // The types are passed on unchecked, because setViewpoints tests the whole list itself and
        // throws before it changes anything.
        TCyclopediaMapStorage::TViewpointList list;
        for (const auto& viewpoint : viewpoints.viewpoints())
            list.emplace_back(mapCoordinate(viewpoint.position()), viewpoint.viewpoint_type());
        map.setViewpoints(
            static_cast<uint16_t>(viewpoints.subarea_id()), static_cast<uint8_t>(viewpoints.viewpoint_count()), list);
    }
    // Passages are added one at a time, and the storage signals after each. A message without
    // passages removes none, since the storage keeps those from earlier messages.
    for (const auto& passage : Message.passages()) {
        std::vector<uint16_t> subAreaIds;
        for (uint32_t id : passage.reachable_subarea_ids())
            subAreaIds.push_back(static_cast<uint16_t>(id));
        map.addPassage(mapCoordinate(passage.position()), std::move(subAreaIds));
    }
    for (const auto& subArea : Message.subarea_monsters()) {
        std::vector<TCyclopediaMapMonsterOccurrence> monsters;
        for (const auto& race : subArea.races()) {
            const auto raceId = static_cast<TMonsterRaceID>(race.race_id());
            // The known flag of the race is stored even if the occurrence next to it turns out to
            // be undeclared.
            map.setMonsterRaceKnown(raceId, race.known());
            const int occurrence = race.occurrence();
            const bool kept = occurrence >= pp::MONSTER_OCCURRENCES_IN_VICINITY_COMMON
                && occurrence <= pp::MONSTER_OCCURRENCES_IN_VICINITY_DYNAMIC;
            // An undeclared occurrence is listed as 0, common, so the race stays in the sub-area's
            // list.
            monsters.push_back({ raceId, kept ? occurrence : 0 });
        }
        map.setSubAreaMonsters(static_cast<uint16_t>(subArea.subarea_id()), std::move(monsters));
    }
    // Updates a single race without touching the list of any sub-area.
    if (Message.has_monster_knowledge())
        map.setMonsterRaceKnown(
            static_cast<uint16_t>(Message.monster_knowledge().race_id()), Message.monster_knowledge().known());
    if (Message.has_area_donations()) {
        std::map<uint16_t, TCyclopediaMapAreaDonation> donations;
        for (const auto& donation : Message.area_donations().area_donations()) {
            const auto id = static_cast<uint16_t>(donation.area_id());
            donations.emplace(id, TCyclopediaMapAreaDonation { id, donation.donation_flag(), donation.area_value() });
        }
        // Replaces the former donations as a whole; an area missing from the message no longer has
        // one.
        map.setAreaDonations(std::move(donations), Message.area_donations().donation_threshold());
    }
    if (Message.has_player_area())
        map.setPlayerArea(static_cast<uint16_t>(Message.player_area().area_id()));
}

} // namespace quarn::cyclopedia
