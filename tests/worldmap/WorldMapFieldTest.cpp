/*
 * Puts instances on a single map field and checks what the field derives from its stack: the order
 * for drawing, the elevation, the floor and sight flags, the walk state and the thing each player
 * action would act on. A test either replaces the whole stack with setAppearanceInstances or
 * changes it by one instance, then reads the results back through the getters. Creatures take part
 * through their placeholders, and entering or leaving a stack also switches the listed state of
 * the creature itself. Signal spies are attached after the setup, so they count just the calls
 * under test.
 */
#include "FieldTestTypes.h"

#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "worldmap/TWorldMapField.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::worldmap::tests {

namespace {
using TInstance = TWorldMapField::TInstance;

// Strips the ownership so that a stack can be compared by identity with a list of raw pointers.
// Two instances of the same type stay distinguishable this way. The result owns nothing and is
// valid only while the instances live.
std::vector<const appearances::TAppearanceInstance*> pointers(const TWorldMapField::TInstances& instances)
{
    std::vector<const appearances::TAppearanceInstance*> result;
    for (const auto& instance : instances)
        result.push_back(instance.get());
    return result;
}
} // namespace

class TWorldMapFieldTest : public ::testing::Test {
protected:
    // Declared before the field, so it is destroyed after it: types made here still exist while
    // the field lets go of its instances.
    TFieldTestTypes types;
    TWorldMapField field { TWorldMapCoordinate(100, 100, 7) };
};

// Traced: the ground takes position 0 and a position 1. The placeholder goes in ahead of a, which
// moves to 2. Then b goes behind the creature but ahead of the older a, giving ground,
// placeholder, b, a. Drawing keeps the ground first and walks the rest backwards: a, b,
// placeholder.
TEST_F(TWorldMapFieldTest, AddingPlacesByClassAndDrawsCommonObjectsOldestFirstAndCreaturesLast)
{
    const auto ground = instanceOf(types.ground);
    const auto a = instanceOf(types.common);
    const auto creature = makeCreature(7);
    const TInstance placeholder = creature->getPlaceholder();
    const auto b = instanceOf(types.common);
    // The explicit conversions give the braced list a single element type, which the loop needs to
    // deduce it. A null result means that nothing fell off the stack.
    for (const TInstance& instance : { TInstance(ground), TInstance(a), placeholder, TInstance(b) })
        EXPECT_EQ(field.addAppearanceInstance(instance), nullptr);
    EXPECT_EQ(pointers(field.getAppearanceInstances()),
        (std::vector<const appearances::TAppearanceInstance*> { ground.get(), placeholder.get(), b.get(), a.get() }));
    EXPECT_EQ(pointers(field.getAppearanceInstancesInDrawOrder()),
        (std::vector<const appearances::TAppearanceInstance*> { ground.get(), a.get(), b.get(), placeholder.get() }));
    EXPECT_TRUE(creature->isListed());
    EXPECT_EQ(field.getCreatures(), (std::vector<std::shared_ptr<creatures::TCreature>> { creature }));
}

// The stack positions are 0 to 4 in the order given. The first three keep their order when drawn,
// while top (3) and common (4) swap, so the top object is painted over the common one.
TEST_F(TWorldMapFieldTest, DrawOrderKeepsGroundClipsAndBottomsAndReversesTheRest)
{
    const auto ground = instanceOf(types.ground);
    const auto clip = instanceOf(types.clip);
    const auto bottom = instanceOf(types.bottom);
    const auto top = instanceOf(types.top);
    const auto common = instanceOf(types.common);
    field.setAppearanceInstances({ ground, clip, bottom, top, common });
    EXPECT_EQ(pointers(field.getAppearanceInstancesInDrawOrder()),
        (std::vector<const appearances::TAppearanceInstance*> {
            ground.get(), clip.get(), bottom.get(), common.get(), top.get() }));
}

// A stack holds ten things, positions 0 to 9. An add returns the instance that ends up without a
// place, which can be the new one itself, so a caller has to compare the result before assuming
// that its instance is on the field.
TEST_F(TWorldMapFieldTest, AFullStackReturnsWhatDoesNotFitOrFallsOff)
{
    std::vector<TInstance> grounds;
    for (int i = 0; i < 10; ++i)
        grounds.push_back(instanceOf(types.ground));
    field.setAppearanceInstances(grounds);
    QSignalSpy changes(&field, &TWorldMapField::appearanceInstancesChanged);
    // Its place would be position 10: it is not placed.
    const auto eleventhGround = instanceOf(types.ground);
    EXPECT_EQ(field.addAppearanceInstance(eleventhGround), eleventhGround);
    EXPECT_EQ(changes.size(), 0);
    // 255 is the answer for an instance that is not on the field; it can't collide with a real
    // position, as those end at 9.
    EXPECT_EQ(field.getStackPosition(eleventhGround), 255);

    // One ground and nine common objects fill the ten positions, which leaves the last common
    // object at position 9.
    std::vector<TInstance> commons { instanceOf(types.ground) };
    for (int i = 0; i < 9; ++i)
        commons.push_back(instanceOf(types.common));
    field.setAppearanceInstances(commons);
    // Its place is position 1: it goes in and the old tenth thing falls off.
    const auto bottom = instanceOf(types.bottom);
    EXPECT_EQ(field.addAppearanceInstance(bottom), commons.back());
    EXPECT_EQ(field.getStackPosition(bottom), 1);
    EXPECT_EQ(field.getAppearanceInstances().size(), 10u);
}

// Nine objects take positions 0 to 8 and the creature goes to 9. Inserting at 0 shifts everything
// by one, so the placeholder would land on 10 and is handed back instead.
TEST_F(TWorldMapFieldTest, ACreaturePushedOffTheStackIsNoLongerListed)
{
    std::vector<TInstance> commons;
    for (int i = 0; i < 9; ++i)
        commons.push_back(instanceOf(types.common));
    field.setAppearanceInstances(commons);
    const auto creature = makeCreature(3);
    field.insertAppearanceInstance(creature->getPlaceholder(), 9);
    // Without this check the last expectation would also hold for a creature that had never been
    // listed.
    ASSERT_TRUE(creature->isListed());
    EXPECT_EQ(field.insertAppearanceInstance(instanceOf(types.common), 0), creature->getPlaceholder());
    EXPECT_FALSE(creature->isListed());
}

// Each instance is raised by the heights of those drawn before it, and the field's elevation is
// the sum of all of them, both limited to 24. For heights 8, 10, 12 the offsets are 0, 8, 18 and
// the total of 30 is cut to 24. In the last case an 8-bit sum of 264 would have become 8.
TEST_F(TWorldMapFieldTest, ElevationsAddUpInDrawOrderAndAreCappedAt24)
{
    const struct {
        std::vector<uint8_t> heights;
        std::vector<uint8_t> offsets;
        uint8_t elevation;
    } cases[] = {
        { { 8, 10, 12 }, { 0, 8, 18 }, 24 },
        { { 8 }, { 0 }, 8 },
        // The cap comes before the 8-bit sum could wrap around (24 + 240).
        { { 30, 240, 0 }, { 0, 24, 24 }, 24 },
    };
    for (const auto& c : cases) {
        std::vector<appearances::TAppearanceType> heightTypes;
        for (const auto height : c.heights)
            heightTypes.push_back(commonType(10, [height](appearances::TAppearanceType& type) {
                // Bottom objects are drawn in stack order, so the offsets can be read straight
                // from the stack. With common objects the order would be reversed.
                type.bottom = true;
                type.elevation = height;
            }));
        TWorldMapField::TInstances instances;
        // Instances are made only after the vector of types is complete, because a growing vector
        // may move its elements.
        for (const auto& type : heightTypes)
            instances.push_back(instanceOf(type));
        field.setAppearanceInstances(instances);
        std::vector<uint8_t> offsets;
        for (const auto& instance : field.getAppearanceInstances())
            offsets.push_back(instance->getElevationOffset());
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_EQ(field.getElevation(), c.elevation);
    }
}

TEST_F(TWorldMapFieldTest, FloorFlagsFollowGroundSightAndTranslucency)
{
    const auto blockingWall = commonType(20, [](appearances::TAppearanceType& type) {
        type.bottom = true;
        type.unmovable = true;
        type.unpassable = true;
    });
    const auto sightBlocker = commonType(21, [](appearances::TAppearanceType& type) {
        type.bottom = true;
        type.blocksSight = true;
    });
    const auto translucent = commonType(22, [](appearances::TAppearanceType& type) { type.translucent = true; });
    // The cases share one field and run in this order. The sight blocker comes right before the
    // last empty stack on purpose of the reset: both flags are true by then and have to go back to
    // false.
    const struct {
        // A translucent object on top takes the covering away from the ground below it. An
        // unmovable, unpassable bottom object blocks the view without covering, whereas a sight
        // blocker does both even with no ground.
        std::vector<const appearances::TAppearanceType*> stack;
        bool covers;
        bool blocksView;
    } cases[] = {
        { {}, false, false },
        { { &types.ground }, true, false },
        { { &types.ground, &translucent }, false, false },
        { { &sightBlocker }, true, true },
        { { &blockingWall }, false, true },
        { { &types.common }, false, false },
        { { &sightBlocker }, true, true },
        // Emptying the stack clears what the previous stack set.
        { {}, false, false },
    };
    for (const auto& c : cases) {
        TWorldMapField::TInstances instances;
        for (const auto* type : c.stack)
            instances.push_back(instanceOf(*type));
        field.setAppearanceInstances(instances);
        EXPECT_EQ(field.coversLowerFloors(), c.covers) << c.stack.size();
        EXPECT_EQ(field.blocksView(), c.blocksView) << c.stack.size();
    }
}

// A plain ground gives 0. Without ground the state is 2 whatever else is there. On ground, an
// unpassable object or an unpassable monster gives 1, while an object without movement animation
// or an unpassable creature that is no monster gives 2.
TEST_F(TWorldMapFieldTest, WalkStateNamesWhatBlocks)
{
    const auto wall = commonType(30, [](appearances::TAppearanceType& type) { type.unpassable = true; });
    const auto stairs = commonType(31, [](appearances::TAppearanceType& type) { type.noMovementAnimation = true; });
    const auto monster = makeCreature(40);
    monster->setCreatureType(creatures::TCreature::CreatureTypeMonster);
    monster->setUnpassable(true);
    // The creature type is left as makeCreature set it; that alone separates the 2 expected here
    // from the 1 of the monster, since both are unpassable.
    const auto player = makeCreature(41);
    player->setUnpassable(true);
    const auto passable = makeCreature(42);
    const struct {
        TWorldMapField::TInstances stack;
        uint8_t walkState;
    } cases[] = {
        { { instanceOf(types.ground) }, 0 },
        { {}, 2 },
        { { instanceOf(types.common) }, 2 },
        { { instanceOf(types.ground), instanceOf(wall) }, 1 },
        { { instanceOf(types.ground), instanceOf(stairs) }, 2 },
        { { instanceOf(types.ground), monster->getPlaceholder() }, 1 },
        { { instanceOf(types.ground), player->getPlaceholder() }, 2 },
        { { instanceOf(types.ground), passable->getPlaceholder() }, 0 },
    };
    for (const auto& c : cases) {
        field.setAppearanceInstances(c.stack);
        EXPECT_EQ(field.getWalkState(), c.walkState) << c.stack.size();
    }
}

TEST_F(TWorldMapFieldTest, TopLookUpsOfAnEmptyStackFindNothing)
{
    for (const auto& entry : { field.getTopMoveableAppearanceInstance(), field.getTopUseAppearanceInstance(),
             field.getTopCorpseContainer(), field.getTopLookAppearanceInstance(),
             field.getTopUseWithAppearanceInstance() }) {
        // Position 0 is also a valid position, so only the null instance tells a caller that
        // nothing was found.
        EXPECT_EQ(entry.first, 0);
        EXPECT_EQ(entry.second, nullptr);
    }
    EXPECT_EQ(field.getTopCreaturePlaceholder(), nullptr);
    // An empty stack has no ground to take waypoints from and reports 255.
    EXPECT_EQ(field.getGroundWaypoints(), 255);
}

// The stacks are set as a whole, so each thing stays at the position it is listed at, and the
// look-ups return that position together with the instance.
TEST_F(TWorldMapFieldTest, TopLookUpsFindWhatEachActionActsOn)
{
    const auto fixedSign = commonType(50, [](appearances::TAppearanceType& type) { type.unmovable = true; });
    const auto lever = commonType(51, [](appearances::TAppearanceType& type) { type.forceUse = true; });
    const auto puddle = commonType(52, [](appearances::TAppearanceType& type) { type.liquidPool = true; });
    const auto dust = commonType(53, [](appearances::TAppearanceType& type) { type.ignoreLook = true; });
    const auto corpse = commonType(54, [](appearances::TAppearanceType& type) {
        type.corpse = true;
        type.container = true;
    });
    const auto ground = instanceOf(types.ground);
    const auto creature = makeCreature(60);

    field.setAppearanceInstances({ ground, creature->getPlaceholder(), instanceOf(fixedSign) });
    // The fixed object stops the search; the creature is taken instead.
    EXPECT_EQ(field.getTopMoveableAppearanceInstance().second, creature->getPlaceholder());
    EXPECT_EQ(field.getTopCreaturePlaceholder(), creature->getPlaceholder());

    // A pool is passed over to the thing below it.
    field.setAppearanceInstances({ ground, instanceOf(puddle), instanceOf(types.common) });
    // The ground at position 0 is found, not the common object that follows the pool at position
    // 2.
    EXPECT_EQ(field.getTopUseAppearanceInstance(), TWorldMapField::TStackEntry(0, ground));
    EXPECT_EQ(field.getTopUseWithAppearanceInstance(), TWorldMapField::TStackEntry(0, ground));
    const auto lowest = instanceOf(types.common);
    field.setAppearanceInstances({ ground, lowest, instanceOf(types.common) });
    // Of two common objects the one at the lower position wins. As common objects are drawn in
    // reverse, it is painted last and is the one the player sees on top.
    EXPECT_EQ(field.getTopUseAppearanceInstance(), TWorldMapField::TStackEntry(1, lowest));
    EXPECT_EQ(field.getTopUseWithAppearanceInstance(), TWorldMapField::TStackEntry(1, lowest));

    const auto forced = instanceOf(lever);
    field.setAppearanceInstances({ ground, forced, instanceOf(types.common) });
    EXPECT_EQ(field.getTopUseAppearanceInstance(), TWorldMapField::TStackEntry(1, forced));

    const auto body = instanceOf(corpse);
    field.setAppearanceInstances({ ground, body, instanceOf(dust) });
    // The dust at position 2 is ignored for looking, and the body at 1 is found. Its type needs
    // both flags set above to serve as a corpse container.
    EXPECT_EQ(field.getTopLookAppearanceInstance(), TWorldMapField::TStackEntry(1, body));
    EXPECT_EQ(field.getTopCorpseContainer(), TWorldMapField::TStackEntry(1, body));
}

TEST_F(TWorldMapFieldTest, RemovalBeyondTheStackStillAnnouncesAChange)
{
    field.setAppearanceInstances({ instanceOf(types.ground) });
    QSignalSpy changes(&field, &TWorldMapField::appearanceInstancesChanged);
    // Nothing is at position 5, so nothing is returned and the ground stays, yet the signal is
    // still sent. Listeners can't take it as proof that the stack differs.
    EXPECT_EQ(field.removeAppearanceInstance(5), nullptr);
    EXPECT_EQ(changes.size(), 1);
    // Position 0 holds the ground. A removal meant for creatures leaves any other instance alone
    // and returns null.
    EXPECT_EQ(field.removeCreaturePlaceholder(0), nullptr);
    EXPECT_EQ(field.getAppearanceInstances().size(), 1u);

    TWorldMapField other(TWorldMapCoordinate(1, 1, 7));
    const auto elsewhere = instanceOf(types.common);
    other.addAppearanceInstance(elsewhere);
    EXPECT_EQ(field.getStackPosition(elsewhere), 255);
}

TEST_F(TWorldMapFieldTest, LeavingTheFieldUnlistsTheCreature)
{
    const auto creature = makeCreature(70);
    field.setAppearanceInstances({ instanceOf(types.ground), creature->getPlaceholder() });
    ASSERT_TRUE(creature->isListed());
    EXPECT_EQ(field.removeCreaturePlaceholder(1), creature->getPlaceholder());
    EXPECT_FALSE(creature->isListed());
    // Puts the creature back so that it is listed again before the second way of leaving is tried.
    field.addAppearanceInstance(creature->getPlaceholder());
    {
        // The temporary field ends with this block, and its destruction alone has to unlist the
        // creature; no removal is called.
        TWorldMapField temporary(TWorldMapCoordinate(2, 2, 7));
        temporary.addAppearanceInstance(creature->getPlaceholder());
    }
    EXPECT_FALSE(creature->isListed());
}

} // namespace quarn::worldmap::tests
