#pragma once
// Carries enumeration values between the protocol messages and the client's own enums: each
// function converts one value and throws for a value without a counterpart, so that nothing
// undeclared passes on silently. Client values are plain integers; their enums belong to the
// features that use them.

#include "protobuf/records_common.pb.h"
#include "shared/TWorldMapCoordinate.h"

#include <QString>
#include <QVector>

#include <google/protobuf/message_lite.h>
#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <string>

namespace quarn::protocol {

// Range-checked converters: the same number on both sides, anything else throws.
// std::runtime_error "unhandled enum value" outside 1 to 13 (0, any position, is not a slot).
int32_t convertProtocolInventoryPosition(int32_t value);
// std::runtime_error "unhandled enum value" outside 0 to 4.
uint8_t convertProtocolVocation(int32_t value);
int32_t convertClientVocation(int32_t value);
// std::runtime_error "EChatmessageMode <value> couldn't be converted" outside 0 to 54.
int32_t convertProtocolChatMessageMode(int32_t value);
int32_t convertClientChatMessageMode(int32_t value);
// std::runtime_error "EBuddyStatus <value> couldn't be converted" outside 0 to 5.
int32_t convertProtocolBuddyStatus(int32_t value);
// std::invalid_argument "Invalid enum value" outside 0 to 3.
int32_t convertProtocolPreyBonusType(int32_t value);
int32_t convertProtocolStoreOfferState(int32_t value);
// 0 (premium or store) is false, 1 (store only) true; std::invalid_argument "Invalid enum value" otherwise.
bool convertProtocolPreyUnlockOption(int32_t value);
// One blessing bit of 1 to 256; std::invalid_argument "Invalid enum value" for none or several.
int32_t convertProtocolBlessing(int32_t value);
// std::invalid_argument "invalid protocol world type enum value" outside 0 to 4.
int32_t convertProtocolWorldType(int32_t value);
// std::runtime_error "EObjectCategory <value> couldn't be converted" outside 1 to 25 and 27 to 31.
int32_t convertProtocolObjectCategory(int32_t value);
// std::runtime_error "Protobuf EStoreCurrency <value> couldn't be converted" outside 0 to 2.
int32_t convertProtocolStoreCurrency(int32_t value);

// The two-way maps between protocol and client values.
enum class EProtocolEnumMap {
    ClientType,
    FriendGroup,
    OutfitEntryState,
    OutfitDialogKind,
    GetOutfitRequestKind,
    MonsterDifficulty,
    MonsterRarity,
    BestiaryUnlockGrade,
    MonsterAttackRange,
    LootDrop,
    LootRarity,
    MonsterBonusType,
    DamageType,
    CreatureSex,
    LootListType,
    StoreOpenKind,
    StoreCategoryDeeplink,
    StoreOfferDeeplink,
    StoreVisualisationKind,
    StoreSortOrder,
    StoreDeeplinkSource,
    StoreTryOnKind,
    CharacterInfoKind,
    CharacterInfoError,
    ConnectionType,
    VocationFilter,
    DepotSearchRetrieveSource,
    Resource,
    RuleViolationReportKind,
    CharacterInfoOutfitEntry,
    CyclopediaMapViewpoint,
    CyclopediaMapAreaUnlock,
    TransactionDetailsKind,
    ChildTransactionCurrency,
    TournamentRankMovement,
    TournamentLeaderboardError,
    HighscoresError,
    HighscoresValueType,
    TournamentTicketPurchaseState,
    TournamentPhase,
    WorldTournamentType,
    TournamentPossibleTicketAction,
    CharacterTradeDataKind,
    CharacterTradeHighlightCategory,
    SessionEnd,
    ExaltationFusionBonus,
    BossRarity,
    BossSlotField6,
    SoundEffectField3,
    SoundEffectField4,
    GameEntryKind,
    PlayerIcon,
    CreatureIcon,
};

// Protocol value -> client value and back; std::runtime_error "unhandled enum value" for a
// value the map does not hold.
int32_t convertProtocolValue(EProtocolEnumMap map, int32_t protocolValue);
int32_t convertClientValue(EProtocolEnumMap map, int32_t clientValue);

// The named lookups that the features make.
int32_t convertProtocolStoreSortOrder(int32_t value);
int32_t convertClientStoreSortOrder(int32_t value);
int32_t convertProtocolStoreDeeplinkSource(int32_t value);
int32_t convertProtocolFriendGroup(int32_t value);
int32_t convertClientFriendGroup(int32_t value);
int32_t convertProtocolOutfitAvailability(int32_t value);
int32_t convertProtocolOutfitDialogKind(int32_t value);
int32_t convertProtocolBestiaryUnlockGrade(int32_t value);
int32_t convertProtocolMonsterDifficulty(int32_t value);
int32_t convertProtocolMonsterRarity(int32_t value);
int32_t convertProtocolDamageType(int32_t value);
int32_t convertClientConnectionType(int32_t value);
int32_t convertProtocolVocationFilter(int32_t value);
int32_t convertProtocolWorldTournamentType(int32_t value);
int32_t convertClientCharacterInfoType(int32_t value);
int32_t convertProtocolBossRarity(int32_t value);

// Structural converters.
worldmap::TWorldMapCoordinate toWorldMapCoordinate(const protobuf::protocol::Coordinate& coordinate);
QVector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& texts);
// Whether both records serialise to the same bytes.
bool protocolMessagesEqual(const google::protobuf::MessageLite& a, const google::protobuf::MessageLite& b);

} // namespace quarn::protocol
