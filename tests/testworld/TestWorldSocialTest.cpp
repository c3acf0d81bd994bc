// The VIP list, friends, highscores and the team finder.
#include "TestWorldTest.h"

#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "highscores/THighscoresProtocolMessageHandler.h"
#include "highscores/THighscoresStorage.h"
#include "protobuf/server_combat.pb.h"
#include "protobuf/server_friends.pb.h"
#include "protobuf/server_teamfinder_highscores.pb.h"
#include "support/peers/PeerServerMessages.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include <QDateTime>
#include <QJsonArray>
#include <algorithm>
#include <set>

namespace quarn::testworld::test {
namespace {

// Asks the world about the player's own team and hands its answer to `handler`; false when no answer came.
bool askOwnTeamOf(TTestWorldClient& client, quarn::teamfinder::TTeamFinderProtocolMessageHandler& handler,
    const QByteArray& request)
{
    // The own team travels in the leader message, while the list of teams uses the member message,
    // so the two kinds of request wait for different types.
    const auto* answer = answerTo<GameserverMessageTeamFinderTeamLeader>(
        client, request, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER);
    // Without an answer the handler is not called and its storage keeps what an earlier answer put
    // there. Callers therefore assert on the result before they read the storage.
    if (answer)
        handler.handleTeamFinderTeamLeaderMessage(*answer);
    return answer != nullptr;
}

// Follows the session in stages: the data sent at login, then three requests, then the scripted
// login of a VIP. Each request first notes how many messages have come, because login has already
// brought messages of the same types and a wait from the start would find those again.
TEST_F(TestWorldDefaultSession, SendsTheVipListAndUnjustifiedPointsAnswersTheVipRequestsAndLogsAVipIn)
{
    // The built-in script is replaced by a single event, so the one status change the script can
    // cause is Hobb Thistlewood's.
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    world["events"]
        = QJsonArray { QJsonObject { { "do", "vipLogin" }, { "after", 1500 }, { "name", "Hobb Thistlewood" } } };
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));

    // The wait yields an index into the client's messages, or nothing after a timeout, hence the
    // assertion before it is dereferenced.
    const auto groups = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA);
    ASSERT_TRUE(groups);
    const auto& groupData = payloadOf<GameserverMessageBuddyGroupData>(client, *groups);
    ASSERT_EQ(groupData.groups_size(), 2);
    EXPECT_EQ(groupData.groups(1).name(), "Lamplighters");
    EXPECT_FALSE(groupData.groups(0).editable());
    EXPECT_EQ(groupData.available_group_slots(), 3u);
    QStringList vips;
    // The search starts behind the group message, so the test also requires the groups to come
    // before the VIPs that refer to them. Each pass then steps past the entry it found; otherwise
    // it would read the first VIP three times.
    size_t next = *groups + 1;
    for (int count = 0; count < 3; ++count) {
        const auto vip = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, next);
        ASSERT_TRUE(vip);
        const BuddyInfo& buddy = payloadOf<GameserverMessageBuddyData>(client, *vip).buddy();
        // Packs name, status and number of groups into one string: "Wendeline Marsh 1 2" is status
        // 1 and membership in two groups. The comparison below thereby checks the order of the
        // VIPs as well.
        vips << QString("%1 %2 %3").arg(QString::fromStdString(buddy.name())).arg(buddy.status()).arg(buddy.group_ids_size());
        next = *vip + 1;
    }
    EXPECT_EQ(vips, QStringList({ "Wendeline Marsh 1 2", "Hobb Thistlewood 0 1", "Dagna Reedwhistle 2 0" }));
    const auto points = client.waitFor(GAMESERVER_MESSAGE_TYPE_UNJUSTIFIEDPOINTS);
    ASSERT_TRUE(points);
    EXPECT_EQ(payloadOf<GameserverMessageUnjustifiedPoints>(client, *points).week().kills_to_next_skull(), 6u);

    using quarn::testsupport::peers::TPeerMessageBytes;
    // An added VIP, online when the world knows the player; an edit comes back whole; a new group costs a slot.
    size_t before = client.messages.size();
    // The request names the player and nothing else; the character id needed for editing comes
    // with the answer.
    client.send(TPeerMessageBytes(0xDC).string("Pia Corrow"));
    auto added = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, before);
    ASSERT_TRUE(added);
    // Taken as a copy, since the id is still needed after further messages have been added to the
    // client's list.
    const BuddyInfo pia = payloadOf<GameserverMessageBuddyData>(client, *added).buddy();
    EXPECT_EQ(pia.name(), "Pia Corrow");
    EXPECT_EQ(pia.status(), BUDDY_STATUS_OFFLINE);

    before = client.messages.size();
    // The character id picks the entry, followed by description, icon, login notification and a
    // counted list of groups: the 1 is the count and the 2 the group's id.
    client.send(TPeerMessageBytes(0xDE).u32(pia.character_id()).string("ferry").u32(4).boolean(true).u8(1).u8(2));
    const auto edited = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYDATA, before);
    ASSERT_TRUE(edited);
    const BuddyInfo& piaEdited = payloadOf<GameserverMessageBuddyData>(client, *edited).buddy();
    EXPECT_EQ(piaEdited.description(), "ferry");
    EXPECT_EQ(piaEdited.icon_id(), 4u);
    EXPECT_TRUE(piaEdited.notify_at_login());
    ASSERT_EQ(piaEdited.group_ids_size(), 1);
    EXPECT_EQ(piaEdited.group_ids(0), 2u);

    // Moves the mark forward again. From the old start the wait could not tell the new group list
    // from an earlier one, and the list sent at login still has two groups.
    before = client.messages.size();
    client.send(TPeerMessageBytes(0xDF).u8(1).string("Ferrymen"));
    const auto moreGroups = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYGROUPDATA, before);
    ASSERT_TRUE(moreGroups);
    // A new group is answered with the full list, so the two groups from login become three while
    // the free slots drop from 3 to 2.
    EXPECT_EQ(payloadOf<GameserverMessageBuddyGroupData>(client, *moreGroups).groups_size(), 3);
    EXPECT_EQ(payloadOf<GameserverMessageBuddyGroupData>(client, *moreGroups).available_group_slots(), 2u);

    // The scripted login.
    const auto login = client.waitFor(GAMESERVER_MESSAGE_TYPE_BUDDYSTATUSCHANGE, 0, 5000);
    // This search covers the session from its first message, because the event runs on the world's
    // own clock and may fire while the requests above are still being answered.
    ASSERT_TRUE(login);
    EXPECT_EQ(
        payloadOf<GameserverMessageBuddyStatusChange>(client, *login).buddy().status(), BUDDY_STATUS_INITIAL_LOGIN);
    // Checked at the end so that it covers everything received up to here, including messages the
    // test did not wait for.
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// Sends four requests through one handler into one storage, so the checks after each request read
// the state its answer left behind: first page, second page, the player's own place, and an own
// place that does not exist.
TEST_F(TestWorldDefaultSession, AnswersHighscoresWithTwoPagesOfItsListHoldingThePlayersRow)
{
    namespace peers = quarn::testsupport::peers;
    // The same bytes feed the world and the expected rows, so names and row counts follow the
    // file. The list must keep between 21 and 40 rows, with the player's beyond the 20th, for the
    // page checks to hold.
    const QByteArray file = readSourceFile("tools/testworld/world.json");
    const QJsonArray rows = QJsonDocument::fromJson(file).object().value("highscores").toObject().value("rows").toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld(file));
    auto storage = std::make_shared<quarn::highscores::THighscoresStorage>();
    quarn::highscores::THighscoresProtocolMessageHandler handler(storage);
    // The request as the client writes it; the own place is asked for without a page.
    const auto ask = [&](uint8_t type, uint16_t page, int32_t vocation, const QString& world) {
        // Type 0 asks for a given page and type 1 for the player's own place. The vocation is
        // signed, so -1 goes out as 0xFFFFFFFF.
        peers::TPeerMessageBytes request(0xB1);
        request.u8(type).u8(0).u32(static_cast<uint32_t>(vocation)).string(world).u8(0).u8(0);
        // The page field exists for type 0 alone. Sent with type 1, its two bytes would stand
        // where the reader expects the closing byte.
        if (type == 0)
            request.u16(page);
        request.u8(20);
        // All four answers have the same message type; counting from here keeps a later call from
        // picking up an earlier answer.
        const size_t from = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_HIGHSCORES, from);
        // A failed ASSERT returns from the enclosing function, which here is the lambda, so the
        // lambda must not return a value.
        ASSERT_TRUE(reply) << log.join('\n').toStdString();
        handler.handleHighscoresMessage(payloadOf<GameserverMessageHighscores>(client, *reply));
    };

    // "OWN" stands for the player's world; the answer replaces it with the real name, Lanternfall.
    ask(0, 1, -1, "OWN");
    EXPECT_EQ(storage->error, 0);
    EXPECT_EQ(storage->selectedWorld, "Lanternfall");
    EXPECT_EQ(storage->worlds.front(), "Lanternfall");
    EXPECT_EQ(storage->page, 1u);
    EXPECT_EQ(storage->totalPages, 2u);
    // Asserted rather than expected, because the next checks index into the entries.
    ASSERT_EQ(storage->entries.size(), 20u);
    EXPECT_EQ(storage->entries[0].character, rows[0].toObject().value("name").toString());
    EXPECT_EQ(storage->entries[0].rank, 1u);
    EXPECT_EQ(storage->selectedIndex, -1) << "the player's row is not on the first page";
    EXPECT_TRUE(storage->showLoyaltyTitle);
    // The unfiltered choice heads the vocation list, with the same -1 the requests send for it.
    EXPECT_EQ(storage->vocations.front().first, -1);

    ask(0, 2, -1, "Lanternfall");
    // The second page holds what the first left over: a file of 25 rows would give 5 here.
    ASSERT_EQ(storage->entries.size(), static_cast<size_t>(rows.size() - 20));
    const auto own = std::find_if(storage->entries.begin(), storage->entries.end(),
        [](const quarn::highscores::THighscoreEntry& entry) { return entry.isOwnCharacter; });
    ASSERT_NE(own, storage->entries.end());
    EXPECT_EQ(own->character, "Tamsin Oakhollow");
    EXPECT_EQ(own->level, 8);
    // The selected index counts from the start of the page, not of the whole list, so it equals
    // the distance to the row just found.
    EXPECT_EQ(storage->selectedIndex, own - storage->entries.begin());
    // The world reports its list as 420 seconds old. The ten seconds of slack absorb the time
    // between answer and check: a check three seconds later sees 423.
    const int64_t ageSeconds = QDateTime::currentSecsSinceEpoch() - storage->lastUpdate;
    EXPECT_GE(ageSeconds, 420);
    EXPECT_LE(ageSeconds, 430);

    // The page argument is 0 because it is not sent for this type; the world works out the page
    // from the player's row.
    ask(1, 0, -1, "OWN");
    EXPECT_EQ(storage->page, 2u) << "the own place is on the second page";
    // Vocation 4 leaves the player without a row of their own. The world still answers, but with
    // an error, and the page in the storage still reads 2.
    ask(1, 0, 4, "OWN");
    EXPECT_EQ(storage->error, 2) << "the player is no druid";
    EXPECT_EQ(storage->page, 2u);
    // One log line per request, the one answered with an error included.
    EXPECT_EQ(log.filter("highscores request").size(), 4);
}

// One handler and one storage take both kinds of answer: the list of teams the player could join,
// and the team the player leads. The first half walks through join and leave, the second through
// listing and unlisting.
TEST_F(TestWorldDefaultSession, ListsItsTeamAnswersJoinLeaveAndTheListedOwnTeamWithTheirData)
{
    // Id, leader, level and size are compared with the file and follow its edits; vocations, start
    // time and activity are fixed in the checks below and must be changed along with it.
    const QJsonObject listed = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                   .object()
                                   .value("teamFinder")["teams"][0]
                                   .toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Holds the first request back until the login has got as far as the player's data.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    auto storage = std::make_shared<quarn::teamfinder::TTeamFinderStorage>();
    quarn::teamfinder::TTeamFinderProtocolMessageHandler handler(storage);
    const auto askTeams = [&](const QByteArray& request) {
        const auto* answer = answerTo<GameserverMessageTeamFinderTeamMember>(
            client, request, GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER);
        if (answer)
            handler.handleTeamFinderTeamMemberMessage(*answer);
        // The result is returned instead of asserted here, since an ASSERT cannot be used in a
        // function that returns a value. The callers assert on it.
        return answer != nullptr;
    };

    // The byte after 0x2D selects the action: 0 fetches the list, 1 joins and 2 leaves, the last
    // two followed by the team's id. All three are answered with the list.
    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(0))) << log.join('\n').toStdString();
    ASSERT_EQ(storage->getTeams().size(), 1u);
    // A copy, because the following requests refill the storage while the id is still needed.
    const quarn::teamfinder::TTeamData team = storage->getTeams()[0];
    EXPECT_EQ(team.teamId, uint32_t(listed.value("id").toInt()));
    // Keeps the equality above meaningful: an id cut to 16 bits would go unnoticed if it were
    // small, whereas 70000 would come back as 4464.
    EXPECT_GT(team.teamId, 65535u) << "the world's team needs all 32 bits";
    EXPECT_EQ(team.leaderName, listed.value("leader").toString());
    EXPECT_EQ(team.parameters.minLevel, uint16_t(listed.value("minLevel").toInt()));
    EXPECT_EQ(team.parameters.neededVocations, (std::set<uint8_t> { 1, 4 }));
    EXPECT_EQ(team.parameters.teamSize, uint16_t(listed.value("teamSize").toInt()));
    EXPECT_EQ(team.parameters.startTime, 1u);
    // The activity is a variant and the index tells which alternative it holds. Index 0 is what
    // the storage shows while the player has no team listed.
    EXPECT_EQ(team.parameters.activity.index(), 4u);
    EXPECT_EQ(team.status, TEAM_FINDER_STATUS_NOTINTEAM);

    // Joining only files a request, so the status becomes REQUEST and not membership; leaving
    // withdraws it again.
    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(1).u32(team.teamId)));
    EXPECT_EQ(storage->getTeams()[0].status, TEAM_FINDER_STATUS_REQUEST);
    ASSERT_TRUE(askTeams(TPeerMessageBytes(0x2D).u8(2).u32(team.teamId)));
    EXPECT_EQ(storage->getTeams()[0].status, TEAM_FINDER_STATUS_NOTINTEAM);
    EXPECT_TRUE(log.contains(QString("join team %1").arg(team.teamId))) << log.join('\n').toStdString();

    // The team the player lists comes back as the own team, with the start time before the activity.
    const auto askOwnTeam = [&](const QByteArray& request) { return askOwnTeamOf(client, handler, request); };
    // With 0x2C the action byte 0 asks for the own team, 1 unlists it and 3 lists the one
    // described by the rest of the request.
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(0)));
    EXPECT_EQ(storage->getTeamParameters().activity.index(), 0u);
    // Levels 20 to any, paladins and druids, 5 with 4 free, the party, immediately, hunting subarea 9 of area 7.
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(3).u16(20).u16(0).u8(0b10100).u16(5).u16(4).boolean(true)
                               .u32(1).u8(2).u16(7).u16(9)));
    const quarn::teamfinder::TTeamParameters own = storage->getTeamParameters();
    // Compares the kind of activity and both ids at once. Start time 1, area 7 and subarea 9 all
    // differ, so fields read in the wrong order would show.
    EXPECT_TRUE(own.activity == quarn::teamfinder::TTeamActivity(quarn::teamfinder::TTeamActivityHunt { 7, 9 }));
    EXPECT_EQ(own.minLevel, 20);
    // The vocations go out as a bit mask in which bit n stands for vocation n: 0b10100 has bits 2
    // and 4 set.
    EXPECT_EQ(own.neededVocations, (std::set<uint8_t> { 2, 4 }));
    EXPECT_EQ(own.teamSize, 5);
    EXPECT_EQ(own.freeSlots, 4);
    EXPECT_EQ(own.startTime, 1u);
    // The player leads the team as its one accepted member.
    ASSERT_EQ(storage->getMembers().size(), 1u);
    const quarn::teamfinder::TTeamMember leader = storage->getMembers()[0];
    // The id is taken from the server instead of being written out, so the test does not depend on
    // how the world numbers its player.
    EXPECT_EQ(leader.characterId, server->playerId());
    EXPECT_EQ(leader.name, "Tamsin Oakhollow");
    EXPECT_EQ(std::make_tuple(leader.level, leader.vocation, leader.status),
        std::make_tuple(uint16_t { 8 }, uint8_t { 1 }, int32_t { TEAM_FINDER_STATUS_ACCEPTED }));
    // Unlisting is answered with an empty own team, which clears the leader from the members along
    // with the activity.
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(1)));
    EXPECT_EQ(storage->getTeamParameters().activity.index(), 0u);
    EXPECT_TRUE(storage->getMembers().empty());
    EXPECT_TRUE(log.contains("list team: activity 2 (7, 9), size 5, free 4, party yes"))
        << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A team the player leads from the start: the world answers the team data with the player and the described
// members, whose vocation byte goes out as described, one the protocol does not declare included; unlisting the
// team takes them along.
TEST_F(TestWorldDefaultSession, AnswersTheOwnTeamOfItsDescriptionWithItsMembers)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Qt hands out a copy of the nested object, so the change has to be inserted back into the
    // world below to take effect.
    QJsonObject teamFinder = world.value("teamFinder").toObject();
    // The description lists the other members only. The world adds the player itself, which is why
    // one described member gives two in the answer.
    teamFinder.insert("ownTeam",
        QJsonObject { { "minLevel", 5 }, { "teamSize", 4 }, { "freeSlots", 2 },
            { "activity", QJsonObject { { "type", 1 }, { "firstId", 7 } } },
            { "members",
                QJsonArray { QJsonObject {
                    { "id", 70101 }, { "name", "Wrenna Dusk" }, { "level", 42 }, { "vocation", 11 } } } } });
    world.insert("teamFinder", teamFinder);
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    auto storage = std::make_shared<quarn::teamfinder::TTeamFinderStorage>();
    quarn::teamfinder::TTeamFinderProtocolMessageHandler handler(storage);
    const auto askOwnTeam = [&](const QByteArray& request) { return askOwnTeamOf(client, handler, request); };

    // The test has listed no team, so what this plain query returns comes from the description:
    // activity type 1 with firstId 7 arrives as boss 7.
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(0))) << log.join('\n').toStdString();
    EXPECT_TRUE(storage->getTeamParameters().activity
        == quarn::teamfinder::TTeamActivity(quarn::teamfinder::TTeamActivityBoss { 7 }));
    EXPECT_EQ(storage->getTeamParameters().minLevel, 5);
    const std::vector<quarn::teamfinder::TTeamMember> members = storage->getMembers();
    ASSERT_EQ(members.size(), 2u);
    // The player comes first and the described members follow.
    EXPECT_EQ(members[0].name, "Tamsin Oakhollow");
    // The description gives no status; the world reports its members as accepted. Vocation 11 must
    // arrive as it is, not replaced by a known one.
    EXPECT_EQ(std::make_tuple(
                  members[1].characterId, members[1].name, members[1].level, members[1].vocation, members[1].status),
        std::make_tuple(uint32_t { 70101 }, QString("Wrenna Dusk"), uint16_t { 42 }, uint8_t { 11 },
            int32_t { TEAM_FINDER_STATUS_ACCEPTED }));
    ASSERT_TRUE(askOwnTeam(TPeerMessageBytes(0x2C).u8(1)));
    EXPECT_TRUE(storage->getMembers().empty());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The byte after 0x81 selects the data or action, and the answers share one message type. The
// friend list goes through the real handler into the storage; the other answers are checked on the
// message itself.
TEST_F(TestWorldDefaultSession, AnswersTheFriendsSystemFromTheAccountsWorldFileAndFindsAnAccountByName)
{
    // The expected values come from the file's first account, the one the session is compared
    // against.
    const QJsonObject friendsOfAccount = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                             .object()
                                             .value("accounts")[0]
                                             .toObject()
                                             .value("friends")
                                             .toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;
    // Returns null when no answer came, so the callers assert on the pointer before using it.
    const auto ask = [&](const QByteArray& request) {
        return answerTo<GameserverMessageFriendSystemData>(client, request, GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA);
    };

    // The friend list reaches the real friends storage with the world's outfit colours.
    const GameserverMessageFriendSystemData* friendList = ask(TPeerMessageBytes(0x81).u8(0));
    ASSERT_TRUE(friendList) << log.join('\n').toStdString();
    auto friendsStorage = std::make_shared<quarn::friends::TFriendsStorage>(
        std::make_shared<quarn::friends::TFriendsFriendListStorage>(),
        std::make_shared<quarn::friends::TFriendsAccountSearchStorage>(),
        std::make_shared<quarn::friends::TFriendsInviteStorage>());
    quarn::friends::TFriendsProtocolMessageHandler friendsHandler(friendsStorage);
    friendsHandler.handleFriendSystemDataMessage(*friendList);
    const auto& friends = friendsStorage->getFriendListStorage()->getFriendList();
    const QJsonArray worldFriends = friendsOfAccount.value("friends").toArray();
    // Equal sizes are required before the loop, which uses the file's index for both lists.
    ASSERT_EQ(int(friends.size()), worldFriends.size());
    for (int index = 0; index < worldFriends.size(); ++index) {
        SCOPED_TRACE(index);
        const QJsonObject expected = worldFriends[index].toObject();
        EXPECT_EQ(friends[size_t(index)].characterName, expected.value("name").toString());
        EXPECT_EQ(friends[size_t(index)].accountID, uint32_t(expected.value("account").toInt()));
        EXPECT_EQ(static_cast<int>(friends[size_t(index)].friendGroup), expected.value("group").toInt());
        EXPECT_EQ(friends[size_t(index)].level, uint16_t(expected.value("level").toInt()));
        // The colours are a list in the file, with the torso second and the detail fourth;
        // checking two different places catches a shifted order.
        EXPECT_EQ(friends[size_t(index)].torsoColor, uint8_t(expected.value("colours")[1].toInt()));
        EXPECT_EQ(friends[size_t(index)].detailColor, uint8_t(expected.value("colours")[3].toInt()));
    }
    // The first friend wears one addon of the two, so flags that were swapped or merged would fail
    // here.
    EXPECT_TRUE(friends[0].addon1);
    EXPECT_FALSE(friends[0].addon2);

    const GameserverMessageFriendSystemData* invites = ask(TPeerMessageBytes(0x81).u8(1));
    ASSERT_TRUE(invites);
    ASSERT_EQ(invites->invite_list_size(), 2);
    // One invite received and one sent: the flag tells the two directions apart within a single
    // list.
    EXPECT_FALSE(invites->invite_list(0).is_sent());
    EXPECT_EQ(invites->invite_list(0).inviter_name(), "Pell the Younger");
    EXPECT_EQ(invites->invite_list(0).invite_date(), 1765400000u);
    EXPECT_TRUE(invites->invite_list(1).is_sent());
    const GameserverMessageFriendSystemData* blacklist = ask(TPeerMessageBytes(0x81).u8(2));
    ASSERT_TRUE(blacklist);
    ASSERT_EQ(blacklist->blacklist_size(), 1);
    EXPECT_EQ(blacklist->blacklist(0).character().name(), "Grisk Underbough");
    const GameserverMessageFriendSystemData* badges = ask(TPeerMessageBytes(0x81).u8(12));
    ASSERT_TRUE(badges);
    ASSERT_EQ(badges->badges_size(), friendsOfAccount.value("badges").toArray().size());
    // Unlocked and visible are separate flags, and the second badge has the first without the
    // second.
    EXPECT_TRUE(badges->badges(1).is_unlocked());
    EXPECT_FALSE(badges->badges(1).is_visible());

    // A character's name finds its account (the world's second) with its characters, the first as the main one.
    const GameserverMessageFriendSystemData* found = ask(TPeerMessageBytes(0x81).u8(11).string("ysolde brambleton"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data_type(), FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    const FriendAccountSearchResults& account = found->account_search_results();
    EXPECT_EQ(account.account_id(), 2u);
    EXPECT_FALSE(account.is_premium());
    ASSERT_EQ(account.characters_size(), 1);
    // The search was sent in lower case, so this also shows that case is ignored and that the
    // answer carries the world's spelling.
    EXPECT_EQ(account.characters(0).name(), "Ysolde Brambleton");
    EXPECT_TRUE(account.characters(0).is_main_character());
    // A name without a match is answered with an error in the usual message, not with silence, so
    // the pointer is still expected to be set.
    const GameserverMessageFriendSystemData* nobody = ask(TPeerMessageBytes(0x81).u8(11).string("Nobody Atall"));
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->error().error(), FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);

    // The visibility the player sets comes back with the others unchanged.
    const GameserverMessageFriendSystemData* settings
        = ask(TPeerMessageBytes(0x81).u8(16).u8(2).boolean(true).boolean(false).boolean(true));
    // The request's 2 is the entry to change and the three booleans are its new flags. The answer
    // brings back the whole set of four entries.
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->settings_size(), 4);
    EXPECT_TRUE(settings->settings(2).show_character_info());
    EXPECT_TRUE(settings->settings(2).allow_inspect());
    // The neighbouring entry shows that the change stayed with entry 2.
    EXPECT_FALSE(settings->settings(1).show_character_info());

    // A change of the lists is logged only.
    client.send(TPeerMessageBytes(0x81).u8(9).u32(4101));
    // Neither action is expected to bring an answer, so the log is the place to see that they
    // arrived.
    client.send(TPeerMessageBytes(0x81).u8(14).u8(7));
    EXPECT_TRUE(waitUntil([&] { return log.contains("friends action 14: 7"); }, 5000)) << log.join('\n').toStdString();
    // Needs no wait of its own: action 9 was sent first, so its line is expected by the time that
    // of action 14 appears.
    EXPECT_TRUE(log.contains("friends action 9: 4101"));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

} // namespace
} // namespace quarn::testworld::test
