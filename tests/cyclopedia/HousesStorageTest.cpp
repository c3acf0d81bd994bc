/*
 * Checks the house storage and the static lookups beneath it against four made-up houses. The
 * fixture fills the shared tables before a test and puts the former contents back afterwards, so a
 * test builds its THousesStorage in its own body, once the tables hold the test data. The tests
 * then feed the storage through its setters and read the result back by house id, as status texts
 * or as signal counts. A fake clock with a set time makes the auction times exact.
 */
#include "cyclopedia/THousesStorage.h"
#include "shared/RaceTables.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn::cyclopedia;
using quarn::testsupport::TFakeClockService;

namespace {

// The storage hands out the state as a plain int, so the enumerators are cast here for the
// comparisons.
constexpr int unknownState = static_cast<int>(EHouseState::HouseStateUnknown);
constexpr int rentedState = static_cast<int>(EHouseState::HouseStateRented);

// Sets the three fields the tests read; the others keep the defaults of TStaticHouseData.
TStaticHouseData house(THouseID id, const QString& name, const QString& town)
{
    TStaticHouseData record;
    record.houseId = id;
    record.name = name;
    record.town = town;
    return record;
}

// Installs a small static data set out of id order and restores the tables afterwards.
class HousesStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The accessors return references to the live tables, so copies must be taken before the
        // install calls below change the contents.
        m_savedHouses = staticHouseTable();
        m_savedAreas = houseMapAreaTable();
        m_savedQuests = staticQuestTable();
        m_savedAchievements = staticAchievementTable();
        m_savedMonsters = ::shared::monsterRaceTable();
        TStaticContentInformation content;
        // The ids come as 30, 10, 20, 40, so the ascending order the tests expect has to come from
        // the code under test. "velmoor" differs from "Velmoor" only in case, which the list of
        // towns must keep apart.
        content.houses = { house(30, "Lantern Row 10", "velmoor"), house(10, "Lantern Row 2", "Velmoor"),
            house(20, "Quillhall", "Ashgrove"), house(40, "Dune Shop", "Velmoor") };
        content.quests = { { 7, "The Salt Bell" }, { 3, "Ember Keys" } };
        content.achievements = { { 5, 1, "Far Walker", "Walked far." }, { 2, 3, "Deep Diver", "Dove deep." } };
        ::shared::TRaceEntry monster;
        monster.raceId = 9;
        // The default entry after id 9 gives the race lookup a table with more than one record.
        content.monsters = { monster, ::shared::TRaceEntry {} };
        installStaticContent(content);
        TStaticMapData mapData;
        // House 20 alone gets a map area, which leaves the other ids as known houses without one.
        mapData.houseMapAreas.push_back(
            { 20, quarn::worldmap::TWorldMapCuboid({ 100, 200, 5 }, { 4, 3, 2 }), QByteArray("fields") });
        installStaticMapData(mapData);
    }
    void TearDown() override
    {
        // Assigning through the returned references restores the tables in place. GoogleTest also
        // runs TearDown after a failed ASSERT, so a failing test does not leak its houses into the
        // next one.
        staticHouseTable() = m_savedHouses;
        houseMapAreaTable() = m_savedAreas;
        staticQuestTable() = m_savedQuests;
        staticAchievementTable() = m_savedAchievements;
        ::shared::monsterRaceTable() = m_savedMonsters;
    }

    // The time is in nanoseconds: divided by 1,000,000,000 it is the 1,700,000,000 seconds that
    // the auction test uses as its present.
    std::shared_ptr<TFakeClockService> m_clock = std::make_shared<TFakeClockService>(1'700'000'000'000'000'000);

private:
    std::vector<TStaticHouseData> m_savedHouses;
    std::vector<THouseMapArea> m_savedAreas;
    std::map<uint32_t, QString> m_savedQuests;
    std::vector<TStaticAchievement> m_savedAchievements;
    std::vector<::shared::TRaceEntry> m_savedMonsters;
};

} // namespace

TEST_F(HousesStorageTest, StaticTablesAreSortedAndLookedUpById)
{
    EXPECT_EQ(getStaticHouseData(20).name, "Quillhall");
    // Id 25 lies between the installed 20 and 30, so a search that stops at the next higher id
    // without comparing it would wrongly return house 30. The placeholder carries the requested
    // id.
    const TStaticHouseData unknown = getStaticHouseData(25);
    EXPECT_EQ(unknown.houseId, 25u);
    EXPECT_EQ(unknown.name, "dummy_unknown");
    EXPECT_EQ(unknown.town, "dummy_unknown");
    EXPECT_EQ(unknown.rent, 0);

    const THouseMapArea area = getHouseMapArea(20);
    // The corner is the start plus the size on each axis: 100 + 4, 200 + 3 and 5 + 2.
    EXPECT_EQ(area.area.lowestBottomRightCoordinate, quarn::worldmap::TWorldMapCoordinate(104, 203, 7));
    EXPECT_EQ(area.fieldData, "fields");
    // House 10 exists but has no area: the result carries its id with an invalid volume and no
    // field data.
    const THouseMapArea none = getHouseMapArea(10);
    EXPECT_EQ(none.houseId, 10u);
    EXPECT_FALSE(none.area.isWorldMapVolumeValid());
    EXPECT_EQ(none.area.lowestBottomRightCoordinate, quarn::worldmap::TWorldMapCoordinate());
    EXPECT_TRUE(none.fieldData.isEmpty());

    // The quests were installed as 7 and then 3; the ids come back ascending.
    EXPECT_EQ(getStaticQuestIds(), (std::vector<uint32_t> { 3, 7 }));
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(findStaticAchievement(5));
    EXPECT_EQ(findStaticAchievement(5)->name, "Far Walker");
    EXPECT_EQ(findStaticAchievement(2)->grade, 3);
    EXPECT_FALSE(findStaticAchievement(3)) << "the gap between the ids";
    EXPECT_TRUE(::shared::findRaceEntry(9, ::shared::monsterRaceTable())) << "the race tables are sorted too";
}

TEST_F(HousesStorageTest, NewStorageListsEveryHouseUnknownAndEachTownOnce)
{
    const THousesStorage storage(m_clock);
    std::vector<THouseID> ids;
    for (const THouseInformation& information : storage.getHouses()) {
        ids.push_back(information.staticData.houseId);
        EXPECT_EQ(information.state, unknownState);
        EXPECT_TRUE(information.isRentable);
        EXPECT_EQ(information.markerState, HouseMarkerNotAuctionable);
        EXPECT_EQ(information.getShortStatusText(), "updating");
    }
    EXPECT_EQ(ids, (std::vector<THouseID> { 10, 20, 30, 40 }));
    // Upper-case initials sort before every lower-case one.
    EXPECT_EQ(storage.getTowns(), (QStringList { "Ashgrove", "Velmoor", "velmoor" }));
    EXPECT_EQ(storage.getRentAdjustmentPercent(), 1.0);
}

TEST_F(HousesStorageTest, SignalsFollowTheirRules)
{
    THousesStorage storage(m_clock);
    QSignalSpy rent(&storage, &THousesStorage::rentAdjusmentPercentChanaged);
    QSignalSpy counts(&storage, &THousesStorage::characterHousesInfoChanged);
    QSignalSpy limits(&storage, &THousesStorage::housesLimitsChanged);
    QSignalSpy houses(&storage, &THousesStorage::houseInformationChanged);

    // 1.0 is the value a new storage already holds, so setting it again stays silent.
    storage.setRentAdjustmentPercent(1.0);
    EXPECT_EQ(rent.count(), 0);
    storage.setRentAdjustmentPercent(1.1);
    EXPECT_EQ(rent.count(), 1);
    // Unlike the percentage, the house counts are announced on every call, even when the same four
    // zeros arrive twice.
    storage.setCharacterHousesInfo(0, 0, 0, 0);
    storage.setCharacterHousesInfo(0, 0, 0, 0);
    EXPECT_EQ(counts.count(), 2);
    storage.setHousesLimits(3, 2, 1);
    EXPECT_EQ(limits.count(), 1);
    // Three different limits are passed, so a mix-up of the arguments would show: the guild halls
    // are the third.
    EXPECT_EQ(storage.getHousesLimits().maxGuildHalls, 1);

    // Ending an update that was never begun must not emit either.
    storage.endHouseUpdate();
    storage.setHouseUnoccupied(10);
    EXPECT_EQ(houses.count(), 0) << "setters announce nothing outside an update";
    storage.beginHouseUpdate();
    storage.setHouseUnoccupied(20);
    storage.endHouseUpdate();
    // The first call closed the update, so this second one has nothing to announce and the count
    // stays at 1.
    storage.endHouseUpdate();
    EXPECT_EQ(houses.count(), 1);
    // A reset announces itself without an enclosing update and takes house 20 from unoccupied back
    // to unknown.
    storage.resetHouseStates();
    EXPECT_EQ(houses.count(), 2);
    EXPECT_EQ(storage.getHouse(20).state, unknownState);
}

TEST_F(HousesStorageTest, AuctionKeepsTheTimeToItsEndAndShowsMissingBids)
{
    THousesStorage storage(m_clock);
    // Auction ends are passed in seconds; this equals the time of m_clock, so the differences
    // below are exact.
    const uint32_t now = 1'700'000'000;
    storage.setHouseAuctioned(10, QString(), false, 0, 0, 0, 0);
    storage.setHouseAuctioned(20, "Orrin Tal", true, 2, now + 120, 5000, 8000);
    storage.setHouseAuctioned(30, "Orrin Tal", false, 0, now - 60, 100, 0);

    const THouseInformation& noBids = storage.getHouse(10);
    EXPECT_EQ(noBids.getAuctionInfo().highestBid, 0);
    // Only the end of the text is compared, because the coloured part comes before it.
    EXPECT_TRUE(noBids.getShortStatusText().endsWith("</font> houses_state_auctioned_no_bits"))
        << noBids.getShortStatusText().toStdString();
    EXPECT_TRUE(noBids.getShortStatusText().contains("#00f000"));
    EXPECT_EQ(storage.getHouse(20).getAuctionInfo().timeUntilAuctionEnd, 120);
    EXPECT_EQ(storage.getHouse(20).getAuctionInfo().ownBidLimit, 8000);
    EXPECT_FALSE(storage.getHouse(20).getShortStatusText().contains("no_bits"));
    // An auction that ended a minute ago reads as -60; the remaining time is not cut off at zero.
    EXPECT_EQ(storage.getHouse(30).getAuctionInfo().timeUntilAuctionEnd, -60);
}

TEST_F(HousesStorageTest, PendingStatesExtendTheRentalOnly)
{
    THousesStorage storage(m_clock);
    // A pending transfer builds on the rental, so the house must be rented first. The renter's
    // name is then still readable beside the transfer data.
    storage.setHouseRented(10, "Mira Sonn", 1234, true, 1, 2);
    storage.setHouseTransferPending(10, 99, "Kell Dara", false, 700, true, 3, 4, 5);
    const THouseInformation& transfer = storage.getHouse(10);
    EXPECT_EQ(transfer.state, static_cast<int>(EHouseState::HouseStateTransferPending));
    EXPECT_EQ(transfer.getRentalInfo().renterName, "Mira Sonn");
    EXPECT_EQ(transfer.getTransferInfo().cancelTransferErrorCode, 5);
    // The pending states exclude each other here: a transfer leaves the move-out data unset.
    EXPECT_FALSE(transfer.moveOut);

    storage.setHouseRented(20, "Mira Sonn", 1234, false, 0, 0);
    storage.setHouseMoveOutPending(20, 55, 6);
    EXPECT_TRUE(storage.getHouse(20).rental);
    EXPECT_EQ(storage.getHouse(20).getMoveOutInfo().moveOutDate, 55u);

    // An unoccupied house has no rental to extend, so both pending setters must throw.
    storage.setHouseUnoccupied(30);
    try {
        storage.setHouseTransferPending(30, 1, "Kell Dara", false, 1, false, 0, 0, 0);
        // FAIL records the failure and returns from the test, so the handler below does not see
        // it.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TransferPending state must extend rented state");
    }
    EXPECT_THROW(storage.setHouseMoveOutPending(30, 1, 0), std::runtime_error);
    // The checks come before any write: after two refused calls the house is still unoccupied and
    // has no transfer data.
    EXPECT_EQ(storage.getHouse(30).state, static_cast<int>(EHouseState::HouseStateUnoccupied));
    EXPECT_FALSE(storage.getHouse(30).transfer);

    // The house is still unoccupied, yet the renovation text takes the place of the state's own
    // text.
    storage.setHouseRentable(30, false);
    EXPECT_EQ(storage.getHouse(30).getShortStatusText(), "houses_scheduled_for_renovation");
}

// The renter's name is the server's text: markup in it stays text.
TEST_F(HousesStorageTest, ShortStatusEscapesTheRentersName)
{
    THousesStorage storage(m_clock);
    storage.setHouseRented(40, "<b>Sly</b> & Co", 0, false, 0, 0);
    EXPECT_EQ(storage.getHouse(40).getShortStatusText(), "houses_state_rented_by &lt;b&gt;Sly&lt;/b&gt; &amp; Co");
}

// Every unknown id reads the one shared record: a write must not show up under another id.
TEST_F(HousesStorageTest, UnknownHousesAreNotWritten)
{
    THousesStorage storage(m_clock);
    storage.setHouseRented(999, "Mira Sonn", 1, true, 0, 0);
    storage.setHouseRentable(999, false);
    storage.setHouseMarkerState(999, HouseMarkerOwned);
    // House 999 has no rental, but this must return quietly: the id is rejected before the rental
    // is looked at, and an exception would fail the test.
    storage.setHouseTransferPending(999, 1, "Kell Dara", false, 1, false, 0, 0, 0);
    // Reading 1000 instead of 999 shows whether one of the writes reached the shared record.
    const THouseInformation& unknown = storage.getHouse(1000);
    EXPECT_EQ(unknown.staticData.name, "dummy_unknown");
    EXPECT_EQ(unknown.state, unknownState);
    EXPECT_TRUE(unknown.isRentable);
    EXPECT_EQ(unknown.markerState, HouseMarkerNotAuctionable);
    EXPECT_FALSE(unknown.rental);
    EXPECT_NE(storage.getHouse(10).state, rentedState);
}
