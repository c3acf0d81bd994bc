/*
 * Checks how movement intents compare with each other and how a walk action carries one. The first
 * test calls equals and notEquals through base class pointers, so the result has to come from the
 * concrete kind as well as from its fields. The second follows a coordinate and a flag from
 * makeWalkToCoordinateAction through the action to the intent inside it.
 */
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"
#include "input/TMovementIntentTargetCoordinate.h"

#include <gtest/gtest.h>

using namespace quarn::input;
using quarn::worldmap::TWorldMapCoordinate;

TEST(MovementIntent, EqualityByKindAndFields)
{
    // Both sides are held as the base type so that different kinds can share one table.
    struct TRow {
        const char* name;
        std::shared_ptr<TPlayerMovementIntent> a;
        std::shared_ptr<TPlayerMovementIntent> b;
        bool equal;
    };
    // Shared by the coordinate rows so that their two sides differ in one thing at a time: the
    // flag, or the floor (7 against 6).
    const TWorldMapCoordinate field(100, 200, 7);
    // The two sides of a row are separate objects, so comparing addresses would fail the equal
    // rows. The rows that mix kinds use the same number on both sides where they can: direction 1
    // against rotation 1 must differ although the stored values agree.
    const std::vector<TRow> rows {
        { "two stops", std::make_shared<TMovementIntentStop>(), std::make_shared<TMovementIntentStop>(), true },
        { "same direction", std::make_shared<TMovementIntentDirection>(2), std::make_shared<TMovementIntentDirection>(2),
            true },
        { "other direction", std::make_shared<TMovementIntentDirection>(2),
            std::make_shared<TMovementIntentDirection>(3), false },
        { "direction vs rotate, same number", std::make_shared<TMovementIntentDirection>(1),
            std::make_shared<TMovementIntentRotate>(1), false },
        { "same rotation", std::make_shared<TMovementIntentRotate>(3), std::make_shared<TMovementIntentRotate>(3), true },
        { "other rotation", std::make_shared<TMovementIntentRotate>(3), std::make_shared<TMovementIntentRotate>(0),
            false },
        { "stop vs rotate", std::make_shared<TMovementIntentStop>(), std::make_shared<TMovementIntentRotate>(0), false },
        { "same field and flag", std::make_shared<TMovementIntentTargetCoordinate>(field, true),
            std::make_shared<TMovementIntentTargetCoordinate>(field, true), true },
        { "same field, other flag", std::make_shared<TMovementIntentTargetCoordinate>(field, true),
            std::make_shared<TMovementIntentTargetCoordinate>(field, false), false },
        { "other floor", std::make_shared<TMovementIntentTargetCoordinate>(field, false),
            std::make_shared<TMovementIntentTargetCoordinate>(TWorldMapCoordinate(100, 200, 6), false), false },
    };
    for (const TRow& row : rows) {
        EXPECT_EQ(row.a->equals(*row.b), row.equal) << row.name;
        // Asking in the other direction catches an equals that checks the kind on one side only.
        EXPECT_EQ(row.b->equals(*row.a), row.equal) << row.name;
        EXPECT_EQ(row.a->notEquals(*row.b), !row.equal) << row.name;
    }
}

// The casts go from the general action to the concrete intent, and a wrong type gives a null
// pointer. Those checks are ASSERTs because the lines after them dereference the result.
TEST(MovementIntent, WalkToCoordinateActionCarriesATargetIntent)
{
    const auto action = makeWalkToCoordinateAction(TWorldMapCoordinate(31, 42, 8), true);
    ASSERT_EQ(action->getType(), 41);
    EXPECT_FALSE(action->allowedWhileDialogOpen());
    const auto movement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(action);
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->getIntentKind(), MovementIntentTargetCoordinate);
    const auto target = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(movement->getIntent());
    ASSERT_TRUE(target);
    EXPECT_EQ(target->getDestination(), TWorldMapCoordinate(31, 42, 8));
    // The second argument of the factory must arrive here unchanged.
    EXPECT_TRUE(target->getWalkOntoTarget());
}
