/*
 * Game actions go into a TPlayerMovementGameActionHandler that sits in front of the movement
 * world's intent handler. What comes out is read in three places: the codes the front handler
 * publishes, the movement messages in `sent`, and the intent handler's walk target. The fixture
 * builds the front handler after the world, and each test then feeds it through handle(). The
 * tests cover which intents are announced, which competing actions end a running walk, and what
 * the stop action does.
 */
#include "TMovementTestWorld.h"

#include "input/TGameActionOpen.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionSimple.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/gameplay/TPlayerMovementGameActionHandler.h"

#include <QSignalSpy>

using namespace quarn;
using namespace quarn::gameplaytest;

namespace {

// The game-action handler in front of the movement test world's intent handler, with its own publications kept.
class PlayerMovementGameActionHandlerTest : public TMovementTestWorld {
protected:
    void SetUp() override
    {
        TMovementTestWorld::SetUp();
        // The front handler is bound to the intent handler held at this moment. A test that
        // replaces `handler` later needs a new front handler as well.
        gameActionHandler = std::make_unique<TPlayerMovementGameActionHandler>(handler);
        // A lambda connected without a context object runs directly inside the emit, so
        // `published` can be checked as soon as handle() returns.
        QObject::connect(gameActionHandler.get(), &TPlayerMovementGameActionHandler::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action->getType()); });
    }

    // The target lies five fields east of the start, so the walk is still under way when the next
    // action arrives. A failed ASSERT_TRUE leaves this helper and not the calling test.
    void startWalk()
    {
        handle(std::make_shared<TGameActionPlayerMovementIntent>(
            std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(105, 100, 7), false)));
        ASSERT_TRUE(handler->walkTarget().has_value());
    }
    void handle(std::shared_ptr<IGameAction> action) { gameActionHandler->handleGameAction(std::move(action)); }

    static std::shared_ptr<IGameActionContext> onMap()
    {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(101, 101, 7), 1);
    }
    // Against onMap() it is the kind of place that differs, and this decides the use and use-with
    // rows below.
    static std::shared_ptr<IGameActionContext> inInventory()
    {
        return std::make_shared<TLocationInventoryGameActionContext>(3);
    }
    static std::shared_ptr<IGameActionContext> object()
    {
        return std::make_shared<TObjectApperanceTypeGameActionContext>(uint16_t(500));
    }

    std::unique_ptr<TPlayerMovementGameActionHandler> gameActionHandler;
    // Codes in the order of publication. The tests compare the whole list, so an extra code or a
    // swapped pair fails too.
    std::vector<int32_t> published;
};

} // namespace

TEST_F(PlayerMovementGameActionHandlerTest, WalksAnnounceThemselvesTurnsDoNot)
{
    handle(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentDirection>(2)));
    EXPECT_EQ(published, (std::vector<int32_t> { 146, 36 }));
    EXPECT_EQ(sent, (TSentMovement { "E" }));

    published.clear();
    // Walking and turning number their directions differently: 2 is east for a walk but south for
    // a turn, where the quarter turns run 0 north, 1 east, 2 south, 3 west.
    handle(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentRotate>(2)));
    handle(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentStop>()));
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(sent, (TSentMovement { "E", "turn S" }));
}

TEST_F(PlayerMovementGameActionHandlerTest, CompetingActionsStopTheWalkOnlyWhereTheyShould)
{
    // The row holds a factory instead of an action, so each action is built inside the loop, after
    // the walk has started.
    struct TRow {
        const char* name;
        std::function<std::shared_ptr<IGameAction>()> make;
        bool stops;
    };
    // Without a chosen target only the source is set, as while the player is still picking one.
    // Such an action leaves the walk alone even when its source lies on the map.
    const auto useWith = [](std::shared_ptr<IGameActionContext> source, std::shared_ptr<IGameActionContext> target,
                             bool targetChosen) {
        auto action = std::make_shared<TGameActionUseWith>(source, object());
        if (targetChosen) {
            action->setTargetLocationContext(target);
            action->setTargetObjectContext(object());
        }
        return action;
    };
    // Use-with counts once its target is on the map. A trade is judged by its player id, 77
    // against 0, although its object lies in the inventory both times. Code 146 is one the front
    // handler publishes itself when a walk starts, and it must not end that walk.
    const std::vector<TRow> rows {
        { "use on the map", [] { return std::make_shared<TGameActionUse>(onMap(), object()); }, true },
        { "open on the map", [] { return std::make_shared<TGameActionOpen>(onMap(), object()); }, true },
        { "use in the inventory", [] { return std::make_shared<TGameActionUse>(inInventory(), object()); }, false },
        { "use with, no target yet", [&] { return useWith(onMap(), nullptr, false); }, false },
        { "use with, target on the map", [&] { return useWith(inInventory(), onMap(), true); }, true },
        { "use with, both in the inventory", [&] { return useWith(inInventory(), inInventory(), true); }, false },
        { "attack", [] { return std::make_shared<TGameActionCreature>(33, 77u); }, true },
        { "follow", [] { return std::make_shared<TGameActionCreature>(35, 77u); }, true },
        { "trade with a player",
            [] { return std::make_shared<TGameActionPlayerTradeItem>(inInventory(), object(), 77u); }, true },
        { "trade without a player",
            [] { return std::make_shared<TGameActionPlayerTradeItem>(inInventory(), object(), 0u); }, false },
        { "another action", [] { return std::make_shared<TGameActionSimple>(146); }, false },
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A row that does not stop the walk leaves it running, so the state is reset before the
        // next row starts its own.
        handler->resetMovement();
        startWalk();
        handle(row.make());
        EXPECT_EQ(!handler->walkTarget().has_value(), row.stops);
    }
}

TEST_F(PlayerMovementGameActionHandlerTest, TheStopActionClearsTheWalkAndCancels)
{
    // The spy must be connected before the action is handled, as it records only later emits.
    QSignalSpy cancels(gameActionHandler.get(), &TPlayerMovementGameActionHandler::sendCancel);
    startWalk();
    // Drops the path that startWalk() sent, so that the emptiness check below speaks about the
    // stop action alone.
    sent.clear();
    handle(std::make_shared<TGameActionSimple>(192));
    EXPECT_FALSE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->pathLength(), 0);
    EXPECT_EQ(cancels.count(), 1);
    // The intent handler sends no stop of its own.
    EXPECT_TRUE(sent.empty());
    // A null action must pass without a crash; there is no result to compare.
    handle(nullptr);
}
