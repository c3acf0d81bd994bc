/*
 * Checks which drops of an object the world map handler turns into a move request. Each case gives
 * the handler one move action built from a source, an object, an amount and a destination; a
 * connected lambda collects what the handler emits, and the test compares that with the
 * expectation of the case. Only drops onto another map field, given without a stack position, may
 * produce a message. A separate test covers null, a different action and a move that names no
 * destination.
 */
#include "game/TWorldMapGameActionHandler.h"

#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

namespace quarn::worldmap::tests {
namespace {

using namespace protobuf::protocol;
using TContextPtr = std::shared_ptr<input::IGameActionContext>;

// A field without a stack position is the only kind of destination in these cases that leads to a
// request.
TContextPtr mapField(uint16_t x, uint16_t y, uint8_t z)
{
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate { x, y, z });
}

// Names one object in the pile of a field. The cases use it for sources, and once as a destination
// that must be ignored.
TContextPtr mapStack(uint16_t x, uint16_t y, uint8_t z, int32_t stackPosition)
{
    return std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        TWorldMapCoordinate { x, y, z }, stackPosition);
}

// One drop: where from, where to, and the source the request must carry (none: nothing is sent).
struct TMoveObjectCase {
    const char* name;
    TContextPtr source;
    TContextPtr destination;
    uint8_t amount;
    // An empty function means that nothing may be sent. Otherwise it is called with the source of
    // the message and must return true.
    std::function<bool(const ObjectPosition&)> expectedSource;
};

// The test framework finds this by argument-dependent lookup and prints the case name with it.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const TMoveObjectCase& move, std::ostream* out)
{
    *out << move.name;
}

std::vector<TMoveObjectCase> moveObjectCases()
{
    // The inner lambda copies the four numbers, because it is called long after onMap has
    // returned. References to the parameters would dangle by then.
    const auto onMap = [](uint32_t x, uint32_t y, uint32_t z, uint32_t stack) {
        return [=](const ObjectPosition& position) {
            const WorldmapObjectPosition& map = position.worldmap();
            return position.has_worldmap() && map.coordinate().x() == x && map.coordinate().y() == y
                && map.coordinate().z() == z && map.stack_position() == stack;
        };
    };
    // In the cases with an empty last member the handler stays silent. Dropping from 1204, 877, 7
    // onto the same three numbers is no move, whatever the stack position, while 1204, 877, 6
    // differs in the floor alone and is sent.
    return {
        { "to a container slot", mapStack(1204, 877, 7, 2),
            std::make_shared<input::TLocationContainerWithSlotGameActionContext>(3, 4, 0, 0), 1, {} },
        { "to the inventory", mapStack(1204, 877, 7, 2), std::make_shared<input::TLocationInventoryGameActionContext>(6),
            1, {} },
        { "to a field with a stack position", mapStack(1204, 877, 7, 2), mapStack(1205, 877, 7, 1), 1, {} },
        { "onto its own field", mapStack(1204, 877, 7, 2), mapField(1204, 877, 7), 1, {} },
        { "onto its own field from another stack position", mapStack(1204, 877, 7, 5), mapField(1204, 877, 7), 3, {} },
        { "to the floor above", mapStack(1204, 877, 7, 2), mapField(1204, 877, 6), 1, onMap(1204, 877, 7, 2) },
        { "to a neighbouring field", mapStack(1204, 877, 7, 2), mapField(1203, 877, 7), 37, onMap(1204, 877, 7, 2) },
        { "from a container", std::make_shared<input::TLocationContainerWithSlotGameActionContext>(3, 4, 0, 0),
            mapField(1204, 877, 7), 37,
            [](const ObjectPosition& position) {
                // Container 3 and slot 4 are the first two numbers given to the source context
                // above.
                return position.has_container() && position.container().container_id() == 3
                    && position.container().slot() == 4;
            } },
        { "from the inventory", std::make_shared<input::TLocationInventoryGameActionContext>(6), mapField(1204, 877, 7),
            1, [](const ObjectPosition& position) { return position.has_inventory(); } },
    };
}

class WorldMapGameActionHandlerMoves : public ::testing::TestWithParam<TMoveObjectCase> {
protected:
    // The lambda has no receiver object, so Qt calls it directly inside the emit. By the time
    // handleGameAction returns, the list is complete and no event loop is needed.
    WorldMapGameActionHandlerMoves()
    {
        QObject::connect(&handler, &TWorldMapGameActionHandler::sendMoveObject,
            [this](const GameclientMessageMoveObject& message) { sent.push_back(message); });
    }

    TWorldMapGameActionHandler handler { std::make_shared<protocol::TGameActionContextHelper>() };
    std::vector<GameclientMessageMoveObject> sent;
};

TEST_P(WorldMapGameActionHandlerMoves, SendsOnlyDropsOnAnotherMapField)
{
    const TMoveObjectCase& move = GetParam();
    handler.handleGameAction(std::make_shared<input::TGameActionMoveObject>(
        move.source, std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), move.amount,
        move.destination));

    // Tests whether the function is set, not its result. A silent case ends here, so the code
    // below may rely on a map field as destination.
    if (!move.expectedSource) {
        EXPECT_TRUE(sent.empty());
        return;
    }
    // Must be an ASSERT, since the next line reads the first element and would run past an empty
    // list.
    ASSERT_EQ(sent.size(), 1u);
    const GameclientMessageMoveObject& message = sent[0];
    EXPECT_TRUE(move.expectedSource(message.source()));
    ASSERT_TRUE(message.destination().has_worldmap());
    // The static cast is valid only because each case with an expected source uses mapField for
    // its destination. A new case of that kind has to do the same.
    const TWorldMapCoordinate destination
        = std::static_pointer_cast<input::TLocationWorldMapCoordinateContext>(move.destination)->getCoordinate();
    EXPECT_EQ(message.destination().worldmap().coordinate().x(), uint32_t(destination.x));
    EXPECT_EQ(message.destination().worldmap().coordinate().z(), uint32_t(destination.z));
    // The request names the target field alone and leaves the stack position unset, unlike a map
    // source, which carries one.
    EXPECT_FALSE(message.destination().worldmap().has_stack_position());
    EXPECT_EQ(message.object().type_id(), 3031u);
    // Presence is checked apart from the value, because reading an unset field would quietly give
    // its default.
    ASSERT_TRUE(message.has_amount());
    EXPECT_EQ(message.amount(), uint32_t(move.amount));
}

INSTANTIATE_TEST_SUITE_P(Drops, WorldMapGameActionHandlerMoves, ::testing::ValuesIn(moveObjectCases()),
    [](const ::testing::TestParamInfo<TMoveObjectCase>& info) {
        // Test names may hold only letters, digits and underscores, so "to the floor above"
        // becomes "to_the_floor_above". Two cases must not end up with the same name.
        std::string name = info.param.name;
        for (char& letter : name)
            if (!std::isalnum(static_cast<unsigned char>(letter)))
                letter = '_';
        return name;
    });

TEST(WorldMapGameActionHandler, IgnoresOtherActionsNullAndAMoveWithoutDestination)
{
    TWorldMapGameActionHandler handler { std::make_shared<protocol::TGameActionContextHelper>() };
    int sent = 0;
    QObject::connect(&handler, &TWorldMapGameActionHandler::sendMoveObject, [&sent] { ++sent; });
    const auto object = std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031);

    handler.handleGameAction(nullptr);
    handler.handleGameAction(std::make_shared<input::TGameActionLook>(mapField(1204, 877, 7), object));
    // The constructor is called without its last argument, so the action carries no destination.
    handler.handleGameAction(std::make_shared<input::TGameActionMoveObject>(mapStack(1204, 877, 7, 1), object, 1));
    EXPECT_EQ(sent, 0);

    // A valid drop to the neighbouring field must get through. This proves that the zero above did
    // not come from a missing connection.
    handler.handleGameAction(
        std::make_shared<input::TGameActionMoveObject>(mapStack(1204, 877, 7, 1), object, 1, mapField(1204, 878, 7)));
    EXPECT_EQ(sent, 1);
}

} // namespace
} // namespace quarn::worldmap::tests
