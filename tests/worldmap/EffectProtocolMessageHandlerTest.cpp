/*
 * Sends graphical effect messages to the effect handler and checks what reaches the effect storage
 * and the sound receiver. A record can carry a graphical effect, a missile and a sound as separate
 * extensions, and the tests combine them to see each taken on its own. The fixture raises one
 * field and fixes the clock, so that positions and start times can be given as exact numbers, and
 * its receiver notes the sounds passed on.
 */
#include "TWorldModel.h"

#include "appearances/TDelayedEffectInstance.h"
#include "appearances/TMissileEffectInstance.h"

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

namespace protocol = quarn::protobuf::protocol;

namespace {
// The type belongs to the record itself, the field and the delay to its extension. A record
// without an extension therefore names a type but places nothing.
void addGraphicalEffect(protocol::GameserverMessageGraphicalEffects& message, uint32_t type,
    const TWorldMapCoordinate& field, uint32_t delay)
{
    auto* record = message.add_effects();
    record->set_type_id(type);
    auto* effect = record->MutableExtension(protocol::graphical_effect_appearance_instance);
    *effect->mutable_coordinate() = protocolCoordinate(field.x, field.y, field.z);
    effect->set_delay(delay);
}

// Takes a record rather than the message, so that a sound can join a record that already holds a
// missile.
void addSound(protocol::AppearanceInstance& record, uint32_t soundId, protocol::EMissileEffectKind kind)
{
    auto* sound = record.MutableExtension(protocol::sound_effect_appearance_instance);
    *sound->mutable_coordinate() = protocolCoordinate(100, 100, 7);
    sound->set_sound_id(soundId);
    sound->set_missile_effect_kind(kind);
    sound->set_source(protocol::OTHER_CREATURE);
}

// The starting values of now and calls tell a receiver that was never called from one called with
// empty lists.
struct TReceivedSounds {
    std::vector<effects::TSoundTrigger> immediate;
    std::vector<effects::TSoundTrigger> delayed;
    int64_t now = -1;
    int calls = 0;
};
} // namespace

class TEffectProtocolMessageHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world.storage->setStoredVolume(TWorldMapCuboid({ 90, 90, 0 }, { 20, 20, 8 }));
        // The two objects give this field an elevation of 8, which lifts effects on it by 8
        // pixels. The other fields used stay at 0.
        const auto raised = world.storage->getOrCreateField({ 100, 100, 7 });
        raised->setAppearanceInstances({ world.factory->createObjectInstance(100, { 100, 100, 7 }, {}),
            world.factory->createObjectInstance(105, { 100, 100, 7 }, {}) });
        // 1000 ms, the time from which start times and delays are counted.
        world.clock->setNanoseconds(1000 * 1000000ll);
        world.effectHandler->setSoundTriggerReceiver(
            [this](const auto& immediate, const auto& delayed, int64_t now) {
                // The lists arrive by reference, so they are copied to be read after the call.
                sounds.immediate = immediate;
                sounds.delayed = delayed;
                sounds.now = now;
                ++sounds.calls;
            });
    }

    TWorldModel world;
    TReceivedSounds sounds;
};

TEST_F(TEffectProtocolMessageHandlerTest, AGraphicalEffectWithADelayIsWrapped)
{
    ASSERT_EQ(world.storage->getElevation({ 100, 100, 7 }), 8);
    protocol::GameserverMessageGraphicalEffects message;
    addGraphicalEffect(message, 1, { 100, 100, 7 }, 0);
    addGraphicalEffect(message, 2, { 101, 100, 7 }, 200);
    // A record with nothing but a type adds no effect, so the count below stays at two.
    message.add_effects()->set_type_id(3);
    world.effectHandler->handleGraphicalEffectsMessage(message);
    ASSERT_EQ(world.effects->getEffectCount(), 2u);
    const auto plain = world.effects->getEffect(0);
    EXPECT_EQ(dynamic_cast<appearances::TDelayedEffectInstance*>(plain.get()), nullptr);
    // Field 100 starts at 100 * 32 = 3200, and the elevation of 8 moves the effect to 3192.
    EXPECT_EQ(plain->getPosition().x, 100 * 32 - 8);
    EXPECT_EQ(plain->getAnimationInfo().startTime, 1000);
    const auto delayed = world.effects->getEffect(1);
    ASSERT_NE(dynamic_cast<appearances::TDelayedEffectInstance*>(delayed.get()), nullptr);
    // The delay of 200 ends at 1000 + 200 = 1200.
    EXPECT_FALSE(delayed->advance(1200));
    delayed->advance(1201);
    EXPECT_EQ(delayed->getAppearanceType().id, 2);
    // Without a sound in the message the receiver is not called at all.
    EXPECT_EQ(sounds.calls, 0);
}

TEST_F(TEffectProtocolMessageHandlerTest, MissilesAndSoundsAreTakenFromOneRecord)
{
    protocol::GameserverMessageGraphicalEffects message;
    auto* record = message.add_effects();
    record->set_type_id(2);
    auto* missile = record->MutableExtension(protocol::missile_effect_appearance_instance);
    *missile->mutable_origin() = protocolCoordinate(100, 100, 7);
    *missile->mutable_target() = protocolCoordinate(101, 100, 7);
    // A sound of kind NONE is immediate; MISSILE_HIT in the next record has to wait for the impact
    // and goes to the delayed list. Both lists arrive in a single call, made once for the whole
    // message.
    addSound(*record, 7, protocol::NONE);
    addSound(*message.add_effects(), 8, protocol::MISSILE_HIT);
    world.effectHandler->handleGraphicalEffectsMessage(message);
    ASSERT_EQ(world.effects->getEffectCount(), 1u);
    const auto* flying = dynamic_cast<appearances::TMissileEffectInstance*>(world.effects->getEffect(0).get());
    ASSERT_NE(flying, nullptr);
    // From the raised field (elevation 8) to a field that is not stored (elevation 0).
    EXPECT_EQ(flying->getPosition().x, 100 * 32 - 8);
    EXPECT_EQ(sounds.calls, 1);
    ASSERT_EQ(sounds.immediate.size(), 1u);
    EXPECT_EQ(sounds.immediate.front().soundEffectId, 7);
    EXPECT_EQ(sounds.immediate.front().source, 3);
    ASSERT_EQ(sounds.delayed.size(), 1u);
    EXPECT_EQ(sounds.delayed.front().soundEffectId, 8);
    EXPECT_EQ(sounds.now, 1000);
}

TEST_F(TEffectProtocolMessageHandlerTest, SoundsOnImpactArePassedOnWithoutImmediateOnes)
{
    protocol::GameserverMessageGraphicalEffects message;
    addSound(*message.add_effects(), 9, protocol::ADDITIONAL_MISSILE_EFFECT);
    world.effectHandler->handleGraphicalEffectsMessage(message);
    EXPECT_EQ(sounds.calls, 1);
    // One filled list is enough for the call; the empty one is passed along with it.
    EXPECT_TRUE(sounds.immediate.empty());
    ASSERT_EQ(sounds.delayed.size(), 1u);
    EXPECT_EQ(sounds.delayed.front().soundKind, 2);
}

TEST_F(TEffectProtocolMessageHandlerTest, RemovalFindsTheEffectLiftedByTheFieldsElevation)
{
    protocol::GameserverMessageGraphicalEffects message;
    // Three effects that each differ from the removal below in type, in field or in neither, so
    // that both have to match for an effect to go.
    addGraphicalEffect(message, 3, { 100, 100, 7 }, 0);
    addGraphicalEffect(message, 3, { 101, 100, 7 }, 0);
    addGraphicalEffect(message, 1, { 100, 100, 7 }, 0);
    world.effectHandler->handleGraphicalEffectsMessage(message);
    protocol::GameserverMessageRemoveGraphicalEffect removal;
    // The removal names the plain field, 3200, while the stored effect stands at 3192. The handler
    // has to apply the elevation here too, or it would find nothing.
    removal.mutable_effect()->set_type_id(3);
    *removal.mutable_effect()->MutableExtension(protocol::graphical_effect_appearance_instance)->mutable_coordinate()
        = protocolCoordinate(100, 100, 7);
    world.effectHandler->handleRemoveGraphicalEffectMessage(removal);
    ASSERT_EQ(world.effects->getEffectCount(), 2u);
    // The two that remain keep their order: type 3 on the neighbouring field, then type 1 on the
    // raised one.
    EXPECT_EQ(world.effects->getEffect(0)->getPosition().x, 101 * 32);
    EXPECT_EQ(world.effects->getEffect(1)->getAppearanceType().id, 1);
}

} // namespace quarn::worldmap::tests
