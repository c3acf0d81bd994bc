/*
 * Checks the conversions between protocol enum numbers and client enum numbers in both directions,
 * plus a few helpers that carry protocol records into client types. Two tables drive most of it:
 * one pairs a number with the number it must become, the other pairs a refused number with the
 * exception class and the exact text it must raise. Each converter is held as the same int-to-int
 * function, so named functions and lambdas that choose a map stand side by side in one table. The
 * last test needs no table and compares coordinates, string lists and message equality directly.
 */
#include "protocol/ProtocolEnumConversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace quarn::protocol::tests {
namespace {

using TConverter = std::function<int32_t(int32_t)>;

struct TAcceptedCase {
    std::string name;
    // Converters that return another type or need an EProtocolEnumMap argument are wrapped in a
    // lambda to fit this signature. The braces in int32_t { ... } make the compiler reject a
    // result type that would narrow.
    TConverter convert;
    int32_t value;
    // Spelled out separately from value because some maps renumber: the outfit dialog kind 5
    // becomes 6, for example.
    int32_t expected;
};

TEST(ProtocolEnumConversion, ConvertsTheValuesWithACounterpart)
{
    // Most rows keep their number, so the rows that change it are the ones that tell a real
    // mapping from a plain pass-through. Monster attack range shows why the direction matters:
    // client 0 gives protocol 2, while protocol 0 gives client 1. The vocation filter rows cover a
    // negative number, -1, which has to survive both ways.
    const std::vector<TAcceptedCase> cases = {
        { "inventory slot 13", convertProtocolInventoryPosition, 13, 13 },
        { "inventory slot 1", convertProtocolInventoryPosition, 1, 1 },
        { "vocation 4", [](int32_t v) { return int32_t { convertProtocolVocation(v) }; }, 4, 4 },
        { "client vocation 0", convertClientVocation, 0, 0 },
        { "chat mode 54", convertProtocolChatMessageMode, 54, 54 },
        { "client chat mode 1", convertClientChatMessageMode, 1, 1 },
        { "buddy status 5", convertProtocolBuddyStatus, 5, 5 },
        { "prey bonus 3", convertProtocolPreyBonusType, 3, 3 },
        { "store offer state 3", convertProtocolStoreOfferState, 3, 3 },
        { "store-only unlock", [](int32_t v) { return int32_t { convertProtocolPreyUnlockOption(v) }; }, 1, 1 },
        { "premium-or-store unlock", [](int32_t v) { return int32_t { convertProtocolPreyUnlockOption(v) }; }, 0, 0 },
        { "blessing 256", convertProtocolBlessing, 256, 256 },
        { "blessing 1", convertProtocolBlessing, 1, 1 },
        { "world type 4", convertProtocolWorldType, 4, 4 },
        { "object category 25", convertProtocolObjectCategory, 25, 25 },
        { "object category 27", convertProtocolObjectCategory, 27, 27 },
        { "store currency 2", convertProtocolStoreCurrency, 2, 2 },
        { "outfit dialog kind 5 is 6", convertProtocolOutfitDialogKind, 5, 6 },
        { "monster attack range: client 0 is protocol 2",
            [](int32_t v) { return convertClientValue(EProtocolEnumMap::MonsterAttackRange, v); }, 0, 2 },
        { "monster attack range: melee is client 1",
            [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::MonsterAttackRange, v); }, 0, 1 },
        { "loot drop several", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::LootDrop, v); }, 1, 2 },
        { "resource 60", [](int32_t v) { return convertClientValue(EProtocolEnumMap::Resource, v); }, 60, 60 },
        { "vocation filter -1", convertProtocolVocationFilter, -1, -1 },
        { "vocation filter -1 back",
            [](int32_t v) { return convertClientValue(EProtocolEnumMap::VocationFilter, v); }, -1, -1 },
        { "session end 100", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::SessionEnd, v); }, 100,
            100 },
        { "store sort order 3", convertProtocolStoreSortOrder, 3, 3 },
        { "client store sort order 2", convertClientStoreSortOrder, 2, 2 },
        { "deeplink source 3", convertProtocolStoreDeeplinkSource, 3, 3 },
        { "friend group 3", convertProtocolFriendGroup, 3, 3 },
        { "client friend group 0", convertClientFriendGroup, 0, 0 },
        { "outfit availability 3", convertProtocolOutfitAvailability, 3, 3 },
        { "bestiary unlock grade 4", convertProtocolBestiaryUnlockGrade, 4, 4 },
        { "monster difficulty 5", convertProtocolMonsterDifficulty, 5, 5 },
        { "monster rarity 3", convertProtocolMonsterRarity, 3, 3 },
        { "damage type 11", convertProtocolDamageType, 11, 11 },
        { "connection type 1", convertClientConnectionType, 1, 1 },
        { "world tournament type 2", convertProtocolWorldTournamentType, 2, 2 },
        { "character information 12", convertClientCharacterInfoType, 12, 12 },
        { "boss rarity 2", convertProtocolBossRarity, 2, 2 },
        { "character trade highlight 13",
            [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::CharacterTradeHighlightCategory, v); }, 13,
            13 },
        { "player icon 22", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::PlayerIcon, v); }, 22, 22 },
    };
    // EXPECT_EQ does not stop the test, so one wrong row still lets the later rows run, and the
    // streamed name tells which row failed.
    for (const auto& testCase : cases)
        EXPECT_EQ(testCase.convert(testCase.value), testCase.expected) << testCase.name;
}

// Names the exception class a row expects. std::invalid_argument derives from std::logic_error,
// not from std::runtime_error, so the two are separate outcomes and a caller that catches only one
// misses the other.
enum class EThrown { RuntimeError, InvalidArgument };

struct TRefusedCase {
    std::string name;
    TConverter convert;
    int32_t value;
    EThrown thrown;
    // Compared with the whole of what(), so a change of wording in a converter has to be repeated
    // here.
    std::string text;
};

// Besides the first number past an upper end, the rows probe lower ends, gaps and combinations.
// Object category 26 lies between the accepted 25 and 27. Blessing 3 is 1 and 2 together, and is
// refused although 1 alone converts. Session end 5 is refused although 100 is accepted.
TEST(ProtocolEnumConversion, RefusesTheFirstValueBeyondEachRange)
{
    // In this table this text comes with std::runtime_error, and the next one with
    // std::invalid_argument. Converters with a wording of their own have it written out in their
    // rows, with the refused number in it where the converter reports it.
    const std::string unhandled = "unhandled enum value";
    const std::string invalid = "Invalid enum value";
    // The two rows with 257 guard against narrowing before the range check: 257 is 0x101, whose
    // low byte is 1, so a converter that cut it to eight bits first would accept it as 1. The rows
    // for outfit dialog kind show that each direction has its own range: protocol 5 converts,
    // client 5 does not.
    const std::vector<TRefusedCase> cases = {
        { "inventory slot 0 (any)", convertProtocolInventoryPosition, 0, EThrown::RuntimeError, unhandled },
        { "inventory slot 14", convertProtocolInventoryPosition, 14, EThrown::RuntimeError, unhandled },
        { "vocation 5", [](int32_t v) { return int32_t { convertProtocolVocation(v) }; }, 5, EThrown::RuntimeError,
            unhandled },
        { "vocation -1", [](int32_t v) { return int32_t { convertProtocolVocation(v) }; }, -1, EThrown::RuntimeError,
            unhandled },
        { "client vocation 5", convertClientVocation, 5, EThrown::RuntimeError, unhandled },
        { "client vocation 257 is not 1", convertClientVocation, 257, EThrown::RuntimeError, unhandled },
        { "chat mode 55", convertProtocolChatMessageMode, 55, EThrown::RuntimeError,
            "EChatmessageMode 55 couldn't be converted" },
        { "chat mode -1", convertProtocolChatMessageMode, -1, EThrown::RuntimeError,
            "EChatmessageMode -1 couldn't be converted" },
        { "client chat mode 257 is not 1", convertClientChatMessageMode, 257, EThrown::RuntimeError,
            "EChatmessageMode 257 couldn't be converted" },
        { "buddy status 6", convertProtocolBuddyStatus, 6, EThrown::RuntimeError,
            "EBuddyStatus 6 couldn't be converted" },
        { "prey bonus 4", convertProtocolPreyBonusType, 4, EThrown::InvalidArgument, invalid },
        { "store offer state 4", convertProtocolStoreOfferState, 4, EThrown::InvalidArgument, invalid },
        { "unlock option 2", [](int32_t v) { return int32_t { convertProtocolPreyUnlockOption(v) }; }, 2,
            EThrown::InvalidArgument, invalid },
        { "two blessings at once", convertProtocolBlessing, 3, EThrown::InvalidArgument, invalid },
        { "no blessing", convertProtocolBlessing, 0, EThrown::InvalidArgument, invalid },
        { "blessing 512", convertProtocolBlessing, 512, EThrown::InvalidArgument, invalid },
        { "world type 5", convertProtocolWorldType, 5, EThrown::InvalidArgument,
            "invalid protocol world type enum value" },
        { "object category 26", convertProtocolObjectCategory, 26, EThrown::RuntimeError,
            "EObjectCategory 26 couldn't be converted" },
        { "object category 0", convertProtocolObjectCategory, 0, EThrown::RuntimeError,
            "EObjectCategory 0 couldn't be converted" },
        { "object category 32", convertProtocolObjectCategory, 32, EThrown::RuntimeError,
            "EObjectCategory 32 couldn't be converted" },
        { "store currency 3", convertProtocolStoreCurrency, 3, EThrown::RuntimeError,
            "Protobuf EStoreCurrency 3 couldn't be converted" },
        { "resource 80 has no client value", [](int32_t v) { return convertClientValue(EProtocolEnumMap::Resource, v); },
            80, EThrown::RuntimeError, unhandled },
        { "outfit dialog kind 6", convertProtocolOutfitDialogKind, 6, EThrown::RuntimeError, unhandled },
        { "client outfit dialog kind 5",
            [](int32_t v) { return convertClientValue(EProtocolEnumMap::OutfitDialogKind, v); }, 5,
            EThrown::RuntimeError, unhandled },
        { "store sort order 4", convertProtocolStoreSortOrder, 4, EThrown::RuntimeError, unhandled },
        { "client store sort order 4", convertClientStoreSortOrder, 4, EThrown::RuntimeError, unhandled },
        { "deeplink source 4", convertProtocolStoreDeeplinkSource, 4, EThrown::RuntimeError, unhandled },
        { "friend group 4", convertProtocolFriendGroup, 4, EThrown::RuntimeError, unhandled },
        { "client friend group 4", convertClientFriendGroup, 4, EThrown::RuntimeError, unhandled },
        { "outfit availability 4", convertProtocolOutfitAvailability, 4, EThrown::RuntimeError, unhandled },
        { "bestiary unlock grade 5", convertProtocolBestiaryUnlockGrade, 5, EThrown::RuntimeError, unhandled },
        { "monster difficulty 6", convertProtocolMonsterDifficulty, 6, EThrown::RuntimeError, unhandled },
        { "monster rarity 4", convertProtocolMonsterRarity, 4, EThrown::RuntimeError, unhandled },
        { "damage type 12", convertProtocolDamageType, 12, EThrown::RuntimeError, unhandled },
        { "monster attack range 3",
            [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::MonsterAttackRange, v); }, 3,
            EThrown::RuntimeError, unhandled },
        { "loot drop 2", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::LootDrop, v); }, 2,
            EThrown::RuntimeError, unhandled },
        { "loot rarity 5", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::LootRarity, v); }, 5,
            EThrown::RuntimeError, unhandled },
        { "monster bonus type 3",
            [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::MonsterBonusType, v); }, 3,
            EThrown::RuntimeError, unhandled },
        { "connection type 2", convertClientConnectionType, 2, EThrown::RuntimeError, unhandled },
        { "vocation filter -2", convertProtocolVocationFilter, -2, EThrown::RuntimeError, unhandled },
        { "vocation filter 5", convertProtocolVocationFilter, 5, EThrown::RuntimeError, unhandled },
        { "world tournament type 3", convertProtocolWorldTournamentType, 3, EThrown::RuntimeError, unhandled },
        { "character information 13", convertClientCharacterInfoType, 13, EThrown::RuntimeError, unhandled },
        { "boss rarity 3", convertProtocolBossRarity, 3, EThrown::RuntimeError, unhandled },
        { "session end 5", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::SessionEnd, v); }, 5,
            EThrown::RuntimeError, unhandled },
        { "creature sex 0", [](int32_t v) { return convertProtocolValue(EProtocolEnumMap::CreatureSex, v); }, 0,
            EThrown::RuntimeError, unhandled },
    };
    for (const auto& testCase : cases) {
        // The checks below do not print the row, so the trace adds its name to any failure raised
        // in this round of the loop.
        SCOPED_TRACE(testCase.name);
        try {
            // The result is dropped, because a refused value must not produce one.
            testCase.convert(testCase.value);
            // Reached only if the converter returned normally. The failure is recorded without
            // leaving the loop, so the remaining rows are still checked.
            ADD_FAILURE() << "converted";
        } catch (const std::invalid_argument& error) {
            // Each handler compares the class it caught with the expected one, so the right text
            // in the wrong class still fails. An exception of any other class matches neither
            // handler and ends the test.
            EXPECT_EQ(testCase.thrown, EThrown::InvalidArgument);
            EXPECT_EQ(std::string(error.what()), testCase.text);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(testCase.thrown, EThrown::RuntimeError);
            EXPECT_EQ(std::string(error.what()), testCase.text);
        }
    }
}

TEST(ProtocolEnumConversion, CarriesRecordsAcross)
{
    // Three different values make a swap of x, y or z visible in the comparison.
    protobuf::protocol::Coordinate coordinate;
    coordinate.set_x(100);
    coordinate.set_y(200);
    coordinate.set_z(7);
    EXPECT_EQ(toWorldMapCoordinate(coordinate), worldmap::TWorldMapCoordinate(100, 200, 7));

    google::protobuf::RepeatedPtrField<std::string> texts;
    texts.Add()->assign("Ann");
    // C3 A9 is the UTF-8 form of U+00E9. The expected string has four characters; reading the
    // bytes as Latin-1 would give five, so this entry fixes the encoding while "Ann" alone could
    // not.
    texts.Add()->assign("Caf\xC3\xA9");
    EXPECT_EQ(toQStringVector(texts), (QVector<QString> { "Ann", QString("Caf") + QChar(0xE9) }));

    // A protobuf message is copied by value, so changing z in the copy below leaves the first
    // message at 7 and the two differ in exactly one field.
    protobuf::protocol::Coordinate same = coordinate;
    EXPECT_TRUE(protocolMessagesEqual(coordinate, same));
    same.set_z(8);
    EXPECT_FALSE(protocolMessagesEqual(coordinate, same));
}

} // namespace
} // namespace quarn::protocol::tests
