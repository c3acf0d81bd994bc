// Moving an object onto the map: the request's fields, and the moves it leaves alone.
#include "worldmap/actions/TWorldMapGameActionHandler.h"

#include "input/TGameActionMoveObject.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;

namespace {

// Collects what the handler emits: the constructor hooks sendMoveObject to a lambda that copies
// each message into sent, and a test then compares the whole list after its calls to
// handleGameAction.
class MoveOntoMapTest : public ::testing::Test {
protected:
    MoveOntoMapTest()
    {
        // Connected without a context object, the lambda runs directly inside the emit, so no
        // event loop has to turn before sent is read.
        QObject::connect(&handler, &worldmap::TWorldMapGameActionHandler::sendMoveObject,
            [this](const protobuf::protocol::GameclientMessageMoveObject& message) { sent.push_back(message); });
    }

    // A place on the map without a stack position. It mostly serves as a destination, and once as
    // a source.
    static std::shared_ptr<IGameActionContext> field(int32_t x, int32_t y, int32_t z)
    {
        return std::make_shared<TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate(x, y, z));
    }

    worldmap::TWorldMapGameActionHandler handler { std::make_shared<protocol::TGameActionContextHelper>() };
    std::vector<protobuf::protocol::GameclientMessageMoveObject> sent;
    std::shared_ptr<IGameActionContext> coins = std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
};

TEST_F(MoveOntoMapTest, AMoveOntoAFieldSendsSourceObjectDestinationAndAmount)
{
    // Source and destination differ by one step in x, 200 against 201, so swapping the two in the
    // message would fail the checks below.
    const auto from = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate(200, 300, 7), 2);
    handler.handleGameAction(std::make_shared<TGameActionMoveObject>(from, coins, 25, field(201, 300, 7)));
    handler.handleGameAction(std::make_shared<TGameActionMoveObject>(
        std::make_shared<TLocationInventoryGameActionContext>(3), coins, 1, field(200, 300, 7)));
    // This has to be an ASSERT: the lines below index sent[0] and sent[1], which would read past
    // the end if a message were absent.
    ASSERT_EQ(sent.size(), 2u);
    const auto& source = sent[0].source().worldmap();
    EXPECT_EQ(source.coordinate().x(), 200u);
    EXPECT_EQ(source.coordinate().y(), 300u);
    EXPECT_EQ(source.coordinate().z(), 7u);
    EXPECT_EQ(source.stack_position(), 2u);
    EXPECT_EQ(sent[0].object().type_id(), 3031u);
    EXPECT_EQ(sent[0].destination().worldmap().coordinate().x(), 201u);
    EXPECT_FALSE(sent[0].destination().worldmap().has_stack_position());
    EXPECT_EQ(sent[0].amount(), 25u);
    EXPECT_TRUE(sent[1].source().has_inventory());
    EXPECT_EQ(sent[1].amount(), 1u);
}

TEST_F(MoveOntoMapTest, MovesThatStayOnTheFieldOrLeaveTheMapSendNothing)
{
    const auto from = std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate(200, 300, 7), 2);
    // The source carries stack position 2 and the destination none, yet both name the field 200,
    // 300, 7, so the move counts as staying put.
    handler.handleGameAction(std::make_shared<TGameActionMoveObject>(from, coins, 25, field(200, 300, 7)));
    handler.handleGameAction(
        std::make_shared<TGameActionMoveObject>(field(200, 300, 7), coins, 25, field(200, 300, 7)));
    handler.handleGameAction(std::make_shared<TGameActionMoveObject>(
        from, coins, 25, std::make_shared<TLocationInventoryGameActionContext>(3)));
    // Here no destination is passed at all.
    handler.handleGameAction(std::make_shared<TGameActionMoveObject>(from, coins, 25));
    EXPECT_TRUE(sent.empty());
}

} // namespace
