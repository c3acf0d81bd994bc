// Messages of a recording or a built message carry 32-bit coordinates; every handler must refuse fields
// off the map before doing arithmetic on them.

#include "TWorldModel.h"

#include "worldmap/ProtocolCoordinates.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quarn::worldmap::tests {

namespace protocol = quarn::protobuf::protocol;

namespace {
// Takes unsigned values as the message stores them, so numbers beyond the signed range, such as
// 0xFFFFFFFF, can be passed without a cast.
protocol::Coordinate rawCoordinate(uint32_t x, uint32_t y, uint32_t z)
{
    protocol::Coordinate coordinate;
    coordinate.set_x(x);
    coordinate.set_y(y);
    coordinate.set_z(z);
    return coordinate;
}

struct TOffMapCase {
    const char* name;
    protocol::Coordinate coordinate;
};

// Each case breaks one axis and leaves the other two valid, so a missing check on that axis cannot
// hide behind another. As signed 32-bit numbers 0xFFFFFFFF is -1 and 0x80000000 is negative too,
// so an upper bound tested after such a conversion would let them through. 0x7FFFFFFF stays
// positive, but adding 1 to it overflows.
const TOffMapCase offMapCases[] = {
    { "x near 2^31", rawCoordinate(0x7FFFFFFFu, 100, 7) },
    { "y at 2^32 - 1", rawCoordinate(100, 0xFFFFFFFFu, 7) },
    { "x one past 65535", rawCoordinate(65536, 100, 7) },
    { "floor 16", rawCoordinate(100, 100, 16) },
    { "floor 2^31", rawCoordinate(100, 100, 0x80000000u) },
};
} // namespace

TEST(ProtocolCoordinatesTest, TheEdgesOfTheMapAreFieldsAndEverythingBeyondIsRefused)
{
    // The last valid values are 65535 for x and y and 15 for the floor; 65536 and 16 in the cases
    // above are the first ones refused.
    EXPECT_EQ(coordinateOf(rawCoordinate(65535, 65535, 15)), TWorldMapCoordinate(65535, 65535, 15));
    // Unset message fields read as 0, so an empty coordinate is the north-west corner of the top
    // floor and not an error.
    EXPECT_EQ(coordinateOf(protocol::Coordinate()), TWorldMapCoordinate(0, 0, 0));
    for (const auto& offMap : offMapCases)
        EXPECT_THROW(coordinateOf(offMap.coordinate), std::runtime_error) << offMap.name;
}

TEST(ProtocolCoordinatesTest, EveryHandlerRefusesAnOffMapFieldAndKeepsItsState)
{
    for (const auto& offMap : offMapCases) {
        // Each bad coordinate gets a fresh model, so what one case leaves behind cannot affect the
        // next. The six messages of a case share the model.
        TWorldModel world;
        // Stores x and y from 90 to 109 on floors 0 to 7, so the valid field (100, 100, 7) used by
        // the missile and the creature move lies inside.
        world.storage->setStoredVolume(TWorldMapCuboid({ 90, 90, 0 }, { 20, 20, 8 }));
        world.viewport->setCenterField({ 100, 100, 7 });
        // The lambdas capture `world` and `offMap` by reference, which holds because they run
        // within the same pass of the loop. Nothing is handled until the loop below calls them.
        const std::pair<const char*, std::function<void()>> messages[] = {
            { "full map",
                [&] {
                    protocol::GameserverMessageFullMap message;
                    *message.mutable_position() = offMap.coordinate;
                    world.mapHandler->handleFullMapMessage(message);
                } },
            { "field data",
                [&] {
                    protocol::GameserverMessageFieldData message;
                    *message.mutable_position() = offMap.coordinate;
                    world.mapHandler->handleFieldDataMessage(message);
                } },
            { "missile",
                [&] {
                    protocol::GameserverMessageGraphicalEffects message;
                    auto* record = message.add_effects();
                    record->set_type_id(2);
                    // The origin is on the map and just the target is off it, so checking the
                    // origin alone would not be enough.
                    auto* missile = record->MutableExtension(protocol::missile_effect_appearance_instance);
                    *missile->mutable_origin() = rawCoordinate(100, 100, 7);
                    *missile->mutable_target() = offMap.coordinate;
                    world.effectHandler->handleGraphicalEffectsMessage(message);
                } },
            { "graphical effect",
                [&] {
                    protocol::GameserverMessageGraphicalEffects message;
                    auto* record = message.add_effects();
                    record->set_type_id(1);
                    *record->MutableExtension(protocol::graphical_effect_appearance_instance)->mutable_coordinate()
                        = offMap.coordinate;
                    world.effectHandler->handleGraphicalEffectsMessage(message);
                } },
            { "effect removal",
                [&] {
                    protocol::GameserverMessageRemoveGraphicalEffect message;
                    message.mutable_effect()->set_type_id(1);
                    *message.mutable_effect()
                         ->MutableExtension(protocol::graphical_effect_appearance_instance)
                         ->mutable_coordinate()
                        = offMap.coordinate;
                    world.effectHandler->handleRemoveGraphicalEffectMessage(message);
                } },
            { "creature move",
                [&] {
                    protocol::GameserverMessageMoveCreature message;
                    *message.mutable_from_position() = rawCoordinate(100, 100, 7);
                    message.set_stack_position(1);
                    *message.mutable_to_position() = offMap.coordinate;
                    world.creatureHandler->handleMoveCreature(message);
                } },
        };
        // An exception of a type not derived from std::runtime_error also fails the check. EXPECT
        // lets the remaining handlers run after a failure, and the message names both the handler
        // and the case.
        for (const auto& [name, handle] : messages)
            EXPECT_THROW(handle(), std::runtime_error) << name << ", " << offMap.name;
        // Checked after all six messages, so a handler that moved the centre or added an effect
        // before throwing is caught here.
        EXPECT_EQ(world.viewport->getCenterField(), TWorldMapCoordinate(100, 100, 7)) << offMap.name;
        EXPECT_EQ(world.effects->getEffectCount(), 0u) << offMap.name;
    }
}

} // namespace quarn::worldmap::tests
