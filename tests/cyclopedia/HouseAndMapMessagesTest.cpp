/*
 * Feeds protobuf messages to a TCyclopediaProtocolMessageHandler and checks what arrives in the
 * houses storage, the map storage and the signals. The fixture installs a small static world of
 * four houses and one map area, then builds the handler with a fake clock and the two storages,
 * leaving its other collaborators null. The static tables are global, so they are copied before
 * the install and put back on destruction. Each test fills a message, calls the matching handle
 * method directly and reads the result from the storage or a signal spy.
 */
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/TCyclopediaMapStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "support/TFakeClockService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::cyclopedia::tests {
namespace {

namespace pp = protobuf::protocol;
using worldmap::TWorldMapCoordinate;

void setPosition(pp::Coordinate& position, uint32_t x, uint32_t y, uint32_t z)
{
    position.set_x(x);
    position.set_y(y);
    position.set_z(z);
}

class HouseAndMapMessages : public ::testing::Test {
protected:
    HouseAndMapMessages()
    {
        // Lets the signal spies record the cyclopedia types, which the tests later read back with
        // value<EHouseAction>() and the like.
        registerCyclopediaMetaTypes();
        // Both copies have to be taken before the install calls below, or the destructor would put
        // the test houses and area back instead of the earlier contents.
        m_savedHouses = staticHouseTable();
        m_savedAreas = houseMapAreaTable();
        TStaticContentInformation content;
        for (THouseID id : { 1u, 2u, 3u, 4u }) {
            TStaticHouseData house;
            house.houseId = id;
            // House 1 stands at 100, 100, house 2 at 200, 200 and so on, far enough apart that the
            // map area below takes in just house 1.
            house.entrance = TWorldMapCoordinate(100 * id, 100 * id, 7);
            content.houses.push_back(house);
        }
        installStaticContent(content);
        TStaticMapData mapData;
        mapData.houseMapAreas.push_back({ 1, worldmap::TWorldMapCuboid({ 90, 90, 7 }, { 20, 20, 1 }), {} });
        installStaticMapData(mapData);
        // Built here and not in a member initializer, so that the four houses are installed before
        // the storage exists.
        houses = std::make_shared<THousesStorage>(clock);
        // The positions of the arguments matter, as a null fits any pointer parameter: clock is
        // second, map thirteenth and houses fifteenth. A test that sends another kind of message
        // may need more of them filled.
        handler = std::make_shared<TCyclopediaProtocolMessageHandler>(nullptr, clock, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, map, nullptr, houses, nullptr);
    }
    ~HouseAndMapMessages() override
    {
        // The accessors return references to the tables, so assigning through them restores the
        // contents for tests that run later in the same process.
        staticHouseTable() = m_savedHouses;
        houseMapAreaTable() = m_savedAreas;
    }

    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(1'700'000'000'000'000'000);
    std::shared_ptr<TCyclopediaMapStorage> map = std::make_shared<TCyclopediaMapStorage>();
    std::shared_ptr<THousesStorage> houses;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> handler;

private:
    std::vector<TStaticHouseData> m_savedHouses;
    std::vector<THouseMapArea> m_savedAreas;
};

TEST_F(HouseAndMapMessages, CurrentHouseDataFillsEveryStateInOneUpdate)
{
    QSignalSpy changed(houses.get(), &THousesStorage::houseInformationChanged);
    // A message without houses must not announce a change.
    handler->handleCyclopediaCurrentHouseDataMessage({});
    EXPECT_EQ(changed.count(), 0);

    pp::GameserverMessageCyclopediaCurrentHouseData message;
    auto& auctioned = *message.add_houses();
    auctioned.set_house_id(1);
    auctioned.set_is_rentable(true);
    auctioned.set_state(pp::HOUSE_STATE_AUCTIONED);
    // This entry carries a bid of 900 and a limit of 700 but names no bidder; both amounts must
    // arrive as 0.
    auctioned.set_highest_bid(900);
    auctioned.set_own_bid_limit(700);
    auto& transfer = *message.add_houses();
    transfer.set_house_id(2);
    transfer.set_is_rentable(false);
    transfer.set_state(pp::HOUSE_STATE_TRANSFERPENDING);
    transfer.set_renter_name("Lida Venn");
    transfer.set_new_owner_name("Pell Orm");
    transfer.set_transfer_price(4000);
    auto& moveOut = *message.add_houses();
    moveOut.set_house_id(3);
    moveOut.set_state(pp::HOUSE_STATE_MOVEOUTPENDING);
    moveOut.set_renter_name("Lida Venn");
    moveOut.set_move_out_timestamp(42);
    moveOut.set_cancel_move_out_disabled_reason(3);
    auto& unoccupied = *message.add_houses();
    unoccupied.set_house_id(4);
    unoccupied.set_state(pp::HOUSE_STATE_UNOCCUPIED);
    handler->handleCyclopediaCurrentHouseDataMessage(message);
    // One signal for the whole message, not one for each of its four houses.
    EXPECT_EQ(changed.count(), 1);

    const THouseInformation& noBidder = houses->getHouse(1);
    EXPECT_EQ(noBidder.getAuctionInfo().highestBid, 0) << "no bidder, whatever the message says";
    EXPECT_EQ(noBidder.getAuctionInfo().ownBidLimit, 0) << "no own limit";
    // The record keeps its state as a plain int, hence the cast of the enum.
    EXPECT_EQ(houses->getHouse(2).state, static_cast<int>(EHouseState::HouseStateTransferPending));
    EXPECT_EQ(houses->getHouse(2).getRentalInfo().renterName, "Lida Venn");
    EXPECT_EQ(houses->getHouse(2).getTransferInfo().transferPrice, 4000);
    EXPECT_FALSE(houses->getHouse(2).isRentable);
    EXPECT_EQ(houses->getHouse(3).getRentalInfo().renterName, "Lida Venn");
    EXPECT_EQ(houses->getHouse(3).getMoveOutInfo().cancelMoveOutErrorCode, 3);
    EXPECT_EQ(houses->getHouse(4).state, static_cast<int>(EHouseState::HouseStateUnoccupied));
}

TEST_F(HouseAndMapMessages, StaticHouseDataSetsCountsLimitsAndMarkers)
{
    pp::GameserverMessageCyclopediaStaticHouseData message;
    message.set_character_house_value(77);
    message.set_house_count_all(2);
    message.set_house_limit_guildhall(1);
    // The two id lists decide the marker: an id in the first makes the house owned, one in the
    // second auctioned.
    message.add_linked_house_ids(1);
    message.add_second_linked_house_ids(2);
    handler->handleCyclopediaStaticHouseDataMessage(message);
    EXPECT_EQ(houses->getCharacterHousesInfo().date, 77u);
    EXPECT_EQ(houses->getCharacterHousesInfo().totalCount, 2);
    EXPECT_EQ(houses->getHousesLimits().maxGuildHalls, 1);
    EXPECT_EQ(houses->getHouse(1).markerState, HouseMarkerOwned);
    EXPECT_EQ(houses->getHouse(2).markerState, HouseMarkerAuctioned);

    auto staticData = std::make_shared<TCyclopediaMapStaticDataStorage>(nullptr);
    // Queries the storage anew on each call and returns a list of its own, so the same lambda
    // serves before and after the message.
    const auto markers = [&] { return staticData->getMarkersInVolume(worldmap::makeFieldVolume({ 100, 100, 7 })); };
    EXPECT_TRUE(markers().empty());
    // The first message was handled without this storage and left it empty. Attaching it adds no
    // markers by itself here, so the message is sent once more.
    handler->setCyclopediaMapStaticDataStorage(staticData);
    handler->handleCyclopediaStaticHouseDataMessage(message);
    ASSERT_EQ(markers().size(), 1u);
    // boost::get throws if the marker holds another type of data, so this line checks the type as
    // well as the state.
    EXPECT_EQ(boost::get<worldmap::THouseMarkerWorldMapAreaData>(markers()[0].data).markerState, HouseMarkerOwned);
}

TEST_F(HouseAndMapMessages, RentAdjustmentAndActionResults)
{
    pp::GameserverMessageLoginSuccess login;
    login.set_cyclopedia_factor_percent(110);
    handler->handleLoginSuccessMessage(login);
    // The value is a factor in spite of the getter's name: 110 percent arrives as 1.1.
    EXPECT_DOUBLE_EQ(houses->getRentAdjustmentPercent(), 1.1);
    // A login without the field sets the factor back to 1 and does not keep the 1.1 of the login
    // before.
    handler->handleLoginSuccessMessage({});
    EXPECT_EQ(houses->getRentAdjustmentPercent(), 1.0);

    QSignalSpy results(handler.get(), &TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    pp::GameserverMessageCyclopediaHouseActionResult result;
    result.set_house_id(3);
    result.set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    result.set_result(4);
    handler->handleCyclopediaHouseActionResulMessage(result);
    // The message is reused, so house 3 and result 4 stay in it; just the action and the outbid
    // flag differ in the second signal.
    result.set_action(pp::HOUSE_ACTION_BID);
    result.set_outbid(true);
    handler->handleCyclopediaHouseActionResulMessage(result);
    ASSERT_EQ(results.count(), 2);
    EXPECT_EQ(results.at(0).at(1).value<EHouseAction>(), EHouseAction::REQUEST_HOUSE_DATA);
    EXPECT_EQ(results.at(0).at(2).value<THouseActionErrorCode>(), 4);
    // The first message never set the flag, and an unset bool reads as false.
    EXPECT_FALSE(results.at(0).at(3).toBool());
    EXPECT_EQ(results.at(1).at(1).value<EHouseAction>(), EHouseAction::BID);
    EXPECT_TRUE(results.at(1).at(3).toBool());
}

TEST_F(HouseAndMapMessages, MapMessagesReachTheMapStorage)
{
    pp::GameserverMessageCyclopediaMapData unlock;
    auto& area = *unlock.mutable_area_unlock()->add_unlocked_areas();
    area.set_area_id(5);
    area.set_explore_grade(pp::EXPLORE_GRADE_FULLY_EXPLORED);
    area.set_explored_fraction(1.0f);
    unlock.mutable_area_unlock()->add_completed_subarea_ids(6);
    unlock.mutable_area_unlock()->add_unlockable_subarea_ids(7);
    handler->handleCyclopediaMapMessage(unlock);
    EXPECT_TRUE(map->isAreaFullyExplored(5));
    EXPECT_TRUE(map->isSubAreaFullyExplored(6));
    EXPECT_TRUE(map->isSubAreaUnlockable(7));

    pp::GameserverMessageCyclopediaMapData raid;
    setPosition(*raid.mutable_raid()->mutable_position(), 10, 20, 7);
    raid.mutable_raid()->set_change(pp::RAID_CHANGE_ADD);
    handler->handleCyclopediaMapMessage(raid);
    EXPECT_EQ(map->getActiveRaids().count({ 10, 20, 7 }), 1u);
    // The position is still in the reused message, and it is the key under which the raid was
    // added, so the removal finds it.
    raid.mutable_raid()->set_change(pp::RAID_CHANGE_REMOVE);
    handler->handleCyclopediaMapMessage(raid);
    EXPECT_TRUE(map->getActiveRaids().empty());

    pp::GameserverMessageCyclopediaMapData imminent;
    imminent.mutable_imminent_raid()->set_subarea_id(6);
    imminent.mutable_imminent_raid()->set_warning_level(2);
    handler->handleCyclopediaMapMessage(imminent);
    // Moves the warning from subarea 6 to area 5 while level 2 stays in the message. Areas and
    // subareas have maps of their own, so the second warning leaves the first in place.
    imminent.mutable_imminent_raid()->clear_subarea_id();
    imminent.mutable_imminent_raid()->set_area_id(5);
    handler->handleCyclopediaMapMessage(imminent);
    EXPECT_EQ(map->getSubAreaImminentRaids().at(6), 2);
    EXPECT_EQ(map->getAreaImminentRaids().at(5), 2);

    // One message with several parts set at once: the handler must work through them all and not
    // stop at the first it finds.
    pp::GameserverMessageCyclopediaMapData several;
    several.mutable_viewpoints()->set_subarea_id(6);
    several.mutable_viewpoints()->set_viewpoint_count(4);
    auto& viewpoint = *several.mutable_viewpoints()->add_viewpoints();
    setPosition(*viewpoint.mutable_position(), 30, 30, 7);
    viewpoint.set_viewpoint_type(pp::VIEWPOINT_TYPE_REACHED);
    auto& passage = *several.add_passages();
    setPosition(*passage.mutable_position(), 40, 40, 7);
    passage.add_reachable_subarea_ids(6);
    passage.add_reachable_subarea_ids(8);
    auto& monsters = *several.add_subarea_monsters();
    monsters.set_subarea_id(6);
    auto& race = *monsters.add_races();
    // Too large for the 16 bits a race id is kept in: 70012 - 65536 leaves 4476, the id expected
    // below.
    race.set_race_id(70000 + 12);
    race.set_known(true);
    race.set_occurrence(pp::MONSTER_OCCURRENCES_IN_VICINITY_RARE);
    several.mutable_monster_knowledge()->set_race_id(13);
    several.mutable_monster_knowledge()->set_known(false);
    auto* donations = several.mutable_area_donations();
    donations->set_donation_threshold(5000);
    auto& first = *donations->add_area_donations();
    first.set_area_id(5);
    first.set_area_value(300);
    auto& second = *donations->add_area_donations();
    // The same area again with another amount; the 300 of the first entry must survive.
    second.set_area_id(5);
    second.set_area_value(999);
    several.mutable_player_area()->set_area_id(5);
    handler->handleCyclopediaMapMessage(several);

    EXPECT_EQ(map->getViewpoints().at({ 30, 30, 7 }), 1);
    EXPECT_EQ(map->getViewpointTotalCount(), 4);
    // Both targets are kept, in the order of the message.
    EXPECT_EQ(map->getPassages().at({ 40, 40, 7 }), (std::vector<uint16_t> { 6, 8 }));
    const auto occurrences = map->getSubAreaMonsters(6);
    ASSERT_EQ(occurrences.size(), 1u);
    EXPECT_EQ(occurrences[0].raceId, (70000 + 12) & 0xffff);
    EXPECT_EQ(occurrences[0].occurrence, 1);
    // Knowledge comes from two parts of the message: the subarea's race list and the single entry
    // for race 13. A race reported as unknown is stored as false, which differs from having no
    // entry.
    EXPECT_EQ(
        map->getKnownMonsterRaces(), (std::map<uint16_t, bool> { { (70000 + 12) & 0xffff, true }, { 13, false } }));
    EXPECT_EQ(map->getAreaDonations().at(5).donatedAmount, 300u) << "the first entry of an area";
    EXPECT_EQ(map->getDonationThreshold(), 5000u);
    EXPECT_EQ(map->getPlayerArea(), 5);
}

} // namespace
} // namespace quarn::cyclopedia::tests
