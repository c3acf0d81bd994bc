/*
 * Checks how long a step takes, how a move is classified, and how a step is played between two
 * fields. The calculator gives durations in milliseconds, the tween turns a step and a time into
 * offsets of up to 32 pixels per field, and the creature decides whether a new step replaces the
 * one its tween plays. A step record holds start time, end time, the field it leaves, the
 * direction and the elevations of both fields. Times are handed in as plain numbers through
 * startStep and advance, so the tests need no clock.
 */
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "syntheticworld/SyntheticAppearances.h"

#include <gtest/gtest.h>

namespace quarn::creatures::tests {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

// A duration is the ground value times 1000 divided by the effective speed, then raised to the
// next multiple of the tick. With speed 1000 the ground 401 takes 401 ms, which becomes 450 with a
// tick of 50.
TEST(TCreatureMovementSpeedCalculator, DurationsAreWholeTicksRoundedUp)
{
    TCreatureMovementSpeedCalculator calculator;
    // The first factor is 0, so the creature's speed drops out and the effective speed is the last
    // parameter, 1000.
    calculator.setParameters(0.0, 1.0, 1000.0);
    calculator.setTick(50);
    const auto creature = TCreature::create();
    creature->setSpeed(100);
    EXPECT_EQ(calculator.getEffectiveSpeed(100), 1000);
    EXPECT_EQ(calculator.getStepDurationWithoutDiagonalFactor(*creature, TWorldMapExtent(1, 0, 0), 401), 450);
    EXPECT_EQ(calculator.getStepDurationWithoutDiagonalFactor(*creature, TWorldMapExtent(1, 1, 0), 401), 450);
    // With the diagonal factor the ground counts three times: 1203 ms, rounded up to 1250.
    EXPECT_EQ(calculator.getStepDuration(*creature, TWorldMapExtent(1, 1, 0), 401), 1250);
    // 400 is already a multiple of 50 and stays as it is. A step north is not diagonal, so the
    // ground counts once.
    EXPECT_EQ(calculator.getStepDuration(*creature, TWorldMapExtent(0, -1, 0), 400), 400);
    // A step may go one field at most along an axis. A longer one throws instead of giving a
    // duration.
    EXPECT_THROW(calculator.getStepDuration(*creature, TWorldMapExtent(2, 0, 0), 100), std::invalid_argument);
}

// The speed is the divisor of the duration, so an effective speed of 0 needs its own answer, which
// is 0 ms.
TEST(TCreatureMovementSpeedCalculator, AnEffectiveSpeedOfZeroStepsInNoTime)
{
    const auto creature = TCreature::create();
    creature->setSpeed(0);
    TCreatureMovementSpeedCalculator beforeLogin;
    EXPECT_EQ(beforeLogin.getEffectiveSpeed(0), 0);
    EXPECT_EQ(beforeLogin.getStepDuration(*creature, TWorldMapExtent(1, 0, 0), 150), 0);
    TCreatureMovementSpeedCalculator negative;
    // With these parameters a speed of 5 ends up as 0, never below it, so no negative duration can
    // come out.
    negative.setParameters(1.0, -10.0, 0.0);
    EXPECT_EQ(negative.getEffectiveSpeed(5), 0);
    EXPECT_EQ(negative.getStepDuration(*creature, TWorldMapExtent(1, 0, 0), 150), 0);
    // A tick of 0 means no rounding, and must not be divided by: 150 * 1000 / 100 gives exactly
    // 1500.
    negative.setTick(0);
    negative.setParameters(0.0, 1.0, 100.0);
    EXPECT_EQ(negative.getStepDuration(*creature, TWorldMapExtent(1, 0, 0), 150), 1500);
}

// A move to a neighbouring field gives its compass direction, such as 1 for north-east. Longer
// moves give 9 for north, 10 for east, 11 for south and 12 for west, and 8 stands for no
// horizontal move at all.
TEST(TCreatureMovement, MovesAreClassified)
{
    const TWorldMapCoordinate from(10, 10, 7);
    EXPECT_EQ(getMovementStepDirection(from, { 12, 10, 7 }), 10);
    EXPECT_EQ(getMovementStepDirection(from, { 10, 10, 6 }), 8);
    EXPECT_EQ(getMovementStepDirection(from, { 11, 9, 7 }), 1);
    EXPECT_EQ(getMovementStepDirection(from, { 10, 10, 7 }), 8);
    // Two fields west and five south counts as west: the x axis decides here although the y
    // distance is larger.
    EXPECT_EQ(getMovementStepDirection(from, { 8, 15, 7 }), 12);
    EXPECT_EQ(getMovementStepDirection(from, { 10, 5, 7 }), 9);
    // The floor changes too, but the two fields south decide, so the result is 11 and not 8.
    EXPECT_EQ(getMovementStepDirection(from, { 10, 12, 8 }), 11);
}

// The new step covers its own field plus what was left of the last one, up to a stretch of 1.5. At
// 80 of 100 ms 0.2 is left, which gives 1.2 fields or 38.4 pixels, cut to 38. At 30 ms 0.7 is
// left, but 1.7 is held at 1.5, which is 48 pixels.
TEST(TCreatureMovementTween, AStepThatContinuesTheLastOneCoversWhatIsLeftOfIt)
{
    const struct {
        int64_t arrival;
        double stretch;
        // How far behind its new destination the creature is drawn when the step starts.
        int32_t behind;
    } cases[] = { { 30, 1.5, -48 }, { 80, 1.2, -38 } };
    for (const auto& c : cases) {
        TCreatureMovementTween tween;
        tween.startStep({ 0, 100, { 10, 10, 7 }, 2, 0, 0 }, 1);
        // It leaves from x 11, where the first step leads, and that is what makes it a
        // continuation.
        tween.startStep({ c.arrival, c.arrival + 100, { 11, 10, 7 }, 2, 0, 0 }, 1);
        EXPECT_NEAR(tween.getStretch(), c.stretch, 1e-9);
        tween.advance(c.arrival);
        EXPECT_EQ(tween.getOffsetFromDestination().x, c.behind);
    }
    // A step from elsewhere is not stretched.
    TCreatureMovementTween tween;
    tween.startStep({ 0, 100, { 10, 10, 7 }, 2, 0, 0 }, 1);
    // The first step leads to x 11 and this one leaves from x 20, so there is no rest to add.
    tween.startStep({ 30, 130, { 20, 10, 7 }, 2, 0, 0 }, 1);
    EXPECT_EQ(tween.getStretch(), 1.0);
}

// In the first half the creature is drawn from the field it leaves, from the middle on from its
// destination. At 25 of 100 ms it is 8 pixels past the old field, at 50 ms 16 pixels short of the
// new one. The elevation switches at the same moment, from 4 to 8.
TEST(TCreatureMovementTween, OffsetsAlongAStep)
{
    TCreatureMovementTween tween;
    // The last argument says where the creature's own position is during the step: 1 at the
    // destination, 0 at the field it leaves. Field deltas are counted from that position.
    tween.startStep({ 0, 100, { 10, 10, 7 }, 2, 4, 8 }, 1);
    tween.advance(25);
    EXPECT_EQ(tween.getVisualFieldDelta().x, -1);
    EXPECT_EQ(tween.getOffset().x, 8);
    EXPECT_EQ(tween.getVisualFieldElevation(), 4u);
    tween.advance(50);
    EXPECT_EQ(tween.getVisualFieldDelta().x, 0);
    EXPECT_EQ(tween.getOffset().x, -16);
    EXPECT_EQ(tween.getVisualFieldElevation(), 8u);
    tween.advance(100);
    EXPECT_TRUE(tween.isRestingAtDestination());
    EXPECT_EQ(tween.getOffset().x, 0);

    // A step the client plays before the server's answer starts from the creature's field.
    TCreatureMovementTween ahead;
    ahead.startStep({ 0, 100, { 10, 10, 7 }, 4, 0, 0 }, 0);
    ahead.advance(25);
    EXPECT_EQ(ahead.getVisualFieldDelta().y, 0);
    EXPECT_EQ(ahead.getOffset().y, 8);
    // Three quarters are 24 pixels, which is 8 short of the next field. The delta is now 1, since
    // the creature's position is still the field behind it.
    ahead.advance(75);
    EXPECT_EQ(ahead.getVisualFieldDelta().y, 1);
    EXPECT_EQ(ahead.getOffset().y, -8);
}

// Where a stopped creature ends up depends on its position. If that is the destination, the step
// is over at once, otherwise the creature is back at the start of the step.
TEST(TCreatureMovementTween, StoppingFreezesTheStep)
{
    TCreatureMovementTween tween;
    tween.startStep({ 1000, 1200, { 10, 10, 7 }, 2, 0, 0 }, 1);
    tween.advance(1080);
    tween.stopStep();
    // What is left is a step of one millisecond ending at the current time, so it counts as
    // finished without having length 0.
    EXPECT_EQ(tween.getStartTime(), 1079);
    EXPECT_EQ(tween.getEndTime(), 1080);
    EXPECT_TRUE(tween.isRestingAtDestination());

    TCreatureMovementTween ahead;
    ahead.startStep({ 1000, 1200, { 10, 10, 7 }, 2, 0, 0 }, 0);
    ahead.advance(1080);
    ahead.stopStep();
    // Finishing this step would draw the creature on a field it has not been given, so its
    // progress goes back to 0.
    EXPECT_FALSE(ahead.isFinished());
    EXPECT_EQ(ahead.getProgress(), 0.0);
}

// The position at the time of startMovement tells the two kinds of step apart. If it is still the
// field the step leaves, the client plays ahead; if it is already the destination, the server has
// moved the creature.
TEST(TCreature, AServerStepConfirmsTheStepTheClientPlays)
{
    const auto creature = TCreature::create();
    creature->setPosition({ 10, 10, 7 });
    creature->startMovement({ 0, 100, { 10, 10, 7 }, 2, 0, 0 });
    EXPECT_EQ(creature->getMovementTween()->getPositionAtDestination(), 0u);
    // Look directions count half as far as step directions: 2 gives 1 here, and 4 gives 2 further
    // down.
    EXPECT_EQ(creature->getLookDirection(), 1);
    creature->setPosition({ 11, 10, 7 });
    // This is the step already being played, so only its position changes to the destination.
    // Taking over the start time of 20 would make the picture jump back.
    creature->startMovement({ 20, 120, { 10, 10, 7 }, 2, 0, 0 });
    EXPECT_EQ(creature->getMovementTween()->getPositionAtDestination(), 1u);
    EXPECT_EQ(creature->getMovementTween()->getStartTime(), 0);
    // A further step while one plays starts the new step from the current destination.
    creature->setPosition({ 11, 11, 7 });
    creature->startMovement({ 60, 160, { 11, 10, 7 }, 4, 0, 0 });
    EXPECT_EQ(creature->getMovementTween()->getStartTime(), 60);
    EXPECT_EQ(creature->getLookDirection(), 2);
    // At 60 of 100 ms 0.4 of the last step is left, which is added to the new one.
    EXPECT_NEAR(creature->getMovementTween()->getStretch(), 1.4, 1e-9);
    creature->advance(110);
    // 0.7 step lengths (22 pixels) behind the destination, still drawn from the field it left.
    EXPECT_EQ(creature->getSubfieldPosition().y, 10 * 32 + 10);
}

namespace {
// Records whether each pattern update asks the animations to start over.
class TRecordingOutfit : public appearances::TOutfitAppearanceInstance {
public:
    using TOutfitAppearanceInstance::TOutfitAppearanceInstance;
    // The call is passed on unchanged after being noted, so the outfit behaves as usual during the
    // test.
    void updatePatterns(uint8_t idleDirection, uint8_t movingDirection, uint8_t mounted, bool restart) override
    {
        restarts.push_back(restart);
        TOutfitAppearanceInstance::updatePatterns(idleDirection, movingDirection, mounted, restart);
    }
    std::vector<bool> restarts;
};
} // namespace

// The pause runs from the end of one step to the start of the next. From 100 to 1100 is exactly
// 1000 ms and the animation runs on; from 1200 to 2201 is 1001 ms and it starts over.
TEST(TCreature, TheWalkingAnimationStartsOverOnlyAfterAPauseOfMoreThanASecond)
{
    const auto factory = syntheticworld::makeSyntheticInstanceFactory();
    const auto outfit = std::make_shared<TRecordingOutfit>(factory->getAppearanceType(appearances::EAppearanceKind::OUTFIT,
                                                               21),
        appearances::ECreatureLookDirection::SOUTH, appearances::TAnimationInfo {});
    const auto creature = TCreature::create();
    creature->setOutfitInstance(outfit);
    EXPECT_EQ(outfit->restarts, std::vector<bool> { true });
    // The position is set to the destination before each step, as for a step from the server.
    creature->setPosition({ 11, 10, 0 });
    // Drops the restart that came from setting the outfit, so that the list holds one entry for
    // each step.
    outfit->restarts.clear();
    creature->startMovement({ 0, 100, { 10, 10, 0 }, 2, 0, 0 });
    creature->setPosition({ 12, 10, 0 });
    creature->startMovement({ 1100, 1200, { 11, 10, 0 }, 2, 0, 0 });
    creature->setPosition({ 13, 10, 0 });
    creature->startMovement({ 2201, 2300, { 12, 10, 0 }, 2, 0, 0 });
    EXPECT_EQ(outfit->restarts, (std::vector<bool> { false, false, true }));
}

} // namespace quarn::creatures::tests
