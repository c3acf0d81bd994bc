/*
 * Checks a single creature: its display name, its party, guild and inspection flags, its position
 * signals and its frames. The frame colours come from the target frame, the temporary and the
 * permanent mark, and are then filtered by options that apply to all creatures at once.
 */
#include "creatures/CreatureMarkColors.h"
#include "creatures/TCreature.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::creatures::tests {

class TCreatureTest : public ::testing::Test {
protected:
    // The frame options are static and would stay changed for the tests that follow, so they are
    // put back after each test.
    void TearDown() override { TCreature::setFrameOptions(true, true, true, false); }

    std::shared_ptr<TCreature> creature = TCreature::create();
};

// The type decides at the time of asking, so the stored name stays as it was set. Both spaces
// survive, as only the first letters of the words change.
TEST_F(TCreatureTest, MonstersShowCapitalisedNamesPlayersTheirOwn)
{
    creature->setName("swamp  toad king");
    creature->setCreatureType(TCreature::CreatureTypeMonster);
    EXPECT_EQ(creature->getDisplayName(), "Swamp  Toad King");
    creature->setCreatureType(TCreature::CreatureTypePlayer);
    EXPECT_EQ(creature->getDisplayName(), "swamp  toad king");
    creature->setName("");
    EXPECT_EQ(creature->getDisplayName(), "");
}

TEST_F(TCreatureTest, FlagSettersSignalOnlyChanges)
{
    QSignalSpy party(creature.get(), &TCreature::playerPartyFlagChanged);
    // A new creature already has party flag 0, so this is no change.
    creature->setPartyFlag(0);
    EXPECT_EQ(party.size(), 0);
    creature->setPartyFlag(2);
    EXPECT_EQ(party.size(), 1);
    QSignalSpy inspection(creature.get(), &TCreature::inspectionStateChanged);
    // 9 is 1001 in binary, so bits 0 and 3 are set and bit 1 is not.
    creature->setInspectionState(9);
    creature->setInspectionState(9);
    EXPECT_EQ(inspection.size(), 1);
    EXPECT_TRUE(creature->getInspectionStateBit(0));
    EXPECT_FALSE(creature->getInspectionStateBit(1));
    EXPECT_TRUE(creature->getInspectionStateBit(3));
}

TEST_F(TCreatureTest, PartyAndGuildPredicates)
{
    // Flags 1, 4 and 10 are leaders. Flag 3 has a shared experience state that is not enabled,
    // flag 5 one that is. Flag 2 is a plain member and gives false throughout, as does the unknown
    // 11.
    const struct {
        uint8_t flag;
        bool leader;
        bool leaderOrSharing;
        bool sharedState;
        bool sharedEnabled;
    } cases[] = {
        { 0, false, false, false, false },
        { 1, true, true, false, false },
        { 2, false, false, false, false },
        { 3, false, true, true, false },
        { 4, true, true, true, false },
        { 5, false, true, true, true },
        { 10, true, true, true, true },
        { 11, false, false, false, false },
    };
    for (const auto& c : cases) {
        creature->setPartyFlag(c.flag);
        // The flag is printed as int, because a uint8_t would come out as a character.
        EXPECT_EQ(creature->isPartyLeader(), c.leader) << int(c.flag);
        EXPECT_EQ(creature->isLeaderOrSharingPartyMember(), c.leaderOrSharing) << int(c.flag);
        EXPECT_EQ(creature->hasSharedExperienceState(), c.sharedState) << int(c.flag);
        EXPECT_EQ(creature->isSharedExperienceEnabled(), c.sharedEnabled) << int(c.flag);
    }
    for (uint8_t guild = 0; guild <= 5; ++guild) {
        creature->setGuildFlag(guild);
        // Flag 0 is no guild flag and 4 is the one of a member, so only these two give false.
        EXPECT_EQ(creature->hasNonMemberGuildFlag(), guild != 0 && guild != 4) << int(guild);
    }
}

// A move to another floor sends the signal twice, once for ending the step and once for the new
// position. A move on the same floor sends it once.
TEST_F(TCreatureTest, AChangeOfFloorEndsTheStepFirst)
{
    QSignalSpy positions(creature.get(), &TCreature::positionWasUpdated);
    creature->setPosition({ 10, 10, 7 });
    EXPECT_EQ(positions.size(), 2);
    // The first signal still carries the old position, here the start value of a new creature.
    EXPECT_EQ(positions.at(0).at(0).value<worldmap::TWorldMapCoordinate>(), worldmap::TWorldMapCoordinate(0, 0, 0));
    positions.clear();
    creature->setPosition({ 11, 10, 7 });
    EXPECT_EQ(positions.size(), 1);
}

TEST_F(TCreatureTest, TheHoverFrameIsLeftOutOnTheMapWhileTheOptionAsksForIt)
{
    // The last option takes the plain hover colour off the world map only. The unfiltered list
    // still has it, and the hover colour on an attacked target is shown in both.
    TCreature::setFrameOptions(true, true, true, true);
    creature->setTargetFrameColour(thirdMarkColor);
    EXPECT_TRUE(creature->getWorldMapFrameColours().empty());
    EXPECT_EQ(creature->getFrameColours(), std::vector<QColor> { thirdMarkColor });
    creature->setTargetFrameColour(thirdMarkOnAttackTargetColor);
    EXPECT_EQ(creature->getWorldMapFrameColours(), std::vector<QColor> { thirdMarkOnAttackTargetColor });
    // With the first option off the target frame is gone everywhere, not just on the map.
    TCreature::setFrameOptions(false, true, true, false);
    EXPECT_FALSE(creature->hasVisibleFrame());
    EXPECT_TRUE(creature->getFrameColours().empty());
}

TEST_F(TCreatureTest, TheTemporaryMarkShowsForItsDuration)
{
    // The second argument is the time at which the mark is set, not its length. It lasts 1000 ms,
    // so it still shows at 5999 and is gone at 6000, where advance returns false.
    creature->setTemporaryMark(Qt::blue, 5000);
    EXPECT_TRUE(creature->advance(5999));
    EXPECT_EQ(creature->getFrameColours(), std::vector<QColor> { QColor(Qt::blue) });
    EXPECT_FALSE(creature->advance(6000));
    EXPECT_FALSE(creature->hasVisibleFrame());
    // The permanent mark does not run out and stays until it is cleared.
    creature->setPermanentMarkColour(Qt::yellow);
    creature->clearPermanentMark();
    EXPECT_FALSE(creature->hasVisibleFrame());
}

} // namespace quarn::creatures::tests
