/*
 * Tests the sound schema on three kinds of input: the synthetic set, a fixture encoded by protoc,
 * and single messages assembled from wire bytes. The first test collects ids from the parsed file
 * and then follows the references between its lists, so a dangling id is reported. The others pin
 * down encoding rules that readers of sound files depend on, such as which of two alternatives is
 * kept and how repeated numbers and floats are laid out. Full messages are compared by content or
 * by bytes, depending on what the test is about.
 */
#include "AssetSchemaTest.h"

#include "protobuf/sounds.pb.h"
#include "syntheticassets/TSyntheticAssetSet.h"

#include <google/protobuf/util/message_differencer.h>

#include <set>

namespace quarn::protobuf::tests {

using namespace quarn::protobuf::sound;
using quarn::syntheticassets::TSyntheticAssetSet;

class AssetSoundsTest : public AssetSchemaTest { };

TEST_F(AssetSoundsTest, GeneratedFileParsesAndNamesOnlyItsOwnSounds)
{
    Sounds parsed;
    ASSERT_TRUE(parsed.ParseFromString(generatedFile(TSyntheticAssetSet::SoundsFileName)));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(parsed, TSyntheticAssetSet::sounds()));
    EXPECT_GT(parsed.ambience_stream_size(), 0);
    EXPECT_GT(parsed.ambience_object_stream_size(), 0);
    EXPECT_GT(parsed.music_template_size(), 0);

    // Ids are gathered before the references are checked, so an effect may name a sound wherever
    // it stands in the file. A set count is 0 or 1, and 0 means that the reference points at
    // nothing.
    std::set<uint32_t> soundIds;
    for (const auto& sound : parsed.sound())
        soundIds.insert(sound.id());
    std::set<uint32_t> effectIds;
    std::set<NumericSoundEffect::NumericsoundeffectOneofCase> kinds;
    for (const auto& effect : parsed.numeric_sound_effect()) {
        effectIds.insert(effect.id());
        kinds.insert(effect.numericsoundeffect_oneof_case());
        if (effect.has_simple_sound_effect()) {
            EXPECT_EQ(soundIds.count(effect.simple_sound_effect().sound_id()), 1u) << effect.id();
        }
        // For an effect of the simple kind this getter returns an empty default message, so the
        // loop does nothing and needs no has_ check.
        for (uint32_t id : effect.random_sound_effect().random_sound_id())
            EXPECT_EQ(soundIds.count(id), 1u) << effect.id();
    }
    // Equality demands that both kinds occur and that no effect leaves the choice unset, since an
    // unset choice would add a third case value to the set.
    EXPECT_EQ(kinds,
        (std::set<NumericSoundEffect::NumericsoundeffectOneofCase> {
            NumericSoundEffect::kSimpleSoundEffect, NumericSoundEffect::kRandomSoundEffect }));
    for (const auto& stream : parsed.ambience_stream()) {
        EXPECT_EQ(soundIds.count(stream.looping_sound_id()), 1u);
        // Delayed effects refer to numeric sound effects, unlike the looping id above, which
        // refers directly to a sound. The two id sets must not be mixed up.
        for (const auto& delayed : stream.delayed_effects())
            EXPECT_EQ(effectIds.count(delayed.numeric_sound_effect_id()), 1u);
    }
    for (const auto& stream : parsed.ambience_object_stream())
        for (const auto& effect : stream.sound_effects())
            EXPECT_EQ(soundIds.count(effect.looping_sound_id()), 1u);
    for (const auto& music : parsed.music_template())
        EXPECT_EQ(soundIds.count(music.sound_id()), 1u);
}

TEST_F(AssetSoundsTest, ProtocEncodedFixtureParsesAndIsWrittenBackUnchanged)
{
    const std::string bytes = protocEncoded("protobuf/sounds.proto", "quarn.protobuf.sound.Sounds", "sounds.txtpb");
    Sounds parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));

    ASSERT_EQ(parsed.sound_size(), 2);
    EXPECT_EQ(parsed.sound(0).original_filename(), "a.wav");
    EXPECT_TRUE(parsed.sound(1).is_stream());
    EXPECT_FALSE(parsed.sound(1).has_original_filename());

    ASSERT_EQ(parsed.numeric_sound_effect_size(), 2);
    const NumericSoundEffect& generic = parsed.numeric_sound_effect(0);
    EXPECT_EQ(generic.numeric_sound_type(), NUMERIC_SOUND_TYPE_SPELL_GENERIC);
    // Exact comparison of floats works here because 0.75, 1.25 and 1.0 have exact binary
    // representations.
    EXPECT_EQ(generic.random_pitch().min(), 0.75f);
    EXPECT_EQ(generic.random_pitch().max(), 1.25f);
    EXPECT_EQ(generic.random_volume().max(), 1.0f);
    ASSERT_TRUE(generic.has_random_sound_effect());
    EXPECT_EQ(generic.random_sound_effect().random_sound_id_size(), 2);
    const NumericSoundEffect& simple = parsed.numeric_sound_effect(1);
    EXPECT_EQ(simple.numeric_sound_type(), NUMERIC_SOUND_TYPE_UNKNOWN);
    EXPECT_EQ(simple.numericsoundeffect_oneof_case(), NumericSoundEffect::kSimpleSoundEffect);
    EXPECT_EQ(simple.simple_sound_effect().sound_id(), 12u);

    EXPECT_EQ(parsed.ambience_stream(0).delayed_effects(0).delay_seconds(), 30u);
    const AmbienceObjectStream& objects = parsed.ambience_object_stream(0);
    EXPECT_EQ(objects.counted_appearance_types_size(), 2);
    EXPECT_EQ(objects.sound_effects(1).count(), 5u);
    EXPECT_EQ(objects.max_sound_distance(), 9u);
    EXPECT_EQ(parsed.music_template(0).music_type(), MUSIC_TYPE_MUSIC_IMMEDIATE);

    // Equal bytes show more than equal values: no field was lost, added, reordered or encoded in
    // another form than protoc uses.
    EXPECT_EQ(parsed.SerializeAsString(), bytes);
}

TEST_F(AssetSoundsTest, EmptyFileHasFiveEmptyLists)
{
    Sounds parsed;
    ASSERT_TRUE(parsed.ParseFromString(std::string()));
    // The sizes cannot be negative, so a sum of zero proves that each list is empty.
    EXPECT_EQ(parsed.sound_size() + parsed.numeric_sound_effect_size() + parsed.ambience_stream_size()
            + parsed.ambience_object_stream_size() + parsed.music_template_size(),
        0);
}

TEST_F(AssetSoundsTest, TheLaterOneOfTwoSoundChoicesWins)
{
    // The two alternatives are encoded separately so that they can be joined in either order. The
    // simple one is 2A 02 08 03, and the random one is 32 04 08 04 08 05, with two entries of its
    // repeated field 1. No generated class would write both into one message.
    const std::string simple = lengthDelimitedField(5, varintField(1, 3));
    const std::string random = lengthDelimitedField(6, varintField(1, 4) + varintField(1, 5));

    NumericSoundEffect effect;
    ASSERT_TRUE(effect.ParseFromString(simple + random));
    EXPECT_EQ(effect.numericsoundeffect_oneof_case(), NumericSoundEffect::kRandomSoundEffect);
    EXPECT_FALSE(effect.has_simple_sound_effect());
    EXPECT_EQ(effect.random_sound_effect().random_sound_id_size(), 2);

    // ParseFromString clears the message first, so the random choice left by the parse above has
    // no influence. The simple choice wins here because it comes last in these bytes.
    ASSERT_TRUE(effect.ParseFromString(random + simple));
    EXPECT_EQ(effect.numericsoundeffect_oneof_case(), NumericSoundEffect::kSimpleSoundEffect);
    EXPECT_EQ(effect.simple_sound_effect().sound_id(), 3u);

    // Setting one choice in code clears the other.
    effect.mutable_random_sound_effect()->add_random_sound_id(9);
    EXPECT_FALSE(effect.has_simple_sound_effect());
}

TEST_F(AssetSoundsTest, RepeatedIdsReadTheSamePackedOrUnpacked)
{
    // Unpacked, each id has its own tag: 10 A0 1F 10 A1 1F. Packed, one tag and a length cover
    // both ids: 12 04 A0 1F A1 1F. A parser must accept either form, whichever one the schema
    // declares.
    const std::string unpacked = varintField(2, 4000) + varintField(2, 4001);
    const std::string packed = lengthDelimitedField(2, varint(4000) + varint(4001));
    AmbienceObjectStream fromUnpacked;
    AmbienceObjectStream fromPacked;
    ASSERT_TRUE(fromUnpacked.ParseFromString(unpacked));
    ASSERT_TRUE(fromPacked.ParseFromString(packed));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(fromUnpacked, fromPacked));
    // Input form does not affect output: the ids were read packed but are written with a tag each.
    // Declaring the field packed in the schema would change the written bytes and fail here.
    EXPECT_EQ(fromPacked.SerializeAsString(), unpacked);

    RandomSoundEffect random;
    // The input 0A 02 07 08 is packed and comes back as 08 07 08 08.
    ASSERT_TRUE(random.ParseFromString(lengthDelimitedField(1, varint(7) + varint(8))));
    EXPECT_EQ(random.SerializeAsString(), varintField(1, 7) + varintField(1, 8));
}

TEST_F(AssetSoundsTest, RangesAreFixedThirtyTwoBitFloats)
{
    MinMaxFloat range;
    range.set_min(1.0f);
    range.set_max(-2.0f);
    // The tags 0D and 15 are fields 1 and 2 with wire type 5, each followed by four little-endian
    // bytes: 1.0 is 3F800000 and -2.0 is C0000000. A minimum above the maximum is stored as given,
    // so the message itself does not enforce an order. The length 10 keeps the zero bytes in the
    // string.
    EXPECT_EQ(range.SerializeAsString(), std::string("\x0D\x00\x00\x80\x3F\x15\x00\x00\x00\xC0", 10));
}

} // namespace quarn::protobuf::tests
