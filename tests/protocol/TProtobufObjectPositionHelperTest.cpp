/*
 * Checks how a position message, which names a place on the map, in the inventory, in a container
 * or in the depot search, is folded into one x, y, z coordinate. A table pairs a function that
 * fills the message with the coordinate it must give, and a single test walks through it. Places
 * off the map share x 65535 and are told apart by y.
 */
#include "protocol/TProtobufObjectPositionHelper.h"

#include <gtest/gtest.h>

using quarn::protobuf::protocol::ObjectPosition;
using quarn::protocol::TProtobufObjectPositionHelper;
using quarn::worldmap::TWorldMapCoordinate;

namespace {
struct TPositionCase {
    const char* name;
    std::function<void(ObjectPosition&)> fill;
    TWorldMapCoordinate expected;
};

const std::vector<TPositionCase>& positionCases()
{
    static const std::vector<TPositionCase> cases = {
        { "map field",
            [](ObjectPosition& p) {
                auto* coordinate = p.mutable_worldmap()->mutable_coordinate();
                coordinate->set_x(32000);
                coordinate->set_y(31000);
                coordinate->set_z(7);
                // The stack position has no part in the coordinate; it must not disturb x, y or z.
                p.mutable_worldmap()->set_stack_position(3);
            },
            { 32000, 31000, 7 } },
        { "map field without coordinate", [](ObjectPosition& p) { p.mutable_worldmap(); }, { 0, 0, 0 } },
        { "inventory slot",
            [](ObjectPosition& p) {
                p.mutable_inventory()->set_slot(quarn::protobuf::protocol::EInventoryPosition(13));
            },
            { 65535, 13, 0 } },
        { "container slot",
            [](ObjectPosition& p) {
                // A container's y is 64 plus its id, here 64 + 3 = 67, which keeps it clear of
                // inventory slot 13 and the depot search's 32 and 33. The slot becomes z.
                p.mutable_container()->set_container_id(3);
                p.mutable_container()->set_slot(7);
            },
            { 65535, 67, 7 } },
        { "container parent",
            [](ObjectPosition& p) {
                p.mutable_container()->set_container_id(3);
                // The parent takes the place of a slot as z 254, and any slot does so as 255.
                p.mutable_container()->set_parent_container(true);
            },
            { 65535, 67, 254 } },
        { "any container slot",
            [](ObjectPosition& p) {
                p.mutable_container()->set_container_id(3);
                p.mutable_container()->set_any_slot(true);
            },
            { 65535, 67, 255 } },
        { "container parent flag false",
            [](ObjectPosition& p) {
                p.mutable_container()->set_container_id(3);
                // The value of the flag counts, not its presence: false gives z 0 and not 254.
                p.mutable_container()->set_parent_container(false);
            },
            { 65535, 67, 0 } },
        { "container without slot", [](ObjectPosition& p) { p.mutable_container()->set_container_id(15); },
            { 65535, 79, 0 } },
        { "depot-search depot", [](ObjectPosition& p) { p.mutable_depot_search_depot()->set_index(9); },
            { 65535, 32, 9 } },
        { "depot-search inbox", [](ObjectPosition& p) { p.mutable_depot_search_inbox()->set_index(9); },
            { 65535, 33, 9 } },
        { "unknown place", [](ObjectPosition& p) { p.set_unknown_location(true); }, { 65535, 0, 0 } },
        { "unknown place false", [](ObjectPosition& p) { p.set_unknown_location(false); }, { 0, 0, 0 } },
        { "nothing set", [](ObjectPosition&) {}, { 0, 0, 0 } },
    };
    return cases;
}
} // namespace

TEST(TProtobufObjectPositionHelper, TurnsEveryKindOfPlaceIntoItsWireCoordinate)
{
    const TProtobufObjectPositionHelper helper;
    for (const TPositionCase& positionCase : positionCases()) {
        // All the cases share one test, so the trace is what names the failing one.
        SCOPED_TRACE(positionCase.name);
        ObjectPosition position;
        positionCase.fill(position);
        const TWorldMapCoordinate coordinate = helper.toWorldMapCoordinate(position);
        EXPECT_EQ(coordinate, positionCase.expected) << coordinate.x << "," << coordinate.y << "," << coordinate.z;
    }
}
