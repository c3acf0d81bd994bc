/*
 * Holds the appearances schema to the bytes the asset readers meet. A generated asset file must
 * parse, equal the message it was made from and keep its cross references intact, while a text
 * fixture encoded by protoc must yield known values and serialize back to the same bytes. The
 * remaining tests pin the defaults of absent records and the exact encoding of repeated, negative,
 * out-of-order and unknown fields. Expected bytes are spelled out or built from varint helpers, so
 * encoding is checked apart from parsing.
 */
#include "AssetSchemaTest.h"

#include "protobuf/appearances.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <google/protobuf/util/message_differencer.h>

#include <set>

namespace quarn::protobuf::tests {

using namespace quarn::protobuf::appearances;
using quarn::syntheticassets::TSyntheticAssetSet;

class AssetAppearancesTest : public AssetSchemaTest { };

TEST_F(AssetAppearancesTest, GeneratedFileParsesWithEveryIdTheReadersRelyOn)
{
    Appearances parsed;
    ASSERT_TRUE(parsed.ParseFromString(generatedFile(TSyntheticAssetSet::AppearancesFileName)));
    // Equals compares field by field instead of by bytes, and it counts a field set to its default
    // as different from an unset one.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, TSyntheticAssetSet::appearances()));
    // Objects need no size check here, because the expiry check further down already requires at
    // least one.
    ASSERT_GT(parsed.outfit_size(), 0);
    ASSERT_GT(parsed.effect_size(), 0);
    ASSERT_GT(parsed.missile_size(), 0);

    // Serves twice: insert reports a repeated id through its second value, and the filled set then
    // answers every object reference below.
    std::set<uint32_t> objectIds;
    for (const auto& object : parsed.object())
        EXPECT_TRUE(objectIds.insert(object.id()).second) << "object id " << object.id() << " twice";

    // An unset special id reads as 0, so it also fails here unless an object with id 0 exists.
    const auto& special = parsed.special_meaning_appearance_ids();
    for (uint32_t id :
        { special.gold_coin_id(), special.platinum_coin_id(), special.crystal_coin_id(), special.quarn_coin_id(),
            special.stamped_letter_id(), special.supply_stash_id(), special.standard_reward_chest_id() })
        EXPECT_EQ(objectIds.count(id), 1u) << "special id " << id << " names no object";

    // Keeps the reference check from passing on a file where no object expires into another one.
    bool expiring = false;
    for (const auto& object : parsed.object()) {
        if (object.flags().has_changedtoexpire()) {
            expiring = true;
            EXPECT_EQ(objectIds.count(object.flags().changedtoexpire().former_object_typeid()), 1u);
        }
    }
    EXPECT_TRUE(expiring);

    // Every group's sprite count is a positive multiple of its pattern cell count, with one
    // phase entry per block when animated, and ids fit the 16 bits the readers keep.
    for (const auto* list : { &parsed.object(), &parsed.outfit(), &parsed.effect(), &parsed.missile() }) {
        for (const auto& appearance : *list) {
            EXPECT_LE(appearance.id(), 0xFFFFu);
            ASSERT_GT(appearance.frame_group_size(), 0) << appearance.id();
            for (const auto& group : appearance.frame_group()) {
                const auto& info = group.sprite_info();
                // One phase needs one sprite for each cell. A pattern 2 wide, 2 high, 1 deep with
                // 1 layer has 4 cells, so 12 sprite ids make 3 phases and 4 ids make a single
                // still one.
                const uint32_t cells
                    = info.pattern_width() * info.pattern_height() * info.pattern_depth() * info.layers();
                // Has to be an assertion that stops the test: a zero in any dimension makes the
                // product zero, and the remainder and division below would then divide by it.
                ASSERT_GT(cells, 0u) << appearance.id();
                // Checked on its own because a count of 0 would pass the remainder test.
                EXPECT_GT(info.sprite_id_size(), 0) << appearance.id();
                EXPECT_EQ(info.sprite_id_size() % cells, 0u) << appearance.id();
                const int phases = static_cast<int>(info.sprite_id_size() / cells);
                // With 12 ids over 4 cells, 3 entries are expected; with a single phase, none. A
                // group without an animation record needs no special case, since the getter
                // returns an empty default whose size is 0.
                EXPECT_EQ(info.animation().sprite_phase_size(), phases > 1 ? phases : 0) << appearance.id();
            }
        }
    }
}

TEST_F(AssetAppearancesTest, ProtocEncodedFixtureParsesAndIsWrittenBackUnchanged)
{
    // The text fixture is turned into binary by schema path and full message name, so renaming the
    // package or the message breaks this call.
    const std::string bytes
        = protocEncoded("protobuf/appearances.proto", "quarn.protobuf.appearances.Appearances", "appearances.txtpb");
    Appearances parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));

    ASSERT_EQ(parsed.object_size(), 2);
    // These references point into the parsed message and hold only while it is neither changed nor
    // destroyed.
    const Appearance& quiver = parsed.object(0);
    EXPECT_EQ(quiver.id(), 4000u);
    EXPECT_EQ(quiver.name(), "quiver");
    // Compared byte for byte, so the two non-ASCII letters must be encoded alike in this source
    // and in the fixture.
    EXPECT_EQ(quiver.description(), "Holds arrows. Ünïcode too.");
    const SpriteInfo& info = quiver.frame_group(0).sprite_info();
    EXPECT_EQ(quiver.frame_group(0).fixed_frame_group(), FIXED_FRAME_GROUP_OBJECT_INITIAL);
    EXPECT_EQ(info.pattern_width(), 2u);
    EXPECT_EQ(std::vector<uint32_t>(info.sprite_id().begin(), info.sprite_id().end()),
        (std::vector<uint32_t> { 501, 502, 503, 504 }));
    EXPECT_EQ(info.bounding_square(), 40u);
    EXPECT_TRUE(info.is_opaque());
    EXPECT_EQ(info.animation().default_start_phase(), 1u);
    EXPECT_TRUE(info.animation().synchronized());
    EXPECT_EQ(info.animation().loop_type(), shared::ANIMATION_LOOP_TYPE_COUNTED);
    EXPECT_EQ(info.animation().loop_count(), 3u);
    // The size is asserted before an element is read, since an index past the end is not a
    // recoverable failure.
    ASSERT_EQ(info.animation().sprite_phase_size(), 2);
    EXPECT_EQ(info.animation().sprite_phase(0).duration_max(), 150u);

    const AppearanceFlags& flags = quiver.flags();
    EXPECT_EQ(flags.bank().waypoints(), 90u);
    EXPECT_TRUE(flags.container());
    EXPECT_EQ(flags.hook().direction(), shared::HOOK_TYPE_EAST);
    EXPECT_EQ(flags.light().color(), 215u);
    EXPECT_EQ(flags.default_action().action(), shared::PLAYER_ACTION_OPEN);
    EXPECT_EQ(flags.market().category(), shared::ITEM_CATEGORY_QUIVER);
    EXPECT_EQ(flags.market().show_as_object_id(), 4001u);
    ASSERT_EQ(flags.market().restrict_to_vocation_size(), 2);
    EXPECT_EQ(flags.market().restrict_to_vocation(0), shared::VOCATION_ANY);
    EXPECT_EQ(flags.market().restrict_to_vocation(1), shared::VOCATION_DRUID);
    EXPECT_EQ(flags.market().minimum_level(), 150u);
    // Present although false: readers count wrap and unwrap by presence.
    EXPECT_TRUE(flags.has_wrap());
    // A wrap set to false and a missing unwrap both read as false; only the has_ methods tell them
    // apart.
    EXPECT_FALSE(flags.wrap());
    EXPECT_FALSE(flags.has_unwrap());
    ASSERT_EQ(flags.npcsaledata_size(), 1);
    EXPECT_FALSE(flags.npcsaledata(0).has_currency_object_type_id());
    EXPECT_EQ(flags.npcsaledata(0).currency_quest_flag_display_name(), "arrow tokens");
    EXPECT_EQ(flags.changedtoexpire().former_object_typeid(), 4001u);
    EXPECT_TRUE(flags.expirestop());

    EXPECT_EQ(parsed.outfit(0).frame_group(0).fixed_frame_group(), FIXED_FRAME_GROUP_OUTFIT_MOVING);
    EXPECT_EQ(parsed.outfit(0).frame_group(0).sprite_info().bounding_box_per_direction(0).height(), 31u);
    EXPECT_EQ(parsed.effect(0).name(), "sparkle");
    EXPECT_EQ(parsed.missile(0).id(), 9u);
    EXPECT_EQ(parsed.special_meaning_appearance_ids().gold_coin_id(), 4001u);
    EXPECT_FALSE(parsed.special_meaning_appearance_ids().has_platinum_coin_id());

    // protoc wrote in field-number order, unpacked and without duplicates: the same bytes come back.
    EXPECT_EQ(parsed.SerializeAsString(), bytes);
}

TEST_F(AssetAppearancesTest, EmptyFileAndAbsentRecordsReadAsTheirDefaults)
{
    Appearances parsed;
    // No bytes at all is a valid encoding when no field is required, so the parse result alone
    // cannot tell an empty file from a filled one.
    ASSERT_TRUE(parsed.ParseFromString(std::string()));
    EXPECT_EQ(parsed.object_size() + parsed.outfit_size() + parsed.effect_size() + parsed.missile_size(), 0);
    EXPECT_FALSE(parsed.has_special_meaning_appearance_ids());
    // Reading through an absent record yields its shared default instance and does not create the
    // record.
    EXPECT_EQ(parsed.special_meaning_appearance_ids().gold_coin_id(), 0u);
    EXPECT_EQ(parsed.special_meaning_appearance_ids().standard_reward_chest_id(), 0u);

    const AppearanceFlags flags;
    // An enumeration field without a stated default reads as the first declared value, which need
    // not be number 0. Code that must know whether a value was sent has to ask for presence.
    EXPECT_EQ(flags.hook().direction(), shared::HOOK_TYPE_SOUTH);
    EXPECT_EQ(flags.market().category(), shared::ITEM_CATEGORY_ARMORS);
    EXPECT_EQ(flags.default_action().action(), shared::PLAYER_ACTION_NONE);
    EXPECT_EQ(SpriteInfo().animation().loop_type(), shared::ANIMATION_LOOP_TYPE_PINGPONG);
    EXPECT_EQ(FrameGroup().fixed_frame_group(), FIXED_FRAME_GROUP_OUTFIT_IDLE);
}

TEST_F(AssetAppearancesTest, RepeatedScalarsAreReadPackedOrUnpackedAndWrittenUnpacked)
{
    // sprite_id (5) as one packed run of 7, 300 and 2.
    SpriteInfo packed;
    // The input is 2A 04 07 AC 02 02: tag for field 5 with a length, 4 payload bytes, then the
    // three numbers, 300 taking two bytes.
    ASSERT_TRUE(packed.ParseFromString(lengthDelimitedField(5, varint(7) + varint(300) + varint(2))));
    EXPECT_EQ(std::vector<uint32_t>(packed.sprite_id().begin(), packed.sprite_id().end()),
        (std::vector<uint32_t> { 7, 300, 2 }));
    // Each element now gets its own tag, giving 28 07 28 AC 02 28 02. Packed input is therefore
    // accepted but does not come back as the same bytes.
    EXPECT_EQ(packed.SerializeAsString(), varintField(5, 7) + varintField(5, 300) + varintField(5, 2));

    // restrict_to_vocation (5) packed, with -1 as a ten-byte varint.
    AppearanceFlagMarket market;
    ASSERT_TRUE(market.ParseFromString(lengthDelimitedField(5, varint(uint64_t(-1)) + varint(3))));
    ASSERT_EQ(market.restrict_to_vocation_size(), 2);
    EXPECT_EQ(market.restrict_to_vocation(0), shared::VOCATION_ANY);
    EXPECT_EQ(market.restrict_to_vocation(1), shared::VOCATION_SORCERER);
    EXPECT_EQ(market.SerializeAsString(), varintField(5, uint64_t(-1)) + varintField(5, 3));
}

TEST_F(AssetAppearancesTest, WireLayoutOfTheUnusualFields)
{
    // A vocation of -1 travels as ten bytes after its tag.
    AppearanceFlagMarket market;
    market.add_restrict_to_vocation(shared::VOCATION_ANY);
    // Tag 28 is field 5 as a varint. The value is sign-extended to 64 bits: nine bytes carry 7
    // bits each, 63 in all, and the last carries the remaining one.
    EXPECT_EQ(market.SerializeAsString(), std::string("\x28\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 11));

    // SpriteInfo declares bounding_square (7) before animation (6) but writes by number.
    SpriteInfo info;
    info.set_bounding_square(48);
    // Merely asking for the mutable record makes it present, so it is written with length 0.
    info.mutable_animation();
    // 32 00 is field 6 with no content and 38 30 is field 7 with 48. The explicit length 4 is
    // needed because the literal contains a zero byte, where the string would otherwise end.
    EXPECT_EQ(info.SerializeAsString(), std::string("\x32\x00\x38\x30", 4));

    // Field 4 of the market record is not part of the schema: kept and written back.
    const std::string withUnusedField = varintField(1, 20) + varintField(4, 9) + varintField(6, 8);
    // Parsing clears the message first, so the vocation added above does not show up in the output
    // below.
    ASSERT_TRUE(market.ParseFromString(withUnusedField));
    EXPECT_EQ(market.category(), shared::ITEM_CATEGORY_SWORDS);
    EXPECT_EQ(market.minimum_level(), 8u);
    EXPECT_EQ(market.GetReflection()->GetUnknownFields(market).field_count(), 1);
    // Unknown fields are written after the known ones, so field 4 moves from the middle to the end
    // and the order 1, 4, 6 becomes 1, 6, 4.
    EXPECT_EQ(market.SerializeAsString(), varintField(1, 20) + varintField(6, 8) + varintField(4, 9));
}

} // namespace quarn::protobuf::tests
