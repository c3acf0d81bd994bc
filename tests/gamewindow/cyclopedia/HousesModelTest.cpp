// The houses tab's list model and its filtering, sorting proxy: the forty roles of a house, the reasons as texts,
// the town, type and state filters and the five orders, under Qt's model tester.
#include "gamewindow/cyclopedia/THousesSortProxyModel.h"

#include "gamewindow/cyclopedia/HouseTexts.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow {
namespace {

using cyclopedia::THouseInformation;
using EHouseState = qmlcomponents::TQuarnEnumsQmlType::EHouseState;

// Plain integers, because the house record and the proxy's state filter both take the state as an
// int. They index no table, so the gap before the last value does no harm.
constexpr int auctioned = 0;
constexpr int unoccupied = 1;
constexpr int rented = 2;
constexpr int transferPending = 3;
constexpr int moveOutPending = 4;
constexpr int updating = 6;

// Derives size and rent from the id so that houses differ without extra arguments: id 7 gives size
// 17 and rent 7000. Auction, rental, transfer and move-out records are not set, and tests add
// those they need.
THouseInformation makeHouse(uint32_t id, const QString& name, int state, const QString& town = "Harrowmere")
{
    THouseInformation house;
    house.staticData.houseId = id;
    house.staticData.name = name;
    house.staticData.town = town;
    house.staticData.size = static_cast<uint16_t>(10 + id);
    house.staticData.rent = static_cast<int32_t>(1000 * id);
    house.state = state;
    return house;
}

// A bid of 0 stands for an auction nobody has bid on yet, so the bidder's name is left empty in
// that case. A record with both a name and no bid would be contradictory input for the bid roles.
THouseInformation auctionedHouse(uint32_t id, const QString& name, int64_t highestBid, int64_t secondsLeft)
{
    THouseInformation house = makeHouse(id, name, auctioned);
    cyclopedia::THouseAuctionInfo auction;
    if (highestBid > 0)
        auction.highestBidderName = QStringLiteral("Orla Venn");
    auction.highestBid = highestBid;
    auction.timeUntilAuctionEnd = secondsLeft;
    house.auction = auction;
    return house;
}

// Tests fill the source model inside the proxy and read back through the proxy, so each listing
// reflects filter and order together.
class HousesModel : public ::testing::Test {
protected:
    // Reads the names row by row as the proxy presents them. An expected vector therefore checks
    // which houses pass the filter and where they stand in one comparison.
    std::vector<QString> listedNames() const
    {
        std::vector<QString> names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.push_back(proxy.index(row, 0).data(THousesModel::NameRole).toString());
        return names;
    }

    // Set up before the proxy so that translated texts are available from the model's first use,
    // and torn down after it.
    testsupport::TIdTranslator translator;
    THousesSortProxyModel proxy;
    // Both testers hold on to models inside proxy and so must be declared after it. In fatal mode
    // a broken model signal or index aborts the test program at once rather than failing one
    // expectation.
    QAbstractItemModelTester sourceTester { &proxy.housesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal };
    QAbstractItemModelTester proxyTester { &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

// Fills all four optional records at once, a mixture made for coverage: one row can then show a
// distinct value for nearly every role.
TEST_F(HousesModel, EveryRoleReadsItsPartOfTheHouse)
{
    THouseInformation house = makeHouse(7, "Lantern Row 3", transferPending);
    house.staticData.maximumBeds = 2;
    house.staticData.description = "By the docks";
    house.staticData.isShop = true;
    house.isRentable = false;
    cyclopedia::THouseAuctionInfo auction;
    auction.highestBidderName = "Orla Venn";
    // This bid and the limit below exceed 32 bits, so a role that narrowed them on the way to QML
    // would fail the comparison.
    auction.highestBid = 5000000000;
    auction.ownLimitSet = true;
    auction.ownBidLimit = 6000000000;
    auction.bidErrorCode = 13;
    auction.auctionEnd = 86400;
    auction.timeUntilAuctionEnd = 3600;
    house.auction = auction;
    // The true marks the house as the character's own. The 2 is the reason against moving out and
    // the 0 the reason against a transfer, where 0 means allowed and reads as an empty text.
    house.rental = cyclopedia::THouseRentalInfo { "Bram Tully", 172800, true, 2, 0 };
    // After the price 1234 comes the flag for a house offered to the character, then the codes
    // against accepting, rejecting and cancelling. The first two use the incoming-transfer texts,
    // but the 5 for cancelling is looked up among the own-house texts.
    house.transfer = cyclopedia::THouseTransferInfo { 259200, "Ida Marsh", true, 1234, true, 3, 0, 5 };
    house.moveOut = cyclopedia::THouseMoveOutInfo { 345600, 29 };
    THousesModel& model = proxy.housesModel();
    // The two counts end up in the text for bid code 13, which names how many houses the character
    // has and how many are allowed, here 1 and 3.
    model.characterHousesInfo.totalCount = 1;
    model.housesLimits.maxTotal = 3;
    model.setElements({ house });

    const QModelIndex row = model.index(0);
    // Finds a role by the name QML uses, so the test covers roleNames as well as data. A misspelt
    // name would not fail here: the lookup yields 0, which is Qt's display role.
    const auto role = [&row](const char* name) {
        return row.data(row.model()->roleNames().key(name));
    };
    EXPECT_EQ(role("houseId").toUInt(), 7u);
    EXPECT_EQ(role("name").toString(), "Lantern Row 3");
    EXPECT_EQ(role("size").toInt(), 17);
    EXPECT_EQ(role("maxBeds").toInt(), 2);
    EXPECT_EQ(role("rent").toUInt(), 7000u);
    EXPECT_EQ(role("state").toInt(), transferPending);
    EXPECT_EQ(role("town").toString(), "Harrowmere");
    EXPECT_EQ(role("description").toString(), "By the docks");
    EXPECT_FALSE(role("isGuildHall").toBool());
    EXPECT_TRUE(role("isShop").toBool());
    EXPECT_FALSE(role("isRentable").toBool());
    EXPECT_EQ(role("shortStatusString").toString(), house.getShortStatusText());
    EXPECT_TRUE(role("hasBids").toBool());
    EXPECT_EQ(role("highestBidderName").toString(), "Orla Venn");
    EXPECT_EQ(role("highestBid").toLongLong(), 5000000000);
    EXPECT_EQ(role("timeUntilAuctionEnd").toInt(), 3600);
    EXPECT_EQ(role("timeUntilAuctionEndString").toString(), ::shared::formatDurationShort(3600));
    EXPECT_EQ(role("auctionEndString").toString(), formatHouseDate(86400));
    EXPECT_EQ(role("auctionEndStringMulti").toString(), formatHouseDateMulti(86400));
    EXPECT_TRUE(role("ownLimitSet").toBool());
    EXPECT_EQ(role("ownBidLimit").toLongLong(), 6000000000);
    // The wording depends on more than the code: the model supplies its own count and limit as
    // arguments, so setting them before the row is read matters.
    EXPECT_EQ(role("disableBidReasonString").toString(),
        qtTrId("houses_error_message_bid13").arg(getHouseAmountText(1), getHouseAmountText(3)));
    EXPECT_EQ(role("renterName").toString(), "Bram Tully");
    EXPECT_EQ(role("paidUntilString").toString(), formatHouseDate(172800));
    EXPECT_EQ(role("paidUntilStringMulti").toString(), formatHouseDateMulti(172800));
    EXPECT_TRUE(role("isOwnHouse").toBool());
    EXPECT_EQ(role("disableMoveOutReasonString").toString(), qtTrId("houses_error_message_own_house2"));
    EXPECT_EQ(role("disableTransferReasonString").toString(), QString());
    EXPECT_EQ(role("transferTimestampString").toString(), formatHouseDate(259200));
    EXPECT_EQ(role("transferTimestampStringMulti").toString(), formatHouseDateMulti(259200));
    EXPECT_EQ(role("newOwnerName").toString(), "Ida Marsh");
    EXPECT_TRUE(role("hasNewOwnerAccepted").toBool());
    EXPECT_EQ(role("transferPrice").toLongLong(), 1234);
    EXPECT_TRUE(role("isHouseOfferedToMe").toBool());
    EXPECT_EQ(role("disableAcceptTransferReasonString").toString(), qtTrId("houses_error_message_incoming_transfer3"));
    EXPECT_EQ(role("disableRejectTransferReasonString").toString(), QString());
    EXPECT_EQ(role("disableCancelTransferReasonString").toString(), qtTrId("houses_error_message_own_house5"));
    EXPECT_EQ(role("moveOutTimestampString").toString(), formatHouseDate(345600));
    EXPECT_EQ(role("moveOutTimestampStringMulti").toString(), formatHouseDateMulti(345600));
    EXPECT_EQ(role("disableCancelMoveOutReasonString").toString(), qtTrId("error_code_internal"))
        << "29 is past the table";
    // Six names come from Qt's default role names, which the model keeps, and forty are its own.
    // Adding a role means raising the second number.
    EXPECT_EQ(model.roleNames().size(), 6 + 40);
    // The cancel-move-out reason is the last role, so the next number must give an invalid value.
    // A role appended to the enum has to move this check along.
    EXPECT_FALSE(row.data(THousesModel::DisableCancelMoveOutReasonStringRole + 1).isValid());

    // A house without records: no bidder and the epoch as its auction end.
    model.setElements({ makeHouse(8, "Empty Loft", unoccupied) });
    // The index taken earlier is reused. It is an ordinary index for row 0, and the replaced list
    // has a row 0 too, so it now reads the new house.
    EXPECT_FALSE(role("hasBids").toBool());
    EXPECT_EQ(role("highestBidderName").toString(), QString());
    EXPECT_EQ(role("auctionEndString").toString(), formatHouseDate(0));
}

// Calls the text functions directly, without a model, to probe both ends of each code table.
TEST(HouseReasonTexts, CodesOutsideTheTablesReadAsInternalErrors)
{
    testsupport::TIdTranslator translator;
    // Picked so that the arguments can be told apart: the general bid text must show 1 of 3, the
    // guild hall text 0 of 1. Taking the wrong count or limit would change the result.
    const cyclopedia::TCharacterHousesInfo info { 0, 1, 2, 0 };
    const cyclopedia::THousesLimits limits { 3, 2, 1 };
    EXPECT_EQ(getBidErrorText(0, info, limits, false), QString());
    EXPECT_EQ(getBidErrorText(24, info, limits, false), qtTrId("error_code_internal"));
    EXPECT_EQ(getBidErrorText(0xFF, info, limits, false), qtTrId("error_code_internal")) << "read as -1";
    // The amount text uses the singular for 1 alone. Here 1 is singular and 3 plural, and the
    // guild hall case below shows that 0 is plural as well.
    EXPECT_EQ(getBidErrorText(13, info, limits, false),
        qtTrId("houses_error_message_bid13").arg("1 " + qtTrId("houses_amount_singular"),
            "3 " + qtTrId("houses_amount_plural")));
    EXPECT_EQ(getBidErrorText(12, info, limits, true),
        qtTrId("houses_error_message_bid12").arg("0 " + qtTrId("houses_amount_plural"),
            "1 " + qtTrId("houses_amount_singular")))
        << "a guild hall counts guild halls";
    // 18 is the last incoming-transfer code with a text of its own and 19 the first beyond it. The
    // own-house table is longer and ends at 28.
    EXPECT_EQ(getIncomingTransferErrorText(18), qtTrId("houses_error_message_incoming_transfer18"));
    EXPECT_EQ(getIncomingTransferErrorText(19), qtTrId("error_code_internal"));
    EXPECT_EQ(getOwnHouseErrorText(28), qtTrId("houses_error_message_own_house28"));
    EXPECT_EQ(getOwnHouseErrorText(0), QString());
}

// No order is set, so this also pins sorting by name as the default. A comparison that ignored
// case but not numbers would put row 10 before row 2, because the character 1 sorts before 2.
TEST_F(HousesModel, NamesSortNumericallyAndWithoutCase)
{
    proxy.housesModel().setElements({ makeHouse(1, "lantern row 10", rented), makeHouse(2, "Lantern Row 2", rented),
        makeHouse(3, "Bell Court", rented) });
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Bell Court", "Lantern Row 2", "lantern row 10" }));
}

// Walks one list through successive filters. The filters combine and keep their values, so each
// step depends on what the earlier steps left set.
TEST_F(HousesModel, FiltersByStateTypeTownAndTheCharactersOwnHouses)
{
    // Rented like others in the list, yet missing from the results until the type filter is 1,
    // because the initial type filter leaves guild halls out.
    THouseInformation guildHall = makeHouse(5, "Guild Keep", rented);
    guildHall.staticData.isGuildHall = true;
    THouseInformation mine = makeHouse(6, "Own Cottage", rented, "Saltreach");
    mine.rental = cyclopedia::THouseRentalInfo { "Me", 0, true, 0, 0 };
    THouseInformation offered = makeHouse(7, "Offered Flat", transferPending, "Saltreach");
    offered.transfer = cyclopedia::THouseTransferInfo { 0, "Me", false, 0, true, 0, 0, 0 };
    THouseInformation bidding = auctionedHouse(8, "Bid Hut", 0, 0);
    // An own bid limit is enough to make this house one of the character's, even though the
    // highest bid is 0 and it lies in the default town.
    bidding.auction->ownLimitSet = true;
    proxy.housesModel().setElements({ makeHouse(1, "A Auction", auctioned), makeHouse(2, "B Empty", unoccupied),
        makeHouse(3, "C Transfer", transferPending), makeHouse(4, "D Moving", moveOutPending), guildHall, mine,
        offered, bidding });

    QSignalSpy stateChanged(&proxy, &THousesSortProxyModel::stateFilterChanged);
    // Filtering for rented also admits houses with a pending transfer or move-out, since someone
    // still lives there. The states need not be equal to the filter value.
    proxy.setStateFilter(rented);
    EXPECT_EQ(listedNames(), (std::vector<QString> { "C Transfer", "D Moving", "Offered Flat", "Own Cottage" }));
    proxy.setStateFilter(rented);
    EXPECT_EQ(stateChanged.count(), 1) << "an equal value changes nothing";
    // The unoccupied house stays out, so auctioned matches more narrowly than rented does.
    proxy.setStateFilter(auctioned);
    EXPECT_EQ(listedNames(), (std::vector<QString> { "A Auction", "Bid Hut" }));
    proxy.setStateFilter(static_cast<int>(EHouseState::HouseStateAllStates));
    // The town is compared without regard to case. The state filter was reset first, otherwise the
    // earlier auctioned value would have emptied this list.
    proxy.setTownFilter("SALTREACH");
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Offered Flat", "Own Cottage" }));
    // This entry is chosen like a town but selects by relation to the character: a bid with an own
    // limit, a transfer offered to them, or an own rental. Bid Hut qualifies although it is in
    // another town.
    proxy.setTownFilter(qtTrId("houses_my_houses_town_name"));
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Bid Hut", "Offered Flat", "Own Cottage" }));
    // An empty town lifts that restriction again, so the guild hall result below comes from the
    // type filter alone.
    proxy.setTownFilter({});
    proxy.setHouseTypeFilter(1);
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Guild Keep" }));
}

// Both orders share the same grouping and differ only in how houses with bids are ranked among
// themselves.
TEST_F(HousesModel, AuctionOrdersPutBidsFirstThenTheGroupsAndStrangeStatesLast)
{
    // Inserted in an order unlike either result, and including state 42, which no constant above
    // covers. Such a house must still get a definite place, at the end.
    proxy.housesModel().setElements({ makeHouse(1, "Rented Home", rented), makeHouse(2, "Empty Home", unoccupied),
        makeHouse(3, "Updating Home", updating), auctionedHouse(4, "Low Bid", 500, 100),
        auctionedHouse(5, "High Bid", 700, 200), auctionedHouse(6, "No Bid", 0, 50),
        makeHouse(7, "Strange Home", 42) });
    // Order 3 ranks by highest bid, largest first, so 700 stands before 500.
    proxy.setSortOrder(3);
    EXPECT_EQ(listedNames(),
        (std::vector<QString> {
            "High Bid", "Low Bid", "No Bid", "Rented Home", "Empty Home", "Updating Home", "Strange Home" }));
    // Order 4 ranks by time left, shortest first, so 100 seconds stand before 200. The auction
    // without a bid has just 50 seconds left and still comes third, which shows that having a bid
    // outweighs the time.
    proxy.setSortOrder(4);
    EXPECT_EQ(listedNames(),
        (std::vector<QString> {
            "Low Bid", "High Bid", "No Bid", "Rented Home", "Empty Home", "Updating Home", "Strange Home" }));
}

TEST_F(HousesModel, TheRentFactorChangesTheRentRoleAndItsOrder)
{
    THouseInformation cheap = makeHouse(1, "Cheap", rented);
    // An odd rent makes the adjusted value fractional: 101 times 1.5 is 151.5, so rounding and
    // truncation give different results. 150 gives exactly 225.
    cheap.staticData.rent = 101;
    THouseInformation dear = makeHouse(2, "Dear", rented);
    dear.staticData.rent = 150;
    proxy.housesModel().setElements({ dear, cheap });
    proxy.setSortOrder(2);
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Cheap", "Dear" }));
    // Attached after the list is filled and sorted, so the count covers the factor change alone.
    QSignalSpy changed(&proxy.housesModel(), &QAbstractItemModel::dataChanged);
    proxy.housesModel().setRentAdjustmentFactor(1.5);
    // One signal has to cover both rows. Its third argument lists the changed roles, and naming
    // the rent alone spares views from rereading the rest.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(2).value<QVector<int>>(), QVector<int> { THousesModel::RentRole });
    // Reads through the proxy, so row 0 is the cheapest house and not the first one inserted.
    const auto rentOf = [this](int row) { return proxy.index(row, 0).data(THousesModel::RentRole).toUInt(); };
    EXPECT_EQ(rentOf(0), 151u) << "101 × 1.5, truncated";
    EXPECT_EQ(rentOf(1), 225u);

    // Equal adjusted rents fall back to the name.
    dear.staticData.rent = 101;
    proxy.housesModel().setElements({ dear, cheap });
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Cheap", "Dear" }));
    proxy.setSortOrder(1);
    EXPECT_EQ(listedNames(), (std::vector<QString> { "Cheap", "Dear" })) << "by size 11 before 12";
}

} // namespace
} // namespace quarn::gamewindow
