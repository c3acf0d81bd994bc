// The player's progress: levels and experience, the characters' figures, hunting figures, quests, rewards, prey and the
// skill wheel.
#include "TestWorldTest.h"

#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "protobuf/server_balances.pb.h"
#include "protobuf/server_blessings.pb.h"
#include "protobuf/server_character_info.pb.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_creatures.pb.h"
#include "protobuf/server_dialogs.pb.h"
#include "protobuf/server_hunting.pb.h"
#include "protobuf/server_market.pb.h"
#include "protobuf/server_player.pb.h"
#include "protobuf/server_prey.pb.h"
#include "protobuf/server_questlog.pb.h"
#include "protobuf/server_reward_wall.pb.h"
#include "protobuf/server_session.pb.h"
#include "protobuf/server_skillwheel.pb.h"
#include "shared/RaceTables.h"
#include "support/peers/PeerServerMessages.h"
#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>
#include <algorithm>
#include <set>

namespace quarn::testworld::test {
namespace {

// The built-in world's hunting events, played at once, reach the client as it reads them; the world answers the
// market-statistics request with its prices and logs what the party-hunt analyser asks.
TEST_F(TestWorldDefaultSession, SendsTheScriptedHuntingFiguresAndAnswersTheMarketAndPartyRequests)
{
    // The expectations below are read from the same document that enterWorld receives, so a
    // changed amount or name in the world file moves both sides together. Only the figures spelled
    // out as literals have to be kept in step by hand.
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Each event's "do" word maps to the message type that must reach the client for it. The map
    // serves twice: its keys decide which of the world's events are kept, and its values say what
    // to wait for.
    const std::map<QString, EGameserverMessageType> huntingKinds { { "experience", GAMESERVER_MESSAGE_TYPE_XPCHANGED },
        { "kill", GAMESERVER_MESSAGE_TYPE_KILLTRACKING }, { "impact", GAMESERVER_MESSAGE_TYPE_IMPACTTRACKING },
        { "looted", GAMESERVER_MESSAGE_TYPE_ITEMLOOTED }, { "wasted", GAMESERVER_MESSAGE_TYPE_ITEMWASTED },
        { "partyHunt", GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER } };
    QJsonArray events;
    for (const QJsonValue value : world.value("events").toArray()) {
        QJsonObject event = value.toObject();
        if (huntingKinds.count(event.value("do").toString()) == 0)
            continue;
        // Without the repeat each event plays once. A repeated one would put further messages of
        // the same type into the stream, and the search below, which pairs events with messages in
        // order, could take one of them for the next event's.
        event.remove("every");
        // The delay grows with the number of events already kept: the first is due at 100, the
        // second at 120, the third at 140. No two share a time, so the messages come in the order
        // of the array.
        event["after"] = 100 + 20 * events.size();
        events.append(event);
    }
    // The filter above lets through only words that are keys of the map, so equal sizes prove that
    // each kind is present at least once. A world file that lost one kind fails here instead of
    // quietly testing less.
    std::set<QString> kinds;
    for (const QJsonValue event : events)
        kinds.insert(event.toObject().value("do").toString());
    ASSERT_EQ(kinds.size(), huntingKinds.size()) << "the world scripts every kind of hunting figure";
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));

    // The index of the first message not yet matched. It moves behind each match, so two events of
    // one kind are checked against two different messages.
    size_t from = 0;
    // Collects the distinct impact types seen over the whole loop, to be counted once all events
    // are through.
    std::set<int> impactKinds;
    for (const QJsonValue value : events) {
        const QJsonObject event = value.toObject();
        const auto index = client.waitFor(huntingKinds.at(event.value("do").toString()), from);
        ASSERT_TRUE(index) << QJsonDocument(event).toJson().toStdString() << log.join('\n').toStdString();
        from = *index + 1;
        const QString kind = event.value("do").toString();
        if (kind == "experience") {
            EXPECT_EQ(payloadOf<GameserverMessageXpChanged>(client, *index).experience_gained(),
                event.value("value").toInt());
            // The player's own figures follow with the experience the gain brings, which the skills show.
            const auto entry = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
            // The search for the entry figures starts at the first message and finds those sent on
            // entering; this one starts at the gain and finds those that follow it. The sum
            // therefore holds for the world's first experience gain, as a second would still be
            // measured against the entry figures.
            const auto gained = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *index);
            ASSERT_TRUE(entry && gained);
            EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *gained).experience(),
                payloadOf<GameserverMessagePlayerDataCurrent>(client, *entry).experience()
                    + static_cast<uint64_t>(event.value("value").toInt()));
        } else if (kind == "kill") {
            const auto& kill = payloadOf<GameserverMessageKillTracking>(client, *index);
            EXPECT_EQ(QString::fromStdString(kill.creature().name()), event.value("name").toString());
            EXPECT_EQ(kill.creature().outfit().outfit_id(), static_cast<uint32_t>(event.value("outfit").toInt()));
            const QJsonArray loot = event.value("loot").toArray();
            // The sizes are asserted, not merely expected, because the loop below reads the
            // message's objects by the indexes of the event's loot.
            ASSERT_EQ(kill.objects_size(), loot.size());
            for (int i = 0; i < loot.size(); ++i)
                EXPECT_EQ(kill.objects(i).type_id(), static_cast<uint32_t>(loot[i].toObject().value("id").toInt()));
            // The loot message that the chat shows names the same objects, each coded with its type.
            const auto message = client.waitFor(GAMESERVER_MESSAGE_TYPE_MESSAGE, *index);
            ASSERT_TRUE(message);
            const auto& lootMessage = payloadOf<GameserverMessageMessage>(client, *message);
            EXPECT_EQ(lootMessage.mode(), CHATMESSAGE_MODE_LOOT);
            // The text is written out in full and not built from the event, so it has to follow
            // any change to the creature or the loot of the world's kill event. The number before
            // the bar in each brace is the object's type id; the count of the coins stands outside
            // the brace.
            EXPECT_EQ(lootMessage.text(), "Loot of a mossback rat: a {3506|stamped letter}, 7 {3031|gold coins}.");
        } else if (kind == "impact") {
            const auto& impact = payloadOf<GameserverMessageImpactTracking>(client, *index);
            impactKinds.insert(impact.impact_type());
            EXPECT_EQ(impact.amount(), static_cast<uint32_t>(event.value("value").toInt()));
            EXPECT_EQ(QString::fromStdString(impact.source_name()), event.value("source").toString());
            // Healing carries no damage type worth comparing, so only the damage dealt and the
            // damage taken are held against the event's "damageType".
            if (impact.impact_type() != IMPACTMESSAGE_HEALING) {
                EXPECT_EQ(impact.damage_type(), event.value("damageType").toInt());
            }
        } else if (kind == "looted") {
            const auto& looted = payloadOf<GameserverMessageItemLooted>(client, *index);
            EXPECT_EQ(looted.object_name(), "gold coin") << "the object's name, without the count the client adds";
            EXPECT_EQ(looted.object().type_id(),
                static_cast<uint32_t>(event.value("loot").toArray()[0].toObject().value("id").toInt()));
        } else if (kind == "wasted") {
            EXPECT_EQ(payloadOf<GameserverMessageItemWasted>(client, *index).object_type_id(),
                static_cast<uint32_t>(event.value("type").toInt()));
        } else {
            const auto& party = payloadOf<GameserverMessagePartyHuntAnalyser>(client, *index);
            const QJsonArray members = event.value("members").toArray();
            // Statistics and names travel as two parallel lists. Both must be as long as the
            // event's member list before any of them is read by index.
            ASSERT_EQ(party.member_stats_size(), members.size());
            ASSERT_EQ(party.member_names_size(), members.size());
            EXPECT_EQ(party.leader_id(), server->playerId()) << "the player leads";
            EXPECT_EQ(party.member_names(0).name(), "Tamsin Oakhollow");
            // The party had hunted for the event's seconds; the player's shield shows him leading it before that.
            EXPECT_NEAR(party.session_duration(), event.value("seconds").toInt(), 1);
            // The search begins at the first message, not at the party figures, since the shield
            // is expected earlier in the stream; the comparison of the two indexes below then
            // proves that order.
            const auto shield = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREPARTY);
            ASSERT_TRUE(shield);
            EXPECT_LT(*shield, *index);
            const auto& leader = payloadOf<GameserverMessageCreatureParty>(client, *shield).creature();
            EXPECT_EQ(leader.creature_id(), server->playerId());
            EXPECT_EQ(leader.party_flag(), PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE);
            for (int i = 0; i < members.size(); ++i) {
                const QJsonObject member = members[i].toObject();
                // Entry i of both lists must belong to the same character, or a member's damage
                // and healing would be shown under another's name.
                EXPECT_EQ(party.member_stats(i).character_id(), party.member_names(i).character_id());
                EXPECT_EQ(party.member_stats(i).damage(), static_cast<uint64_t>(member.value("damage").toInt()));
                EXPECT_EQ(party.member_stats(i).healing(), static_cast<uint64_t>(member.value("healing").toInt()));
            }
        }
    }
    EXPECT_EQ(impactKinds.size(), 3u) << "healing, damage dealt and damage taken";

    // The market statistics, once per request: the backpack the market trades is worth the average of its trades,
    // 440 gold in 3 purchases and 1,990 in 9 sales; the world's prices value the rest.
    client.send(QByteArray(1, '\xD1'));
    // The search starts behind the last hunting message, so only an answer to the request just
    // sent can match.
    const auto statistics = client.waitFor(GAMESERVER_MESSAGE_TYPE_MARKETSTATISTICS, from);
    ASSERT_TRUE(statistics) << log.join('\n').toStdString();
    const auto& prices = payloadOf<GameserverMessageMarketStatistics>(client, *statistics).average_prices();
    // The expected list begins with the traded object: 440 + 1,990 is 2,430 gold over 3 + 9 = 12
    // trades, and the whole-number division makes 202 of 202.5. The world's own prices follow in
    // the order of the file, and the answer must keep that order.
    std::vector<std::pair<uint32_t, uint64_t>> expectedPrices { { 2854, (440 + 1990) / 12 } };
    for (const QJsonValue price : world.value("marketPrices").toArray())
        expectedPrices.emplace_back(price.toObject().value("id").toInt(), price.toObject().value("price").toInt());
    ASSERT_EQ(prices.size(), int(expectedPrices.size()));
    for (int i = 0; i < prices.size(); ++i) {
        EXPECT_EQ(prices[i].type_id(), expectedPrices[i].first);
        EXPECT_EQ(prices[i].average_price(), expectedPrices[i].second);
    }
    // The count takes whole log entries equal to this text, so a request handled twice would fail
    // as surely as one not handled.
    EXPECT_EQ(log.count("market statistics"), 1);

    // The party-hunt analyser's requests: a reset, a price mode and a price list, each read whole. The reset is
    // answered with the party at zero, the price mode with the party valued that way.
    client.send(QByteArray::fromHex("2b00"));
    // The hunt's own party figures lie before this index and are not mistaken for the answer to
    // the reset.
    const auto reset = client.waitFor(GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, from);
    ASSERT_TRUE(reset) << log.join('\n').toStdString();
    const auto& zeroed = payloadOf<GameserverMessagePartyHuntAnalyser>(client, *reset);
    ASSERT_GT(zeroed.member_stats_size(), 0);
    // One second is allowed, as the clock may pass a full second between the reset and the
    // building of the answer.
    EXPECT_LE(zeroed.session_duration(), 1u) << "a reset starts the party's session anew";
    // The values are unsigned, so one sum of zero covers both the damage and the healing of a
    // member.
    for (const auto& member : zeroed.member_stats())
        EXPECT_EQ(member.damage() + member.healing(), 0u);
    // The next search starts one behind the reset's answer, which has the same message type and
    // would otherwise be found again.
    client.send(QByteArray::fromHex("2b0101"));
    const auto priced = client.waitFor(GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, *reset + 1);
    ASSERT_TRUE(priced) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessagePartyHuntAnalyser>(client, *priced).loot_price_type(),
        PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    // The price list holds one entry: object type 3506, the stamped letter of the loot above, at
    // 400 gold.
    client.send(quarn::testsupport::peers::TPeerMessageBytes(0x2B).u8(2).u16(1).u16(3506).u64(400));
    // For the price list the test waits on the world's log and not on a message. Waiting for three
    // entries also makes sure that the last request has been read before the log is compared.
    EXPECT_TRUE(waitUntil([&] { return log.filter("party hunt request").size() == 3; }, 5000))
        << log.join('\n').toStdString();
    // The list comparison checks the order as well as the content: reset, price mode and price
    // list are logged as they were sent.
    EXPECT_EQ(log.filter("party hunt request"),
        (QStringList { "party hunt request 0", "party hunt request 1", "party hunt request 2" }));
    // The filter matches parts of entries, so any log line that holds either text fails the test,
    // and the whole log is printed with it.
    EXPECT_TRUE(log.filter("cut short").isEmpty() && log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The party the scripted hunt forms has the player leading and sharing experience: the leader switches the sharing
// off and on, each answered with the player's shield, and leaves the party, which takes the shield and ends the
// party's figures.
TEST_F(TestWorldDefaultSession, TheLeaderSwitchesTheSharedExperienceAndLeavesTheParty)
{
    // Only the party events stay in the world, so the sole source of scripted shields and party
    // figures is the hunt under test.
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    QJsonArray events;
    for (const QJsonValue value : world.value("events").toArray()) {
        QJsonObject event = value.toObject();
        if (event.value("do").toString() != "partyHunt")
            continue;
        event["after"] = 100;
        // The repeat matters for the end of the test: with an event played once, the silence after
        // leaving the party would prove nothing, because no more figures would be due anyway.
        event["every"] = 300;
        events.append(event);
    }
    world["events"] = events;
    ASSERT_NO_FATAL_FAILURE(enterWorld(QJsonDocument(world).toJson()));
    // Waits for the next shield from the given message on and returns its flag. A timeout gives an
    // empty optional, which equals no flag and so fails the caller's comparison. The creature is
    // checked with EXPECT because the ASSERT macros cannot be used in a function that returns a
    // value.
    const auto shieldAfter = [&](size_t from) -> std::optional<EPartyFlag> {
        const auto shield = client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREPARTY, from);
        if (!shield)
            return std::nullopt;
        const auto& creature = payloadOf<GameserverMessageCreatureParty>(client, *shield).creature();
        EXPECT_EQ(creature.creature_id(), server->playerId());
        return creature.party_flag();
    };
    // This also holds the test back until the party exists. The requests below only make sense
    // once the player leads it.
    ASSERT_EQ(shieldAfter(0), PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE) << log.join('\n').toStdString();

    // The rows build on each other and must run in this order. The party starts with the sharing
    // active, so the shield goes from active to off, back to active, and then to none; each step
    // changes the flag, and an ignored request cannot pass by leaving the old shield in place.
    const struct {
        const char* request;
        EPartyFlag shield;
        const char* logged;
    } switches[] = { { "a800", PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF, "share experience off" },
        { "a801", PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE, "share experience on" },
        { "a7", PARTY_FLAG_NONE, "leave party" } };
    for (const auto& change : switches) {
        SCOPED_TRACE(change.logged);
        // The position is taken before the request goes out, so that the answer cannot slip past
        // and the shields of earlier steps are not matched.
        const size_t start = client.messages.size();
        client.send(QByteArray::fromHex(change.request));
        EXPECT_EQ(shieldAfter(start), change.shield) << log.join('\n').toStdString();
        EXPECT_TRUE(log.contains(change.logged)) << log.join('\n').toStdString();
    }
    // Out of the party, the hunt's party figures no longer come.
    const size_t left = client.messages.size();
    // Here the timeout is the success. The wait is long enough to give the repeating party event a
    // chance to show itself.
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PARTYHUNTANALYSER, left, 1000));
    // A short wait is enough, as the search starts at the same message as the one before and so
    // also covers what arrived during that longer wait.
    EXPECT_FALSE(client.waitFor(GAMESERVER_MESSAGE_TYPE_CREATUREPARTY, left, 100));
    EXPECT_TRUE(log.filter("unhandled").isEmpty()) << log.join('\n').toStdString();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The test first checks the tracked flags that come unasked at entry, then asks for the quest log,
// for one quest line and for a changed tracking list. What it expects is read from the world file
// wherever the file gives it.
TEST_F(TestWorldDefaultSession, AnswersTheQuestLogItsLinesAndTheTrackingFromItsWorldFile)
{
    const QJsonObject quests
        = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object().value("quests").toObject();
    const QJsonArray lines = quests.value("lines").toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;

    // No request precedes this wait: the tracked list belongs to what the world sends by itself
    // when the player enters.
    const auto entered = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS);
    ASSERT_TRUE(entered) << log.join('\n').toStdString();
    const auto& tracked = payloadOf<GameserverMessageTrackQuestflags>(client, *entered);
    EXPECT_TRUE(tracked.full_list());
    // The size is asserted before the first entry is read. With the list empty the lines below
    // would index into nothing.
    ASSERT_EQ(tracked.tracked_questflags_size(), quests.value("tracked").toArray().size());
    EXPECT_EQ(tracked.tracked_questflags(0).questflag_id(), uint32_t(quests.value("tracked")[0].toInt()));
    EXPECT_EQ(tracked.tracked_questflags(0).quest_line_name(), lines[0]["name"].toString().toStdString());
    // The allowance is what remains of the limit, not the limit itself. The subtraction of one
    // matches a world file with a single tracked flag: a limit of 10, for instance, would leave 9.
    EXPECT_EQ(tracked.tracking_allowance(), uint32_t(quests.value("trackingLimit").toInt() - 1));

    size_t start = client.messages.size();
    // The request is its one opcode byte, with no arguments behind it.
    client.send(QByteArray(1, '\xF0'));
    const auto log240 = client.waitFor(GAMESERVER_MESSAGE_TYPE_QUESTLOG, start);
    ASSERT_TRUE(log240);
    const auto& questLog = payloadOf<GameserverMessageQuestLog>(client, *log240);
    ASSERT_EQ(questLog.quest_lines_size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(questLog.quest_lines(i).name(), lines[i]["name"].toString().toStdString());
        // A line whose entry leaves out "completed" counts as not completed, and the answer must
        // say the same.
        EXPECT_EQ(questLog.quest_lines(i).completed(), lines[i]["completed"].toBool(false));
    }

    start = client.messages.size();
    // The id comes from the file's first line, so the lines may be renumbered there without
    // touching this request.
    client.send(TPeerMessageBytes(0xF1).u16(uint32_t(lines[0]["id"].toInt())));
    const auto line = client.waitFor(GAMESERVER_MESSAGE_TYPE_QUESTLINE, start);
    ASSERT_TRUE(line);
    const auto& flags = payloadOf<GameserverMessageQuestLine>(client, *line);
    ASSERT_EQ(flags.quest_flags_size(), lines[0]["flags"].toArray().size());
    // The second flag is compared, and not the first, so that an answer that kept only the
    // beginning of the list or reversed it would be noticed.
    EXPECT_EQ(flags.quest_flags(1).description(), lines[0]["flags"][1]["description"].toString().toStdString());

    // Tracking a flag of another line answers with the whole tracked list.
    start = client.messages.size();
    // The request carries the complete new list: a count of 2, then the flags 31 and 81. A flag
    // left out of it would not be among those asked for, so the one tracked so far has to be sent
    // again.
    client.send(TPeerMessageBytes(0xD0).u8(2).u16(31).u16(81));
    const auto changed = client.waitFor(GAMESERVER_MESSAGE_TYPE_TRACK_QUESTFLAGS, start);
    ASSERT_TRUE(changed);
    const auto& now = payloadOf<GameserverMessageTrackQuestflags>(client, *changed);
    ASSERT_EQ(now.tracked_questflags_size(), 2);
    // The second tracked flag belongs to the file's third quest line. Its name shows that the
    // world looks up the line for each flag and does not reuse that of the first.
    EXPECT_EQ(now.tracked_questflags(1).quest_line_name(), lines[2]["name"].toString().toStdString());
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    EXPECT_TRUE(log.contains("track quests 31, 81")) << log.join('\n').toStdString();
}

// The test walks through two reward days in one session: it opens the wall, collects a reward
// picked from a choice, opens the wall again and collects a fixed one. The second half depends on
// the state the first leaves behind, so the steps cannot be reordered.
TEST_F(TestWorldDefaultSession, OpensTheRewardWallAndCollectsItsRewards)
{
    const QJsonObject wall
        = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object().value("dailyReward").toObject();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    using quarn::testsupport::peers::TPeerMessageBytes;

    const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
    ASSERT_TRUE(basic);
    EXPECT_TRUE(payloadOf<GameserverMessagePlayerDataBasic>(client, *basic).has_prey_and_daily_rewards());
    // The state is announced at entry, before the wall has been opened.
    const auto ready = client.waitFor(GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE);
    ASSERT_TRUE(ready) << log.join('\n').toStdString();
    EXPECT_TRUE(payloadOf<GameserverMessageDailyRewardCollectionState>(client, *ready).ready_to_pick_up());

    size_t start = client.messages.size();
    client.send(QByteArray(1, '\xD8'));
    // Both answers are searched from the same position, so the test asks that both arrive but not
    // which comes first.
    const auto rewards = client.waitFor(GAMESERVER_MESSAGE_TYPE_DAILYREWARDBASIC, start);
    const auto opened = client.waitFor(GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, start);
    ASSERT_TRUE(rewards && opened) << log.join('\n').toStdString();
    const auto& content = payloadOf<GameserverMessageDailyRewardBasic>(client, *rewards);
    ASSERT_EQ(content.reward_sets_size(), wall.value("days").toArray().size());
    // The sets are indexed from zero, so this is the second day. Its two picks, its two objects
    // and the weight of 1300 are literals, as is the boost of 30 on the fourth day; the world file
    // must keep those days as they are.
    const auto& pick = content.reward_sets(1).premium_reward();
    EXPECT_EQ(pick.items_type(), DAILY_REWARD_PICK_ITEMS);
    EXPECT_EQ(pick.pick_count(), 2u);
    ASSERT_EQ(pick.objects_size(), 2);
    EXPECT_EQ(pick.objects(1).weight(), 1300u);
    EXPECT_EQ(content.reward_sets(3).premium_reward().xp_boost(), 30u);
    EXPECT_EQ(content.resting_area_bonuses_size(), wall.value("bonuses").toArray().size());
    const auto& state = payloadOf<GameserverMessageOpenRewardWall>(client, *opened);
    EXPECT_EQ(state.next_reward_position(), uint32_t(wall.value("position").toInt()));
    EXPECT_EQ(state.streak_state(), DAILY_REWARD_STREAK_RUNNING);
    // An unlock time that has already passed means the next reward can be taken now, which the
    // collecting below relies on.
    EXPECT_LT(state.next_reward_unlock_time(), uint32_t(QDateTime::currentSecsSinceEpoch()));

    // Picking two objects with an instant access closes the wall and sends the history and the new state.
    start = client.messages.size();
    // After the flag for the instant access come the number of picked objects and then a type id
    // and a count for each: one of 2921 and one of 3508. The two picks match the pick count the
    // wall offered for that day.
    client.send(TPeerMessageBytes(0xDA).boolean(true).u8(2).u16(2921).u8(1).u16(3508).u8(1));
    const auto closed = client.waitFor(GAMESERVER_MESSAGE_TYPE_CLOSEREWARDWALL, start);
    const auto history = client.waitFor(GAMESERVER_MESSAGE_TYPE_DAILYREWARDHISTORY, start);
    const auto collected = client.waitFor(GAMESERVER_MESSAGE_TYPE_AUTOMAPFLAG_DAILYREWARDCOLLECTIONSTATE, start);
    // All three answers are required before any is read, since each of them is dereferenced below.
    ASSERT_TRUE(closed && history && collected) << log.join('\n').toStdString();
    ASSERT_EQ(payloadOf<GameserverMessageDailyRewardHistory>(client, *history).entries_size(), 1);
    // Collecting lengthens the streak by one, and the history entry records the new length, not
    // the one the world file starts with.
    EXPECT_EQ(payloadOf<GameserverMessageDailyRewardHistory>(client, *history).entries(0).new_reward_streak_length(),
        uint32_t(wall.value("streak").toInt() + 1));
    EXPECT_TRUE(log.contains("collect daily reward 2: 1x 2921, 1x 3508")) << log.join('\n').toStdString();
    // The player is told what the reward brought (the world's scripted texts may come between).
    const auto rewardTold = [this](size_t from) {
        std::optional<size_t> told;
        // Each poll scans again from the given message and stops at the first match. The rfind
        // call with position 0 tests only the beginning of the text, so a message that merely
        // contains the words further in is passed over.
        waitUntil([&] {
            for (size_t index = from; index < client.messages.size() && !told; ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_MESSAGE
                    && payloadOf<GameserverMessageMessage>(client, index).text().rfind("You received", 0) == 0)
                    told = index;
            return told.has_value();
        });
        return told;
    };
    const auto toldAt = rewardTold(start);
    ASSERT_TRUE(toldAt);
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *toldAt).mode(), CHATMESSAGE_MODE_GAME);
    // The request named the objects by type id, as the log does; the text for the player gives
    // their names in the same order.
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *toldAt).text(),
        "You received your daily reward: 1x torch, 1x journal.");

    // The next day opens at the next position; its fixed reward, the premium one of the premium account, is told
    // whole.
    start = client.messages.size();
    // The wall was closed by the collection, so it has to be asked for again to see the new
    // position.
    client.send(QByteArray(1, '\xD8'));
    const auto reopened = client.waitFor(GAMESERVER_MESSAGE_TYPE_OPENREWARDWALL, start);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(payloadOf<GameserverMessageOpenRewardWall>(client, *reopened).next_reward_position(),
        uint32_t(wall.value("position").toInt() + 1));
    start = client.messages.size();
    // The count of picked objects is zero because this day's reward leaves nothing to choose.
    client.send(TPeerMessageBytes(0xDA).boolean(true).u8(0));
    const auto fixedTold = rewardTold(start);
    ASSERT_TRUE(fixedTold) << log.join('\n').toStdString();
    EXPECT_EQ(payloadOf<GameserverMessageMessage>(client, *fixedTold).text(),
        "You received your daily reward: 2 prey wildcards.");
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The test reads the player's own wheel, asks for another creature's, and then applies two wheels,
// one that overspends and one that fits. The points left follow one rule throughout: the total
// less the sum of the tiles.
TEST_F(TestWorldDefaultSession, AnswersTheSkillWheelRequestAndKeepsAnAppliedWheel)
{
    const QJsonArray tiles = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json"))
                                 .object()
                                 .value("skillWheel")
                                 .toObject()
                                 .value("tiles")
                                 .toArray();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    // Waits until the player's data has come before the wheel is asked for, so the requests start
    // from an entered character.
    ASSERT_TRUE(client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC));
    using quarn::testsupport::peers::TPeerMessageBytes;

    size_t start = client.messages.size();
    client.send(TPeerMessageBytes(0x61).u32(server->playerId()));
    const auto grid = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(grid) << log.join('\n').toStdString();
    // The balance travels right behind the wheel.
    const auto balance = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *grid + 1);
    // Because the search began one behind the wheel, a balance sent ahead of it would not be
    // found, and this assertion would fail.
    ASSERT_TRUE(balance);
    const auto& wheel = payloadOf<GameserverMessageSkillGrid>(client, *grid);
    EXPECT_EQ(wheel.player_id(), server->playerId());
    EXPECT_EQ(wheel.open_mode(), SKILL_GIRD_OPEN_MODE_EDIT);
    EXPECT_EQ(wheel.total_skill_points(), 300u);
    ASSERT_EQ(wheel.tile_points_size(), 36);
    for (int tile = 0; tile < 36; ++tile)
        EXPECT_EQ(wheel.tile_points(tile), uint32_t(tiles.at(tile).toInt())) << tile;
    const auto& unspent = payloadOf<GameserverMessageResourceBalance>(client, *balance);
    EXPECT_EQ(unspent.resource_type(), RESOURCE_UNSPENT_SKILL_POINTS);
    // With 300 points in total, 65 left means that the 36 tiles of the world file add up to 235.
    // Changing a tile there changes this figure too.
    EXPECT_EQ(unspent.signed_amount(), 65);

    // Another creature has no wheel: its id alone comes back.
    start = client.messages.size();
    // The id differs from the player's own, which selects the other branch: an answer does come,
    // but without any tile points.
    client.send(TPeerMessageBytes(0x61).u32(0x40000002));
    const auto none = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(none);
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *none).tile_points_size(), 0);

    // An applied wheel comes back with the points left; one spending more than the total is refused.
    TPeerMessageBytes applied(0x62);
    TPeerMessageBytes tooMuch(0x62);
    // Both requests hold one 16-bit value for each of the 36 tiles and differ only at index 14.
    // With a total of 300, the 301 is the smallest amount that must be refused, while 50 fits
    // easily.
    for (int tile = 0; tile < 36; ++tile) {
        applied.u16(tile == 14 ? 50 : 0);
        tooMuch.u16(tile == 14 ? 301 : 0);
    }
    start = client.messages.size();
    // The overspending wheel goes first on purpose. The first wheel that comes back must show 50
    // points on tile 14, so a refused request that was answered or stored would be caught by the
    // checks below.
    client.send(tooMuch);
    client.send(applied);
    const auto answer = client.waitFor(GAMESERVER_MESSAGE_TYPE_SKILLGRID, start);
    ASSERT_TRUE(answer) << log.join('\n').toStdString();
    const auto left = client.waitFor(GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE, *answer + 1);
    ASSERT_TRUE(left);
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *answer).tile_points(14), 50u);
    // The neighbouring tile must be empty, which shows that the applied wheel replaced the old one
    // and was not shifted by an index.
    EXPECT_EQ(payloadOf<GameserverMessageSkillGrid>(client, *answer).tile_points(13), 0u);
    // The total of 300 less the 50 points applied leaves 250; the points spent on the wheel before
    // no longer count.
    EXPECT_EQ(payloadOf<GameserverMessageResourceBalance>(client, *left).signed_amount(), 250);
    // The expected log line lists all tiles in order: 14 zeros, the refused value, then 21 zeros,
    // which makes 36 again. The contains call compares the whole entry, spaces included.
    EXPECT_TRUE(log.contains("skill wheel refused: " + QString("0 ").repeated(14) + "301" + QString(" 0").repeated(21)))
        << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("skill wheel applied: " + QString("0 ").repeated(14) + "50" + QString(" 0").repeated(21)));
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// The built-in world's promoted knight of level 51 is the character whose own wheel the client opens; the world's
// other characters enter unpromoted, each with the vocation the character list names (a promoted one by the name the
// client gives it once the character has played) and the promotion the blessings dialog speaks of.
TEST(TestWorldDefault, EachCharacterEntersWithItsVocationItsPromotionItsLevelAndItsSpells)
{
    // One row is one character: what it logs in with, and what the login list, the player data and
    // the blessings dialog must then say about it.
    struct TCase {
        const char* email;
        const char* sessionKey;
        const char* character;
        // The list names a promoted character by the promoted title, whereas the vocation field
        // below keeps the base vocation and leaves the promotion to its own flag.
        const char* listedVocation;
        int vocation;
        bool promoted;
        uint32_t level;
        // The number of spells the character has learnt, and its healing spell among them.
        int spells;
        uint32_t healingSpell;
    };
    const TCase cases[] = {
        { "thistlewood@example.org", "lanternfall-wheel-5c2e", "Brannoc Thistlewood", "Veteran Knight", VOCATION_KNIGHT,
            true, 51, 19, 123 },
        { "quarn@example.org", "lanternfall-7f3a", "Tamsin Oakhollow", "Knight", VOCATION_KNIGHT, false, 8, 4, 123 },
        { "quarn@example.org", "lanternfall-7f3a", "Corvin Ashgrove", "Sorcerer", VOCATION_SORCERER, false, 12, 10, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.character);
        // Each character gets a server of its own, so nothing that one session changes can reach
        // the next row.
        TTestWorldServer server(TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json")));
        const QJsonObject login
            = postLogin(server.loginUrl(), { { "type", "login" }, { "email", c.email }, { "password", "quarn" } });
        // A character missing from the list leaves this text unset, and the comparison with the
        // expected vocation then fails.
        QString listed;
        for (const QJsonValue row : login.value("playdata").toObject().value("characters").toArray())
            if (row.toObject().value("name").toString() == c.character)
                listed = row.toObject().value("vocation").toString();
        EXPECT_EQ(listed.toStdString(), c.listedVocation);
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", c.sessionKey, c.character));
        // This message goes out after the login and before the entry figures are awaited. The
        // tests that drive a client of their own, without the fixture, all send it themselves.
        client.send(QByteArray(1, '\x0F'));
        const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        ASSERT_TRUE(basic);
        const auto& data = payloadOf<GameserverMessagePlayerDataBasic>(client, *basic);
        EXPECT_EQ(data.vocation(), c.vocation);
        EXPECT_EQ(data.is_promoted(), c.promoted);
        EXPECT_EQ(data.spell_ids_size(), c.spells);
        // The count alone would accept a wrong set of the right size, so one spell the character
        // must know is looked up by its id as well.
        EXPECT_NE(std::find(data.spell_ids().begin(), data.spell_ids().end(), c.healingSpell), data.spell_ids().end());
        const auto current = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
        ASSERT_TRUE(current);
        EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *current).level(), c.level);
        const size_t beforeBlessings = client.messages.size();
        client.send(quarn::testsupport::peers::TPeerMessageBytes(0xCF));
        const auto blessings = client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, beforeBlessings);
        ASSERT_TRUE(blessings);
        // The promotion is told in two places, the player data and this dialog, and both must
        // agree with the row.
        EXPECT_EQ(payloadOf<GameserverMessageBlessingsDialog>(client, *blessings).is_promoted(), c.promoted);
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    }
}

// The player data at entry and the cyclopedia's statistics tell one character's figures alike: each character
// those of its own level and vocation, under an id of its own (the client keeps a character's settings under its id),
// and the blessings it holds as the blessings dialog lists them.
// A level 8 character starts 40 % of the way from 4,200 to 6,400 experience (5,080); level 10 takes 9,300.
TEST(TestWorldCharacterInfo, ExperienceGainsCarryTheLevelAndItsPercent)
{
    // Only the level is set; the experience the figures start with is derived from it.
    TCharacterDescription character;
    character.level = 8;
    // The span from level 8 to 9 is 2,200. A gain of 1,100 makes 6,180, which is 1,980 into it and
    // so 90 %. Reaching 6,400 exactly already counts as level 9 at 0 %. With 9,299 the character
    // is 2,899 of 2,900 into level 9, which must be cut to 99 and not rounded to 100. The gain of
    // 4,220 crosses two levels at once.
    const struct {
        uint64_t gained;
        uint64_t experience;
        uint16_t level;
        uint8_t percent;
    } cases[] = { { 0, 5080, 8, 40 }, { 1100, 6180, 8, 90 }, { 1320, 6400, 9, 0 }, { 4220, 9300, 10, 0 },
        { 4219, 9299, 9, 99 } };
    for (const auto& c : cases) {
        // The figures are built anew for each case, so the gains do not add up from row to row.
        auto figures = TTestWorldCharacterInfo::figures(character);
        TTestWorldCharacterInfo::gainExperience(figures, c.gained);
        EXPECT_EQ(figures.experience, c.experience) << c.gained;
        EXPECT_EQ(figures.level, c.level) << c.gained;
        EXPECT_EQ(figures.levelPercent, c.percent) << c.gained;
    }
}

TEST(TestWorldDefault, ACharactersFiguresAtEntryAreThoseOfItsStatisticsAndItsLevel)
{
    namespace peers = quarn::testsupport::peers;
    struct TCase {
        const char* character;
        int vocation;
    };
    const TCase cases[] = { { "Tamsin Oakhollow", VOCATION_KNIGHT }, { "Corvin Ashgrove", VOCATION_SORCERER } };
    // Keyed by level, so two characters that entered at the same level would fall into one entry
    // and the size check after the loop would fail.
    std::map<uint32_t, uint64_t> experienceByLevel;
    std::set<uint32_t> playerIds;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.character);
        TTestWorldServer server(TTestWorldDescription::fromJson(readSourceFile("tools/testworld/world.json")));
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", c.character));
        // The login success is expected as the very first message, so it is read by index without
        // a wait.
        playerIds.insert(payloadOf<GameserverMessageLoginSuccess>(client, 0).player_creature_id());
        client.send(QByteArray(1, '\x0F'));
        const auto basic = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATABASIC);
        ASSERT_TRUE(basic);
        EXPECT_EQ(static_cast<int>(payloadOf<GameserverMessagePlayerDataBasic>(client, *basic).vocation()), c.vocation);
        const auto entry = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
        ASSERT_TRUE(entry);
        const auto current = payloadOf<GameserverMessagePlayerDataCurrent>(client, *entry);
        // Asks for one section of the character information, chosen by the kind byte, and returns
        // a copy of the answer. If none comes, the failure is recorded and an empty message is
        // returned, so the test goes on and the comparisons with its zeros fail too.
        const auto ask = [&](uint8_t kind) {
            const size_t from = client.messages.size();
            client.send(peers::TPeerMessageBytes(0xE5).u32(0x10000000).u8(kind));
            const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
            EXPECT_TRUE(reply) << "kind " << int(kind);
            return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply)
                         : GameserverMessageCyclopediaCharacterInfo();
        };
        // The section is copied out, because ask returns a temporary and a reference into it would
        // not outlive this statement.
        const CharacterInfoGeneralStatistics general = ask(1).general_statistics();
        EXPECT_EQ(current.level(), general.level());
        EXPECT_EQ(current.experience(), general.experience());
        EXPECT_EQ(current.level_percent(), general.level_percent());
        EXPECT_EQ(current.hitpoints(), general.hit_points());
        EXPECT_EQ(current.max_hitpoints(), general.max_hit_points());
        EXPECT_EQ(current.mana(), general.mana());
        EXPECT_EQ(current.max_mana(), general.max_mana());
        EXPECT_EQ(current.soul_points(), general.soul_points());
        EXPECT_EQ(current.stamina_minutes(), general.stamina_minutes());
        EXPECT_EQ(current.food_seconds(), general.food_seconds());
        EXPECT_EQ(current.offline_training_minutes(), general.offline_training_minutes());
        EXPECT_EQ(current.free_capacity(), general.free_capacity());
        // The equalities above would also hold if both sides were left at zero. These checks rule
        // that out for three of the figures.
        EXPECT_GT(current.mana(), 0u);
        EXPECT_GT(current.soul_points(), 0u);
        EXPECT_GT(current.stamina_minutes(), 0u);
        experienceByLevel[current.level()] = current.experience();

        // The lambda is called on the spot; it keeps the position noted before the request out of
        // the surrounding scope.
        const auto blessingsReply = [&] {
            const size_t from = client.messages.size();
            client.send(peers::TPeerMessageBytes(0xCF));
            return client.waitFor(GAMESERVER_MESSAGE_TYPE_BLESSINGSDIALOG, from);
        }();
        ASSERT_TRUE(blessingsReply);
        const auto& dialog = payloadOf<GameserverMessageBlessingsDialog>(client, *blessingsReply);
        // Counts blessings, not charges: a blessing with two charges and one more from the store
        // adds 1, and one with none of either adds 0.
        uint32_t held = 0;
        for (const auto& blessing : dialog.blessings())
            held += blessing.charges() + blessing.charges_from_store() > 0 ? 1 : 0;
        const CharacterInfoCombatStatistics combat = ask(2).combat_statistics();
        EXPECT_GT(held, 0u);
        EXPECT_EQ(combat.active_blessings(), held);
        // The dialog lists the blessings that are not held as well, so the number of its entries
        // is the maximum.
        EXPECT_EQ(combat.max_blessings(), static_cast<uint32_t>(dialog.blessings_size()));
        EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
    }
    // The size is asserted first, since the lookups below throw when a level is missing. The
    // levels 8 and 12 are those of the two characters in the world file.
    ASSERT_EQ(experienceByLevel.size(), 2u);
    EXPECT_LT(experienceByLevel.at(8), experienceByLevel.at(12)) << "a higher level has more experience";
    EXPECT_EQ(playerIds.size(), 2u) << "each character its own id";
}

// Experience gained in the world raises the level that the character box of the character information tells, as it
// raises that of the player data and the general statistics: no figure stays at the level the character entered with.
TEST(TestWorldCharacterInfo, TheBaseInformationTellsTheLevelTheExperienceBrought)
{
    namespace peers = quarn::testsupport::peers;
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Level 8 to 10 (9,300 experience) from the 5,080 a level 8 character enters with.
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 100 }, { "value", 4220 } } };
    // The scripted gain replaces all the other events, so nothing else in the script can change
    // the figures between the gain and the questions.
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    TTestWorldClient client;
    ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    client.send(QByteArray(1, '\x0F'));
    const auto gain = client.waitFor(GAMESERVER_MESSAGE_TYPE_XPCHANGED, 0, 5000);
    ASSERT_TRUE(gain);
    // Searching from the gain on skips the figures sent at entry, which still tell level 8.
    const auto figures = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *gain);
    ASSERT_TRUE(figures);
    EXPECT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *figures).level(), 10u);
    // Kind 0 answers with the base information and kind 1 with the general statistics. Both are
    // asked for only after the gain has been seen, as asking earlier would read the level of the
    // entry.
    const auto ask = [&](uint8_t kind) {
        const size_t from = client.messages.size();
        client.send(peers::TPeerMessageBytes(0xE5).u32(0x10000000).u8(kind));
        const auto reply = client.waitFor(GAMESERVER_MESSAGE_TYPE_CYCLOPEDIACHARACTERINFO, from);
        EXPECT_TRUE(reply) << "kind " << int(kind);
        return reply ? payloadOf<GameserverMessageCyclopediaCharacterInfo>(client, *reply)
                     : GameserverMessageCyclopediaCharacterInfo();
    };
    EXPECT_EQ(ask(0).base_information().level(), 10u);
    EXPECT_EQ(ask(1).general_statistics().level(), 10u);
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join("; ").toStdString();
}

// A character keeps the experience it gained: logged out and in again, it enters at the level and with the experience
// it reached, not with those of its description, and the login list names the level it reached.
TEST(TestWorldCharacterInfo, ACharacterEntersAgainWithTheLevelAndExperienceItReached)
{
    QJsonObject world = QJsonDocument::fromJson(readSourceFile("tools/testworld/world.json")).object();
    // Level 8 to 10 (9,300 experience) from the 5,080 a level 8 character enters with.
    world["events"] = QJsonArray { QJsonObject { { "do", "experience" }, { "after", 100 }, { "value", 4220 } } };
    TTestWorldServer server(TTestWorldDescription::fromJson(QJsonDocument(world).toJson()));
    // Each call logs in at the login service afresh, so it reads the list as it stands at that
    // moment. A character that is not listed gives 0, which matches neither expected level.
    const auto listedLevel = [&] {
        const QJsonObject reply = postLogin(
            server.loginUrl(), { { "type", "login" }, { "email", "quarn@example.org" }, { "password", "quarn" } });
        for (const QJsonValue character : reply.value("playdata").toObject().value("characters").toArray())
            if (character.toObject().value("name").toString() == "Tamsin Oakhollow")
                return character.toObject().value("level").toInt();
        return 0;
    };
    // The level before anyone has played is the baseline: without it, a list that told level 10
    // from the start would pass the later check.
    EXPECT_EQ(listedLevel(), 8);
    {
        // The first client lives only in this block, while the server stands outside it and
        // carries the progress over to the second client.
        TTestWorldClient client;
        ASSERT_TRUE(client.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
        client.send(QByteArray(1, '\x0F'));
        const auto gain = client.waitFor(GAMESERVER_MESSAGE_TYPE_XPCHANGED, 0, 5000);
        ASSERT_TRUE(gain);
        const auto figures = client.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT, *gain);
        ASSERT_TRUE(figures);
        // The level is asserted before the logout, because everything after it is about keeping a
        // gain that has really taken place.
        ASSERT_EQ(payloadOf<GameserverMessagePlayerDataCurrent>(client, *figures).level(), 10u);
        client.send(QByteArray(1, '\x14'));
        // The logout is complete only when the connection has ended. The list is asked for and the
        // character enters again after that, so neither meets a session that is still open.
        ASSERT_TRUE(waitUntil([&] { return !client.isConnected(); }, 5000));
    }
    EXPECT_EQ(listedLevel(), 10) << "the login list names the level reached";

    TTestWorldClient again;
    ASSERT_TRUE(again.logIn(server.gameUrl(true), "Lanternfall", "lanternfall-7f3a", "Tamsin Oakhollow"));
    again.send(QByteArray(1, '\x0F'));
    // The search starts at the first message, so the figures checked are those of the entry
    // itself. A gain that came later in this session could not lend them the right values.
    const auto entered = again.waitFor(GAMESERVER_MESSAGE_TYPE_PLAYERDATACURRENT);
    ASSERT_TRUE(entered);
    const auto& current = payloadOf<GameserverMessagePlayerDataCurrent>(again, *entered);
    EXPECT_EQ(current.level(), 10u);
    // The exact experience is compared as well as the level: 5,080 + 4,220 is 9,300. A character
    // put back at its level only, with a starting share of the next one, would show another
    // number.
    EXPECT_EQ(current.experience(), 9300u);
    EXPECT_TRUE(again.readErrors.isEmpty()) << again.readErrors.join("; ").toStdString();
}

// The world's messages are run through the client's real prey handler and its two storages, and
// most checks read the storages. The requests form one long sequence in which wildcards, gold and
// slot states carry over, so a step moved or added changes the figures expected after it.
TEST_F(TestWorldDefaultSession, SendsThePreySlotsAtEntryAndAnswersThePreyRequests)
{
    namespace prey = quarn::prey;
    namespace peers = quarn::testsupport::peers;
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The race table is shared state, not part of the handler. The copy is put back after the last
    // prey check, so the single race entered below does not stay in it.
    const auto savedRaces = ::shared::monsterRaceTable();
    ::shared::TRaceEntry lurker;
    // The running hunting task refers to this race by its id. The name is stored in lower case
    // here and is expected with capitals further down.
    lurker.raceId = 9;
    lurker.name = "reed lurker";
    ::shared::monsterRaceTable() = { lurker };
    auto preyStorage = std::make_shared<prey::TPreyStorage>();
    auto taskStorage = std::make_shared<prey::TPreyHuntingTaskStorage>();
    prey::TPreyProtocolMessageHandler handler(preyStorage, taskStorage, nullptr);
    // The spy is attached before any message is handed on, so it counts every notice the handler
    // raises in this test.
    QSignalSpy notices(&handler, &prey::TPreyProtocolMessageHandler::requestShowMessageDialog);
    size_t from = 0;
    // Hands every prey message from `from` on to the handler, as the session routes them.
    const auto feed = [&] {
        // The position is kept between calls: each message is handed on once and in the order of
        // arrival, and the next call resumes where this one stopped. Messages that carry none of
        // these payloads are skipped.
        for (; from < client.messages.size(); ++from) {
            const GameserverMessage& message = *client.messages[from];
            if (message.HasExtension(GameserverMessagePreyData::payload))
                handler.handlePreyDataMessage(message.GetExtension(GameserverMessagePreyData::payload));
            if (message.HasExtension(GameserverMessagePreyPrices::payload))
                handler.handlePreyPricesMessage(message.GetExtension(GameserverMessagePreyPrices::payload));
            if (message.HasExtension(GameserverMessageResourceBalance::payload))
                handler.handleResourceBalanceMessage(message.GetExtension(GameserverMessageResourceBalance::payload));
            if (message.HasExtension(GameserverMessageShowMessageDialog::payload))
                handler.handleShowMessageDialogMessage(
                    message.GetExtension(GameserverMessageShowMessageDialog::payload));
            if (message.HasExtension(GameserverMessagePreyHuntingTaskBaseData::payload))
                handler.handlePreyHuntingTaskBaseDataMessage(
                    message.GetExtension(GameserverMessagePreyHuntingTaskBaseData::payload));
            if (message.HasExtension(GameserverMessagePreyHuntingTaskData::payload))
                handler.handlePreyHuntingTaskDataMessage(
                    message.GetExtension(GameserverMessagePreyHuntingTaskData::payload));
        }
    };
    // Sends a request, waits for the given type and then hands on all that has arrived. The type
    // must be the last message of interest in the reply: a bonus reroll waits for the balance, so
    // that the prey data sent ahead of it is in the storage as well.
    const auto answer = [&](const QByteArray& request, EGameserverMessageType type) {
        const size_t sentAt = client.messages.size();
        client.send(request);
        const auto reply = client.waitFor(type, sentAt);
        EXPECT_TRUE(reply) << log.join('\n').toStdString();
        feed();
    };
    // Builds the part that the prey requests share, the slot and the action. Callers append
    // whatever else an action needs, such as a list index or a race id.
    const auto preyAction = [](uint8_t slot, uint8_t action) {
        return peers::TPeerMessageBytes(0xEB).u8(slot).u8(action);
    };

    // The last hunting task closes what the world sends at entry.
    for (int task = 0; task < 3; ++task) {
        // The three tasks come as separate messages, so the position moves behind each one found.
        // It is used here only for waiting and is set back to the start before anything is handed
        // on.
        const auto index = client.waitFor(GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA, from);
        ASSERT_TRUE(index) << log.join('\n').toStdString();
        from = *index + 1;
    }
    from = 0;
    feed();
    EXPECT_TRUE(client.readErrors.isEmpty()) << client.readErrors.join('\n').toStdString();
    EXPECT_TRUE(preyStorage->allSlotsReceived());
    // The slots are fetched once and read again after each later request. This works because the
    // storage updates the same slot objects in place.
    const auto preySlots = preyStorage->getPreyData();
    EXPECT_EQ(preySlots[0]->state(), prey::EPreyState::ACTIVE);
    EXPECT_EQ(preySlots[0]->monsterInformation().name, "Cinder Toad");
    EXPECT_EQ(preySlots[0]->bonusType(), prey::EPreyBonusType::XP_BONUS);
    EXPECT_EQ(preySlots[0]->bonusGrade(), 4);
    EXPECT_EQ(preySlots[0]->timeLeft(), 5400);
    EXPECT_EQ(preySlots[1]->state(), prey::EPreyState::GRID_SELECTION);
    ASSERT_EQ(preySlots[1]->monsterList().size(), 9u);
    EXPECT_EQ(preySlots[1]->monsterList()[0].name, "Fen Crawler");
    // The grid's races wear the outfits, colours and add-ons the world gives them: the newt its legs.
    const auto grid = std::find_if(client.messages.begin(), client.messages.end(), [](const auto& message) {
        return message->HasExtension(GameserverMessagePreyData::payload)
            && message->GetExtension(GameserverMessagePreyData::payload).slot_index() == 1;
    });
    // The iterator is dereferenced on the next line, so the test must stop here when no prey data
    // for the slot was sent.
    ASSERT_NE(grid, client.messages.end());
    const auto& offered = (*grid)->GetExtension(GameserverMessagePreyData::payload).monsters();
    ASSERT_EQ(offered.size(), 9);
    // The message itself is read here, where the name is still in lower case; the names read from
    // the storage above are capitalised.
    EXPECT_EQ(offered[7].name(), "ember newt");
    EXPECT_EQ(offered[7].outfit().outfit_id(), 56u);
    EXPECT_EQ(offered[7].outfit().colors().detail(), 132u);
    EXPECT_EQ(offered[7].outfit().addons(), 1u);
    EXPECT_EQ(offered[8].outfit().addons(), 0u);
    EXPECT_EQ(preySlots[2]->state(), prey::EPreyState::LOCKED);
    EXPECT_EQ(preySlots[2]->unlockOption(), prey::EPreyUnlockOption::STORE);
    EXPECT_EQ(preyStorage->getListRerollPrice(), 1200u);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 6u);
    EXPECT_EQ(taskStorage->getPreyHuntingTaskTokensAmount(), 40u);
    EXPECT_EQ(taskStorage->getCancelHuntingTaskPrice(), 2500u);
    const auto tasks = taskStorage->getSlots();
    EXPECT_EQ(tasks[0]->state(), prey::EPreyHuntingTaskState::SELECTION_GRID);
    EXPECT_EQ(tasks[1]->state(), prey::EPreyHuntingTaskState::RUNNING);
    ASSERT_EQ(tasks[1]->getRaces().size(), 1u);
    EXPECT_EQ(tasks[1]->getRaces()[0].name, "Reed Lurker");
    // The rewards are looked up by rating, not by position in a list, and at throws if the table
    // has no rating 3.
    EXPECT_EQ(tasks[1]->getRaces()[0].rewards.at(3).bigHuntReward, 45) << "rating 3 of the world's reward table";
    EXPECT_EQ(tasks[1]->amountHunted(), 37);
    EXPECT_EQ(tasks[2]->state(), prey::EPreyHuntingTaskState::LOCKED);
    // The prey slots must also know the race of the running hunting task, which reached the client
    // in the task's message and not in the slot's own.
    EXPECT_EQ(preySlots[0]->huntingTaskRaces(), (std::unordered_set<prey::TMonsterRaceID> { 9 }));

    // A list reroll offers the list anew, starting one monster further; choosing from it makes the slot active.
    answer(preyAction(1, 0), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    ASSERT_EQ(preySlots[1]->monsterList().size(), 9u);
    // Before the reroll the list began with another monster, so this name shows that the list has
    // moved. The size stays at nine.
    EXPECT_EQ(preySlots[1]->monsterList()[0].name, "Ash Moth");
    // The first reroll uses up the free one, and from then on the slot tells when the next free
    // one is due.
    EXPECT_NE(preySlots[1]->freeListRerollTime(), 0u);
    // This action picks by position in the offered list, so index 0 must give the monster that was
    // just seen at its head.
    answer(preyAction(1, 2).u8(0), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[1]->state(), prey::EPreyState::ACTIVE);
    EXPECT_EQ(preySlots[1]->monsterInformation().name, "Ash Moth");
    // A bonus reroll costs a wildcard; the bestiary selection costs five, then a race of it is chosen.
    answer(preyAction(0, 1), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    EXPECT_EQ(preySlots[0]->bonusType(), prey::EPreyBonusType::IMPROVED_LOOT);
    // The world started the player with 6 wildcards and the reroll took one. The five left are
    // exactly what the bestiary selection below costs.
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 5u);
    answer(preyAction(0, 3), GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE);
    EXPECT_EQ(preySlots[0]->state(), prey::EPreyState::BESTIARY_SELECTION);
    EXPECT_EQ(preySlots[0]->monsterRaceList().size(), 9u);
    EXPECT_EQ(preyStorage->getPreyWildcardAmount(), 0u);
    // Unlike the choice from the grid, this one names the race by its id, 75, and not by its
    // position in the list.
    answer(preyAction(0, 4).u16(75), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[0]->monsterInformation().name, "Bramble Stalker");
    answer(preyAction(0, 5).u8(2), GAMESERVER_MESSAGE_TYPE_PREYDATA);
    EXPECT_EQ(preySlots[0]->automaticExtendType(), prey::EPreyAutomaticExtendType::LOCK_PREY);
    // Without wildcards a bonus reroll is refused with a prey notice.
    answer(preyAction(0, 1), GAMESERVER_MESSAGE_TYPE_SHOWRESULTDIALOG);
    // The refusal needs the wildcards to be at zero, which the two paid steps above have brought
    // about. Exactly one notice also proves that none of the earlier requests was refused with a
    // dialog.
    EXPECT_EQ(notices.count(), 1);
    // A hunting task starts on a race of its selection.
    answer(peers::TPeerMessageBytes(0xBA).u8(0).u8(3).boolean(true).u16(41),
        GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    // The slot showed a selection grid until now. The request chose race 41 from it as the big
    // hunt, for which 300 creatures are to be hunted.
    EXPECT_EQ(tasks[0]->state(), prey::EPreyHuntingTaskState::RUNNING);
    EXPECT_EQ(tasks[0]->amountToHunt(), 300);
    // The carried and the bank's gold the world tells from `from` on, once it has told both.
    std::map<int, int64_t> gold;
    // Later messages overwrite earlier ones, so the map ends with the newest amount of each
    // resource, and scanning again on each poll does no harm. The wait is for exactly two kinds:
    // it suits steps that tell only the carried and the bank's gold, as a third kind of balance
    // would keep the size from being 2.
    const auto goldToldSince = [&](size_t from) {
        gold.clear();
        return waitUntil([&] {
            for (size_t index = from; index < client.messages.size(); ++index)
                if (client.messages[index]->message_type() == GAMESERVER_MESSAGE_TYPE_RESOURCEBALANCE) {
                    const auto& balance = payloadOf<GameserverMessageResourceBalance>(client, index);
                    gold[int(balance.resource_type())] = int64_t(balance.amount());
                }
            return gold.size() == 2;
        });
    };
    // Cancelling the running task costs its 2,500 gold, the carried 830 first, and tells the gold left.
    const size_t cancelledAt = client.messages.size();
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(4), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    EXPECT_EQ(tasks[1]->state(), prey::EPreyHuntingTaskState::SELECTION_GRID);
    ASSERT_TRUE(goldToldSince(cancelledAt)) << log.join('\n').toStdString();
    EXPECT_EQ(gold[RESOURCE_INVENTORY_GOLD_BALANCE], 0);
    // The 830 carried pay the first part and the bank the remaining 1,670, so 1,234,567 falls to
    // 1,232,897.
    EXPECT_EQ(gold[RESOURCE_BANK_GOLD_BALANCE], 1'234'567 - (2500 - 830));
    // A hunting task's list reroll offers another list of six races, one race further: the free one makes the next
    // free one twenty hours away, so that the next costs the reroll's 900 gold.
    const auto raceIds = [&] {
        // The ids are copied out because the slot is updated in place; without a copy, the list
        // from before the reroll would be gone by the time the two are compared.
        std::vector<uint16_t> ids;
        for (const auto& race : tasks[1]->getRaces())
            ids.push_back(race.raceId);
        return ids;
    };
    const std::vector<uint16_t> before = raceIds();
    ASSERT_EQ(before.size(), 6u);
    // Zero stands for a free reroll that is available at once, so the first reroll below takes no
    // gold.
    EXPECT_EQ(tasks[1]->freeListRerollTime(), 0u);
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(0), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    const std::vector<uint16_t> after = raceIds();
    ASSERT_EQ(after.size(), 6u);
    // The last five races of the old list must be the first five of the new one. Both sizes were
    // asserted to be 6, so the comparison stays within the new list.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin())) << "one race further";
    EXPECT_EQ(std::count(before.begin(), before.end(), after.back()), 0) << "a race comes that was not offered";
    // Twenty hours are 72,000 seconds. The 60 seconds of slack allow for the time between the
    // world's answer and this check.
    EXPECT_GE(tasks[1]->freeListRerollTime(), uint32_t(QDateTime::currentSecsSinceEpoch() + 72000 - 60));
    const size_t paidAt = client.messages.size();
    // The same request again, now ahead of the next free time, takes the paid way.
    answer(peers::TPeerMessageBytes(0xBA).u8(1).u8(0), GAMESERVER_MESSAGE_TYPE_PREY_HUNTING_TASK_DATA);
    ASSERT_TRUE(goldToldSince(paidAt)) << log.join('\n').toStdString();
    // The carried gold was used up by the cancelled task, so the bank pays all 900: 1,232,897
    // falls to 1,231,997.
    EXPECT_EQ(gold[RESOURCE_BANK_GOLD_BALANCE], 1'234'567 - (2500 - 830) - 900);
    ::shared::monsterRaceTable() = savedRaces;
    // Each line must appear as a whole entry, but its place and number do not matter: the task's
    // list was rerolled twice, and one entry is enough for the check.
    for (const char* line : { "prey list reroll 1", "prey select 1 monster 0", "prey bonus reroll 0",
             "prey bestiary selection 0", "prey select 0 race 75", "prey extension 0 type 2",
             "hunting task start 0 race 41 big", "hunting task cancel 1", "hunting task list reroll 1" })
        EXPECT_TRUE(log.contains(line)) << line;
}

} // namespace
} // namespace quarn::testworld::test
