/*
 * Checks the four house records for auction, rental, transfer and move-out: their empty constants
 * hold zeros, false and empty texts, and their equality covers the listed fields. A shared
 * template does the equality part; each record's test hands it the empty constant and a list of
 * lambdas that change one field each.
 */
#include "cyclopedia/THouseAuctionInfo.h"
#include "cyclopedia/THouseMoveOutInfo.h"
#include "cyclopedia/THouseRentalInfo.h"
#include "cyclopedia/THouseTransferInfo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quarn::cyclopedia;

namespace {

// Each change sets one field away from the empty record: every such record must differ from
// the empty one and equal its own copy, so every field takes part in equality.
template <typename TRecord>
void expectEveryFieldTakesPartInEquality(
    const TRecord& empty, const std::vector<std::function<void(TRecord&)>>& changes)
{
    // A default-constructed record and the shared empty constant must be interchangeable.
    EXPECT_EQ(TRecord(), empty);
    for (size_t i = 0; i < changes.size(); ++i) {
        // Starts afresh for each change. If changes piled up, a field missing from the comparison
        // would hide behind one changed earlier.
        TRecord record = empty;
        changes[i](record);
        // Goes through operator!=, the next line through operator==, so the two operators cannot
        // disagree unnoticed. The index printed on failure is the position of the lambda in the
        // list.
        EXPECT_NE(record, empty) << i;
        EXPECT_FALSE(record == empty) << i;
        const TRecord copy = record;
        EXPECT_EQ(copy, record) << i;
    }
}

// At namespace scope, so the lambdas below can use it without a capture.
const QString name = QStringLiteral("Rhea Vell");

} // namespace

TEST(HouseRecords, EmptyRecordsHoldEmptyTextsAndZeros)
{
    // The fields checked here are the ones changed in the equality tests below: seven, five, eight
    // and two. A new field needs a line in both places, as the template sees just the changes it
    // is given.
    EXPECT_TRUE(emptyHouseAuctionInfo.highestBidderName.isEmpty());
    EXPECT_FALSE(emptyHouseAuctionInfo.ownLimitSet);
    EXPECT_EQ(emptyHouseAuctionInfo.bidErrorCode, 0);
    EXPECT_EQ(emptyHouseAuctionInfo.auctionEnd, 0u);
    EXPECT_EQ(emptyHouseAuctionInfo.timeUntilAuctionEnd, 0);
    EXPECT_EQ(emptyHouseAuctionInfo.highestBid, 0);
    EXPECT_EQ(emptyHouseAuctionInfo.ownBidLimit, 0);

    EXPECT_TRUE(emptyHouseRentalInfo.renterName.isEmpty());
    EXPECT_EQ(emptyHouseRentalInfo.paidUntil, 0u);
    EXPECT_FALSE(emptyHouseRentalInfo.isOwnHouse);
    EXPECT_EQ(emptyHouseRentalInfo.moveOutErrorCode, 0);
    EXPECT_EQ(emptyHouseRentalInfo.transferErrorCode, 0);

    EXPECT_EQ(emptyHouseTransferInfo.transferDate, 0u);
    EXPECT_TRUE(emptyHouseTransferInfo.newOwnerName.isEmpty());
    EXPECT_FALSE(emptyHouseTransferInfo.hasNewOwnerAccepted);
    EXPECT_EQ(emptyHouseTransferInfo.transferPrice, 0);
    EXPECT_FALSE(emptyHouseTransferInfo.isHouseOfferedToMe);
    EXPECT_EQ(emptyHouseTransferInfo.acceptTransferErrorCode, 0);
    EXPECT_EQ(emptyHouseTransferInfo.rejectTransferErrorCode, 0);
    EXPECT_EQ(emptyHouseTransferInfo.cancelTransferErrorCode, 0);

    EXPECT_EQ(emptyHouseMoveOutInfo.moveOutDate, 0u);
    EXPECT_EQ(emptyHouseMoveOutInfo.cancelMoveOutErrorCode, 0);
}

TEST(HouseRecords, AuctionEquality)
{
    // Any value that differs from the empty record would do. 4294967295 is the top of the unsigned
    // 32-bit range, and -1 takes the remaining time below zero.
    expectEveryFieldTakesPartInEquality<THouseAuctionInfo>(emptyHouseAuctionInfo,
        {
            [](THouseAuctionInfo& r) { r.highestBidderName = name; },
            [](THouseAuctionInfo& r) { r.ownLimitSet = true; },
            [](THouseAuctionInfo& r) { r.bidErrorCode = 255; },
            [](THouseAuctionInfo& r) { r.auctionEnd = 4294967295u; },
            [](THouseAuctionInfo& r) { r.timeUntilAuctionEnd = -1; },
            [](THouseAuctionInfo& r) { r.highestBid = 1; },
            [](THouseAuctionInfo& r) { r.ownBidLimit = 1; },
        });
}

TEST(HouseRecords, RentalEquality)
{
    expectEveryFieldTakesPartInEquality<THouseRentalInfo>(emptyHouseRentalInfo,
        {
            [](THouseRentalInfo& r) { r.renterName = name; },
            [](THouseRentalInfo& r) { r.paidUntil = 1; },
            [](THouseRentalInfo& r) { r.isOwnHouse = true; },
            [](THouseRentalInfo& r) { r.moveOutErrorCode = 1; },
            [](THouseRentalInfo& r) { r.transferErrorCode = 1; },
        });
}

TEST(HouseRecords, TransferEquality)
{
    // The three error codes are changed one at a time, so a comparison that reads one of them
    // twice and skips another fails.
    expectEveryFieldTakesPartInEquality<THouseTransferInfo>(emptyHouseTransferInfo,
        {
            [](THouseTransferInfo& r) { r.transferDate = 1; },
            [](THouseTransferInfo& r) { r.newOwnerName = name; },
            [](THouseTransferInfo& r) { r.hasNewOwnerAccepted = true; },
            [](THouseTransferInfo& r) { r.transferPrice = -1; },
            [](THouseTransferInfo& r) { r.isHouseOfferedToMe = true; },
            [](THouseTransferInfo& r) { r.acceptTransferErrorCode = 1; },
            [](THouseTransferInfo& r) { r.rejectTransferErrorCode = 1; },
            [](THouseTransferInfo& r) { r.cancelTransferErrorCode = 1; },
        });
}

TEST(HouseRecords, MoveOutEquality)
{
    // Both fields are numbers, so a change to 1 is enough to leave the empty state.
    expectEveryFieldTakesPartInEquality<THouseMoveOutInfo>(emptyHouseMoveOutInfo,
        {
            [](THouseMoveOutInfo& r) { r.moveOutDate = 1; },
            [](THouseMoveOutInfo& r) { r.cancelMoveOutErrorCode = 1; },
        });
}
