/*
 * Converts enum numbers between protocol messages and client code, along with a few small
 * structural conversions. Two mechanisms do the work. Where both sides use the same numbers,
 * sameNumberIn checks a range and calls a refuse function that throws. Where numbers may differ or
 * a reverse lookup is wanted, the runs in EnumMapRuns are expanded once into a forward and a
 * reverse map per EProtocolEnumMap value, and convertProtocolValue and convertClientValue search
 * them. The named converters further down just pick a map and a direction. The expanded maps are
 * the only shared state, and there is no setup call to make first.
 */
#include "protocol/ProtocolEnumConversion.h"

#include <array>
#include <map>
#include <stdexcept>

namespace quarn::protocol {

namespace {

    // Shared by the range checks and the map lookups, so both fail with the same exception type
    // and text. The text carries neither the enum nor the value.
    [[noreturn]] void throwUnhandledEnumValue()
    {
        throw std::runtime_error("unhandled enum value");
    }

    [[noreturn]] void throwInvalidEnumValue()
    {
        throw std::invalid_argument("Invalid enum value");
    }

    // Unlike the two functions above, this names the enum and the number: "EBuddyStatus" with 6
    // gives "EBuddyStatus 6 couldn't be converted". The arguments 0 and 10 mean no padding and
    // decimal notation.
    [[noreturn]] void throwNotConverted(const char* enumName, int32_t value)
    {
        throw std::runtime_error(QString("%1 %2 couldn't be converted").arg(QLatin1String(enumName)).arg(value, 0, 10)
                                     .toStdString());
    }

    // Both ends belong to the range, so a single value is written with first equal to last.
    bool inRange(int32_t value, int32_t first, int32_t last)
    {
        return value >= first && value <= last;
    }

    // The same number on both sides for first..last; `refuse` throws for every other value.
    int32_t sameNumberIn(int32_t value, int32_t first, int32_t last, void (*refuse)(int32_t))
    {
        // The refuse function has to throw. If it returned, control would reach the return below
        // and hand the refused number to the caller.
        if (!inRange(value, first, last))
            refuse(value);
        return value;
    }

    // Takes the value only to fit the function pointer type of sameNumberIn; the number is dropped
    // because the message has no place for it.
    void refuseAsUnhandled(int32_t)
    {
        throwUnhandledEnumValue();
    }

    // Same adapter for the std::invalid_argument family. Callers that catch by type see a
    // difference between the two, so swapping one for the other changes behaviour.
    void refuseAsInvalid(int32_t)
    {
        throwInvalidEnumValue();
    }

    // A run of protocol values first..last mapped to client values from clientFirst on.
    struct TEnumMapRun {
        // Selects the map that the run adds to. Several runs may name the same map, which is how
        // gaps and shifted numbers are expressed.
        EProtocolEnumMap map;
        int32_t first;
        int32_t last;
        // Later values keep their distance from first. OutfitDialogKind needs a second run because
        // protocol 5 is client 6; client 5 therefore has no protocol value and is refused on the
        // way back.
        int32_t clientFirst;
    };

    // Every pair of every two-way map, as runs; a run of one value is a single pair.
    constexpr TEnumMapRun EnumMapRuns[] = {
        { EProtocolEnumMap::ClientType, 0, 7, 0 },
        { EProtocolEnumMap::FriendGroup, 0, 3, 0 },
        { EProtocolEnumMap::OutfitEntryState, 0, 3, 0 },
        { EProtocolEnumMap::OutfitDialogKind, 0, 4, 0 },
        { EProtocolEnumMap::OutfitDialogKind, 5, 5, 6 },
        { EProtocolEnumMap::GetOutfitRequestKind, 0, 3, 0 },
        { EProtocolEnumMap::MonsterDifficulty, 0, 5, 0 },
        { EProtocolEnumMap::MonsterRarity, 0, 3, 0 },
        { EProtocolEnumMap::BestiaryUnlockGrade, 0, 4, 0 },
        { EProtocolEnumMap::MonsterAttackRange, 0, 1, 1 },
        { EProtocolEnumMap::MonsterAttackRange, 2, 2, 0 },
        { EProtocolEnumMap::LootDrop, 0, 1, 1 },
        { EProtocolEnumMap::LootRarity, 0, 4, 0 },
        { EProtocolEnumMap::MonsterBonusType, 0, 2, 0 },
        { EProtocolEnumMap::DamageType, 0, 11, 0 },
        { EProtocolEnumMap::CreatureSex, 1, 2, 1 },
        { EProtocolEnumMap::LootListType, 0, 1, 0 },
        { EProtocolEnumMap::StoreOpenKind, 0, 5, 0 },
        { EProtocolEnumMap::StoreCategoryDeeplink, 0, 7, 0 },
        { EProtocolEnumMap::StoreOfferDeeplink, 0, 15, 0 },
        { EProtocolEnumMap::StoreVisualisationKind, 0, 4, 0 },
        { EProtocolEnumMap::StoreSortOrder, 0, 3, 0 },
        { EProtocolEnumMap::StoreDeeplinkSource, 0, 3, 0 },
        { EProtocolEnumMap::StoreTryOnKind, 0, 2, 0 },
        { EProtocolEnumMap::CharacterInfoKind, 0, 12, 0 },
        { EProtocolEnumMap::CharacterInfoError, 0, 3, 0 },
        { EProtocolEnumMap::ConnectionType, 0, 1, 0 },
        { EProtocolEnumMap::VocationFilter, -1, 4, -1 },
        { EProtocolEnumMap::DepotSearchRetrieveSource, 1, 2, 1 },
        // The unspent skill points (80) have no client counterpart.
        { EProtocolEnumMap::Resource, 0, 2, 0 },
        { EProtocolEnumMap::Resource, 10, 10, 10 },
        { EProtocolEnumMap::Resource, 20, 21, 20 },
        { EProtocolEnumMap::Resource, 30, 30, 30 },
        { EProtocolEnumMap::Resource, 40, 40, 40 },
        { EProtocolEnumMap::Resource, 50, 50, 50 },
        { EProtocolEnumMap::Resource, 60, 60, 60 },
        { EProtocolEnumMap::Resource, 70, 72, 70 },
        { EProtocolEnumMap::RuleViolationReportKind, 0, 4, 0 },
        { EProtocolEnumMap::CharacterInfoOutfitEntry, 0, 2, 0 },
        { EProtocolEnumMap::CyclopediaMapViewpoint, 0, 1, 0 },
        { EProtocolEnumMap::CyclopediaMapAreaUnlock, 0, 3, 0 },
        { EProtocolEnumMap::TransactionDetailsKind, 0, 1, 0 },
        { EProtocolEnumMap::ChildTransactionCurrency, 0, 1, 0 },
        { EProtocolEnumMap::TournamentRankMovement, 0, 2, 0 },
        { EProtocolEnumMap::TournamentLeaderboardError, 0, 2, 0 },
        { EProtocolEnumMap::HighscoresError, 0, 2, 0 },
        { EProtocolEnumMap::HighscoresValueType, 0, 2, 0 },
        { EProtocolEnumMap::TournamentTicketPurchaseState, 0, 3, 0 },
        { EProtocolEnumMap::TournamentPhase, 0, 2, 0 },
        { EProtocolEnumMap::WorldTournamentType, 0, 2, 0 },
        { EProtocolEnumMap::TournamentPossibleTicketAction, 0, 2, 0 },
        { EProtocolEnumMap::CharacterTradeDataKind, 0, 4, 0 },
        { EProtocolEnumMap::CharacterTradeHighlightCategory, 0, 13, 0 },
        { EProtocolEnumMap::SessionEnd, 0, 4, 0 },
        { EProtocolEnumMap::SessionEnd, 99, 100, 99 },
        { EProtocolEnumMap::ExaltationFusionBonus, 0, 8, 0 },
        { EProtocolEnumMap::BossRarity, 0, 2, 0 },
        { EProtocolEnumMap::BossSlotField6, 0, 3, 0 },
        { EProtocolEnumMap::SoundEffectField3, 0, 2, 0 },
        { EProtocolEnumMap::SoundEffectField4, 0, 3, 0 },
        { EProtocolEnumMap::GameEntryKind, 0, 2, 0 },
        { EProtocolEnumMap::PlayerIcon, 0, 22, 0 },
        { EProtocolEnumMap::CreatureIcon, 0, 5, 0 },
    };

    // Relies on CreatureIcon being the last enumerator and on the enumerators counting up from 0
    // without gaps. An enumerator added after it would index past the end of the array unless this
    // line changes too.
    constexpr size_t EnumMapCount = static_cast<size_t>(EProtocolEnumMap::CreatureIcon) + 1;

    // Forward is keyed by protocol value, reverse by client value. The two are filled together, so
    // each pair can be found from either side.
    struct TTwoWayEnumMap {
        std::map<int32_t, int32_t> forward;
        std::map<int32_t, int32_t> reverse;
    };

    // Built on first use and only read afterwards.
    const TTwoWayEnumMap& twoWayMap(EProtocolEnumMap map)
    {
        // A function-local static is initialised once even if several threads arrive together, and
        // the const result can then be read without a lock.
        static const std::array<TTwoWayEnumMap, EnumMapCount> maps = [] {
            std::array<TTwoWayEnumMap, EnumMapCount> built;
            for (const TEnumMapRun& run : EnumMapRuns) {
                auto& twoWay = built[static_cast<size_t>(run.map)];
                for (int32_t value = run.first; value <= run.last; ++value) {
                    // For MonsterAttackRange the run 0 to 1 starts at client 1, so protocol 1
                    // becomes 1 + (1 - 0) = 2. The separate run for protocol 2 then supplies
                    // client 0.
                    const int32_t client = run.clientFirst + (value - run.first);
                    twoWay.forward[value] = client;
                    // Client values must be unique within a map. If two runs produced the same
                    // one, the later run would replace the earlier protocol value here while both
                    // forward entries stayed.
                    twoWay.reverse[client] = value;
                }
            }
            return built;
        }();
        // The index is not checked, so the argument has to be a declared enumerator.
        return maps[static_cast<size_t>(map)];
    }

    int32_t lookUp(const std::map<int32_t, int32_t>& map, int32_t key)
    {
        // Uses find so that a missing key is told apart from a stored 0, which is a valid result
        // in many of the maps.
        const auto found = map.find(key);
        if (found == map.end())
            throwUnhandledEnumValue();
        return found->second;
    }

} // namespace

int32_t convertProtocolInventoryPosition(int32_t value)
{
    return sameNumberIn(value, 1, 13, refuseAsUnhandled);
}

uint8_t convertProtocolVocation(int32_t value)
{
    // The range check runs on the full int32_t before the cast, so the narrowing cannot lose
    // anything: 0 to 4 fits in a byte.
    return static_cast<uint8_t>(sameNumberIn(value, 0, 4, refuseAsUnhandled));
}

// Both sides number vocations alike, so the protocol check serves this direction too, and its
// uint8_t result widens back to int32_t.
int32_t convertClientVocation(int32_t value)
{
    // The whole value counts: 257 is no vocation, even though its low byte would be one.
    return convertProtocolVocation(value);
}

int32_t convertProtocolChatMessageMode(int32_t value)
{
    return sameNumberIn(value, 0, 54, [](int32_t refused) { throwNotConverted("EChatmessageMode", refused); });
}

int32_t convertClientChatMessageMode(int32_t value)
{
    // The whole value counts, as for the vocation.
    return convertProtocolChatMessageMode(value);
}

int32_t convertProtocolBuddyStatus(int32_t value)
{
    return sameNumberIn(value, 0, 5, [](int32_t refused) { throwNotConverted("EBuddyStatus", refused); });
}

int32_t convertProtocolPreyBonusType(int32_t value)
{
    return sameNumberIn(value, 0, 3, refuseAsInvalid);
}

int32_t convertProtocolStoreOfferState(int32_t value)
{
    return sameNumberIn(value, 0, 3, refuseAsInvalid);
}

bool convertProtocolPreyUnlockOption(int32_t value)
{
    // Comparing after the check means 2 throws instead of quietly becoming false.
    return sameNumberIn(value, 0, 1, refuseAsInvalid) == 1;
}

int32_t convertProtocolBlessing(int32_t value)
{
    // Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 is 0, while 6 & 5 is 4.
    // The test for value > 0 must come first, since 0 would otherwise pass and the smallest
    // int32_t would overflow in value - 1.
    const bool singleBit = value > 0 && (value & (value - 1)) == 0;
    // The upper limit is needed besides the bit test, because 512 is a single bit too but lies
    // above the highest accepted one.
    if (!singleBit || value > 256)
        throwInvalidEnumValue();
    return value;
}

int32_t convertProtocolWorldType(int32_t value)
{
    return sameNumberIn(
        value, 0, 4, [](int32_t) { throw std::invalid_argument("invalid protocol world type enum value"); });
}

int32_t convertProtocolObjectCategory(int32_t value)
{
    // There is no category 26.
    if (!inRange(value, 1, 25) && !inRange(value, 27, 31))
        throwNotConverted("EObjectCategory", value);
    return value;
}

int32_t convertProtocolStoreCurrency(int32_t value)
{
    return sameNumberIn(
        value, 0, 2, [](int32_t refused) { throwNotConverted("Protobuf EStoreCurrency", refused); });
}

int32_t convertProtocolValue(EProtocolEnumMap map, int32_t protocolValue)
{
    return lookUp(twoWayMap(map).forward, protocolValue);
}

// Searches by client value, so it accepts the results of convertProtocolValue for the same map and
// returns the number that went in.
int32_t convertClientValue(EProtocolEnumMap map, int32_t clientValue)
{
    return lookUp(twoWayMap(map).reverse, clientValue);
}

int32_t convertProtocolStoreSortOrder(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::StoreSortOrder, value);
}

int32_t convertClientStoreSortOrder(int32_t value)
{
    return convertClientValue(EProtocolEnumMap::StoreSortOrder, value);
}

int32_t convertProtocolStoreDeeplinkSource(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::StoreDeeplinkSource, value);
}

int32_t convertProtocolFriendGroup(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::FriendGroup, value);
}

int32_t convertClientFriendGroup(int32_t value)
{
    return convertClientValue(EProtocolEnumMap::FriendGroup, value);
}

int32_t convertProtocolOutfitAvailability(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::OutfitEntryState, value);
}

int32_t convertProtocolOutfitDialogKind(int32_t value)
{
    // This map is not the identity: 0 to 4 stay as they are, 5 comes back as 6, and 6 itself is
    // refused as a protocol value.
    return convertProtocolValue(EProtocolEnumMap::OutfitDialogKind, value);
}

int32_t convertProtocolBestiaryUnlockGrade(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::BestiaryUnlockGrade, value);
}

int32_t convertProtocolMonsterDifficulty(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::MonsterDifficulty, value);
}

int32_t convertProtocolMonsterRarity(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::MonsterRarity, value);
}

int32_t convertProtocolDamageType(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::DamageType, value);
}

int32_t convertClientConnectionType(int32_t value)
{
    // Goes from client to protocol. The numbers are equal in this map, so a mixed-up direction
    // would not show in the result, only once the runs differ.
    return convertClientValue(EProtocolEnumMap::ConnectionType, value);
}

int32_t convertProtocolVocationFilter(int32_t value)
{
    // The run starts at -1, so this is a map where a negative number is valid; anything below -1
    // or above 4 throws.
    return convertProtocolValue(EProtocolEnumMap::VocationFilter, value);
}

int32_t convertProtocolWorldTournamentType(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::WorldTournamentType, value);
}

int32_t convertClientCharacterInfoType(int32_t value)
{
    return convertClientValue(EProtocolEnumMap::CharacterInfoKind, value);
}

int32_t convertProtocolBossRarity(int32_t value)
{
    return convertProtocolValue(EProtocolEnumMap::BossRarity, value);
}

// Passes x, y and z on in that order, each cast to int32_t. Unlike the enum converters it refuses
// no value.
worldmap::TWorldMapCoordinate toWorldMapCoordinate(const protobuf::protocol::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(static_cast<int32_t>(coordinate.x()), static_cast<int32_t>(coordinate.y()),
        static_cast<int32_t>(coordinate.z()));
}

// Keeps the order and number of the texts, and an empty field gives an empty vector.
// QString::fromStdString reads the bytes as UTF-8, which is what protobuf string fields hold.
QVector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    QVector<QString> result;
    result.reserve(texts.size());
    for (const std::string& text : texts)
        result.append(QString::fromStdString(text));
    return result;
}

// Works on MessageLite, which has no field-by-field comparison to offer. The message type is not
// compared: two records of different types with nothing set both serialise to an empty string and
// count as equal.
bool protocolMessagesEqual(const google::protobuf::MessageLite& a, const google::protobuf::MessageLite& b)
{
    return a.SerializeAsString() == b.SerializeAsString();
}

} // namespace quarn::protocol
