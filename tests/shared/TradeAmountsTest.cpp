/*
 * Tests two trade calculations with tables of worked cases: the market fee, and the largest amount
 * that money, capacity and a fixed limit allow in an NPC trade. The second table runs as one
 * parameterised test per entry, named by the entry's first field, which gtest requires to be
 * unique and made of letters, digits or underscores.
 */
#include "shared/TradeAmounts.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace shared {
namespace {

TEST(MarketFee, IsOnePercentRoundedUpWithinItsBounds)
{
    struct TCase {
        uint32_t amount;
        uint64_t price;
        uint64_t fee;
    };
    // One percent rounded up, then held between 20 and 100,000: 3 x 3,001 is 9,003, so 90.03
    // becomes 91. The product 2 x 2^63 would wrap to 0 in 64 bits and give the lowest fee.
    for (const TCase& c : std::vector<TCase> {
             { 1, 1, 20 },
             { 100, 1'000, 1'000 },
             { 1, 150, 20 },
             { 3, 3'001, 91 },
             { 10'000, 1'000'000, 100'000 },
             { 1, 2'001, 21 },
             { 0, 5'000, 20 },
             { std::numeric_limits<uint32_t>::max(), 1'000'000'000'000ull, 100'000 },
             // Products past 64 bits do not wrap to a small fee.
             { 2, 1ull << 63, 100'000 },
             { 1, std::numeric_limits<uint64_t>::max(), 100'000 },
         }) {
        SCOPED_TRACE(testing::Message() << c.amount << " x " << c.price);
        EXPECT_EQ(marketFee(c.amount, c.price), c.fee);
    }
}

struct TNpcAmountCase {
    const char* name;
    // In braces below: whether the limit is 10,000 instead of 100, then the price of a piece and
    // its weight.
    TNpcTradeOfferMeasures offer;
    uint64_t money;
    uint32_t freeCapacity;
    bool ignoreCapacity;
    bool buyShoppingBags;
    uint16_t amount;
};

class NpcTradeAmount : public testing::TestWithParam<TNpcAmountCase> { };

TEST_P(NpcTradeAmount, IsTheSmallestOfMoneyCapacityAndLimit)
{
    const TNpcAmountCase& c = GetParam();
    EXPECT_EQ(maximumNpcTradeAmount(c.offer, c.money, c.freeCapacity, c.ignoreCapacity, c.buyShoppingBags), c.amount);
}

// A bag costs 20, weighs 1,800 and holds 20 pieces. With 275 money at 10 a piece, a full bag takes
// 220, and the other 55 pay for one more bag and 3 pieces, 23 in total. By capacity, 2,800 is a
// full bag, 1,850 a bag with one piece and 500 ten more, so 31.
INSTANTIATE_TEST_SUITE_P(Cases, NpcTradeAmount,
    testing::Values(TNpcAmountCase { "MoneyBinds", { false, 30, 5 }, 1'000, 0, true, false, 33 },
        TNpcAmountCase { "CumulativeLimit", { true, 1, 5 }, 10'000'000, 0, true, false, 10'000 },
        TNpcAmountCase { "OtherLimit", { false, 1, 5 }, 10'000'000, 0, true, false, 100 },
        TNpcAmountCase { "CapacityBinds", { true, 2, 120 }, 10'000, 1'000, false, false, 8 },
        TNpcAmountCase { "WeightlessNeverBoundByCapacity", { true, 2, 0 }, 10'000, 0, false, false, 5'000 },
        TNpcAmountCase { "BagsRestBeyondFullBags", { false, 10, 0 }, 215, 0, true, true, 19 },
        TNpcAmountCase { "BagsOneFullBagAndRest", { false, 10, 0 }, 220 + 55, 0, true, true, 23 },
        TNpcAmountCase { "BagsByCapacity", { false, 1'000, 50 }, 1'000'000, 2'800 + 1'850 + 500, false, true, 31 },
        TNpcAmountCase { "BagsWeighEvenWhenPiecesDoNot", { false, 10, 0 }, 1'000'000, 1'000, false, true, 0 },
        TNpcAmountCase { "FreeOfferIsBoundByLimitOnly", { false, 0, 0 }, 0, 0, true, false, 100 },
        TNpcAmountCase { "FreeOfferInBagsIsBoundByLimitOnly", { true, 0, 0 }, 0, 0, true, true, 10'000 },
        TNpcAmountCase { "HugeMoneyStaysWithinTheLimit", { true, 1, 0 }, std::numeric_limits<uint64_t>::max(), 0, true,
            false, 10'000 },
        TNpcAmountCase { "HugeMoneyInBagsStaysWithinTheLimit", { true, 1, 0 }, std::numeric_limits<uint64_t>::max(), 0,
            true, true, 10'000 }),
    [](const testing::TestParamInfo<TNpcAmountCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace shared
