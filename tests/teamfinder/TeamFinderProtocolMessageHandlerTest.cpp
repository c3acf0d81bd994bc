/*
 * Drives the team finder's protocol handler from both ends: server messages go in through its
 * handle methods, user requests through its other calls. Results are read from the shared storage
 * and from the client messages the handler signals for sending, which the fixture collects in two
 * vectors. Several ids and levels lie above 65535, so that a value cut to 16 bits, or wrongly left
 * whole, shows up.
 */
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

#include "chat/session/TWhiteBlacklist.h"
#include "teamfinder/TTeamFinderStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::teamfinder::tests {
namespace {

namespace pp = protobuf::protocol;

// Appends a member to the message and returns a reference to it; the message keeps the ownership.
// The tests vary id, name and status, the rest is fixed.
pp::TeamFinderMember& addTeamFinderMember(
    pp::GameserverMessageTeamFinderTeamLeader& message, uint32_t id, const char* name, pp::ETeamFinderStatus status)
{
    pp::TeamFinderMember& member = *message.add_members();
    member.set_character_id(id);
    member.set_name(name);
    // Does not fit 16 bits: the stored level is expected to be 70000 - 65536 = 4464.
    member.set_level(70000);
    member.set_vocation(pp::VOCATION_DRUID);
    member.set_status(status);
    return member;
}

// Leaves the settings unset, so that a test can either fill them through the returned reference or
// check how a team without settings is read.
pp::TeamFinderTeam& addListedTeam(pp::GameserverMessageTeamFinderTeamMember& message, uint32_t id, const char* leader)
{
    pp::TeamFinderTeam& team = *message.add_teams();
    team.set_team_id(id);
    team.set_leader_name(leader);
    team.set_status(pp::TEAM_FINDER_STATUS_NOTINTEAM);
    return team;
}

// A handler with a storage, an ignore list holding one name, and a record of what it wants to
// send. GoogleTest builds it anew for each test, so the vectors start empty.
class TeamFinderHandler : public ::testing::Test {
protected:
    TeamFinderHandler()
    {
        ignoreList->addBlacklistEntry("Orvel Dunmarch", false);
        handler.setWhiteBlacklist(ignoreList);
        // Connected without a receiver object, the lambdas run at once inside the emitting call. A
        // test can therefore look into the vectors right after calling the handler.
        QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
            [this](const pp::GameclientMessageTeamFinderAssembleTeam& message) { assembleSent.push_back(message); });
        QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam,
            [this](const pp::GameclientMessageTeamFinderJoinTeam& message) { joinSent.push_back(message); });
    }

    // Two listed teams whose ids agree in their low 16 bits: 70000 and 4464.
    void listTwoTeamsWithEqualLowBits()
    {
        // 70000 - 65536 = 4464. The smaller id comes first, so a search that compared 16 bits
        // would stop at the wrong team.
        pp::GameserverMessageTeamFinderTeamMember message;
        message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
        addListedTeam(message, 4464, "Bryn Askel");
        addListedTeam(message, 70000, "Celwin Moor");
        handler.handleTeamFinderTeamMemberMessage(message);
    }

    // Members are initialised in the order of their declaration, so the storage has to stand
    // before the handler that is built from it.
    std::shared_ptr<TTeamFinderStorage> storage = std::make_shared<TTeamFinderStorage>();
    std::shared_ptr<chat::TWhiteBlacklist> ignoreList = std::make_shared<chat::TWhiteBlacklist>(nullptr);
    TTeamFinderProtocolMessageHandler handler { storage };
    std::vector<pp::GameclientMessageTeamFinderAssembleTeam> assembleSent;
    std::vector<pp::GameclientMessageTeamFinderJoinTeam> joinSent;
};

// The three members cover one case each: 501 applies and is not ignored, 502 applies and is
// ignored although the name is written in lower case, 503 is ignored but already accepted. Only
// 502 may be rejected.
TEST_F(TeamFinderHandler, AnIgnoredApplicantIsRejectedWithOneRequestAndStoredRejected)
{
    // Counts the names the ignore list has caught. Two members bear the ignored name, so a count
    // of 2 would mean that the accepted one was looked up as well.
    QSignalSpy filteredSpy(ignoreList.get(), &chat::TWhiteBlacklist::messageFiltered);
    pp::GameserverMessageTeamFinderTeamLeader message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    addTeamFinderMember(message, 501, "Ilsa Varrow", pp::TEAM_FINDER_STATUS_REQUEST);
    addTeamFinderMember(message, 502, "orvel dunmarch", pp::TEAM_FINDER_STATUS_REQUEST);
    addTeamFinderMember(message, 503, "Orvel Dunmarch", pp::TEAM_FINDER_STATUS_ACCEPTED);

    handler.handleTeamFinderTeamLeaderMessage(message);

    // Has to stop the test on failure, as the next line reads element 0.
    ASSERT_EQ(assembleSent.size(), 1u);
    const auto rejection = assembleSent[0];
    EXPECT_EQ(rejection.action(), pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    EXPECT_EQ(rejection.character_id(), 502u);
    EXPECT_EQ(rejection.member_status(), pp::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_FALSE(rejection.has_settings());
    EXPECT_EQ(filteredSpy.count(), 1) << "only applicants are asked about";
    // The members are stored in the order of the message, so the indices 0 to 2 stand for 501 to
    // 503.
    const auto members = storage->getMembers();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].status, pp::TEAM_FINDER_STATUS_REQUEST);
    EXPECT_EQ(members[1].status, pp::TEAM_FINDER_STATUS_REJECTED);
    EXPECT_EQ(members[2].status, pp::TEAM_FINDER_STATUS_ACCEPTED) << "a member already taken in stays";
    EXPECT_EQ(members[0].level, 70000 & 0xFFFF);
    EXPECT_EQ(members[0].vocation, 4);
}

// Uses a second handler that never gets an ignore list. It writes to the fixture's storage, but
// the fixture's own handler stays out of this test, so its list cannot have an effect.
TEST_F(TeamFinderHandler, WithoutAnIgnoreListNobodyIsIgnored)
{
    TTeamFinderProtocolMessageHandler unguarded(storage);
    int unguardedRequests = 0;
    // A slot may take fewer arguments than the signal has; the number of requests is enough here.
    QObject::connect(&unguarded, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
        [&unguardedRequests] { ++unguardedRequests; });
    pp::GameserverMessageTeamFinderTeamLeader message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    addTeamFinderMember(message, 502, "Orvel Dunmarch", pp::TEAM_FINDER_STATUS_REQUEST);

    unguarded.handleTeamFinderTeamLeaderMessage(message);

    EXPECT_EQ(unguardedRequests, 0);
    ASSERT_EQ(storage->getMembers().size(), 1u);
    EXPECT_EQ(storage->getMembers()[0].status, pp::TEAM_FINDER_STATUS_REQUEST);
}

// The same message is handled twice. The second time the member list is equal and stays silent,
// while the parameters are signalled although they are equal too.
TEST_F(TeamFinderHandler, EqualMembersSignalOnlyTheParametersAndAbsentSettingsReadAsZero)
{
    pp::GameserverMessageTeamFinderTeamLeader message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    addTeamFinderMember(message, 501, "Ilsa Varrow", pp::TEAM_FINDER_STATUS_ACCEPTED);
    handler.handleTeamFinderTeamLeaderMessage(message);
    // The spies are made after the first message, so they count the signals of the second alone.
    QSignalSpy parametersSpy(storage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy membersSpy(storage.get(), &TTeamFinderStorage::membersChanged);

    handler.handleTeamFinderTeamLeaderMessage(message);

    EXPECT_EQ(parametersSpy.count(), 1);
    EXPECT_EQ(membersSpy.count(), 0);
    // The message has no settings, and its absent numbers are read as 0. The activity then holds
    // its first alternative, index 0.
    const TTeamParameters stored = storage->getTeamParameters();
    EXPECT_EQ(stored.teamSize, 0) << "not the default 0xFFFF";
    EXPECT_EQ(stored.freeSlots, 0);
    EXPECT_EQ(stored.activity.index(), 0u);
}

// An update notice tells that new data can be fetched and must not touch the storage. Both
// messages carry an entry all the same, so that a handler which stored it would be caught by the
// empty lists below.
TEST_F(TeamFinderHandler, UpdateNoticesOnlySignalAndUndeclaredInfoTypesDoNothing)
{
    QSignalSpy ownSpy(&handler, &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable);
    QSignalSpy listSpy(&handler, &TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable);
    QSignalSpy parametersSpy(storage.get(), &TTeamFinderStorage::teamParametersChanged);
    QSignalSpy teamsSpy(storage.get(), &TTeamFinderStorage::teamsChanged);
    pp::GameserverMessageTeamFinderTeamLeader leader;
    leader.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    addTeamFinderMember(leader, 501, "Ilsa Varrow", pp::TEAM_FINDER_STATUS_REQUEST);
    pp::GameserverMessageTeamFinderTeamMember teams;
    teams.set_info_type(pp::TEAM_FINDER_SEVER_INFO_UPDATE);
    addListedTeam(teams, 9, "Bryn Askel");

    handler.handleTeamFinderTeamLeaderMessage(leader);
    handler.handleTeamFinderTeamMemberMessage(teams);

    EXPECT_EQ(ownSpy.count(), 1);
    EXPECT_EQ(listSpy.count(), 1);
    EXPECT_EQ(parametersSpy.count(), 0);
    EXPECT_EQ(teamsSpy.count(), 0);
    EXPECT_TRUE(storage->getMembers().empty());
    EXPECT_TRUE(storage->getTeams().empty());
}

// One team with settings and one without, in this order, so that values carried over from the
// first to the second would show.
TEST_F(TeamFinderHandler, ListedTeamsKeepTheirSettingsAndAllThirtyTwoBitsOfTheirId)
{
    pp::GameserverMessageTeamFinderTeamMember message;
    message.set_info_type(pp::TEAM_FINDER_SEVER_INFO_DATA);
    pp::TeamFinderSettings& settings = *addListedTeam(message, 70000, "Celwin Moor").mutable_settings();
    settings.set_min_level(20);
    // Each set bit stands for the vocation of its position: 0b10110 has the bits 1, 2 and 4 set
    // and is expected as the set { 1, 2, 4 }.
    settings.set_needed_vocations(0b10110);
    settings.set_team_size(5);
    settings.mutable_activity()->set_activity_type(pp::TEAM_FINDER_ACTIVTY_QUEST);
    settings.mutable_activity()->set_quest_id(77);
    addListedTeam(message, 12, "Bryn Askel");

    handler.handleTeamFinderTeamMemberMessage(message);

    const auto teams = storage->getTeams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].teamId, 70000u);
    EXPECT_EQ(teams[0].leaderName, "Celwin Moor");
    EXPECT_EQ(teams[0].parameters.minLevel, 20);
    EXPECT_EQ(teams[0].parameters.neededVocations, (std::set<uint8_t> { 1, 2, 4 }));
    EXPECT_EQ(teams[0].parameters.teamSize, 5);
    EXPECT_TRUE(teams[0].parameters.activity == TTeamActivity(TTeamActivityQuest { 77 }));
    EXPECT_EQ(teams[1].teamId, 12u);
    EXPECT_EQ(teams[1].parameters.teamSize, 0) << "a team without settings reads as all zero";
}

// Joining and leaving address the team by its whole id, in the storage and on the wire.
TEST_F(TeamFinderHandler, JoinAndLeaveAddressTheTeamOfTheWholeId)
{
    // One row per request: the method to call, the action it must send, and the team's status
    // before and after. The method is held as a pointer to member, so one loop body serves both
    // rows.
    struct TCase {
        void (TTeamFinderProtocolMessageHandler::*request)(uint32_t);
        pp::EJoinTeamAction action;
        int32_t statusBefore;
        int32_t statusAfter;
    };
    const TCase cases[] = {
        { &TTeamFinderProtocolMessageHandler::joinTeam, pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM,
            pp::TEAM_FINDER_STATUS_NOTINTEAM, pp::TEAM_FINDER_STATUS_REQUEST },
        { &TTeamFinderProtocolMessageHandler::leaveTeam, pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM,
            pp::TEAM_FINDER_STATUS_ACCEPTED, pp::TEAM_FINDER_STATUS_NOTINTEAM },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.action);
        // Lists both teams anew in each round, so the second row does not build on what the first
        // left behind.
        listTwoTeamsWithEqualLowBits();
        auto teams = storage->getTeams();
        // Both teams get the same starting status. Whichever one the request changes then differs
        // from the other.
        for (auto& team : teams)
            team.status = testCase.statusBefore;
        storage->setTeams(teams);
        // The vector grows over the rounds; without this the size check would find 2 messages in
        // the second one.
        joinSent.clear();

        (handler.*testCase.request)(70000);

        ASSERT_EQ(joinSent.size(), 1u);
        EXPECT_EQ(joinSent[0].action(), testCase.action);
        EXPECT_EQ(joinSent[0].team_id(), 70000u);
        // Read again, because the local copy still holds the statuses from before the request.
        teams = storage->getTeams();
        EXPECT_EQ(teams[0].status, testCase.statusBefore) << "team 4464 shares only the low bits";
        EXPECT_EQ(teams[1].status, testCase.statusAfter);
    }
}

// The has_ calls tell a field that was never set from one set to 0, which the plain getters
// cannot. The team data are asked for with the assemble message, the team list with the join
// message.
TEST_F(TeamFinderHandler, RequestsCarryOnlyTheirOwnFields)
{
    handler.requestTeamData();
    handler.requestTeamList();
    ASSERT_EQ(assembleSent.size(), 1u);
    ASSERT_EQ(joinSent.size(), 1u);
    const auto data = assembleSent[0];
    EXPECT_TRUE(data.has_action());
    EXPECT_EQ(data.action(), pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    EXPECT_FALSE(data.has_character_id());
    EXPECT_FALSE(data.has_member_status());
    EXPECT_FALSE(data.has_settings());
    const auto list = joinSent[0];
    EXPECT_TRUE(list.has_action());
    EXPECT_EQ(list.action(), pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    EXPECT_FALSE(list.has_team_id());
}

// Checks the order of the two steps, not just their results: a slot of the send signal must
// already find the new status in the storage.
TEST_F(TeamFinderHandler, AMemberStatusIsStoredBeforeItIsSentAndAnUndeclaredStatusIsNeither)
{
    // Set before the spy exists, so this change is not part of the count of 1 below.
    storage->setMembers({ { 70001, "Ilsa Varrow", 30, 2, pp::TEAM_FINDER_STATUS_REQUEST } });
    QSignalSpy membersSpy(storage.get(), &TTeamFinderStorage::membersChanged);
    // Filled during the signal itself with the status stored at that moment. If the handler sent
    // first, the vector would hold REQUEST.
    std::vector<int32_t> statusWhenSent;
    QObject::connect(&handler, &TTeamFinderProtocolMessageHandler::sendTeamFinderAssembleTeam,
        [&] { statusWhenSent.push_back(storage->getMembers()[0].status); });

    handler.changeMemberStatus(70001, pp::TEAM_FINDER_STATUS_INVITED);
    // 9 is no declared status. The counts of 1 below belong to the call before, so this one must
    // neither send nor signal.
    handler.changeMemberStatus(70001, 9);

    ASSERT_EQ(assembleSent.size(), 1u);
    EXPECT_EQ(assembleSent[0].character_id(), 70001u);
    EXPECT_EQ(assembleSent[0].member_status(), pp::TEAM_FINDER_STATUS_INVITED);
    EXPECT_EQ(statusWhenSent, std::vector<int32_t> { pp::TEAM_FINDER_STATUS_INVITED });
    EXPECT_EQ(membersSpy.count(), 1);
    EXPECT_EQ(storage->getMembers()[0].status, pp::TEAM_FINDER_STATUS_INVITED);
}

} // namespace
} // namespace quarn::teamfinder::tests
