/*
 * Drives the player's movement handler through walks, held keys, turns, refused steps and jumps,
 * and compares the signals it emits with expected texts. The fixture builds open ground, a player
 * and a clock that moves only when a test says so; the tests then play both the user, by sending
 * intents, and the server, by moving the player or refusing a step. Time has to advance in a fixed
 * order: clock, then the creature's step animation, then the handler's update. The signals end up
 * in four lists, which the tests read in order or clear between rounds.
 */
#include "support/TFakeClockService.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "game/TPlayerMovementIntentHandlerConfiguration.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/gameplay/TPlayerMovementIntentHandler.h"
#include "worldmap/TWaypointCostMap.h"
#include "worldmap/TWorldMapStorage.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;
using quarn::worldmap::TWorldMapCoordinate;

namespace {

const TWorldMapCoordinate movementTestStart(100, 100, 7);
// Ground waypoints 120 at speed 100 with the calculator's parameters below take 120 ms per step.
constexpr int64_t movementTestStepMs = 120;

// A real world map of open ground around the player, the explored map's costs over the same area, the fake
// clock, and every signal of the handler recorded as text in order.
class PlayerMovementIntentHandlerTest : public ::testing::Test {
protected:
    // The order matters: ground and player exist before the handler is made, the handler gets the
    // player and its position before the search map, and recording starts last.
    void SetUp() override
    {
        // Nanoseconds for 10000 ms, the moment at which each test starts. The first callback of a
        // walk is therefore expected at 10000 + 120 = 10120.
        clock->setNanoseconds(10000 * 1000000ll);
        speedCalculator->setParameters(0.0, 1.0, 1000.0);
        // The ground type has to be filled in before the loop, where the object instances are made
        // from it.
        groundType.isGround = true;
        groundType.groundWaypoints = 120;
        worldMapStorage->setStoredVolume(worldmap::TWorldMapCuboid({ 60, 60, 0 }, { 100, 80, 8 }));
        // Fields from 80 to 139 in x and 80 to 119 in y, on floor 7, get ground in the world map
        // and the same cost of 120 in the search map. Both views of the area must agree, or the
        // planned path and the step times would not fit together.
        for (int32_t x = 80; x < 140; ++x) {
            for (int32_t y = 80; y < 120; ++y) {
                worldMapStorage->getOrCreateField({ x, y, 7 })->setAppearanceInstances(
                    { std::make_shared<appearances::TObjectAppearanceInstance>(groundType, appearances::TAnimationInfo {}) });
                waypointCosts->setTileByteInBlockGrid({ x, y, 7 }, 120);
            }
        }
        // Speed and position are set before the handler knows the player, so it never sees the
        // jump from the creature's initial position.
        player->setSpeed(100);
        player->setPosition(movementTestStart);
        clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, true);
        handler = std::make_shared<TPlayerMovementIntentHandler>(configuration, clientOptions, clock, worldMapStorage,
            creatureStorage, speedCalculator, nullptr, playerData);
        handler->setPlayerCreature(player);
        handler->onPlayerPositionUpdated(movementTestStart);
        handler->setPathSearchMap(waypointCosts, temporarilyBlocked);
        // Connecting last keeps signals emitted during the set-up out of the lists.
        record();
    }

    // Needs the finished handler. The lambdas capture the fixture, so they write to the lists of
    // the running test.
    void record()
    {
        TPlayerMovementIntentHandler* h = handler.get();
        // The thirteen signals without parameters share one loop through this table of member
        // pointers. Each is recorded under its short text.
        const std::pair<void (TPlayerMovementIntentHandler::*)(), const char*> simple[] = {
            { &TPlayerMovementIntentHandler::sendGoNorth, "N" },
            { &TPlayerMovementIntentHandler::sendGoEast, "E" },
            { &TPlayerMovementIntentHandler::sendGoSouth, "S" },
            { &TPlayerMovementIntentHandler::sendGoWest, "W" },
            { &TPlayerMovementIntentHandler::sendGoNorthEast, "NE" },
            { &TPlayerMovementIntentHandler::sendGoSouthEast, "SE" },
            { &TPlayerMovementIntentHandler::sendGoSouthWest, "SW" },
            { &TPlayerMovementIntentHandler::sendGoNorthWest, "NW" },
            { &TPlayerMovementIntentHandler::sendRotateNorth, "turn N" },
            { &TPlayerMovementIntentHandler::sendRotateEast, "turn E" },
            { &TPlayerMovementIntentHandler::sendRotateSouth, "turn S" },
            { &TPlayerMovementIntentHandler::sendRotateWest, "turn W" },
            { &TPlayerMovementIntentHandler::sendStop, "stop" },
        };
        for (const auto& [signal, name] : simple) {
            // The name is copied into a variable of its own, because C++17 does not allow a lambda
            // to capture a structured binding.
            const std::string text = name;
            QObject::connect(h, signal, [this, text] { sent.push_back(text); });
        }
        // A path is written as the numbers of its directions: two fields east become "path 2 2".
        // In these tests 0 is north, 2 east, 4 south and 6 west.
        QObject::connect(h, &TPlayerMovementIntentHandler::sendGoPath,
            [this](std::vector<creatures::ECreatureMoveDirection> path) {
                std::string text = "path";
                for (auto direction : path)
                    text += " " + std::to_string(int(direction));
                sent.push_back(text);
            });
        // Status lines are kept as text and other actions only as their type number, so a test can
        // look at one without being disturbed by the other.
        QObject::connect(h, &TPlayerMovementIntentHandler::publishGameAction, [this](std::shared_ptr<IGameAction> action) {
            if (const auto status = std::dynamic_pointer_cast<TGameActionSetStatusLine>(action))
                statusLines.push_back(status->getText().toStdString());
            else
                actions.push_back(action->getType());
        });
        // The value is a point in time on the fake clock, not a delay.
        QObject::connect(h, &TPlayerMovementIntentHandler::requestTimedCallback,
            [this](::shared::TMilliseconds due) { callbacks.push_back(due.count()); });
    }

    // Goes through handleIntent as a user's click would. The tests in this document leave onto at
    // false.
    void walkTo(const TWorldMapCoordinate& destination, bool onto = false)
    {
        handler->handleIntent(std::make_shared<TMovementIntentTargetCoordinate>(destination, onto));
    }
    // Time passes, the step animation runs, and the tick comes.
    void wait(int64_t milliseconds)
    {
        // The creature must be advanced to the new time before the update. Otherwise the handler
        // would still find the old step running and hold back the next one.
        clock->advanceMilliseconds(milliseconds);
        player->advance(clock->milliseconds());
        handler->update();
    }
    // One field east of where the player stands now, in the optional type of walkTarget, so the
    // two compare directly.
    std::optional<TWorldMapCoordinate> predictedEast() const
    {
        const TWorldMapCoordinate position = player->getPosition();
        return TWorldMapCoordinate(position.x + 1, position.y, position.z);
    }
    // The server moves the player by one field.
    void serverMoves(int32_t dx, int32_t dy)
    {
        // Setting the position is enough: the handler follows the creature it was given, so no
        // further call has to tell it.
        const TWorldMapCoordinate position = player->getPosition();
        player->setPosition({ position.x + dx, position.y + dy, position.z });
    }
    // The server confirms each predicted step and the player walks on at the pace of the steps.
    void walkSteps(int32_t dx, int32_t dy, int steps)
    {
        // Confirms the step first and then waits 121 ms, one more than a step takes, so the
        // running step is over when the update comes.
        for (int i = 0; i < steps; ++i) {
            serverMoves(dx, dy);
            wait(movementTestStepMs + 1);
        }
    }

    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> speedCalculator
        = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    // The initialiser uses the speed calculator and the clock, so both have to be declared above
    // it; members are initialised in the order of their declaration.
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage
        = std::make_shared<worldmap::TWorldMapStorage>(speedCalculator, clock);
    std::shared_ptr<creatures::TCreatureStorage> creatureStorage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<config::TClientOptions> clientOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> configuration
        = std::make_shared<game::TPlayerMovementIntentHandlerConfiguration>();
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<minimap::TWaypointCostMap> waypointCosts = std::make_shared<minimap::TWaypointCostMap>();
    // Shared with the handler through setPathSearchMap. It stays empty here, so no field is
    // blocked.
    std::shared_ptr<std::set<TWorldMapCoordinate>> temporarilyBlocked = std::make_shared<std::set<TWorldMapCoordinate>>();
    appearances::TAppearanceType groundType = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 1);
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // Null until SetUp has made it, because it needs the members above in their prepared state.
    std::shared_ptr<TPlayerMovementIntentHandler> handler;
    // Movement signals only, oldest first. Status lines and other published actions have lists of
    // their own.
    std::vector<std::string> sent;
    std::vector<int32_t> actions;
    std::vector<std::string> statusLines;
    // The moments at which the handler asked to be called again, in milliseconds of the fake
    // clock.
    std::vector<int64_t> callbacks;
};

using TSentMovement = std::vector<std::string>;

} // namespace

// A segment holds at most eight directions here, so ten fields go out as eight and two. The second
// segment is sent when the first has been walked, not earlier.
TEST_F(PlayerMovementIntentHandlerTest, TenEastWalksTwoSegmentsPacedByTheStepDuration)
{
    walkTo({ 110, 100, 7 });
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2" }));
    // The first step is shown at once and the next one is due when it has been shown completely.
    EXPECT_TRUE(player->isMoving());
    EXPECT_EQ(callbacks, (std::vector<int64_t> { 10000 + movementTestStepMs }));

    // Before the step has run its time nothing more happens.
    serverMoves(1, 0);
    // After 110 ms the step of 120 ms is still running. The 11 ms that follow bring the total to
    // 121, and the second callback is requested.
    wait(movementTestStepMs - 10);
    EXPECT_EQ(callbacks.size(), 1u);
    wait(11);
    EXPECT_EQ(callbacks.size(), 2u);

    // One step is already confirmed, so seven more bring the player to x = 108, the end of the
    // first segment. The last two reach 110.
    walkSteps(1, 0, 7);
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2", "path 2 2" }));
    walkSteps(1, 0, 2);
    // Arriving ends the walk: nothing more is sent.
    wait(1000);
    EXPECT_EQ(sent.size(), 2u);
    // Arrival clears the target itself. No stop intent is needed.
    EXPECT_FALSE(handler->walkTarget().has_value());
}

// A destination next to the player uses a single direction signal instead of a path. A held key
// repeats once the delay has fully passed.
TEST_F(PlayerMovementIntentHandlerTest, NeighboursAreSingleStepsAndKeysRepeatAfterTheKeyboardDelay)
{
    walkTo({ 100, 99, 7 });
    EXPECT_EQ(sent, (TSentMovement { "N" }));

    struct TRow {
        const char* name;
        bool useDefault;
        int delay;
    };
    for (const TRow& row : { TRow { "default delay", true, 250 }, TRow { "own delay", false, 400 } }) {
        SCOPED_TRACE(row.name);
        clientOptions->setBoolOption(config::EClientOption::KeyboardDelayUseDefault, row.useDefault);
        clientOptions->setIntOption(config::EClientOption::KeyboardDelayMs, row.delay);
        // Ends the held key and the walk of the round before. The list is cleared last, so
        // anything these two calls send does not count.
        handler->handleIntent(std::make_shared<TMovementIntentStop>());
        handler->resetMovement();
        sent.clear();
        // Held east: one step at once.
        handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
        EXPECT_EQ(sent, (TSentMovement { "E" }));
        serverMoves(1, 0);
        // The repeat needs more than the delay: with 250 ms nothing comes at 250, and the second
        // step goes out at 251.
        wait(row.delay);
        EXPECT_EQ(sent.size(), 1u);
        wait(1);
        EXPECT_EQ(sent, (TSentMovement { "E", "E" }));
        serverMoves(1, 0);
        // Then every 50 ms a repeat names the next field; the step itself waits for the running one.
        wait(50);
        // At exactly 50 ms there is still no target. One millisecond later the repeat sets one.
        EXPECT_EQ(handler->walkTarget(), std::nullopt);
        wait(1);
        EXPECT_EQ(handler->walkTarget(), predictedEast());
        // Only 51 of the 120 ms of the running step have passed, so the repeat is remembered as
        // the target but not sent yet.
        EXPECT_EQ(sent.size(), 2u);
        // Another 70 ms make 121 in total. The step has ended and the waiting one goes out.
        wait(movementTestStepMs - 50);
        EXPECT_EQ(sent, (TSentMovement { "E", "E", "E" }));
        serverMoves(1, 0);
        handler->handleIntent(std::make_shared<TMovementIntentStop>());
        wait(1000);
        // The count stays at three: letting go of the key sends neither another step nor a stop.
        EXPECT_EQ(sent.size(), 3u);
    }
}

// After a turn to the north the held key repeats after 51 ms, where a key without a turn before it
// would wait more than 250.
TEST_F(PlayerMovementIntentHandlerTest, TurningThenWalkingOnSkipsTheKeyboardDelay)
{
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(0));
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(0));
    EXPECT_EQ(sent, (TSentMovement { "turn N", "N" }));
    serverMoves(0, -1);
    wait(50);
    EXPECT_EQ(handler->walkTarget(), std::nullopt);
    wait(1);
    // The server has confirmed y = 99, so the repeat names the field after it, 98.
    EXPECT_EQ(handler->walkTarget(), TWorldMapCoordinate(100, 98, 7));
    wait(movementTestStepMs - 50);
    EXPECT_EQ(sent, (TSentMovement { "turn N", "N", "N" }));
}

// While a segment is under way, new destinations replace one another and only one stop goes out.
// The new path is planned when the server has answered.
TEST_F(PlayerMovementIntentHandlerTest, ANewDestinationMidSegmentStopsOnceAndTheSnapBackReplans)
{
    walkTo({ 105, 100, 7 });
    serverMoves(1, 0);
    wait(movementTestStepMs + 1);
    walkTo({ 100, 105, 7 });
    walkTo({ 101, 105, 7 });
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2", "stop" }));
    // The server stops the player on the field it reached, refusing the predicted step.
    handler->onSnapBack(2);
    // The path starts at the reached field 101, 100 and leads to the latest destination 101, 105,
    // which is five times south. The destination given before it, at x = 100, would have needed a
    // step west.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back(), "path 4 4 4 4 4");
}

TEST_F(PlayerMovementIntentHandlerTest, UnreachableDestinationsShowTheirReason)
{
    struct TRow {
        TWorldMapCoordinate destination;
        const char* text;
    };
    // Floor 6 lies above the player's floor 7 and floor 8 below it. The last row is 111 fields
    // away, one more than the search accepts.
    const TRow rows[] = {
        { { 100, 100, 6 }, "first_go_upstairs" },
        { { 100, 100, 8 }, "first_go_downstairs" },
        { { 211, 100, 7 }, "destination_out_of_range" },
    };
    for (const TRow& row : rows) {
        statusLines.clear();
        walkTo(row.destination);
        EXPECT_EQ(statusLines, std::vector<std::string> { row.text });
        EXPECT_FALSE(handler->walkTarget().has_value());
    }
    // 110 fields away is searched (over unexplored fields).
    statusLines.clear();
    walkTo({ 210, 100, 7 });
    EXPECT_TRUE(statusLines.empty());
    // Of the 110 fields only the first eight directions are sent, as for any longer walk.
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2" }));
}

// Both a teleport and the arrival end the walk inside setPosition. Neither waits for an update.
TEST_F(PlayerMovementIntentHandlerTest, AJumpOrArrivalResetsTheWalk)
{
    walkTo({ 108, 100, 7 });
    // A teleport two fields away.
    player->setPosition({ 100, 102, 7 });
    EXPECT_FALSE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->pathLength(), 0);

    walkTo({ 102, 102, 7 });
    EXPECT_EQ(sent.back(), "path 2 2");
    // Two single steps, because a move over two fields at once would count as a jump and not test
    // the arrival.
    serverMoves(1, 0);
    serverMoves(1, 0);
    EXPECT_FALSE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->pathLength(), 0);
}

// The fifteenth refusal still keeps the target. The sixteenth drops it and publishes one action.
TEST_F(PlayerMovementIntentHandlerTest, SixteenSnapBacksAtOnePlaceGiveUp)
{
    for (int count : { 15, 16 }) {
        SCOPED_TRACE(count);
        handler->resetMovement();
        // The handler hears of another place and then of the start again, so the second round
        // begins like a new visit.
        handler->onPlayerPositionUpdated({ 90, 90, 7 });
        handler->onPlayerPositionUpdated(movementTestStart);
        actions.clear();
        walkTo({ 100, 95, 7 });
        for (int i = 0; i < count; ++i)
            handler->onSnapBack(0);
        // The target survives 15 refusals and is gone after 16. The action of type 36 must appear
        // exactly once, and not at all in the shorter round.
        EXPECT_EQ(handler->walkTarget().has_value(), count < 16);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), 36), count < 16 ? 0 : 1);
    }
}

// With player state 19 set, the click and the direction key send nothing, while the rotation still
// goes out.
TEST_F(PlayerMovementIntentHandlerTest, RootedPlayersOnlyTurn)
{
    playerData->setPlayerStates({ 19 });
    walkTo({ 105, 100, 7 });
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    // Rotations count in quarter turns, so 3 is west and 1 is east, while 2 is east for a
    // movement.
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(3));
    EXPECT_EQ(sent, (TSentMovement { "turn W" }));
}

TEST_F(PlayerMovementIntentHandlerTest, WithoutTheExploredMapOnlyRotationsGoOut)
{
    // Without a search map not even the single step of a key is sent.
    handler->setPathSearchMap(nullptr, nullptr);
    walkTo({ 105, 100, 7 });
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(1));
    // The long wait shows that the ignored intents were dropped and not kept for a later update.
    wait(1000);
    EXPECT_EQ(sent, (TSentMovement { "turn E" }));
}

// Zero is an ordinary coordinate and must not be taken for a missing target.
TEST_F(PlayerMovementIntentHandlerTest, AFieldWithXZeroIsADestination)
{
    player->setPosition({ 3, 100, 7 });
    handler->resetMovement();
    for (int32_t x = 0; x < 10; ++x) {
        // The stored volume of the set-up begins at x = 60 and would not hold the fields 0 to 9
        // created here.
        worldMapStorage->setStoredVolume(worldmap::TWorldMapCuboid({ -20, 60, 0 }, { 180, 80, 8 }));
        worldMapStorage->getOrCreateField({ x, 100, 7 })->setAppearanceInstances(
            { std::make_shared<appearances::TObjectAppearanceInstance>(groundType, appearances::TAnimationInfo {}) });
        waypointCosts->setTileByteInBlockGrid({ x, 100, 7 }, 120);
    }
    walkTo({ 0, 100, 7 });
    EXPECT_EQ(sent, (TSentMovement { "path 6 6 6" }));
    // The optional must hold a value before its x is read. That value is 0, which the test tells
    // apart from no target.
    ASSERT_TRUE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->walkTarget()->x, 0);
}

// Calling update from another thread only hands the work over. The step goes out when the
// handler's own thread processes its events.
TEST_F(PlayerMovementIntentHandlerTest, ATickFromAnotherThreadRunsOnTheHandlersThread)
{
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    serverMoves(1, 0);
    // 300 ms are more than the default delay of 250, so the repeat is due when the tick comes.
    clock->advanceMilliseconds(300);
    player->advance(clock->milliseconds());
    QThread* tickThread = QThread::create([this] { handler->update(); });
    tickThread->start();
    // Waiting blocks this thread without handling events, so the handed-over tick stays queued. It
    // also has to come before the delete, since a QThread must not be destroyed while it runs.
    tickThread->wait();
    delete tickThread;
    // Nothing ran on the render thread; the repeat comes once the handler's thread handles its events.
    EXPECT_EQ(sent, (TSentMovement { "E" }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sent, (TSentMovement { "E", "E" }));
}
