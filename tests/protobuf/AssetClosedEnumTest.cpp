/*
 * Checks which numbers the enumerations of the asset schemas accept. The first test sends one
 * field at a time through reflection, so a single loop covers singular and repeated fields of
 * different message types. It follows each number from the encoded bytes to the stored value or
 * the unknown field, and back to the same bytes. The second test asks the generated validity
 * function and the descriptor directly.
 */
#include "AssetSchemaTest.h"

#include "protobuf/appearances.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/sounds.pb.h"

namespace quarn::protobuf::tests {

class AssetClosedEnumTest : public AssetSchemaTest { };

// An enumeration field takes only declared numbers; any other number leaves the field unset
// (or adds no element) and survives as an unknown varint of the same field number.
TEST_F(AssetClosedEnumTest, UndeclaredNumbersStayUnknownFields)
{
    // The prototype points to a default instance owned by the generated code, so it must not be
    // deleted. The value is signed to let rows state negative numbers as they are.
    struct TCase {
        const google::protobuf::Message* prototype;
        int fieldNumber;
        int64_t value;
        bool declared;
    };
    // Rows pair an accepted number with refused neighbours: for the market category 25 passes
    // while 0 and 26 do not. Field 5 of the same record also has a gap, where 5 is refused
    // although 10 passes. A newly declared value may require its row to change.
    const TCase cases[] = {
        { &appearances::FrameGroup::default_instance(), 1, 2, true },
        { &appearances::FrameGroup::default_instance(), 1, 3, false },
        { &appearances::SpriteAnimation::default_instance(), 4, -1, true },
        { &appearances::SpriteAnimation::default_instance(), 4, -2, false },
        { &appearances::SpriteAnimation::default_instance(), 4, 2, false },
        { &appearances::AppearanceFlagDefaultAction::default_instance(), 1, 4, true },
        { &appearances::AppearanceFlagDefaultAction::default_instance(), 1, 5, false },
        { &appearances::AppearanceFlagMarket::default_instance(), 1, 25, true },
        { &appearances::AppearanceFlagMarket::default_instance(), 1, 0, false },
        { &appearances::AppearanceFlagMarket::default_instance(), 1, 26, false },
        { &appearances::AppearanceFlagMarket::default_instance(), 5, 10, true },
        { &appearances::AppearanceFlagMarket::default_instance(), 5, 5, false },
        { &appearances::AppearanceFlagMarket::default_instance(), 5, -2, false },
        { &appearances::AppearanceFlagHook::default_instance(), 1, 2, true },
        { &appearances::AppearanceFlagHook::default_instance(), 1, 3, false },
        { &appearances::AppearanceFlagHook::default_instance(), 1, 0, false },
        { &map::MapFile::default_instance(), 1, 2, true },
        { &map::MapFile::default_instance(), 1, 3, false },
        { &map::Area::default_instance(), 3, 2, true },
        { &map::Area::default_instance(), 3, 3, false },
        { &sound::NumericSoundEffect::default_instance(), 2, 19, true },
        { &sound::NumericSoundEffect::default_instance(), 2, 20, false },
        { &sound::MusicTemplate::default_instance(), 3, 3, true },
        { &sound::MusicTemplate::default_instance(), 3, 4, false },
    };
    for (const auto& testCase : cases) {
        const auto* descriptor = testCase.prototype->GetDescriptor();
        SCOPED_TRACE(descriptor->full_name() + " field " + std::to_string(testCase.fieldNumber) + " value "
            + std::to_string(testCase.value));
        const auto* field = descriptor->FindFieldByNumber(testCase.fieldNumber);
        ASSERT_NE(field, nullptr);
        // On a plain integer field any number would be stored, and the enumeration getters of
        // reflection abort on a field of another type.
        ASSERT_EQ(field->type(), google::protobuf::FieldDescriptor::TYPE_ENUM);

        // The cast keeps the sign bits: -2 becomes a ten-byte varint, FE, eight times FF, then 01.
        const std::string bytes = varintField(testCase.fieldNumber, static_cast<uint64_t>(testCase.value));
        // New returns an empty heap object of the prototype's own type, which the caller has to
        // free.
        std::unique_ptr<google::protobuf::Message> message(testCase.prototype->New());
        // An undeclared number is not a parse error, so success says nothing about whether the
        // field was set.
        ASSERT_TRUE(message->ParseFromString(bytes));
        const auto* reflection = message->GetReflection();
        // Reflection has separate calls for the two kinds of field: HasField aborts on a repeated
        // one and FieldSize on a singular one.
        const bool stored = field->is_repeated() ? reflection->FieldSize(*message, field) == 1
                                                 : reflection->HasField(*message, field);
        EXPECT_EQ(stored, testCase.declared);
        if (stored) {
            const int value = field->is_repeated() ? reflection->GetRepeatedEnumValue(*message, field, 0)
                                                   : reflection->GetEnumValue(*message, field);
            EXPECT_EQ(value, testCase.value);
        }
        const auto& unknown = reflection->GetUnknownFields(*message);
        // Stops the test on a wrong count, because the entry at index 0 is read next.
        ASSERT_EQ(unknown.field_count(), testCase.declared ? 0 : 1);
        if (!testCase.declared) {
            EXPECT_EQ(unknown.field(0).number(), testCase.fieldNumber);
            // The unknown entry keeps all 64 bits, so a negative number must be compared in its
            // sign-extended form.
            EXPECT_EQ(unknown.field(0).varint(), static_cast<uint64_t>(testCase.value));
        }
        // Holds for both kinds of row because each message carries a single field, leaving no
        // order between known and unknown fields to change.
        EXPECT_EQ(message->SerializeAsString(), bytes);
    }
}

// No field uses the sound-effect types, so they are checked on the enumeration itself:
// its numbers are grouped with gaps, and only the declared ones are valid.
TEST_F(AssetClosedEnumTest, SoundEffectTypesAcceptOnlyTheirDeclaredNumbers)
{
    for (int value : { 0, 20, 100, 107, 1001, 1033, 1036, 1245, 2002, 2013, 2015, 2069, 2500, 2544, 2600, 2644, 10001 })
        EXPECT_TRUE(sound::ESoundEffectType_IsValid(value)) << value;
    // These sit just outside the accepted runs or inside their gaps: 1034 and 1035 lie between
    // 1033 and 1036, and 2014 between 2013 and 2015.
    for (int value :
        { -1, 21, 99, 108, 1000, 1034, 1035, 1246, 2001, 2014, 2070, 2499, 2545, 2599, 2645, 10000, 10002 })
        EXPECT_FALSE(sound::ESoundEffectType_IsValid(value)) << value;

    const auto* descriptor = sound::ESoundEffectType_descriptor();
    // The total catches a value added or dropped within a run, which the samples above would miss.
    EXPECT_EQ(descriptor->value_count(), 335);
    // The lookup returns null for an undeclared number, so removing this value would crash the
    // test instead of failing it.
    EXPECT_EQ(descriptor->FindValueByNumber(1086)->name(), "SOUND_EFFECT_TYPE_SpellMagicWallRune");
    EXPECT_EQ(descriptor->FindValueByNumber(10001)->name(), "SOUND_EFFECT_TYPE_GodspellKillAllMonsters");
    EXPECT_EQ(sound::ESoundEffectType_Name(sound::SOUND_EFFECT_TYPE_ApeDeath), "SOUND_EFFECT_TYPE_ApeDeath");
}

} // namespace quarn::protobuf::tests
