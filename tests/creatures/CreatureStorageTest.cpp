/*
 * Checks the storage that owns the creatures by id and knows which one is attacked, followed or
 * under the mouse. These three ids together decide the target frame colour of each creature, so
 * setting one of them can recolour a creature that another one refers to. The storage also picks
 * the creatures to be listed for a part of the map.
 */
#include "creatures/CreatureMarkColors.h"
#include "creatures/TCreatureStorage.h"

#include <gtest/gtest.h>

namespace quarn::creatures::tests {

class TCreatureStorageTest : public ::testing::Test {
protected:
    // Turns a fully transparent colour into an invalid QColor, so the tests can compare "no frame"
    // with QColor(). The id has to belong to a stored creature, since the result is used without a
    // check.
    QColor frameOf(uint32_t id) const
    {
        const auto colour = storage.getCreature(id)->getTargetFrameColour();
        return colour.alpha() == 0 ? QColor() : colour;
    }

    void SetUp() override
    {
        for (uint32_t id : { 1, 2, 3 })
            storage.createCreature(id);
    }

    TCreatureStorage storage;
};

// The mouse resting on a target changes its colour but not its role: when it leaves, the colour of
// the attack is back.
TEST_F(TCreatureStorageTest, TargetFramesFollowAttackFollowAndHover)
{
    storage.setAttackedCreature(1);
    EXPECT_EQ(frameOf(1), attackTargetMarkColor);
    storage.setHighlightedCreature(1);
    EXPECT_EQ(frameOf(1), thirdMarkOnAttackTargetColor);
    storage.setHighlightedCreature(0);
    EXPECT_EQ(frameOf(1), attackTargetMarkColor);
    EXPECT_EQ(storage.getHighlightedId(), 0u);
    // Following ends the attack, even on the same creature, so there is one target at most.
    storage.setFollowedCreature(1);
    EXPECT_EQ(frameOf(1), followTargetMarkColor);
    EXPECT_EQ(storage.getAttackId(), 0u);
    storage.setHighlightedCreature(1);
    EXPECT_EQ(frameOf(1), thirdMarkOnFollowTargetColor);
    // The mouse still rests on it when the follow ends.
    storage.setFollowedCreature(0);
    EXPECT_EQ(frameOf(1), thirdMarkColor);
    storage.setHighlightedCreature(2);
    EXPECT_EQ(frameOf(1), QColor());
    EXPECT_EQ(frameOf(2), thirdMarkColor);
    // No creature has this id, so no attack begins and the id stays 0.
    storage.setAttackedCreature(99);
    EXPECT_EQ(storage.getAttackId(), 0u);
}

// The frame belongs to the id, not to the object, so a new object under the attacked id gets it
// when it is added.
TEST_F(TCreatureStorageTest, ANewObjectOfTheAttackedIdGetsTheFrame)
{
    storage.setAttackedCreature(3);
    auto renewed = TCreature::create();
    renewed->setId(3);
    storage.addCreature(renewed);
    EXPECT_EQ(renewed->getTargetFrameColour(), attackTargetMarkColor);
    EXPECT_EQ(storage.removeCreature(3), 1u);
    // The return value is the number of creatures removed, which is 0 for an id already gone.
    EXPECT_EQ(storage.removeCreature(3), 0u);
}

// A field two floors below the top floor 5 appears two fields further on. So x 98 on floor 7
// counts as 100 and is inside, while 97 counts as 99 and is outside. Creature 1 would be inside
// but is left out as the player.
TEST_F(TCreatureStorageTest, ListedCreaturesAreSeenFromTheVolumesHighestFloor)
{
    storage.setPlayerId(1);
    storage.getCreature(1)->markAsPlayer();
    const worldmap::TWorldMapCuboid volume({ 100, 100, 5 }, { 10, 10, 3 });
    for (uint32_t id : { 1, 2, 3 })
        storage.getCreature(id)->setListed();
    // Two floors below the highest one, drawn two fields further west and north.
    storage.getCreature(1)->setPosition({ 100, 100, 7 });
    storage.getCreature(2)->setPosition({ 98, 98, 7 });
    storage.getCreature(3)->setPosition({ 97, 98, 7 });
    auto listed = storage.getListedCreatures(volume);
    EXPECT_EQ(listed.count(1), 0u);
    EXPECT_EQ(listed.count(2), 1u);
    EXPECT_EQ(listed.count(3), 0u);

    auto partner = storage.createCreature(4);
    // A party member is listed without setListed and from far outside the volume, but not with a
    // health of 0.
    partner->setPartyFlag(6);
    partner->setPosition({ 500, 500, 7 });
    auto fallen = storage.createCreature(5);
    fallen->setPartyFlag(6);
    fallen->setHealthPercent(0);
    listed = storage.getListedCreatures(volume);
    EXPECT_EQ(listed.count(4), 1u);
    EXPECT_EQ(listed.count(5), 0u);
    // Creature 2 has not moved, so losing the listed mark alone takes it out.
    storage.clearAllListed();
    EXPECT_EQ(storage.getListedCreatures(volume).count(2), 0u);
}

} // namespace quarn::creatures::tests
