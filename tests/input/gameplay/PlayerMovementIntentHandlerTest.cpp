/*
 * These tests drive the movement intent handler through simulated time and compare what it sends.
 * Intents enter through walkTo() or handleIntent(), serverMoves() and walkSteps() play the
 * server's confirmations, and wait() lets time pass. The results collect in `sent`, `callbacks`,
 * `actions` and `statusLines`, next to the handler's own walk target and path length. Order
 * matters: a step is first predicted, then confirmed or snapped back, and the next one goes out
 * when the shown step has run its time. In paths 0 is north, 2 east, 4 south and 6 west.
 */
#include "TMovementTestWorld.h"

#include <QCoreApplication>
#include <QThread>

using namespace quarn;
using namespace quarn::gameplaytest;

using PlayerMovementIntentHandlerTest = TMovementTestWorld;

TEST_F(PlayerMovementIntentHandlerTest, TenEastWalksTwoSegmentsPacedByTheStepDuration)
{
    walkTo({ 110, 100, 7 });
    // Ten steps are split into eight and two; the rest goes out as a second path once the first is
    // used up.
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2" }));
    // The first step is shown at once and the next one is due when it has been shown completely.
    EXPECT_TRUE(player->isMoving());
    // The simulated clock stands at 10000 here, so the callback is due one step duration later.
    EXPECT_EQ(callbacks, (std::vector<int64_t> { 10000 + movementTestStepMs }));

    // Before the step has run its time nothing more happens.
    serverMoves(1, 0);
    // The two waits add up to one millisecond more than the step duration: after the first no new
    // callback has been asked for, after the second there is one.
    wait(movementTestStepMs - 10);
    EXPECT_EQ(callbacks.size(), 1u);
    wait(11);
    EXPECT_EQ(callbacks.size(), 2u);

    // With the step confirmed above, these seven complete the first segment of eight.
    walkSteps(1, 0, 7);
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2", "path 2 2" }));
    walkSteps(1, 0, 2);
    // Arriving ends the walk: nothing more is sent.
    wait(1000);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(handler->walkTarget().has_value());
}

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
        // Releases the held key and clears the walk of the previous round, so that the press below
        // counts as a fresh one.
        handler->handleIntent(std::make_shared<TMovementIntentStop>());
        handler->resetMovement();
        sent.clear();
        // Held east: one step at once.
        handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
        EXPECT_EQ(sent, (TSentMovement { "E" }));
        serverMoves(1, 0);
        // The boundary is exclusive: after exactly `delay` milliseconds nothing is repeated, one
        // millisecond later the second step goes out.
        wait(row.delay);
        EXPECT_EQ(sent.size(), 1u);
        wait(1);
        EXPECT_EQ(sent, (TSentMovement { "E", "E" }));
        serverMoves(1, 0);
        // Then every 50 ms a repeat names the next field; the step itself waits for the running one.
        wait(50);
        // The confirmed step has reached its field, so there is no target until the repeat at 51
        // ms names a new one.
        EXPECT_EQ(handler->walkTarget(), std::nullopt);
        wait(1);
        EXPECT_EQ(handler->walkTarget(), predictedEast());
        EXPECT_EQ(sent.size(), 2u);
        // Since the second step began, 50 + 1 + (step - 50) milliseconds have passed, one more
        // than the step lasts, so the waiting third step is released.
        wait(movementTestStepMs - 50);
        EXPECT_EQ(sent, (TSentMovement { "E", "E", "E" }));
        serverMoves(1, 0);
        // After the key is released a whole second brings no further step, so the repeat has ended
        // with the intent.
        handler->handleIntent(std::make_shared<TMovementIntentStop>());
        wait(1000);
        EXPECT_EQ(sent.size(), 3u);
    }
}

TEST_F(PlayerMovementIntentHandlerTest, TurningThenWalkingOnSkipsTheKeyboardDelay)
{
    // Turning north first and then holding north counts as the key having been held already, so
    // the repeat follows at 51 ms instead of after the long delay.
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(0));
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(0));
    EXPECT_EQ(sent, (TSentMovement { "turn N", "N" }));
    serverMoves(0, -1);
    wait(50);
    EXPECT_EQ(handler->walkTarget(), std::nullopt);
    wait(1);
    // North lowers y: the first step led from 100 to 99, so the repeat names 98.
    EXPECT_EQ(handler->walkTarget(), TWorldMapCoordinate(100, 98, 7));
    wait(movementTestStepMs - 50);
    EXPECT_EQ(sent, (TSentMovement { "turn N", "N", "N" }));
}

TEST_F(PlayerMovementIntentHandlerTest, ANewDestinationMidSegmentStopsOnceAndTheSnapBackReplans)
{
    walkTo({ 105, 100, 7 });
    serverMoves(1, 0);
    // One millisecond past the first step, the second one is already predicted while the server
    // has confirmed only the first.
    wait(movementTestStepMs + 1);
    // Two new destinations arrive during the same segment. One stop is sent for both, and the
    // later destination wins: from (101,100) to (101,105) are five steps south.
    walkTo({ 100, 105, 7 });
    walkTo({ 101, 105, 7 });
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2", "stop" }));
    // The server stops the player on the field it reached, refusing the predicted step.
    handler->onSnapBack(2);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back(), "path 4 4 4 4 4");
}

TEST_F(PlayerMovementIntentHandlerTest, UnreachableDestinationsShowTheirReason)
{
    struct TRow {
        TWorldMapCoordinate destination;
        const char* text;
    };
    // The start is on floor 7 and a smaller z is higher up, so 6 asks for the stairs up and 8 for
    // the stairs down. x = 211 is 111 fields away, one more than the distance still searched
    // below.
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
    // The first path carries eight of the 110 steps, the same segment length as for a short walk.
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2 2 2 2 2 2" }));
}

TEST_F(PlayerMovementIntentHandlerTest, AJumpOrArrivalResetsTheWalk)
{
    walkTo({ 108, 100, 7 });
    // A teleport two fields away.
    player->setPosition({ 100, 102, 7 });
    // The new position is no neighbour of the old one, so the planned path no longer fits and is
    // dropped together with its target.
    EXPECT_FALSE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->pathLength(), 0);

    walkTo({ 102, 102, 7 });
    EXPECT_EQ(sent.back(), "path 2 2");
    // Two confirmed steps lead from (100,102) exactly to (102,102), and arriving clears target and
    // path without a stop intent.
    serverMoves(1, 0);
    serverMoves(1, 0);
    EXPECT_FALSE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->pathLength(), 0);
}

TEST_F(PlayerMovementIntentHandlerTest, SixteenSnapBacksAtOnePlaceGiveUp)
{
    for (int count : { 15, 16 }) {
        SCOPED_TRACE(count);
        handler->resetMovement();
        // Reporting the player elsewhere and then back at the start makes each round begin on a
        // newly reached place.
        handler->onPlayerPositionUpdated({ 90, 90, 7 });
        handler->onPlayerPositionUpdated(movementTestStart);
        actions.clear();
        walkTo({ 100, 95, 7 });
        for (int i = 0; i < count; ++i)
            handler->onSnapBack(0);
        // Fifteen snap-backs keep the target and publish no 36; the sixteenth drops the target and
        // publishes 36 once.
        EXPECT_EQ(handler->walkTarget().has_value(), count < 16);
        EXPECT_EQ(std::count(actions.begin(), actions.end(), 36), count < 16 ? 0 : 1);
    }
}

TEST_F(PlayerMovementIntentHandlerTest, RootedPlayersOnlyTurn)
{
    // With state 19 set, neither the destination nor the held direction sends anything, while the
    // turn still goes out; 3 is west for a turn.
    playerData->setPlayerStates({ 19 });
    walkTo({ 105, 100, 7 });
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(3));
    EXPECT_EQ(sent, (TSentMovement { "turn W" }));
}

TEST_F(PlayerMovementIntentHandlerTest, WithoutTheExploredMapOnlyRotationsGoOut)
{
    handler->setMinimapTileStorage(nullptr);
    walkTo({ 105, 100, 7 });
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    handler->handleIntent(std::make_shared<TMovementIntentRotate>(1));
    // Gives the held direction time to repeat, which shows that the walk is refused for good and
    // not merely delayed.
    wait(1000);
    EXPECT_EQ(sent, (TSentMovement { "turn E" }));
}

TEST_F(PlayerMovementIntentHandlerTest, AFieldWithXZeroIsADestination)
{
    player->setPosition({ 3, 100, 7 });
    handler->resetMovement();
    for (int32_t x = 0; x < 10; ++x) {
        // The stored volume begins at x = -20, so column 0 lies inside it and can hold a field.
        worldMapStorage->setStoredVolume(worldmap::TWorldMapCuboid({ -20, 60, 0 }, { 180, 80, 8 }));
        worldMapStorage->getOrCreateField({ x, 100, 7 })
            ->setAppearanceInstances({ std::make_shared<appearances::TObjectAppearanceInstance>(
                groundType, appearances::TAnimationInfo {}) });
        // The explored map is updated after the field has received its ground, so that it takes
        // over the finished field.
        tileStorage->updateField({ x, 100, 7 });
    }
    walkTo({ 0, 100, 7 });
    EXPECT_EQ(sent, (TSentMovement { "path 6 6 6" }));
    // Checks for presence first, because a coordinate of 0 is a real target and must not be read
    // as having none.
    ASSERT_TRUE(handler->walkTarget().has_value());
    EXPECT_EQ(handler->walkTarget()->x, 0);
}

TEST_F(PlayerMovementIntentHandlerTest, ATickFromAnotherThreadRunsOnTheHandlersThread)
{
    handler->handleIntent(std::make_shared<TMovementIntentDirection>(2));
    serverMoves(1, 0);
    clock->advanceMilliseconds(300);
    // Clock and creature are moved on by hand here, so that the tick itself can come from the
    // other thread.
    player->advance(clock->milliseconds());
    QThread* tickThread = QThread::create([this] { handler->update(); });
    tickThread->start();
    // Joins the thread, so update() has returned before anything is checked.
    tickThread->wait();
    delete tickThread;
    // Nothing ran on the render thread; the repeat comes once the handler's thread handles its events.
    EXPECT_EQ(sent, (TSentMovement { "E" }));
    // Delivers the queued call on this thread, which is the one the handler belongs to.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent, (TSentMovement { "E", "E" }));
}

TEST_F(PlayerMovementIntentHandlerTest, AFieldTheMapKnowsBlockedIsRefusedBeforeAnySearch)
{
    appearances::TAppearanceType wall = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 2);
    wall.unpassable = true;
    // The wall is put into the world map field without a call to update the explored tiles.
    worldMapStorage->getField({ 104, 100, 7 })
        ->addAppearanceInstance(
            std::make_shared<appearances::TObjectAppearanceInstance>(wall, appearances::TAnimationInfo {}));
    walkTo({ 104, 100, 7 });
    EXPECT_EQ(statusLines, std::vector<std::string> { "sorry_not_possible" });
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(handler->walkTarget().has_value());
}

TEST_F(PlayerMovementIntentHandlerTest, WalkingEndsAChaseAndAFollow)
{
    auto tactics = std::make_shared<config::TSidebarOptions>();
    // The replaced handler has lost everything the fixture had set up, so the player, the tile
    // storage and the recording must be attached again.
    handler = std::make_shared<TPlayerMovementIntentHandler>(
        configuration, clientOptions, clock, worldMapStorage, creatureStorage, speedCalculator, tactics, playerData);
    handler->setPlayerCreature(player);
    handler->setMinimapTileStorage(tileStorage);
    record();
    clientOptions->setBoolOption(config::EClientOption::AutoChaseEnabled, false);
    creatureStorage->createCreature(77);
    creatureStorage->setAttackedCreature(77);
    walkTo({ 103, 100, 7 });
    EXPECT_EQ(actions, std::vector<int32_t> { 229 });

    // Following ends the attack; the stop of the running segment and the re-planned path each end the follow.
    actions.clear();
    creatureStorage->setFollowedCreature(77);
    walkTo({ 103, 103, 7 });
    walkTo({ 90, 90, 7 });
    handler->onSnapBack(1);
    // The second and third destination share one stop. The last path is the first eight of the
    // twenty steps to (90,90): six north, then two west.
    EXPECT_EQ(sent, (TSentMovement { "path 2 2 2", "stop", "path 0 0 0 0 0 0 6 6" }));
    EXPECT_EQ(actions, (std::vector<int32_t> { 36, 34, 36, 34 }));
}
