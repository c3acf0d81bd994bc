/*
 * Checks when the team finder's storage signals a change and which entries its setters reach. Each
 * test fills the storage, calls the setters and compares the number of signals seen by three spies
 * with the stored values. Parameters are signalled even when equal, members and teams only when
 * they differ from what is stored.
 */
#include "teamfinder/TTeamFinderStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::teamfinder::tests {
namespace {

// The storage is declared first because the spies connect to it when they are built. From then on
// they also count the signals of a test's own preparation, unless it clears them.
class TeamFinderStorage : public ::testing::Test {
protected:
    TTeamFinderStorage storage;
    QSignalSpy parametersSpy { &storage, &TTeamFinderStorage::teamParametersChanged };
    QSignalSpy membersSpy { &storage, &TTeamFinderStorage::membersChanged };
    QSignalSpy teamsSpy { &storage, &TTeamFinderStorage::teamsChanged };
};

TEST_F(TeamFinderStorage, ResetSignalsDefaultSettingsDropsTheMembersAndKeepsTheTeams)
{
    TTeamParameters listed;
    listed.minLevel = 40;
    listed.activity = TTeamActivityBoss { 12 };
    storage.setTeamParameters(listed);
    storage.setMembers({ { 7, "Ilsa Varrow", 30, 4, 3 } });
    storage.setTeams({ { 70000, "Celwin Moor", {}, 1 } });
    // teamsSpy is not cleared: its final count of 1 comes from setTeams above and shows that reset
    // sent no teams signal.
    parametersSpy.clear();
    membersSpy.clear();

    // The second call finds default parameters and no members, which gives 2 parameter signals but
    // 1 for the members.
    storage.reset();
    storage.reset();

    EXPECT_EQ(parametersSpy.count(), 2) << "equal settings are signalled too";
    EXPECT_EQ(membersSpy.count(), 1);
    EXPECT_EQ(storage.getTeamParameters(), TTeamParameters {});
    EXPECT_EQ(storage.getTeamParameters().teamSize, 0xFFFF);
    EXPECT_TRUE(storage.getMembers().empty());
    ASSERT_EQ(storage.getTeams().size(), 1u);
    EXPECT_EQ(teamsSpy.count(), 1);
}

TEST_F(TeamFinderStorage, ListsSignalOnlyWhenTheyChange)
{
    const std::vector<TTeamMember> members { { 7, "Ilsa Varrow", 30, 4, 1 }, { 8, "Bryn Askel", 31, 1, 1 } };
    storage.setMembers(members);
    storage.setMembers(members);
    // The same two members in another order. Of the three calls the first and this one signal, the
    // repeated one does not.
    std::vector<TTeamMember> reordered { members[1], members[0] };
    storage.setMembers(reordered);
    EXPECT_EQ(membersSpy.count(), 2) << "the order counts";

    std::vector<TTeamData> teams { { 3, "Celwin Moor", {}, 0 } };
    storage.setTeams(teams);
    // Alters a value deep inside the entry, so the comparison must reach into the parameters.
    teams[0].parameters.neededVocations = { 2 };
    storage.setTeams(teams);
    storage.setTeams(teams);
    EXPECT_EQ(teamsSpy.count(), 2) << "a changed vocation set is a change";
}

// 70000 stands in the member list twice, at 0 and 2, and only the first may change. 4464 has the
// same low 16 bits and must stay as it is.
TEST_F(TeamFinderStorage, StatusChangesReachTheFirstEntryOfTheWholeIdOnly)
{
    storage.setMembers(
        { { 70000, "Ilsa Varrow", 30, 4, 1 }, { 4464, "Bryn Askel", 31, 1, 1 }, { 70000, "Ilsa Varrow", 30, 4, 1 } });
    storage.setTeams({ { 4464, "Celwin Moor", {}, 0 }, { 70000, "Orla Finch", {}, 0 } });
    membersSpy.clear();
    teamsSpy.clear();

    storage.setMemberStatus(70000, 3);
    storage.setTeamStatus(70000, 2);
    // No entry has the id 5, so these two calls change nothing and send no signal.
    storage.setMemberStatus(5, 3);
    storage.setTeamStatus(5, 2);
    // 135536 has the low 16 bits 4464, like both stored teams, but equals neither id.
    storage.setTeamStatus(70000 + 65536, 4);

    EXPECT_EQ(membersSpy.count(), 1);
    EXPECT_EQ(teamsSpy.count(), 1);
    const auto members = storage.getMembers();
    EXPECT_EQ(members[0].status, 3);
    EXPECT_EQ(members[1].status, 1);
    EXPECT_EQ(members[2].status, 1);
    const auto teams = storage.getTeams();
    EXPECT_EQ(teams[0].status, 0);
    EXPECT_EQ(teams[1].status, 2);
}

} // namespace
} // namespace quarn::teamfinder::tests
