// Use-with flows: the target selection it starts, what a picked target turns into, and how a
// selection that ends without a target leaves the handler.
#include "input/gameplay/TUseWithGameActionHandler.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionUseOnCreature.h"
#include "input/TGameActionUseWith.h"
#include "input/TLocationBattleListGameActionContext.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

#include <gtest/gtest.h>

#include <deque>

using namespace quarn::input;
using quarn::protobuf::protocol::GameclientMessageUseOnCreature;
using quarn::protobuf::protocol::GameclientMessageUseTwoObjects;

namespace {

// The router's part: every published action comes back to the handler, except the start of
// the target selection, which the crosshair item would take.
class UseWithFlowTest : public ::testing::Test {
protected:
    // Each signal only records what it carries, so a test can read the three lists afterwards.
    // gtest builds the fixture anew for each test, so no pending use leaks from one test into the
    // next.
    UseWithFlowTest()
    {
        QObject::connect(&handler, &TUseWithGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction>& action) { published.push_back(action); });
        QObject::connect(&handler, &TUseWithGameActionHandler::sendUseTwoObjects,
            [this](const GameclientMessageUseTwoObjects& message) { twoObjects.push_back(message); });
        QObject::connect(&handler, &TUseWithGameActionHandler::sendUseOnCreature,
            [this](const GameclientMessageUseOnCreature& message) { onCreature.push_back(message); });
    }

    // Hands the action to the handler and passes every follow-up back until none is left;
    // returns the codes of the follow-ups in order.
    std::vector<int32_t> route(const std::shared_ptr<IGameAction>& action)
    {
        std::vector<int32_t> codes;
        // The connections run their lambdas during the emission, so published already holds the
        // direct follow-ups when this call returns. Queueing them here keeps the handler from
        // being entered again while it is still handling an action.
        handler.handleGameAction(action);
        while (!published.empty()) {
            // The pointer is copied before the pop, because the queue may hold the last reference
            // to the action. Handling it can append further actions, which the loop then takes in
            // order.
            const std::shared_ptr<IGameAction> next = published.front();
            published.pop_front();
            codes.push_back(next->getType());
            // Code 77 is listed but not handed back, so the test itself decides when a target or
            // the end of the selection arrives.
            if (next->getType() != 77)
                handler.handleGameAction(next);
        }
        return codes;
    }

    // The used object always comes from inventory slot 6, which the tests look for again in the
    // sent message. A second type id lets a test tell two pending uses apart.
    static std::shared_ptr<TGameActionUseWith> rune(uint16_t typeId = 3150)
    {
        return std::make_shared<TGameActionUseWith>(std::make_shared<TLocationInventoryGameActionContext>(6),
            std::make_shared<TObjectApperanceTypeGameActionContext>(typeId));
    }

    // The container, slot and type id come back in the message's target half. The two zeros are
    // not read by the tests.
    static std::shared_ptr<IGameAction> pickedSlot(uint8_t container, int32_t slot, uint16_t typeId)
    {
        return std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationContainerWithSlotGameActionContext>(container, slot, 0, 0),
            std::make_shared<TObjectApperanceTypeGameActionContext>(typeId));
    }

    // No crosshair runs here, so a test sends the end of the selection, code 79, by hand.
    static std::shared_ptr<IGameAction> selectionFinished() { return std::make_shared<TGameActionSimple>(79); }

    TUseWithGameActionHandler handler { std::make_shared<quarn::protocol::TGameActionContextHelper>() };
    std::deque<std::shared_ptr<IGameAction>> published;
    std::vector<GameclientMessageUseTwoObjects> twoObjects;
    std::vector<GameclientMessageUseOnCreature> onCreature;
};

} // namespace

// The picked target does not send the message itself: it becomes an action with code 4, and the
// message goes out only when route() hands that one back. The end that follows must neither
// publish nor send a second time.
TEST_F(UseWithFlowTest, PickedObjectSendsOneTwoObjectUse)
{
    EXPECT_EQ(route(rune()), std::vector<int32_t> { 77 });
    EXPECT_TRUE(handler.isSelectingTarget());
    EXPECT_EQ(route(pickedSlot(3, 5, 2874)), std::vector<int32_t> { 4 });
    EXPECT_EQ(route(selectionFinished()), std::vector<int32_t> {});
    EXPECT_FALSE(handler.isSelectingTarget());
    ASSERT_EQ(twoObjects.size(), 1u);
    const GameclientMessageUseTwoObjects& message = twoObjects[0];
    // Slot 6 and type 3150 belong to the used object, container 3, slot 5 and type 2874 to the
    // target, so swapped halves would show up.
    EXPECT_EQ(message.position().inventory().slot(), 6);
    EXPECT_EQ(message.object().type_id(), 3150u);
    EXPECT_EQ(message.target_position().container().container_id(), 3u);
    EXPECT_EQ(message.target_position().container().slot(), 5u);
    EXPECT_EQ(message.target_object().type_id(), 2874u);
    EXPECT_TRUE(onCreature.empty());
}

TEST_F(UseWithFlowTest, PickedCreatureBecomesAUseOnCreature)
{
    route(rune());
    const auto creatureTarget = std::make_shared<TGameActionTargetSelected>(
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
            quarn::worldmap::TWorldMapCoordinate { 32100, 31850, 7 }, 2),
        std::make_shared<TObjectCreatureGameActionContext>(0x10000042));
    // The same kind of target action gives code 5 instead of 4 when its object is a creature, even
    // though its location is a map field with a stack position.
    EXPECT_EQ(route(creatureTarget), std::vector<int32_t> { 5 });
    EXPECT_TRUE(twoObjects.empty());
    ASSERT_EQ(onCreature.size(), 1u);
    EXPECT_EQ(onCreature[0].creature_id(), 0x10000042u);
    EXPECT_EQ(onCreature[0].position().inventory().slot(), 6);
    EXPECT_EQ(onCreature[0].object().type_id(), 3150u);
    // No code 79 was sent here, so the picked target alone must end the selecting state.
    EXPECT_FALSE(handler.isSelectingTarget());
}

TEST_F(UseWithFlowTest, TargetOnAPlaceWithoutObjectPositionSendsNothing)
{
    // The battle list has no position at all, and the plain map coordinate lacks the stack
    // position. Neither is enough to name a target object.
    for (const auto& place :
        std::vector<std::shared_ptr<IGameActionContext>> { std::make_shared<TLocationBattleListGameActionContext>(),
            std::make_shared<TLocationWorldMapCoordinateContext>(quarn::worldmap::TWorldMapCoordinate { 1, 2, 7 }) }) {
        route(rune());
        route(std::make_shared<TGameActionTargetSelected>(
            place, std::make_shared<TObjectApperanceTypeGameActionContext>(99)));
        // The pending use has to be dropped even though nothing was sent, and the second round
        // starts a new one from there.
        EXPECT_FALSE(handler.isSelectingTarget());
    }
    EXPECT_TRUE(twoObjects.empty());
    EXPECT_TRUE(onCreature.empty());
}

TEST_F(UseWithFlowTest, OnlyTheLatestUseWithIsCompleted)
{
    // The second use-with replaces the first while that one still waits for its target, so one
    // target gives one message, with type 3160 and not 3150.
    route(rune(3150));
    route(rune(3160));
    route(pickedSlot(0, 1, 2874));
    ASSERT_EQ(twoObjects.size(), 1u);
    EXPECT_EQ(twoObjects[0].object().type_id(), 3160u);
}

TEST_F(UseWithFlowTest, SelectionEndedWithoutTargetForgetsTheUseWith)
{
    route(rune());
    // The player pressed Escape: only the end of the selection arrives.
    route(selectionFinished());
    EXPECT_FALSE(handler.isSelectingTarget());
    // A later selection for something else must not fire the forgotten rune.
    EXPECT_EQ(route(pickedSlot(3, 5, 2874)), std::vector<int32_t> {});
    EXPECT_TRUE(twoObjects.empty());
    // A target with nothing pending and a stray end change nothing either.
    route(selectionFinished());
    EXPECT_TRUE(published.empty());
}

TEST_F(UseWithFlowTest, OtherClassesWithTheseCodesAreIgnored)
{
    // A plain action can carry code 4 or 5 without the data of the use classes, so the handler has
    // to look at the class as well as the code. A null action must be ignored too.
    EXPECT_EQ(route(std::make_shared<TGameActionSimple>(4)), std::vector<int32_t> {});
    EXPECT_EQ(route(std::make_shared<TGameActionSimple>(5)), std::vector<int32_t> {});
    EXPECT_EQ(route(nullptr), std::vector<int32_t> {});
    EXPECT_FALSE(handler.isSelectingTarget());
    EXPECT_TRUE(onCreature.empty());
}
