/*
 * Runs recorded or hand-written wire bytes through the generated protobuf classes and compares
 * what comes out, byte for byte, as spaced hex text. Two directions are covered: tables of parse
 * cases decode bytes, check the fields and serialise the message again, while the last table
 * builds messages through their setters and compares the serialised bytes. Expected bytes are
 * written as hex strings, which one helper turns into raw data and another turns back for
 * comparison, so a mismatch reads as hex in the test output. The cases share no state: each one
 * creates its own message.
 */
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/appearances.pb.h"
#include "protobuf/records_character.pb.h"
#include "protobuf/records_common.pb.h"
#include "protobuf/records_cyclopedia.pb.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The encoding rules of the protocol classes that recorded sessions depend on:
// starting values, undeclared enum values, packed input, oneofs, the extensions of
// the records, and the exact bytes of representative messages.

namespace quarn::protobuf::tests {
namespace {

using namespace quarn::protobuf::protocol;

// "08 01 22" -> the three bytes.
std::string bytes(const char* hex)
{
    // Extraction stops at the end of the text or at the first token that is no hex number, so an
    // empty string gives no bytes and a typing error cuts the rest off silently. A token above FF
    // would lose its upper bits in the cast.
    std::string result;
    std::istringstream in(hex);
    unsigned value = 0;
    while (in >> std::hex >> value)
        result.push_back(static_cast<char>(value));
    return result;
}

// Leaves a space after the last byte as well, so its result is compared with another result of
// this function and not with a hand-written string.
std::string hex(const std::string& data)
{
    std::string result;
    // Two digits, the space and the terminating zero fill the four characters exactly.
    char digits[4];
    // The element type has to be unsigned: a negative char would be widened with its sign, and FF
    // would print as FFFFFFFF, cut off by the buffer.
    for (unsigned char c : data) {
        std::snprintf(digits, sizeof digits, "%02X ", c);
        result += digits;
    }
    return result;
}

// Bytes are parsed into a message, its fields checked, and the message serialised again.
struct TParseCase {
    // Kept as a pointer without a copy, so the text must outlive the case; the tables pass string
    // literals.
    const char* name;
    std::string input;
    // Need not equal the input: packed lists, replaced oneof members and fields out of order come
    // back in another form.
    std::string output;
    // Hides the message class, so that cases of different classes fit into one vector. The result
    // goes out through a reference because gtest's ASSERT macros need a function that returns
    // void.
    std::function<void(const std::string& input, std::string& output)> run;
};

// The message class cannot be deduced and is named at the call; the type of the check follows from
// its lambda. Both hex strings are converted here, when the table is built, and the check is
// copied into the stored function.
template <typename Message, typename Check>
TParseCase parseCase(const char* name, const char* input, const char* output, Check check)
{
    return { name, bytes(input), bytes(output), [check](const std::string& in, std::string& out) {
                Message message;
                // The partial variants of parsing and serialising accept a message whose required
                // fields are missing, so a case can consist of just the fields it is about. A
                // failed parse leaves this lambda alone: the output stays empty and the remaining
                // cases still run.
                ASSERT_TRUE(message.ParsePartialFromString(in));
                check(message);
                out = message.SerializePartialAsString();
            } };
}

void runParseCases(const std::vector<TParseCase>& cases)
{
    // The trace lasts for one turn of the loop and adds the case's name to a failure inside the
    // check too, where the source line alone would not tell which input was read.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Fresh for each case, so that a case which stops early cannot be compared with the bytes
        // of the one before.
        std::string output;
        testCase.run(testCase.input, output);
        EXPECT_EQ(hex(output), hex(testCase.output));
    }
}

TEST(ProtocolEncodingTest, fieldsWithNonZeroStartingValuesReadThemWhileUnsetAndAfterClear)
{
    // Erases the message class like the parse cases do, but takes no bytes: the whole check lives
    // in the function.
    struct TDefaultCase {
        const char* name;
        std::function<void()> run;
    };
// Pastes the field name into its getter, has_ and set_ methods, which a template could not do. The
// getter answers with the starting value while has_ is false, so both are checked, before a value
// is set and after Clear. The empty serialisation shows that a starting value is not written
// unless it was set.
#define QUARN_DEFAULT_CASE(Message, field, expected, other)                                                            \
    TDefaultCase                                                                                                       \
    {                                                                                                                  \
#Message "." #field, []() {                                                                                \
            Message message;                                                                                       \
            EXPECT_EQ(message.field(), expected);                                                                  \
            EXPECT_FALSE(message.has_##field());                                                                   \
            message.set_##field(other);                                                                            \
            EXPECT_TRUE(message.has_##field());                                                                    \
            message.Clear();                                                                                       \
            EXPECT_EQ(message.field(), expected);                                                                  \
            EXPECT_FALSE(message.has_##field());                                                                   \
            EXPECT_EQ(message.SerializeAsString(), "");                                                            \
        }           \
    }
    // The last argument is a value to set in between, normally another one than the starting
    // value. The tournament information passes the same value twice, so there the has_ method
    // alone tells set from unset.
    const std::vector<TDefaultCase> cases = {
        QUARN_DEFAULT_CASE(GameclientMessageDepotSearchRetrieve, source, DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT,
            DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX),
        QUARN_DEFAULT_CASE(GameclientMessageLootContainer, category, CATEGORY_ARMORS, CATEGORY_GOLD),
        QUARN_DEFAULT_CASE(GameclientMessageSetTactics, attack_mode, ATTACK_MODE_OFFENSIVE, ATTACK_MODE_DEFENSIVE),
        QUARN_DEFAULT_CASE(GameclientMessageInspectPlayer, command, INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT,
            INSPECT_PLAYER_COMMAND_INSPECT),
        QUARN_DEFAULT_CASE(GameclientMessageHighscores, vocation_filter, VOCATION_FILTER_ANY, VOCATION_FILTER_KNIGHT),
        QUARN_DEFAULT_CASE(GameclientMessageTournamentInformation, data, TOURNAMENT_INFORMATION_DATA_EVERYTHING,
            TOURNAMENT_INFORMATION_DATA_EVERYTHING),
        QUARN_DEFAULT_CASE(GameclientMessageMarketBrowse, browse_type, EXPIRED_OFFER, SINGLE_OBJECT),
        QUARN_DEFAULT_CASE(GameclientMessageBuyStoreOffer, hireling_sex, CREATURE_SEX_MALE, CREATURE_SEX_FEMALE),
        QUARN_DEFAULT_CASE(GameserverMessageSetTactics, attack_mode, ATTACK_MODE_OFFENSIVE, ATTACK_MODE_BALANCED),
        QUARN_DEFAULT_CASE(GameserverMessageBlessings, completion, BLESSING_COMPLETION_NO_BLESSINGS,
            BLESSING_COMPLETION_FULL_BLESSINGS),
        QUARN_DEFAULT_CASE(GameserverMessageMarketBrowse, browse_type, EXPIRED_OFFER, ACTIVE_OFFER),
        QUARN_DEFAULT_CASE(
            GameserverMessageScreenshotEvent, event, SCREENSHOT_EVENT_ACHIEVEMENT, SCREENSHOT_EVENT_BESTIARY_FULL),
        QUARN_DEFAULT_CASE(GameserverMessageHighscores, selected_vocation, VOCATION_FILTER_ANY, VOCATION_FILTER_DRUID),
        QUARN_DEFAULT_CASE(LootContainerInfo, category, CATEGORY_ARMORS, CATEGORY_FOOD),
        QUARN_DEFAULT_CASE(BothGenderOutfits, gender_to_show, CREATURE_SEX_MALE, CREATURE_SEX_FEMALE),
        QUARN_DEFAULT_CASE(CharacterInfoSkill, skill_type, CHARACTERINFO_SKILLTYPE_NONE, CHARACTERINFO_SKILLTYPE_MAGIC),
        QUARN_DEFAULT_CASE(HighscoreVocationFilterInfo, vocation, VOCATION_FILTER_ANY, VOCATION_FILTER_SORCERER),
    };
#undef QUARN_DEFAULT_CASE
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.run();
    }
}

// A recorded session reads back as it was recorded: an undeclared value, which the readers store as they read it, is
// kept in its field and written back in its place.
TEST(ProtocolEncodingTest, undeclaredEnumValuesAreKeptInTheirFieldsAndWrittenBack)
{
    // A tag byte is the field number times 8 plus the wire type: 08 is field 1 and 10 is field 2,
    // both as varints, so 08 37 sets field 1 to 55. Values are compared as int because no
    // enumerator stands for them.
    runParseCases({
        // Values 0 to 54 without gaps.
        parseCase<GameclientMessageTalk>("talk mode 55", "08 37", "08 37",
            [](const auto& m) {
                // The presence check matters beside the value: had the number gone to the unknown
                // fields, the bytes would still be written back, but the field would be unset.
                EXPECT_TRUE(m.has_mode());
                EXPECT_EQ(int { m.mode() }, 55);
            }),
        // Values from 1.
        parseCase<GameclientMessageDepotSearchRetrieve>("retrieve source 0", "10 00", "10 00",
            [](const auto& m) {
                // Reading the getter alone would not do here: an unset source answers with its
                // starting value, so presence and the zero are both checked.
                EXPECT_TRUE(m.has_source());
                EXPECT_EQ(int { m.source() }, 0);
            }),
        // 1 to 31 with a gap at 26.
        parseCase<GameclientMessageLootContainer>(
            "loot category 26", "10 1A", "10 1A", [](const auto& m) { EXPECT_EQ(int { m.category() }, 26); }),
        // A single value, 99.
        parseCase<GameclientMessageTournamentInformation>(
            "tournament data 98", "08 62", "08 62", [](const auto& m) { EXPECT_EQ(int { m.data() }, 98); }),
        // From -1 to 4.
        parseCase<GameclientMessageHighscores>(
            "vocation filter 5", "18 05", "18 05", [](const auto& m) { EXPECT_EQ(int { m.vocation_filter() }, 5); }),
        // Single bits: 3 lies between declared values.
        parseCase<BlessingCount>(
            "blessing 3", "08 03", "08 03", [](const auto& m) { EXPECT_EQ(int { m.blessing() }, 3); }),
        // Fields are written in their order, the undeclared one among them.
        parseCase<GameclientMessageInspectObject>("inspect location 4", "1A 02 08 05 08 04", "08 04 1A 02 08 05",
            [](const auto& m) {
                // The input holds field 3 first (1A, length 2, then type id 5) and field 1 after
                // it; the output has them in ascending order. An enum value left among the unknown
                // fields would come after the object instead.
                EXPECT_EQ(int { m.location() }, 4);
                EXPECT_EQ(m.object().type_id(), 5u);
            }),
        parseCase<GameclientMessage>("client type 234", "08 EA 01", "08 EA 01",
            [](const auto& m) {
                // Varints carry seven bits a byte, lowest first: EA 01 is 106 + 1 * 128 = 234. In
                // the same way E7 07 in the next case is 103 + 7 * 128 = 999.
                EXPECT_EQ(int { m.message_type() }, 234);
                EXPECT_TRUE(m.IsInitialized());
            }),
        // The last value read wins, declared or not.
        parseCase<GameclientMessage>("client type 10, then 999", "08 0A 08 E7 07", "08 E7 07",
            [](const auto& m) { EXPECT_EQ(int { m.message_type() }, 999); }),
        parseCase<GameserverMessage>("server type 5", "08 05 C2 3E 02 10 07", "08 05 C2 3E 02 10 07",
            [](const auto& m) {
                // C2 3E is the two-byte tag 66 + 62 * 128 = 8002, which is field 1000 with wire
                // type 2. It holds the metadata, two bytes long, with 7 in its field 2.
                EXPECT_EQ(int { m.message_type() }, 5);
                EXPECT_EQ(m.metadata().packet_sequence_number(), 7u);
            }),
        // Extension number 5 is no payload: its bytes are kept as they are.
        parseCase<GameclientMessage>("unregistered extension", "08 0A 2A 01 08", "08 0A 2A 01 08",
            [](const auto& m) { EXPECT_TRUE(m.IsInitialized()); }),
        // The asset files' schemas keep protoc's closed enumerations: the value stays among the unknown fields.
        parseCase<appearances::FrameGroup>("an asset's frame group 7", "08 07 10 02", "10 02 08 07",
            [](const auto& m) {
                // The opposite of the protocol classes: the field counts as unset, and its bytes
                // 08 07 move behind the known field 2, since unknown fields are written last.
                EXPECT_FALSE(m.has_fixed_frame_group());
                EXPECT_EQ(m.id(), 2u);
            }),
    });
}

TEST(ProtocolEncodingTest, repeatedFieldsAcceptPackedInputAndAreWrittenUnpacked)
{
    // Packed input is one length-delimited record: 0A is field 1 with wire type 2, 03 its length,
    // and three varints follow without tags. The output repeats the varint tag 08 before each
    // value, so input and output differ although no value is lost.
    runParseCases({
        parseCase<GameclientMessageGoPath>("steps 1, 2, 3", "0A 03 01 02 03", "08 01 08 02 08 03",
            [](const auto& m) { EXPECT_EQ(m.steps_size(), 3); }),
        // Undeclared values among them keep their places.
        parseCase<GameclientMessageGoPath>("steps 0, 3, 9", "0A 03 00 03 09", "08 00 08 03 08 09",
            [](const auto& m) {
                // An ASSERT and not an EXPECT, because the next check reads by index and must not
                // run on a shorter list.
                ASSERT_EQ(m.steps_size(), 3);
                // North is 3, the one declared value of the three. Finding it at index 1 shows
                // that the undeclared 0 was neither dropped nor moved behind it.
                EXPECT_EQ(m.steps(1), STEP_DIRECTION_NORTH);
            }),
        parseCase<GameclientMessageHighscores>("world types 0, 5", "2A 02 00 05", "28 00 28 05",
            [](const auto& m) {
                ASSERT_EQ(m.world_types_size(), 2);
                EXPECT_EQ(m.world_types(0), OPEN_PVP);
                EXPECT_EQ(int { m.world_types(1) }, 5);
            }),
        parseCase<GameserverMessagePlayerState>("player states 3, 99, 5", "0A 03 03 63 05", "08 03 08 63 08 05",
            [](const auto& m) { EXPECT_EQ(m.states_size(), 3); }),
        parseCase<GameserverMessageBlessings>("blessings 1, 3, 2", "0A 03 01 03 02", "08 01 08 03 08 02",
            [](const auto& m) { EXPECT_EQ(m.blessings_size(), 3); }),
        // Repeated one at a time, undeclared or not.
        parseCase<GameclientMessageGoPath>("steps 9, 3", "08 09 08 03", "08 09 08 03",
            [](const auto& m) {
                // The unpacked form takes another path through the parser than the packed one, so
                // the place of an undeclared value is checked for it as well.
                ASSERT_EQ(m.steps_size(), 2);
                EXPECT_EQ(int { m.steps(0) }, 9);
            }),
        parseCase<GameclientMessageQuickLootBlackWhitelist>("object types", "12 04 D7 17 DB 17", "10 D7 17 10 DB 17",
            [](const auto& m) {
                ASSERT_EQ(m.object_types_size(), 2);
                // DB 17 is 91 + 23 * 128 = 3035. Length 4 counts bytes and not elements: two ids
                // of two bytes each.
                EXPECT_EQ(m.object_types(1), 3035u);
            }),
    });
}

TEST(ProtocolEncodingTest, theLastOneofMemberReadWins)
{
    // Reading a member of a oneof discards the one held before, so the output contains just the
    // second member. Members with length 0, such as 1A 00, are present although empty, and an
    // empty message is enough to switch the case. The two deletions on the map show that the order
    // of the input decides and not the field number.
    runParseCases({
        parseCase<GameclientMessageSetOutfit>("mount, then show-off socket", "1A 00 2A 00", "2A 00",
            [](const auto& m) { EXPECT_EQ(m.details_case(), GameclientMessageSetOutfit::kShowOffSocket); }),
        parseCase<GameclientMessageBuddyGroup>("add, then remove", "0A 00 1A 00", "1A 00",
            [](const auto& m) { EXPECT_EQ(m.action_case(), GameclientMessageBuddyGroup::kRemoveGroup); }),
        parseCase<GameclientMessageStoreEvent>("offer, then filter tag", "10 05 1A 01 61", "1A 01 61",
            [](const auto& m) { EXPECT_EQ(m.filter_tag(), "a"); }),
        parseCase<GameclientMessageBugReport>("coordinate, then typo", "1A 00 22 00", "22 00",
            [](const auto& m) { EXPECT_EQ(m.details_case(), GameclientMessageBugReport::kTypoReport); }),
        parseCase<GameserverMessageDeleteOnMap>(
            "position, then creature", "0A 00 10 07", "10 07", [](const auto& m) { EXPECT_EQ(m.creature_id(), 7u); }),
        parseCase<GameserverMessageDeleteOnMap>("creature, then position", "10 07 0A 00", "0A 00",
            [](const auto& m) { EXPECT_TRUE(m.has_object_position()); }),
    });

    // The same rule through the setters: storing the hireling id destroys the mount data set just
    // before, and 20 07 (field 4, value 7) is all that remains to be written.
    GameclientMessageSetOutfit outfit;
    outfit.mutable_mount_and_summon()->set_mount_id(3);
    outfit.set_hireling_id(7);
    EXPECT_FALSE(outfit.has_mount_and_summon());
    EXPECT_EQ(hex(outfit.SerializeAsString()), hex(bytes("20 07")));
}

// The empty extension at the given number after an appearance type id.
std::string withEmptyExtension(int number)
{
    // Field 1 with the value 5. The stream appends to the string it is given, so the extension
    // lands behind these two bytes.
    std::string data = bytes("08 05");
    ::google::protobuf::io::StringOutputStream stream(&data);
    ::google::protobuf::io::CodedOutputStream out(&stream);
    // Builds the tag by hand, since the number is known only at run time. For 100 it is 100 * 8 +
    // 2 = 802, written as the varint A2 06; wire type 2 is followed by a length, here 0.
    out.WriteTag((static_cast<uint32_t>(number) << 3) | 2);
    out.WriteVarint32(0);
    return data;
}

TEST(ProtocolEncodingTest, appearanceInstanceAndMapFieldExtensionsAreRegistered)
{
    // Pairs the number on the wire with the generated identifier expected to claim it.
    struct TExtensionCase {
        int number;
        std::function<bool(const AppearanceInstance&)> has;
    };
// The identifiers are objects of different types, so they cannot stand in one table themselves; a
// lambda around each gives them a common signature.
#define QUARN_EXTENSION_CASE(number, identifier)                                                                       \
    TExtensionCase                                                                                                     \
    {                                                                                                                  \
        number, [](const AppearanceInstance& instance) { return instance.HasExtension(identifier); }                   \
    }
    const std::vector<TExtensionCase> cases = {
        QUARN_EXTENSION_CASE(100, creature_data),
        QUARN_EXTENSION_CASE(101, cumulative_object),
        QUARN_EXTENSION_CASE(102, liquid_object),
        QUARN_EXTENSION_CASE(104, graphical_effect_appearance_instance),
        QUARN_EXTENSION_CASE(105, missile_effect_appearance_instance),
        QUARN_EXTENSION_CASE(106, container_object),
        QUARN_EXTENSION_CASE(107, show_off_socket_object),
        QUARN_EXTENSION_CASE(108, upgradeable_object),
        QUARN_EXTENSION_CASE(109, wearout_object),
        QUARN_EXTENSION_CASE(110, expire_object),
        QUARN_EXTENSION_CASE(111, sound_effect_appearance_instance),
    };
#undef QUARN_EXTENSION_CASE
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.number);
        AppearanceInstance instance;
        ASSERT_TRUE(instance.ParseFromString(withEmptyExtension(testCase.number)));
        // This check carries the test: an extension the class does not know would land in the
        // unknown fields and pass the comparison of bytes below just the same. It also catches two
        // identifiers whose numbers are swapped.
        EXPECT_TRUE(testCase.has(instance));
        EXPECT_EQ(instance.type_id(), 5u);
        EXPECT_EQ(hex(instance.SerializeAsString()), hex(withEmptyExtension(testCase.number)));
    }

    // 103 is no kind of appearance instance: unknown bytes, written back as read.
    AppearanceInstance unknownKind;
    ASSERT_TRUE(unknownKind.ParseFromString(withEmptyExtension(103)));
    // The tag is 103 * 8 + 2 = 826, or BA 06, so the message stays 08 05 BA 06 00.
    EXPECT_EQ(hex(unknownKind.SerializeAsString()), hex(withEmptyExtension(103)));

    // A2 06 is the tag of number 100 again, here for another extension: numbers belong to the
    // message they extend, so creature_data and map_field_extra_data do not collide.
    MapField field;
    ASSERT_TRUE(field.ParseFromString(bytes("A2 06 00")));
    EXPECT_TRUE(field.HasExtension(map_field_extra_data));
    EXPECT_EQ(hex(field.SerializeAsString()), hex(bytes("A2 06 00")));
}

TEST(ProtocolEncodingTest, messagesSerialiseToTheirKnownBytes)
{
    // The build function returns the finished bytes, so that messages of unrelated classes can
    // share the table.
    struct TBytesCase {
        const char* name;
        std::function<std::string()> build;
        const char* expected;
    };
    // Unlike the parse cases, these use the full serialisation, so a build function has to set
    // whatever fields its message requires. What is compared is field numbers, wire types and enum
    // values together: renumbering one of them changes the bytes.
    const std::vector<TBytesCase> cases = {
        { "say hi",
            [] {
                GameclientMessageTalk m;
                // Set before the mode but written after it: output follows the field numbers, 1
                // for the mode and 4 (tag 22) for the text, and not the order of the calls.
                m.set_text("hi");
                m.set_mode(CHATMESSAGE_MODE_SAY);
                return m.SerializeAsString();
            },
            "08 01 22 02 68 69" },
        { "channel talk",
            [] {
                GameclientMessageTalk m;
                m.set_mode(CHATMESSAGE_MODE_CHANNEL);
                m.set_text("a");
                m.set_channel_id(5);
                return m.SerializeAsString();
            },
            "08 07 10 05 22 01 61" },
        { "sell without equipped objects",
            [] {
                GameclientMessageSellObject m;
                // 3031 is 87 + 23 * 128, so it takes the two bytes D7 17; with its tag 08 the
                // object is 3 bytes long, as 0A 03 says.
                m.mutable_object()->set_type_id(3031);
                m.set_amount(5);
                m.set_ignore_equipped(true);
                return m.SerializeAsString();
            },
            "0A 03 08 D7 17 10 05 18 01" },
        { "buy nothing",
            [] {
                GameclientMessageBuyObject m;
                m.mutable_object()->set_type_id(3031);
                // Zero and false are written once they have been set: 10 00, 18 00 and 20 00 all
                // appear. Dropping them would make "set to zero" look the same as "not given" to a
                // reader.
                m.set_amount(0);
                m.set_ignore_capacity(false);
                m.set_buy_in_backpacks(false);
                return m.SerializeAsString();
            },
            "0A 03 08 D7 17 10 00 18 00 20 00" },
        { "look at counter offer 3",
            [] {
                GameclientMessageLookTrade m;
                m.set_side(TRADE_SIDE_COUNTER_OFFER);
                m.set_index(3);
                return m.SerializeAsString();
            },
            "08 01 10 03" },
        { "inspect item information",
            [] {
                GameclientMessageInspectObject m;
                m.set_location(LOCATION_IDENTIFIER_ITEMINFO);
                m.mutable_object()->set_type_id(5);
                return m.SerializeAsString();
            },
            "08 03 1A 02 08 05" },
        { "loot container fallback",
            [] {
                GameclientMessageLootContainer m;
                m.set_action(LOOT_CONTAINER_FALLBACK);
                // The category, field 2, is not set here, so its starting value leaves no bytes
                // between 08 03 and 28 01.
                m.set_use_main_backpack_as_fallback(true);
                return m.SerializeAsString();
            },
            "08 03 28 01" },
        { "loot white list",
            [] {
                GameclientMessageQuickLootBlackWhitelist m;
                m.set_list_type(LOOT_LIST_TYPE_WHITELIST);
                // A repeated field keeps the order of the calls and writes its tag 10 before each
                // id.
                m.add_object_types(3031);
                m.add_object_types(3035);
                return m.SerializeAsString();
            },
            "08 01 10 D7 17 10 DB 17" },
        { "close container 0",
            [] {
                GameclientMessageCloseContainer m;
                m.set_container_index(0);
                return m.SerializeAsString();
            },
            "08 00" },
        { "stop attacking",
            [] {
                GameclientMessageAttack m;
                m.set_creature_id(0);
                m.set_second_creature_id(0);
                return m.SerializeAsString();
            },
            "08 00 10 00" },
        { "offensive, chasing, white hand",
            [] {
                GameclientMessageSetTactics m;
                // Offensive is also the starting value of this field, yet it is written as 08 01,
                // because presence decides and not the value.
                m.set_attack_mode(ATTACK_MODE_OFFENSIVE);
                m.set_chase(true);
                m.set_secure_mode(false);
                m.set_pvp_mode(TACTICS_PVP_MODE_WHITE_HAND);
                return m.SerializeAsString();
            },
            "08 01 10 01 18 00 20 01" },
        { "allow everybody to inspect",
            [] {
                GameclientMessageInspectPlayer m;
                m.set_command(INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
                return m.SerializeAsString();
            },
            "10 06" },
        { "load friend list",
            [] {
                GameclientMessageFriendSystemAction m;
                m.set_action(FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
                return m.SerializeAsString();
            },
            "08 00" },
        { "friend group settings",
            [] {
                GameclientMessageFriendSystemAction m;
                m.set_action(FRIENDSYSTEM_ACTION_CHANGESETTING);
                // Creates the nested message inside m, which owns it; the pointer is good as long
                // as m lives. Its four fields take 8 bytes, hence 42 08: field 8, length 8.
                auto* settings = m.mutable_settings();
                settings->set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
                settings->set_show_character_info(true);
                settings->set_show_account_info(false);
                settings->set_allow_inspect(true);
                return m.SerializeAsString();
            },
            "08 10 42 08 08 02 10 01 18 00 20 01" },
        { "search Bob",
            [] {
                GameclientMessageFriendSystemAction m;
                m.set_search_text("Bob");
                m.set_action(FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                return m.SerializeAsString();
            },
            "08 0B 22 03 42 6F 62" },
        { "dismount",
            [] {
                GameclientMessageMount m;
                m.set_mounted(false);
                return m.SerializeAsString();
            },
            "08 00" },
        { "mount without field 1",
            [] {
                MountAndSummonOutfitData m;
                m.set_mount_id(1);
                return m.SerializeAsString();
            },
            "10 01" },
        { "bid on a house",
            [] {
                GameclientMessageCyclopediaHouseAction m;
                m.set_action(HOUSE_ACTION_BID);
                m.set_house_id(2005);
                // 1000000 needs three varint bytes, C0 84 3D: 64 + 4 * 128 + 61 * 16384. The house
                // id 2005 before it is D5 0F, or 85 + 15 * 128.
                m.set_gold(1000000);
                return m.SerializeAsString();
            },
            "08 01 18 D5 0F 20 C0 84 3D" },
        { "highscores of any vocation",
            [] {
                GameclientMessageHighscores m;
                // The value is -1. Negative enum values are extended to 64 bits before they are
                // written, so the varint takes ten bytes: nine of FF carry 63 bits and the final
                // 01 the last one.
                m.set_vocation_filter(VOCATION_FILTER_ANY);
                return m.SerializeAsString();
            },
            "18 FF FF FF FF FF FF FF FF FF 01" },
        { "reset viewpoints of area 7",
            [] {
                GameclientMessageCyclopediaMapAction m;
                m.set_reset_area_id(7);
                return m.SerializeAsString();
            },
            "08 07" },
        { "tournament information",
            [] {
                GameclientMessageTournamentInformation m;
                // Again a starting value that is written because it was set: 63 is 99 in hex.
                m.set_data(TOURNAMENT_INFORMATION_DATA_EVERYTHING);
                return m.SerializeAsString();
            },
            "08 63" },
        { "first leaderboard page",
            [] {
                GameclientMessageTournamentLeaderboard m;
                m.set_request(TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
                m.set_page(1);
                m.set_entries_per_page(20);
                return m.SerializeAsString();
            },
            "08 00 20 01 28 14" },
        { "stop character tracking",
            [] {
                GameclientMessageSubscribeToUpdates m;
                m.set_subscribe(false);
                m.set_subscription(TOURNAMENT_CHARACTER_TRACKING);
                return m.SerializeAsString();
            },
            "08 00 10 00" },
        { "start a hunting task",
            [] {
                GameclientMessagePreyHuntingTaskAction m;
                m.set_slot(1);
                m.set_action(PREY_HUNTING_TASK_START_TASK);
                m.set_bigger_kill_amount(true);
                // 1200 is 48 + 9 * 128, so B0 09.
                m.set_race_id(1200);
                return m.SerializeAsString();
            },
            "08 01 10 03 18 01 20 B0 09" },
        { "collect fixed items",
            [] {
                GameclientMessageCollectDailyReward m;
                m.set_not_at_reward_shrine(true);
                return m.SerializeAsString();
            },
            "08 01" },
        { "imbue without protection",
            [] {
                GameclientMessageApplyImbuement m;
                m.set_slot(1);
                m.set_imbuement_id(2);
                m.set_use_protection_charm(false);
                return m.SerializeAsString();
            },
            "08 01 10 02 18 00" },
        { "reroll the prey list of slot 0",
            [] {
                GameclientMessagePreyAction m;
                m.set_prey_slot(0);
                m.set_action(PREY_LIST_REROLL);
                return m.SerializeAsString();
            },
            "08 00 10 00" },
        { "recorded unknown client message",
            [] {
                GameclientMessage m;
                m.set_message_type(GAMECLIENT_MESSAGE_TYPE_UNKNOWN);
                // MutableExtension creates the payload on first use. Its tag E2 12 is 98 + 18 *
                // 128 = 2402, which is extension 300 with wire type 2.
                m.MutableExtension(GameclientMessageUnknown::payload)->set_opcode(5);
                return m.SerializeAsString();
            },
            "08 00 E2 12 02 08 05" },
        { "unknown server message with metadata",
            [] {
                GameserverMessage m;
                m.set_message_type(GAMESERVER_MESSAGE_TYPE_UNKNOWN);
                m.MutableExtension(GameserverMessageUnknown::payload)->set_unhandled_type(5);
                // Extensions are written among the ordinary fields by number, so the metadata,
                // field 1000, follows the payload at 300.
                m.mutable_metadata()->set_packet_sequence_number(7);
                return m.SerializeAsString();
            },
            "08 00 E2 12 02 08 05 C2 3E 02 10 07" },
        { "character information page count",
            [] {
                GameserverMessageCyclopediaCharacterInfo m;
                // Field 16 is the first whose tag no longer fits into one byte: 16 * 8 = 128 gives
                // 80 01, and the value 01 follows.
                m.set_page_count(1);
                return m.SerializeAsString();
            },
            "80 01 01" },
        { "spell modification by -1",
            [] {
                SpellDataModification m;
                // Ten bytes show that the field is a plain signed integer; a zigzag type would
                // write -1 as the single byte 01. Changing the type would therefore break the
                // reading of stored messages.
                m.set_value(-1);
                return m.SerializeAsString();
            },
            "18 FF FF FF FF FF FF FF FF FF 01" },
        { "a quarter explored",
            [] {
                CyclopediaMapUnlockedArea m;
                // A quarter is exactly representable, so the bytes are certain: 0.25 is 3E800000,
                // stored lowest byte first. Tag 1D is field 3 with wire type 5, four fixed bytes.
                m.set_explored_fraction(0.25f);
                return m.SerializeAsString();
            },
            "1D 00 00 80 3E" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The expected text goes through both helpers too, which gives the two sides the same
        // spacing and letter case.
        EXPECT_EQ(hex(testCase.build()), hex(bytes(testCase.expected)));
    }
}

} // namespace
} // namespace quarn::protobuf::tests
