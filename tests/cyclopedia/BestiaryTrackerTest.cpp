/*
 * Checks how bestiary tracker messages from the server end up in the storage and how a tracking
 * request leaves the handler. The tests build protobuf messages, feed them to the handler and then
 * read the storage that both share, with signal spies counting or ordering the announcements.
 * Requests go the other way: a call on the handler must emit a ready client message without
 * touching the storage. Race names come from a global table, which the fixture replaces for the
 * length of each test.
 */
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"

#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "shared/RaceTables.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::cyclopedia::tests {
namespace tracker {

namespace pp = protobuf::protocol;

class BestiaryTracker : public ::testing::Test {
protected:
    BestiaryTracker()
    {
        // The race table is global, so its content is copied before being overwritten and put back
        // in the destructor; otherwise later tests in the same process would see these two races.
        saved = ::shared::monsterRaceTable();
        ::shared::monsterRaceTable() = { { 21, "cinder toad" }, { 22, "Reed Lurker" } };
    }
    ~BestiaryTracker() override { ::shared::monsterRaceTable() = saved; }

    // Gives consecutive race ids from 100 with kill counts from 0, so list(3) holds races 100, 101
    // and 102 with 0, 1 and 2 kills. None of them is in the fixture's table.
    static pp::GameserverMessageBestiaryTracker list(uint32_t count)
    {
        pp::GameserverMessageBestiaryTracker message;
        for (uint32_t i = 0; i < count; ++i) {
            auto* entry = message.add_tracked_races();
            entry->set_race_id(100 + i);
            entry->set_kill_count(i);
        }
        return message;
    }

    std::vector<::shared::TRaceEntry> saved;
    std::shared_ptr<TBestiaryTrackerStorage> storage = std::make_shared<TBestiaryTrackerStorage>();
    // Must stay below the storage, because members are initialised in declaration order and the
    // handler is built from it.
    TBestiaryTrackerProtocolMessageHandler handler { storage };
};

TEST_F(BestiaryTracker, MoreRacesMayBeTrackedBelowFifty)
{
    const struct {
        uint32_t count;
        bool canTrackMore;
    } cases[] = { { 0, true }, { 49, true }, { 50, false }, { 51, false } };
    // Starts from three races, so the first case, with count 0, also proves that an empty message
    // clears the list.
    handler.handleBestiaryTrackerMessage(list(3));
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.count);
        // Fresh spies for each pass start at zero, so a count of 1 belongs to this message alone,
        // even when the answer stays false from 50 to 51.
        QSignalSpy tracked(storage.get(), &TBestiaryTrackerStorage::trackedMonstersChanged);
        QSignalSpy more(storage.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged);
        handler.handleBestiaryTrackerMessage(list(testCase.count));
        EXPECT_EQ(storage->getTrackedMonsters().size(), testCase.count) << "the list is replaced, never merged";
        EXPECT_EQ(storage->canTrackMoreMonsters(), testCase.canTrackMore);
        EXPECT_EQ(tracked.count(), 1);
        EXPECT_EQ(more.count(), 1);
    }
}

TEST_F(BestiaryTracker, IdenticalListsAreAnnouncedEachTimeInOrder)
{
    // Both slots write into one vector, because two separate spies could not show which signal
    // came first.
    std::vector<QString> order;
    QObject::connect(storage.get(), &TBestiaryTrackerStorage::trackedMonstersChanged, [&] { order.push_back("list"); });
    QObject::connect(
        storage.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged, [&] { order.push_back("more"); });
    handler.handleBestiaryTrackerMessage(list(2));
    handler.handleBestiaryTrackerMessage(list(2));
    EXPECT_EQ(order, (std::vector<QString> { "list", "more", "list", "more" }));
}

TEST_F(BestiaryTracker, EntriesTakeTheirNamesFromTheMonsterTableAndKeepTheServersOrderAndFigures)
{
    pp::GameserverMessageBestiaryTracker message;
    // 0x10000 + 22 is 65558, whose low 16 bits are 22, so the name lookup has to use the shortened
    // id to find the race.
    for (const uint32_t race : { 0x10000u + 22, 999u, 21u }) {
        auto* entry = message.add_tracked_races();
        entry->set_race_id(race);
        entry->set_kill_count(70000);
        entry->set_kills_for_details1(5);
        entry->set_kills_for_details2(50);
        // 66036 shortens to 500 in the same way, while the kill count of 70000 above must survive
        // whole.
        entry->set_kills_for_details3(0x10000 + 500);
        entry->set_fully_unlocked(race == 21);
    }
    handler.handleBestiaryTrackerMessage(message);

    const auto& entries = storage->getTrackedMonsters();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].raceID, 22) << "a race id keeps its low 16 bits";
    EXPECT_EQ(entries[0].name, QString("Reed Lurker"));
    EXPECT_EQ(entries[1].raceID, 999);
    EXPECT_TRUE(entries[1].name.isEmpty()) << "a race the table does not know";
    EXPECT_EQ(entries[1].currentKills, 70000u);
    EXPECT_EQ(entries[1].killsForDetails1, 5);
    EXPECT_EQ(entries[1].killsForDetails2, 50);
    EXPECT_EQ(entries[1].killsForDetails3, 500);
    EXPECT_FALSE(entries[1].isFullyUnlocked);
    // The table holds this name in lower case; the entry carries it with each word capitalised.
    EXPECT_EQ(entries[2].name, QString("Cinder Toad"));
    EXPECT_TRUE(entries[2].isFullyUnlocked);
}

TEST_F(BestiaryTracker, ARequestIsSentAsAskedAndLeavesTheListAlone)
{
    handler.handleBestiaryTrackerMessage(list(1));
    QSignalSpy sent(&handler, &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace);
    handler.trackBestiaryRace(100, true);
    handler.trackBestiaryRace(100, false);
    // Race 100 is already in the list from list(1), yet both calls must send; the handler does not
    // compare a request with the storage.
    ASSERT_EQ(sent.count(), 2) << "a race already tracked is asked for again";
    const auto first = sent.at(0).at(0).value<pp::GameclientMessageTrackBestiaryRace>();
    EXPECT_EQ(first.race_id(), 100u);
    EXPECT_TRUE(first.tracked());
    EXPECT_FALSE(sent.at(1).at(0).value<pp::GameclientMessageTrackBestiaryRace>().tracked());
    EXPECT_EQ(storage->getTrackedMonsters().size(), 1u);
}

} // namespace tracker
} // namespace quarn::cyclopedia::tests
